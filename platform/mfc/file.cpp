/*
 * Provides file access over POSIX descriptors for callers that use Windows-style names, and a
 * memory file with the same operations over a byte vector. Open resolves the name and reports
 * failure through its return value and an optional exception object, while reads, writes and seeks
 * throw CFileException. A disk file's position lives in the kernel with the descriptor; the memory
 * file tracks its own. Close reports errors, whereas Abort drops the descriptor silently.
 */
#include "platform/mfc/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "platform/base/gbk_chars.h"
#include "platform/fs/file_names.h"

namespace platform::mfc {

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)

namespace {

// Largest amount one read or write call asks for; larger requests loop.
constexpr std::size_t kChunk = 1u << 30;

// Absolute, ASCII, without backslashes or "." and ".." components and without empty ones:
// the search would give back the same path.
bool is_plain_posix_path(const std::string& name) {
    // The root alone is too short to count as plain and goes to the resolver.
    if (name.size() < 2 || name[0] != '/') return false;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x20 || c >= 0x80 || c == '\\') return false;
        // "/data/a.txt" passes, while "/data//a" and "/data/" do not. A hidden name such as
        // "/data/.cfg" is refused too, which merely costs the slower search.
        if (c == '/' && (i + 1 == name.size() || name[i + 1] == '/' || name[i + 1] == '.')) {
            return false;
        }
    }
    return true;
}

}  // namespace

CFile::CFile() = default;

// The destructor does not run when a constructor throws, but a failed Open leaves no descriptor
// behind.
CFile::CFile(LPCTSTR lpszFileName, UINT nOpenFlags) {
    CFileException e;
    if (!Open(lpszFileName, nOpenFlags, &e)) {
        AfxThrowFileException(e.m_cause, e.m_lOsError, e.m_strFileName);
    }
}

CFile::~CFile() {
    // Abort is used because it cannot throw, and a throw from a destructor would end the program.
    if (m_hFile != hFileNull && m_bCloseOnDelete) Abort();
}

BOOL CFile::Open(LPCTSTR lpszFileName, UINT nOpenFlags, CFileException* pError) {
    // Reusing an open object drops its old descriptor first, so the old file is gone even if the
    // new one fails to open.
    if (m_hFile != hFileNull) Abort();
    m_strFileName = lpszFileName;
    int flags = O_CLOEXEC;
    // The low two bits select the access; anything but modeRead and modeWrite opens for both.
    switch (nOpenFlags & 3) {
        case modeRead:
            flags |= O_RDONLY;
            break;
        case modeWrite:
            flags |= O_WRONLY;
            break;
        default:
            flags |= O_RDWR;
            break;
    }
    if (nOpenFlags & modeCreate) {
        flags |= O_CREAT;
        // modeNoTruncate matters only together with modeCreate: an existing file then keeps its
        // content.
        if (!(nOpenFlags & modeNoTruncate)) flags |= O_TRUNC;
    }
    // A plain POSIX path to an existing file names that file exactly: reading it needs no
    // search (which asks for the working folder and looks at every folder on the way).
    int fd = -1;
    // With O_CREAT a direct call could make a new file under the literal name before the resolver
    // was asked. A failed direct attempt falls through to the resolver.
    if (!(flags & O_CREAT) && is_plain_posix_path(m_strFileName.str())) {
        fd = ::open(m_strFileName.str().c_str(), flags, 0666);
    }
    if (fd < 0) {
        const std::string path = platform::fs::resolve_windows_path(m_strFileName.str());
        fd = ::open(path.c_str(), flags, 0666);
    }
    if (fd < 0) {
        // Saved at once, since later calls may overwrite errno.
        const int err = errno;
        if (pError) {
            pError->m_cause = CFileException::OsErrorToException(err);
            pError->m_lOsError = err;
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    struct stat st {};
    // POSIX lets a directory be opened for reading, and the failure would otherwise surface at the
    // first read. The error matches what opening it for writing gives: EISDIR maps to
    // accessDenied.
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        if (pError) {
            pError->m_cause = CFileException::accessDenied;
            pError->m_lOsError = EISDIR;
            pError->m_strFileName = m_strFileName;
        }
        return FALSE;
    }
    m_hFile = fd;
    m_bCloseOnDelete = TRUE;
    return TRUE;
}

void CFile::throw_errno(int err) const {
    AfxThrowFileException(CFileException::OsErrorToException(err), err, m_strFileName);
}

// Loops because one read call may return less than asked. With 40 bytes left, a request for 100
// gets 40, then a read of 0 ends the loop and 40 is returned. A zero count returns before the
// handle is checked.
UINT CFile::Read(void* lpBuf, UINT nCount) {
    if (nCount == 0) return 0;
    if (m_hFile == hFileNull) throw_errno(EBADF);
    auto* out = static_cast<char*>(lpBuf);
    std::size_t done = 0;
    while (done < nCount) {
        // A request of 2.5 GiB is split into at least three calls, of at most 1 GiB each.
        const ssize_t n = ::read(m_hFile, out + done, std::min<std::size_t>(nCount - done, kChunk));
        if (n < 0) {
            // A signal interrupted the call before it moved data; the retry uses the same offset.
            if (errno == EINTR) continue;
            throw_errno(errno);
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    return static_cast<UINT>(done);
}

// Continues after partial writes until the whole count is out. When it throws, bytes from earlier
// rounds are already in the file.
void CFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    if (m_hFile == hFileNull) throw_errno(EBADF);
    const auto* in = static_cast<const char*>(lpBuf);
    std::size_t done = 0;
    while (done < nCount) {
        const ssize_t n = ::write(m_hFile, in + done, std::min<std::size_t>(nCount - done, kChunk));
        if (n < 0) {
            if (errno == EINTR) continue;
            throw_errno(errno);
        }
        // No progress and no errno: without this throw the loop could spin forever.
        if (n == 0) AfxThrowFileException(CFileException::diskFull, ENOSPC, m_strFileName);
        done += static_cast<std::size_t>(n);
    }
}

ULONGLONG CFile::Seek(LONGLONG lOff, UINT nFrom) {
    if (m_hFile == hFileNull) throw_errno(EBADF);
    // Any origin other than begin and current counts from the end.
    const int whence = nFrom == begin ? SEEK_SET : (nFrom == current ? SEEK_CUR : SEEK_END);
    const off_t pos = ::lseek(m_hFile, static_cast<off_t>(lOff), whence);
    // Reported as badSeek whatever the errno, which is kept in the exception. Moving past the end
    // is no error for lseek, unlike in CMemFile::Seek.
    if (pos < 0) AfxThrowFileException(CFileException::badSeek, errno, m_strFileName);
    return static_cast<ULONGLONG>(pos);
}

ULONGLONG CFile::GetLength() const {
    if (m_hFile == hFileNull) throw_errno(EBADF);
    struct stat st {};
    if (::fstat(m_hFile, &st) != 0) throw_errno(errno);
    return static_cast<ULONGLONG>(st.st_size);
}

void CFile::SetLength(ULONGLONG dwNewLen) {
    if (m_hFile == hFileNull) throw_errno(EBADF);
    // The range check comes before the cast, as a larger value would not fit off_t. Growth reads
    // as zeros, and the file position does not move.
    if (dwNewLen > static_cast<ULONGLONG>(std::numeric_limits<off_t>::max()) ||
        ::ftruncate(m_hFile, static_cast<off_t>(dwNewLen)) != 0) {
        throw_errno(errno ? errno : EINVAL);
    }
}

ULONGLONG CFile::GetPosition() const {
    if (m_hFile == hFileNull) throw_errno(EBADF);
    // A seek by zero from the current place reports the position without changing it.
    const off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0) throw_errno(errno);
    return static_cast<ULONGLONG>(pos);
}

void CFile::Flush() {
    if (m_hFile == hFileNull) return;
    // Some descriptors do not support syncing and answer EINVAL or EROFS; that is not counted as a
    // failed flush.
    if (::fsync(m_hFile) != 0 && errno != EINVAL && errno != EROFS) throw_errno(errno);
}

void CFile::Close() {
    if (m_hFile == hFileNull) return;
    const int fd = m_hFile;
    // The object forgets the descriptor before closing it. If close fails and this throws, the
    // destructor will not close the same number again, which might by then belong to another file.
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
    if (::close(fd) != 0 && errno != EINTR) throw_errno(errno);
}

void CFile::Abort() {
    if (m_hFile == hFileNull) return;
    ::close(m_hFile);
    m_hFile = hFileNull;
    m_bCloseOnDelete = FALSE;
}

CString CFile::GetFileName() const {
    const std::string& name = m_strFileName.str();
    std::size_t start = 0;
    // Steps by whole characters, because the second byte of a GBK character can equal a backslash.
    // For "C:\dir\a.txt" start moves to 2, 3 and 7, giving "a.txt"; a name ending in a separator
    // gives an empty result.
    for (std::size_t i = 0; i < name.size(); i = platform::base::gbk_next(name, i)) {
        if (name[i] == '\\' || name[i] == '/' || name[i] == ':') start = i + 1;
    }
    return CString(name.substr(start));
}

void CFile::Remove(LPCTSTR lpszFileName) {
    const std::string path = platform::fs::resolve_windows_path(lpszFileName ? lpszFileName : "");
    // The exception carries the name as the caller gave it, not the resolved path.
    if (::unlink(path.c_str()) != 0) CFileException::ThrowOsError(errno, lpszFileName);
}

void CFile::Rename(LPCTSTR lpszOldName, LPCTSTR lpszNewName) {
    const std::string from = platform::fs::resolve_windows_path(lpszOldName ? lpszOldName : "");
    const std::string to = platform::fs::resolve_windows_path(lpszNewName ? lpszNewName : "");
    // POSIX rename replaces an existing target file without asking. The exception names the old
    // file even if the new name caused the failure.
    if (::rename(from.c_str(), to.c_str()) != 0) CFileException::ThrowOsError(errno, lpszOldName);
}

// Zero growth fixes the size; any other value merely permits growth, and its amount is not used in
// these methods.
CMemFile::CMemFile(UINT nGrowBytes) : m_nGrowBytes(nGrowBytes) {}

CMemFile::CMemFile(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes)
    : m_nGrowBytes(nGrowBytes) {
    Attach(lpBuffer, nBufferSize, nGrowBytes);
}

// The bytes are copied, so the caller keeps its buffer. A null buffer gives an empty file whatever
// size is passed.
void CMemFile::Attach(const BYTE* lpBuffer, UINT nBufferSize, UINT nGrowBytes) {
    m_data.assign(lpBuffer, lpBuffer + (lpBuffer ? nBufferSize : 0));
    m_nPosition = 0;
    m_nGrowBytes = nGrowBytes;
}

std::vector<BYTE> CMemFile::Detach() {
    std::vector<BYTE> out = std::move(m_data);
    // A moved-from vector has unspecified content, so it is emptied explicitly and the file can be
    // used again.
    m_data.clear();
    m_nPosition = 0;
    return out;
}

UINT CMemFile::Read(void* lpBuf, UINT nCount) {
    if (m_nPosition >= m_data.size()) return 0;
    // The check above keeps this subtraction from wrapping. With 10 bytes and position 7, a
    // request for 5 copies 3.
    const std::size_t n = std::min<std::size_t>(nCount, m_data.size() - m_nPosition);
    if (n) std::memcpy(lpBuf, m_data.data() + m_nPosition, n);
    m_nPosition += n;
    return static_cast<UINT>(n);
}

void CMemFile::Write(const void* lpBuf, UINT nCount) {
    if (nCount == 0) return;
    // At position 8 of 10 bytes, writing 5 ends at 13: the data grows to 13, or diskFull is thrown
    // before a byte is copied.
    const std::size_t end = m_nPosition + nCount;
    if (end > m_data.size()) {
        if (m_nGrowBytes == 0) AfxThrowFileException(CFileException::diskFull);
        m_data.resize(end);
    }
    std::memcpy(m_data.data() + m_nPosition, lpBuf, nCount);
    m_nPosition = end;
}

ULONGLONG CMemFile::Seek(LONGLONG lOff, UINT nFrom) {
    const LONGLONG base = nFrom == begin     ? 0
                          : nFrom == current ? static_cast<LONGLONG>(m_nPosition)
                                             : static_cast<LONGLONG>(m_data.size());
    // Tested before adding, so the sum cannot overflow upwards. From base 10 an offset of -10
    // lands on 0 and -11 is refused.
    if ((lOff < 0 && -lOff > base) ||
        (lOff > 0 && lOff > std::numeric_limits<LONGLONG>::max() - base)) {
        AfxThrowFileException(CFileException::badSeek);
    }
    // Not past the end: a far seek must not make a huge file.
    if (base + lOff > static_cast<LONGLONG>(m_data.size())) {
        AfxThrowFileException(CFileException::badSeek);
    }
    // The position never passes the size, so a later Write starts inside the data or right at its
    // end and leaves no gap.
    m_nPosition = static_cast<std::size_t>(base + lOff);
    return m_nPosition;
}

void CMemFile::SetLength(ULONGLONG dwNewLen) {
    if (dwNewLen > m_data.size() && m_nGrowBytes == 0) {
        AfxThrowFileException(CFileException::diskFull);
    }
    m_data.resize(static_cast<std::size_t>(dwNewLen));
    // Cutting 10 bytes to 5 with the position at 8 moves it to 5. Growth fills with zeros and
    // leaves it alone.
    m_nPosition = std::min(m_nPosition, m_data.size());
}

// Discards the content; a caller that wants the bytes must call Detach first.
void CMemFile::Close() {
    m_data.clear();
    m_nPosition = 0;
}

}  // namespace platform::mfc
