#pragma once
// CString: a GBK byte string. Lengths and indices count bytes; searching, case changes and
// trimming step by characters, so a trail byte is never taken for an ASCII character.
// Out-of-range indices never touch memory: GetAt answers 0 and SetAt does nothing.

#include <cstdarg>
#include <string>
#include <string_view>
#include <utility>

#include "platform/mfc/afx_types.h"

namespace platform::mfc {

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString(const char* psz);  // NOLINT: the class library converts implicitly
    CString(const char* pch, int nLength);
    CString(char ch, int nRepeat = 1);
    CString(std::string s) : m_str(std::move(s)) {}  // NOLINT
    CString(std::string_view s) : m_str(s) {}        // NOLINT

    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    CString& operator=(const char* psz);
    CString& operator=(char ch);

    int GetLength() const { return static_cast<int>(m_str.size()); }
    BOOL IsEmpty() const { return m_str.empty(); }
    void Empty() { m_str.clear(); }

    char GetAt(int nIndex) const;
    void SetAt(int nIndex, char ch);
    char operator[](int nIndex) const { return GetAt(nIndex); }
    operator LPCTSTR() const { return m_str.c_str(); }  // NOLINT
    const std::string& str() const { return m_str; }

    CString& operator+=(const CString& s);
    CString& operator+=(const char* psz);
    CString& operator+=(char ch);

    // Byte comparison, as the strings of the system compare: <0, 0, >0.
    int Compare(const char* psz) const;
    int Collate(const char* psz) const { return Compare(psz); }
    // ASCII letters without case; double-byte characters as they are.
    int CompareNoCase(const char* psz) const;

    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString SpanIncluding(const char* set) const;
    CString SpanExcluding(const char* set) const;

    // Byte index of the first match at a character boundary from nStart, or -1.
    int Find(char ch, int nStart = 0) const;
    int Find(const char* sub, int nStart = 0) const;
    int ReverseFind(char ch) const;
    // The first character that is also a character of the set.
    int FindOneOf(const char* set) const;

    void MakeUpper();
    void MakeLower();
    void MakeReverse();  // by characters, so double-byte characters stay whole

    void TrimLeft();  // white space
    void TrimLeft(char ch);
    void TrimLeft(const char* set);
    void TrimRight();
    void TrimRight(char ch);
    void TrimRight(const char* set);

    // Each returns how many were replaced or removed.
    int Replace(char chOld, char chNew);
    int Replace(const char* old, const char* replacement);
    int Remove(char ch);
    // Each returns the new length; the index is held to the string.
    int Insert(int nIndex, char ch);
    int Insert(int nIndex, const char* psz);
    int Delete(int nIndex, int nCount = 1);

    void Format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(const char* fmt, va_list args) __attribute__((format(printf, 2, 0)));
    // The format from the string resource nFormatID.
    void Format(UINT nFormatID, ...);

    // The string resource from the first module of the chain that has it.
    BOOL LoadString(UINT nID);

    // A buffer of at least nMinBufLength bytes (and a terminator) holding the string; after
    // writing, ReleaseBuffer sets the length (-1: up to the first NUL).
    char* GetBuffer(int nMinBufLength);
    char* GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void FreeExtra() { m_str.shrink_to_fit(); }

private:
    std::string m_str;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, const char* b);
CString operator+(const char* a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, const char* b);
bool operator==(const char* a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, const char* b);
bool operator!=(const char* a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, const char* b);
bool operator<(const char* a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, const char* b);
bool operator>(const char* a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, const char* b);
bool operator<=(const char* a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, const char* b);
bool operator>=(const char* a, const CString& b);

}  // namespace platform::mfc
