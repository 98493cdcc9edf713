/*
 * Reaches from a DC to the window it draws into, so that code handed a DC alone can have that
 * window repainted.
 */
#include "formula/editor_window_dc.h"

#include "platform/user/paint.h"

namespace formula {

CWnd* window_of(CDC* pDC) {
    if (!pDC || !pDC->GetSafeHdc()) return nullptr;
    const platform::user::HWND hwnd = platform::user::WindowFromDC(pDC->GetSafeHdc());
    return hwnd ? CWnd::FromHandle(hwnd) : nullptr;
}

void invalidate_window(CDC* pDC) {
    if (CWnd* wnd = window_of(pDC)) wnd->Invalidate(TRUE);
}

}  // namespace formula
