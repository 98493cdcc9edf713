#pragma once
// Page markup: the reader that turns a page text into a page object list and the writer that
// turns a list back into markup or HTML. Texts are GBK bytes. Positions are byte offsets;
// a limit is the last offset that may be read, and nothing past the text is ever read.

#include <cstddef>
#include <string>
#include <string_view>

#include "hypertext/link.h"

class HYPERTEXT_API CWordAnalyzer {
public:
    struct PARAMTER {
        int nValue = 0;
        int nType = 2;  // 0 number, 1 text, 2 absent
        std::string strText;
    };

    struct MESSAGE {
        int nType = 0;  // token types below
        std::string strText;
        int nID = 100;
        PARAMTER Param[20];
        int nParamCount = 0;
    };

    enum : int {
        kPropertyOpen = 0,
        kPropertyClose = 1,
        kCommand = 2,
        kCommandClose = 3,
        kTextToken = 4,
        kUnknownTag = 5,
    };

    // Only this much of a page is read, and a run keeps this much of its source.
    static constexpr std::size_t kReadLimit = 20481;
    static constexpr std::size_t kRunLimit = 2001;
    static constexpr std::size_t kParamTextLimit = 129;
    static constexpr int kMaxParams = 20;

    // Ended by an empty string; the index is the quote pair, the command or the property id.
    static const char* const m_szDelLQuotation[6];
    static const char* const m_szDelRQuotation[6];
    static const char* const m_CommandID[17];
    static const char* const m_PropertyID[5];

    // Appends the page's elements to the list.
    void Convert(std::string_view strText, CMyList* pList);
    // The same with another read limit in bytes; tools and benchmarks read whole files.
    void Convert(std::string_view strText, CMyList* pList, std::size_t nReadBytes);

    // Reads the next token; 0 when the position held an empty tag and no token was made.
    int GetRealWord(std::string_view strText, MESSAGE& msg, int& nPos, int nLimit);
    // Classifies the tag from its opener to its closer; 0 for a tag of blanks only.
    int ResolveCommand(std::string_view strText, MESSAGE& msg, int nOpen, int nClose);
    int GetParam(std::string_view strText, PARAMTER* pParam, int& nCount, int nFirst, int nLast);
    void GetWord(std::string_view strText, std::string& strWord, int& nPos, int nLimit);
    static int GetUniChar(std::string_view strText, std::string& strOut, int& nPos, int nLimit);
    void StringFiltation(std::string& strText);

    int JumpLSParenth(std::string_view strText, int& nPos, int nLimit);
    int JumpRSParenth(std::string_view strText, int& nPos, int nLimit);
    int JumpLParenth(std::string_view strText, int& nPos, int nLimit);
    int JumpRParenth(std::string_view strText, int& nPos, int nLimit);
    int JumpSpace(std::string_view strText, int& nPos, int nLimit);
    int SkipComment(std::string_view strText, int& nPos, int nLimit);
    void ForwardPtr(std::string_view strText, int& nPos);
    void BackwardPtr(std::string_view strText, int& nPos);

    int IsCommand(std::string_view strWord);
    int IsProperty(std::string_view strWord);
    int GetCommandID(std::string_view strWord);
    int GetPropertyID(std::string_view strWord);
    static int IsLQuotation(std::string_view strText);
    static int IsRQuotation(std::string_view strText);
    int StringEqu(std::string_view a, std::string_view b);
    void PosToString(std::string_view strText, int nFirst, int nLast, std::string& strOut);
    int GetStringLength(std::string_view strText);
    int CheckCommandError(std::string_view strText);

    // Writes the list as markup (html 0) or as an HTML fragment (html 1), replacing strOut.
    void CodeGeneration(std::string& strOut, CMyList* pList, int html);
    // The same into a caller's buffer of nCapacity bytes, terminator included; when the
    // result does not fit, the buffer is left empty and 0 is returned.
    int CodeGeneration(char* pBuffer, std::size_t nCapacity, CMyList* pList, int html);
    // The opening hot-link tag of the list's current element, replacing strOut.
    int FillHotLink(CMyList* pList, std::string& strOut, int html);
    void appendstr(std::string_view strText, std::string& strOut, int html);
};

namespace hypertext {

// Writes the list as markup; false when some text could not be written so that the reader
// gives it back unchanged (a run or parameter past its limit, a parameter no quote can hold).
HYPERTEXT_API bool write_markup(CMyList& list, std::string& out);
// One element's markup, as the list writer gives it in the middle of a page.
HYPERTEXT_API std::string element_markup(const CLink& link);

}  // namespace hypertext
