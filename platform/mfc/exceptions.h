#pragma once
// The class library's exceptions. They are thrown as pointers to heap objects and caught as
// `catch (CException* e) { ...; e->Delete(); }`; the TRY/CATCH forms delete the exception at
// the end of the handler unless the handler deleted it or threw it on (THROW_LAST).

#include "platform/mfc/cstring.h"
#include "platform/mfc/object.h"

namespace platform::mfc {

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    explicit CException(BOOL bAutoDelete = TRUE);
    ~CException() override;

    // Frees a heap exception; a static one stays.
    void Delete();
    // The text the report shows, cut to nMaxError - 1 bytes; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR lpszError, UINT nMaxError, UINT* pnHelpContext = nullptr);
    // Shows the text in a message box (nMessageID's string when there is none); the answer.
    virtual int ReportError(UINT nType = 0 /* MB_OK */, UINT nMessageID = 0);

    // Whether the exception still exists, for the handlers of the TRY forms.
    static bool is_live(const CException* e);

protected:
    // The report text; empty when there is none.
    virtual CString message() const { return CString(); }

    BOOL m_bAutoDelete;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    explicit CMemoryException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}

protected:
    CString message() const override;
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    explicit CNotSupportedException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}

protected:
    CString message() const override;
};

// The user has been told already: no report of its own.
class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
public:
    explicit CUserException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none = 0,
        generic = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };

    explicit CFileException(int cause = none, LONG lOsError = -1, LPCTSTR lpszFileName = nullptr);

    // The cause an errno value stands for.
    static int OsErrorToException(LONG lOsError);
    static int ErrnoToException(int nErrno) { return OsErrorToException(nErrno); }
    static void ThrowOsError(LONG lOsError, LPCTSTR lpszFileName = nullptr);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;

protected:
    CString message() const override;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };

    explicit CArchiveException(int cause = none, LPCTSTR lpszArchiveName = nullptr);

    int m_cause;
    CString m_strFileName;

protected:
    CString message() const override;
};

[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowNotSupportedException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowFileException(int cause, LONG lOsError = -1,
                                        LPCTSTR lpszFileName = nullptr);
[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName = nullptr);

namespace detail {

// Deletes the caught exception when the handler of a TRY form ends, unless it is gone or
// thrown on.
class CatchGuard {
public:
    explicit CatchGuard(CException* e) : e_(e) {}
    ~CatchGuard() {
        if (e_ && CException::is_live(e_)) e_->Delete();
    }
    void release() { e_ = nullptr; }
    CatchGuard(const CatchGuard&) = delete;
    CatchGuard& operator=(const CatchGuard&) = delete;

private:
    CException* e_;
};

}  // namespace detail

}  // namespace platform::mfc

#define TRY try
#define CATCH(class_name, e) \
    catch (class_name * e) { \
        ::platform::mfc::detail::CatchGuard afx_catch_guard_(e);
#define AND_CATCH(class_name, e) \
    }                            \
    catch (class_name * e) {     \
        ::platform::mfc::detail::CatchGuard afx_catch_guard_(e);
#define END_CATCH }
#define CATCH_ALL(e) CATCH(::platform::mfc::CException, e)
#define AND_CATCH_ALL(e) AND_CATCH(::platform::mfc::CException, e)
#define END_CATCH_ALL }
#define END_TRY }
#define THROW(e) throw e
#define THROW_LAST()                \
    do {                            \
        afx_catch_guard_.release(); \
        throw;                      \
    } while (0)
