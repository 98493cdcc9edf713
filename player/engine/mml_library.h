#pragma once
// The page library: "MML.idx" (header and sorted records) and "MML.dat" (page bodies back to
// back), next to the program; and the page-source compiler that builds it.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "player/engine/course_info.h"

namespace player {

inline constexpr std::size_t kHeaderSize = 140;
inline constexpr std::size_t kRecordSize = 552;
inline constexpr std::size_t kTitleSize = 128;
inline constexpr std::size_t kSourceSize = 512;
inline constexpr std::size_t kNameSize = 32;
// The engine's script buffer holds 49,152 bytes with the terminator.
inline constexpr std::size_t kPageReadLimit = 49151;
// The compiler reads a source into 512,000 bytes with the terminator.
inline constexpr std::size_t kSourceReadLimit = 511999;

struct MMLIndexHeader {
    char title[kTitleSize] = {};
    int32_t width = 0;
    int32_t height = 0;
    int32_t style = 0;
};

struct MMLIndexRecord {
    char source[kSourceSize] = {};
    char name[kNameSize] = {};
    uint32_t offset = 0;  // in MML.dat; while compiling, in the source file
    uint32_t length = 0;
};

// Page-source token kinds.
enum PageSourceToken : int {
    kTokEnd = 0,
    kTokIdentifier = 1,
    kTokPage = 2,
    kTokOther = 3,
    kTokOpen = 4,    // "<" or its full-width form
    kTokClose = 5,   // ">" or its full-width form
    kTokSlash = 6,   // "/" or its full-width form
    kTokEscape = 7,  // "\", its full-width form or "&"
    kTokEquals = 8,  // "=" or its full-width form
};

class CMMLLibrary {
public:
    // The folder the two files live in (Windows-form GBK, "" for the current directory);
    // by default the program's own folder.
    void SetFolder(std::string folder_gbk);
    const std::string& Folder() const { return m_strFolder; }
    const std::string& IndexPath();
    const std::string& DataPath();

    // 1, or 0 when the index cannot be opened or is short or damaged (then nothing changes).
    int ReadIndex();
    // Reads an index from bytes; the same checks as ReadIndex.
    int ParseIndex(std::string_view bytes);
    bool Find(std::string_view name, int& index) const;
    // The page's body, at most kPageReadLimit bytes; 0 when the page, the data file or the
    // body's bytes are missing.
    int LoadPage(std::string_view name, std::string& text);
    int GetCount() const { return static_cast<int>(m_records.size()); }
    const MMLIndexRecord* GetRecord(int index) const;
    const MMLIndexHeader* GetHeader() const { return &m_header; }
    std::vector<MMLIndexRecord>& Records() { return m_records; }

    // 1 written, 0 a file cannot be created, a source cannot be read whole or the course
    // does not fit the index (message appended), 3 no work buffer.
    int WriteLibrary(const CCourseInfo& info, std::string* message = nullptr);

    // The compiler (page_compiler.cpp).
    static int NextToken(std::string_view text, std::string& token, std::size_t& pos);
    int ParsePageHeader(std::string_view text, std::size_t& pos, MMLIndexRecord& record,
                        std::string& message);
    int CompileText(std::string_view text, std::string_view source, std::string& message,
                    bool sorted);
    int CompileFile(std::string_view path_gbk, std::string& message);
    // Compiles a source whose text the caller has read, in GBK: WriteLibrary takes its pages'
    // bodies from this text, since the file itself may hold another encoding.
    int CompileSourceText(std::string_view path_gbk, std::string text, std::string& message);
    int CompileSources(const std::vector<std::string>& sources, std::vector<std::string>& messages);

private:
    std::string m_strIndexPath = "MML.idx";
    std::string m_strDataPath = "MML.dat";
    std::string m_strFolder;
    bool m_bFolderSet = false;
    MMLIndexHeader m_header;
    std::vector<MMLIndexRecord> m_records;
    std::map<std::string, std::string, std::less<>> m_sourceTexts;  // by source name
};

// Copies s into a field of size bytes, cut at a character boundary, zero-filled.
void SetField(char* field, std::size_t size, std::string_view s);
// The text of a field up to its terminator (or its whole size).
std::string_view FieldText(const char* field, std::size_t size);

// The one process-wide library.
CMMLLibrary& GetLibrary();

}  // namespace player
