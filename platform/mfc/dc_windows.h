#pragma once
// The DCs of a window: CPaintDC for WM_PAINT (BeginPaint/EndPaint, limited to the update
// region), CClientDC for the client area and CWindowDC for the whole window, each given back
// when the object goes.

#include "platform/mfc/dc.h"
#include "platform/mfc/exceptions.h"
#include "platform/user/paint.h"

namespace platform::mfc {

class CWnd;

// A window resource (a DC, a window) that could not be had.
class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    explicit CResourceException(BOOL bAutoDelete = TRUE) : CException(bAutoDelete) {}

protected:
    CString message() const override;
};
[[noreturn]] void AfxThrowResourceException();

class CPaintDC : public CDC {
    DECLARE_DYNAMIC(CPaintDC)
public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    platform::user::PAINTSTRUCT m_ps;

protected:
    HWND m_hWnd;
};

class CClientDC : public CDC {
    DECLARE_DYNAMIC(CClientDC)
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd;
};

class CWindowDC : public CDC {
    DECLARE_DYNAMIC(CWindowDC)
public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd;
};

}  // namespace platform::mfc
