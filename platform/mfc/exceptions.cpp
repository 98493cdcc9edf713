/*
 * Implements exceptions that are thrown as pointers, the texts they show and the functions that
 * throw them. Each constructor enters the object in a mutex-guarded set and the destructor takes
 * it out, which lets the TRY forms ask is_live whether a handler has already deleted what it
 * caught. Reports come from the virtual message(), which the file and archive classes answer from
 * tables indexed by cause.
 */
#include "platform/mfc/exceptions.h"

#include <cerrno>
#include <cstring>
#include <mutex>
#include <unordered_set>

#include "platform/base/gbk_chars.h"
#include "platform/gdi/font.h"
#include "platform/mfc/message_box.h"

namespace platform::mfc {

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Holds addresses for lookup and owns none of the objects.
struct LiveSet {
    std::mutex mutex;
    std::unordered_set<const CException*> live;
};

LiveSet& live_set() {
    // Built on first use, inside the first exception's constructor. A static exception such as the
    // memory one therefore finishes construction later and is destroyed earlier, while the set
    // still exists.
    static LiveSet s;
    return s;
}

// "%s" in the text takes the file's name, or a stand-in when there is none.
CString with_name(const char* text, const CString& name) {
    CString out(text);
    out.Replace("%s", name.IsEmpty() ? "未命名文件" : static_cast<LPCTSTR>(name));
    return out;
}

}  // namespace

CException::CException(BOOL bAutoDelete) : m_bAutoDelete(bAutoDelete) {
    LiveSet& s = live_set();
    std::lock_guard lock(s.mutex);
    s.live.insert(this);
}

CException::~CException() {
    LiveSet& s = live_set();
    std::lock_guard lock(s.mutex);
    s.live.erase(this);
}

// The pointer is looked up and not followed, so it may belong to an object already deleted.
bool CException::is_live(const CException* e) {
    LiveSet& s = live_set();
    std::lock_guard lock(s.mutex);
    return s.live.count(e) != 0;
}

// With the flag set the object must have come from new, and the pointer is dead after the call.
void CException::Delete() {
    if (m_bAutoDelete) delete this;
}

BOOL CException::GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext) {
    if (pnHelpContext) *pnHelpContext = 0;
    const CString text = message();
    if (lpszError && nMaxError > 0) {
        // One byte is kept back for the terminator. Cutting by plain byte count could split a
        // two-byte character, hence the helper.
        const std::size_t n = platform::gdi::gbk_prefix_length(text.str(), nMaxError - 1);
        std::memcpy(lpszError, text.str().data(), n);
        lpszError[n] = '\0';
    }
    // Tells whether a text exists, even if the buffer was null or the text was cut.
    return !text.IsEmpty();
}

// Tries the exception's own text, then the string resource, then a fixed sentence, so the box is
// not left blank when the first two fail.
int CException::ReportError(UINT nType, UINT nMessageID) {
    CString text = message();
    if (text.IsEmpty()) {
        if (nMessageID == 0 || !text.LoadString(nMessageID)) text = "没有可用的错误信息。";
    }
    return AfxMessageBox(text, nType);
}

CString CMemoryException::message() const { return "内存不足。"; }

CString CNotSupportedException::message() const { return "不支持的操作。"; }

CFileException::CFileException(int cause, LONG lOsError, LPCTSTR lpszFileName)
    : m_cause(cause), m_lOsError(lOsError), m_strFileName(lpszFileName) {}

// Several errno values share a cause: ENOSPC, EDQUOT and EFBIG all become diskFull. Unlisted
// values become generic.
int CFileException::OsErrorToException(LONG lOsError) {
    switch (lOsError) {
        case 0:
            return none;
        case ENOENT:
            return fileNotFound;
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return badPath;
        case EMFILE:
        case ENFILE:
            return tooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case EEXIST:
            return accessDenied;
        case EBADF:
            return invalidFile;
        case EBUSY:
            return sharingViolation;
        case ESPIPE:
        case EINVAL:
            return badSeek;
        case EIO:
            return hardIO;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return diskFull;
        default:
            return generic;
    }
}

void CFileException::ThrowOsError(LONG lOsError, LPCTSTR lpszFileName) {
    // Zero means no error and returns normally, so this call is not a guaranteed throw.
    if (lOsError != 0) AfxThrowFileException(OsErrorToException(lOsError), lOsError, lpszFileName);
}

CString CFileException::message() const {
    // The order must follow the cause enum, as the cause is the index: fileNotFound is 2 and picks
    // the third text. The empty entry for none makes ReportError use its fallback.
    static const char* const kTexts[] = {
        "",
        "访问 %s 时发生意外错误。",
        "找不到 %s。",
        "%s 的路径全部或部分无效。",
        "打开的文件太多，无法打开 %s。",
        "拒绝访问 %s。",
        "%s 的文件句柄无效。",
        "不能删除当前目录 %s。",
        "目录已满，无法创建 %s。",
        "在 %s 上定位失败。",
        "访问 %s 时发生硬件输入/输出错误。",
        "访问 %s 时发生共享冲突。",
        "访问 %s 时发生锁定冲突。",
        "写入 %s 时磁盘已满。",
        "试图越过 %s 的结尾进行访问。",
    };
    // m_cause is a public int and can hold anything; 15, one past endOfFile, is shown as generic
    // instead of reading beyond the table.
    const int cause = m_cause >= 0 && m_cause <= endOfFile ? m_cause : generic;
    return with_name(kTexts[cause], m_strFileName);
}

CArchiveException::CArchiveException(int cause, LPCTSTR lpszArchiveName)
    : m_cause(cause), m_strFileName(lpszArchiveName) {}

CString CArchiveException::message() const {
    static const char* const kTexts[] = {
        "",
        "访问 %s 时发生意外的格式错误。",
        "试图写入正在读取的 %s。",
        "读取 %s 时意外地到达了文件结尾。",
        "试图读取正在写入的 %s。",
        "%s 的格式不正确。",
        "%s 中含有意外的对象。",
        "%s 中含有版本不正确的对象。",
    };
    // The same bound for this table, whose last index is badSchema, 7.
    const int cause = m_cause >= 0 && m_cause <= badSchema ? m_cause : generic;
    return with_name(kTexts[cause], m_strFileName);
}

void AfxThrowMemoryException() {
    // Made before memory runs out, and never deleted.
    static CMemoryException s_memory(FALSE);
    // Throwing the address lets the usual pointer handlers catch it, and their Delete does nothing
    // because the flag is FALSE.
    throw &s_memory;
}

// Ownership of the new object passes to the handler that catches it; the throwers below work the
// same way.
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }

void AfxThrowUserException() { throw new CUserException; }

void AfxThrowFileException(int cause, LONG lOsError, LPCTSTR lpszFileName) {
    throw new CFileException(cause, lOsError, lpszFileName);
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName) {
    throw new CArchiveException(cause, lpszArchiveName);
}

}  // namespace platform::mfc
