#include "platform/mfc/dc_windows.h"

#include "platform/mfc/exceptions.h"
#include "platform/mfc/wnd.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)
IMPLEMENT_DYNAMIC(CResourceException, CException)

CString CResourceException::message() const { return "A required resource was unavailable."; }

void AfxThrowResourceException() { throw new CResourceException; }

// A DC that cannot be had is the class library's resource failure.
CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(user::BeginPaint(m_hWnd, &m_ps))) AfxThrowResourceException();
}

CPaintDC::~CPaintDC() {
    Detach();
    user::EndPaint(m_hWnd, &m_ps);
}

// A null window is the screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(user::GetDC(m_hWnd))) AfxThrowResourceException();
}

CClientDC::~CClientDC() { user::ReleaseDC(m_hWnd, Detach()); }

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr) {
    if (!Attach(user::GetWindowDC(m_hWnd))) AfxThrowResourceException();
}

CWindowDC::~CWindowDC() { user::ReleaseDC(m_hWnd, Detach()); }

}  // namespace platform::mfc
