/*
 * Implements a string of GBK text held as bytes in a std::string. Lengths and indexes count bytes,
 * while searching, trimming and replacing step by whole characters of one or two bytes. That
 * matters because the second byte of a GBK character can equal an ASCII character such as a
 * backslash, and must not be taken for one. Null C strings are read as empty through view, and
 * most out-of-range positions are clamped instead of throwing.
 */
#include "platform/mfc/cstring.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/base/gbk_chars.h"
#include "platform/base/letter_case.h"
#include "platform/user/resources.h"

namespace platform::mfc {

using platform::base::gbk_char_len;
using platform::base::gbk_next;

namespace {

// A string_view must not be built from a null pointer, so null becomes the empty view here, once
// for all callers.
std::string_view view(const char* psz) { return psz ? std::string_view(psz) : std::string_view(); }

// Takes the space and the codes from tab to carriage return (9 to 13). GBK lead bytes lie far
// outside these, so testing the first byte of a character is enough.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whether the character of s at i (one or two bytes) is one of the characters of set.
bool in_set(std::string_view s, std::size_t i, std::string_view set) {
    // Lengths are compared before bytes, so a two-byte character matches only the same two-byte
    // character, and a backslash in the set does not match one that merely ends in that byte.
    const std::size_t n = gbk_char_len(s, i);
    for (std::size_t j = 0; j < set.size(); j = gbk_next(set, j)) {
        if (gbk_char_len(set, j) == n && set.compare(j, n, s.substr(i, n)) == 0) return true;
    }
    return false;
}

// The test must accept a character boundary as its index; erasing whole characters keeps the rest
// readable.
template <typename Pred>
void trim_left(std::string& s, Pred in) {
    std::size_t i = 0;
    while (i < s.size() && in(s, i)) i = gbk_next(s, i);
    s.erase(0, i);
}

// The trailing run is found walking forward, as only a forward walk knows the boundaries.
template <typename Pred>
void trim_right(std::string& s, Pred in) {
    // keep is the offset just past the last character to stay. For "a b  " it becomes 1 at the a,
    // 3 at the b, and the two closing spaces leave it at 3. If every character matches, it stays 0
    // and the string is emptied.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < s.size(); i = gbk_next(s, i)) {
        if (!in(s, i)) keep = gbk_next(s, i);
    }
    s.resize(keep);
}

// std::string throws when a position lies beyond its end. Clamping to 0..size lets Mid, Insert and
// Delete take any index: for size 3, -1 gives 0 and 9 gives 3.
std::size_t clamp_index(int i, std::size_t size) {
    if (i < 0) return 0;
    return std::min(static_cast<std::size_t>(i), size);
}

}  // namespace

CString::CString(const char* psz) : m_str(view(psz)) {}

CString::CString(const char* pch, int nLength) {
    // Copies exactly nLength bytes and does not stop at a zero byte, so the caller must have that
    // many readable.
    if (pch && nLength > 0) m_str.assign(pch, static_cast<std::size_t>(nLength));
}

CString::CString(char ch, int nRepeat) {
    if (nRepeat > 0) m_str.assign(static_cast<std::size_t>(nRepeat), ch);
}

CString& CString::operator=(const char* psz) {
    m_str = view(psz);
    return *this;
}

CString& CString::operator=(char ch) {
    m_str.assign(1, ch);
    return *this;
}

char CString::GetAt(int nIndex) const {
    // The index counts bytes, so the result may be one half of a two-byte character. Out of range
    // gives 0, the same as a stored zero byte.
    if (nIndex < 0 || nIndex >= GetLength()) return 0;
    return m_str[static_cast<std::size_t>(nIndex)];
}

void CString::SetAt(int nIndex, char ch) {
    if (nIndex < 0 || nIndex >= GetLength()) return;
    m_str[static_cast<std::size_t>(nIndex)] = ch;
}

CString& CString::operator+=(const CString& s) {
    m_str += s.m_str;
    return *this;
}

CString& CString::operator+=(const char* psz) {
    m_str += view(psz);
    return *this;
}

CString& CString::operator+=(char ch) {
    m_str += ch;
    return *this;
}

int CString::Compare(const char* psz) const {
    // Bytes compare as unsigned values, so GBK characters sort after ASCII. The result is brought
    // down to -1, 0 or 1, since std::string promises only the sign.
    const int c = m_str.compare(view(psz));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

int CString::CompareNoCase(const char* psz) const {
    return platform::base::compare_no_case(m_str, view(psz));
}

// The full length is always enough as a count, because substr stops at the end: "abcdef" from 2
// asks for 6 bytes and gets "cdef".
CString CString::Mid(int nFirst) const { return Mid(nFirst, GetLength()); }

CString CString::Mid(int nFirst, int nCount) const {
    // A negative start moves to 0 without shortening the count, so Mid(-1, 2) gives the first two
    // bytes.
    const std::size_t first = clamp_index(nFirst, m_str.size());
    if (nCount <= 0) return CString();
    return CString(m_str.substr(first, static_cast<std::size_t>(nCount)));
}

CString CString::Left(int nCount) const {
    // A negative count must be caught before the cast, which would turn it into a huge size and
    // return the whole string.
    if (nCount <= 0) return CString();
    return CString(m_str.substr(0, static_cast<std::size_t>(nCount)));
}

CString CString::Right(int nCount) const {
    if (nCount <= 0) return CString();
    // Limited to the size so that the subtraction below cannot wrap.
    const std::size_t n = std::min(static_cast<std::size_t>(nCount), m_str.size());
    return CString(m_str.substr(m_str.size() - n));
}

CString CString::SpanIncluding(const char* set) const {
    std::size_t i = 0;
    while (i < m_str.size() && in_set(m_str, i, view(set))) i = gbk_next(m_str, i);
    // i rests on a character boundary, so Left does not split a character here.
    return Left(static_cast<int>(i));
}

CString CString::SpanExcluding(const char* set) const {
    std::size_t i = 0;
    while (i < m_str.size() && !in_set(m_str, i, view(set))) i = gbk_next(m_str, i);
    return Left(static_cast<int>(i));
}

int CString::Find(char ch, int nStart) const {
    // The walk trusts nStart to be a character boundary; from the middle of a two-byte character
    // it would read the wrong pairs. A start past the end finds nothing.
    if (nStart < 0) nStart = 0;
    for (std::size_t i = static_cast<std::size_t>(nStart); i < m_str.size();
         i = gbk_next(m_str, i)) {
        if (gbk_char_len(m_str, i) == 1 && m_str[i] == ch) return static_cast<int>(i);
    }
    return -1;
}

int CString::Find(const char* sub, int nStart) const {
    const std::string_view needle = view(sub);
    if (nStart < 0) nStart = 0;
    if (static_cast<std::size_t>(nStart) > m_str.size()) return -1;
    // An empty needle matches at once, so it is found at nStart, even at the very end: 3 in "abc".
    // Stepping by characters keeps a match from beginning on a second byte.
    for (std::size_t i = static_cast<std::size_t>(nStart); i + needle.size() <= m_str.size();
         i = gbk_next(m_str, i)) {
        if (m_str.compare(i, needle.size(), needle) == 0) return static_cast<int>(i);
        if (i == m_str.size()) break;
    }
    return -1;
}

int CString::ReverseFind(char ch) const {
    // Walks forward and remembers the last hit, because character boundaries cannot be told
    // reliably going backward.
    int found = -1;
    for (std::size_t i = 0; i < m_str.size(); i = gbk_next(m_str, i)) {
        if (gbk_char_len(m_str, i) == 1 && m_str[i] == ch) found = static_cast<int>(i);
    }
    return found;
}

int CString::FindOneOf(const char* set) const {
    for (std::size_t i = 0; i < m_str.size(); i = gbk_next(m_str, i)) {
        if (in_set(m_str, i, view(set))) return static_cast<int>(i);
    }
    return -1;
}

void CString::MakeUpper() { m_str = platform::base::fold_case(m_str, base::LetterCase::kUpper); }

void CString::MakeLower() { m_str = platform::base::fold_case(m_str, base::LetterCase::kLower); }

void CString::MakeReverse() {
    std::string out;
    out.reserve(m_str.size());
    for (std::size_t i = 0; i < m_str.size(); i = gbk_next(m_str, i)) {
        // Each character goes to the front with its bytes in order. Reversing single bytes would
        // swap the halves of two-byte characters.
        out.insert(0, m_str, i, gbk_char_len(m_str, i));
    }
    m_str = std::move(out);
}

void CString::TrimLeft() {
    trim_left(m_str, [](const std::string& s, std::size_t i) { return is_space(s[i]); });
}

void CString::TrimLeft(char ch) {
    trim_left(m_str, [ch](const std::string& s, std::size_t i) {
        return gbk_char_len(s, i) == 1 && s[i] == ch;
    });
}

void CString::TrimLeft(const char* set) {
    trim_left(m_str,
              [set](const std::string& s, std::size_t i) { return in_set(s, i, view(set)); });
}

void CString::TrimRight() {
    trim_right(m_str, [](const std::string& s, std::size_t i) { return is_space(s[i]); });
}

void CString::TrimRight(char ch) {
    trim_right(m_str, [ch](const std::string& s, std::size_t i) {
        return gbk_char_len(s, i) == 1 && s[i] == ch;
    });
}

void CString::TrimRight(const char* set) {
    trim_right(m_str,
               [set](const std::string& s, std::size_t i) { return in_set(s, i, view(set)); });
}

int CString::Replace(char chOld, char chNew) {
    int n = 0;
    for (std::size_t i = 0; i < m_str.size(); i = gbk_next(m_str, i)) {
        if (gbk_char_len(m_str, i) == 1 && m_str[i] == chOld) {
            // One byte replaces one byte, so the length holds and the change can be made in place.
            m_str[i] = chNew;
            ++n;
        }
    }
    return n;
}

int CString::Replace(const char* old, const char* replacement) {
    const std::string_view from = view(old);
    // An empty search text would match everywhere without moving i, and the loop below would not
    // end.
    if (from.empty()) return 0;
    const std::string_view to = view(replacement);
    std::string out;
    int n = 0;
    std::size_t i = 0;
    while (i < m_str.size()) {
        // The search goes on after the replaced text, so matches do not overlap and new text is
        // not searched again. Replacing "aa" by "b" in "aaa" gives "ba" and a count of 1.
        if (m_str.compare(i, from.size(), from) == 0) {
            out += to;
            i += from.size();
            ++n;
        } else {
            const std::size_t len = gbk_char_len(m_str, i);
            out.append(m_str, i, len);
            i += len;
        }
    }
    // m_str changes only here, so both arguments may point into this string.
    m_str = std::move(out);
    return n;
}

int CString::Remove(char ch) {
    std::string out;
    int n = 0;
    for (std::size_t i = 0; i < m_str.size(); i = gbk_next(m_str, i)) {
        const std::size_t len = gbk_char_len(m_str, i);
        if (len == 1 && m_str[i] == ch) {
            ++n;
        } else {
            out.append(m_str, i, len);
        }
    }
    m_str = std::move(out);
    return n;
}

int CString::Insert(int nIndex, char ch) {
    // An index past the end appends, and a negative one inserts in front.
    m_str.insert(clamp_index(nIndex, m_str.size()), 1, ch);
    return GetLength();
}

int CString::Insert(int nIndex, const char* psz) {
    m_str.insert(clamp_index(nIndex, m_str.size()), view(psz));
    return GetLength();
}

int CString::Delete(int nIndex, int nCount) {
    if (nCount > 0) {
        const std::size_t at = clamp_index(nIndex, m_str.size());
        // erase stops at the end, so a count larger than the rest removes just the rest.
        m_str.erase(at, static_cast<std::size_t>(nCount));
    }
    return GetLength();
}

void CString::Format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    FormatV(fmt, args);
    va_end(args);
}

void CString::FormatV(const char* fmt, va_list args) {
    if (!fmt) {
        m_str.clear();
        return;
    }
    char small[256];
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs a copy made beforehand.
    va_copy(again, args);
    // Returns the full length needed even when the text is cut. Up to 255 bytes fit beside the
    // terminator; 256 bytes take the second pass with a buffer of 257.
    const int n = std::vsnprintf(small, sizeof small, fmt, args);
    if (n < 0) {
        m_str.clear();
    } else if (static_cast<std::size_t>(n) < sizeof small) {
        // m_str is written only after formatting is done, so an argument may point into this very
        // string.
        m_str.assign(small, static_cast<std::size_t>(n));
    } else {
        std::vector<char> big(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(big.data(), big.size(), fmt, again);
        m_str.assign(big.data(), static_cast<std::size_t>(n));
    }
    va_end(again);
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
// The format comes from a resource, so the compiler cannot check it: the arguments must fit its
// placeholders. It is loaded into a separate string, which keeps arguments that point into this
// one valid. A missing resource leaves the string empty.
void CString::Format(UINT nFormatID, ...) {
    CString fmt;
    if (!fmt.LoadString(nFormatID)) {
        m_str.clear();
        return;
    }
    va_list args;
    va_start(args, nFormatID);
    FormatV(fmt, args);
    va_end(args);
}
#pragma GCC diagnostic pop

BOOL CString::LoadString(UINT nID) {
    std::string s;
    // A failed load leaves the present text as it was.
    if (!platform::user::load_string(nID, s)) return FALSE;
    m_str = std::move(s);
    return TRUE;
}

// The pointer holds until the string next changes its storage. Growing also raises the length, so
// call ReleaseBuffer after writing: "ab" with a minimum of 10 has length 10, and after "hello" is
// written, ReleaseBuffer(-1) brings it to 5.
char* CString::GetBuffer(int nMinBufLength) {
    if (nMinBufLength > GetLength()) {
        // The old length stays readable; the bytes after it are the caller's to fill.
        const std::size_t old = m_str.size();
        m_str.resize(static_cast<std::size_t>(nMinBufLength));
        std::fill(m_str.begin() + static_cast<std::ptrdiff_t>(old), m_str.end(), '\0');
    }
    return m_str.data();
}

char* CString::GetBufferSetLength(int nNewLength) {
    // Sets the exact length, cutting or adding zero bytes; a negative length counts as 0.
    m_str.resize(nNewLength > 0 ? static_cast<std::size_t>(nNewLength) : 0);
    return m_str.data();
}

void CString::ReleaseBuffer(int nNewLength) {
    if (nNewLength < 0) {
        // A negative length means up to the first zero byte. The search is bounded by the size, so
        // text that fills the buffer keeps its whole length.
        nNewLength = static_cast<int>(::strnlen(m_str.data(), m_str.size()));
    }
    // Can only shorten: a length beyond the buffer leaves the size alone.
    m_str.resize(std::min(static_cast<std::size_t>(nNewLength), m_str.size()));
}

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, const char* b) {
    std::string r = a.str();
    r += view(b);
    return CString(std::move(r));
}
CString operator+(const char* a, const CString& b) {
    // The view is copied into a std::string first, so a null left side adds nothing.
    return CString(std::string(view(a)) + b.str());
}
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(a + b.str()); }

// Equality is by bytes, with case and length counting. Against a C string, null equals the empty
// string.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, const char* b) { return a.str() == view(b); }
bool operator==(const char* a, const CString& b) { return view(a) == b.str(); }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, const char* b) { return !(a == b); }
bool operator!=(const char* a, const CString& b) { return !(a == b); }
// Orders by unsigned bytes as Compare does, with no regard to language.
bool operator<(const CString& a, const CString& b) { return a.str() < b.str(); }
bool operator<(const CString& a, const char* b) { return a.str() < view(b); }
bool operator<(const char* a, const CString& b) { return view(a) < b.str(); }
// The remaining comparisons swap or negate the less-than forms, so a change to those carries
// through to all of them.
bool operator>(const CString& a, const CString& b) { return b < a; }
bool operator>(const CString& a, const char* b) { return b < a; }
bool operator>(const char* a, const CString& b) { return b < a; }
bool operator<=(const CString& a, const CString& b) { return !(b < a); }
bool operator<=(const CString& a, const char* b) { return !(b < a); }
bool operator<=(const char* a, const CString& b) { return !(b < a); }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
bool operator>=(const CString& a, const char* b) { return !(a < b); }
bool operator>=(const char* a, const CString& b) { return !(a < b); }

}  // namespace platform::mfc
