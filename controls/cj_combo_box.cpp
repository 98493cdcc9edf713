/*
 * Paints a flat frame and drop button over a combo box and switches their look as the mouse, focus
 * and left button change. Mouse moves start a timer, and OnTimer compares the cursor with the
 * window to raise, press or flatten the frame. OnPaint lets the control paint itself first and
 * then redraws the frame. The drawing paths meet in DrawCombo, while s_bHot, shared by the boxes,
 * records that the poll has a look to undo.
 */
#include "controls/cj_combo_box.h"

#include "platform/gdi/system_metrics.h"
#include "platform/user/input.h"

namespace controls {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CDC;
using platform::mfc::CRect;

IMPLEMENT_DYNAMIC(CCJComboBox, CComboBox)

BOOL CCJComboBox::s_bHot = FALSE;

BEGIN_MESSAGE_MAP(CCJComboBox, CComboBox)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_TIMER()
ON_WM_PAINT()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

constexpr UINT_PTR kPollTimer = 1;
COLORREF sys(int index) { return gdi::GetSysColor(index); }

}  // namespace

int CCJComboBox::Offset() { return gdi::GetSystemMetrics(gdi::SM_CXHTHUMB); }

// With both edges in the face colour the outer frame blends into the control.
void CCJComboBox::draw_normal() {
    DrawCombo(kComboNormal, sys(gdi::COLOR_BTNFACE), sys(gdi::COLOR_BTNFACE));
}
void CCJComboBox::draw_raised() {
    DrawCombo(kComboRaised, sys(gdi::COLOR_BTNSHADOW), sys(gdi::COLOR_BTNHIGHLIGHT));
}

bool CCJComboBox::has_focus() const {
    // A drop-down's focus sits in its edit field, which counts as the control's.
    const user::HWND focus = user::GetFocus();
    return focus != nullptr && (focus == m_hWnd || user::IsChild(m_hWnd, focus));
}

void CCJComboBox::OnMouseMove(UINT nFlags, CPoint point) {
    // Setting the same timer id again restarts that timer, so repeated moves do not pile up
    // timers.
    SetTimer(kPollTimer, 10);
    CComboBox::OnMouseMove(nFlags, point);
}

void CCJComboBox::OnLButtonDown(UINT nFlags, CPoint point) {
    m_bLBtnDown = TRUE;
    CComboBox::OnLButtonDown(nFlags, point);
}

void CCJComboBox::OnLButtonUp(UINT nFlags, CPoint point) {
    m_bLBtnDown = FALSE;
    // The repaint brings OnPaint, which replaces the pressed look with raised or normal.
    Invalidate(TRUE);
    CComboBox::OnLButtonUp(nFlags, point);
}

// Polling is needed because no capture is taken, so no mouse move arrives once the pointer has
// left. If the pointer goes straight to another box, that box stays flat until this one's tick
// clears s_bHot, and rises on its own next tick.
void CCJComboBox::OnTimer(UINT_PTR nIDEvent) {
    CPoint pt;
    user::GetCursorPos(&pt);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    if (m_bLBtnDown) {
        KillTimer(kPollTimer);
        if (s_bHot) {
            DrawCombo(kComboPressed, sys(gdi::COLOR_BTNSHADOW), sys(gdi::COLOR_BTNHIGHLIGHT));
            s_bHot = FALSE;
        }
    } else if (rcWindow.PtInRect(pt)) {
        if (!s_bHot) {
            s_bHot = TRUE;
            draw_raised();
            CComboBox::OnTimer(nIDEvent);
        }
    } else {
        KillTimer(kPollTimer);
        if (s_bHot) {
            draw_normal();
            s_bHot = FALSE;
        }
    }
}

void CCJComboBox::OnPaint() {
    constexpr DWORD kEdges =
        user::WS_EX_DLGMODALFRAME | user::WS_EX_CLIENTEDGE | user::WS_EX_STATICEDGE;
    // The frame change invalidates the frame; doing it on every paint would paint for ever.
    if (GetExStyle() & kEdges) ModifyStyleEx(kEdges, 0, user::SWP_FRAMECHANGED);
    // The control's own painting must come first, or it would cover the frame.
    Default();
    CPoint pt;
    user::GetCursorPos(&pt);
    CRect rcWindow;
    GetWindowRect(&rcWindow);
    if (rcWindow.PtInRect(pt) || has_focus())
        draw_raised();
    else
        draw_normal();
}

void CCJComboBox::OnSetFocus(CWnd* pOldWnd) {
    CComboBox::OnSetFocus(pOldWnd);
    draw_raised();
}

void CCJComboBox::OnKillFocus(CWnd* pNewWnd) {
    CComboBox::OnKillFocus(pNewWnd);
    draw_normal();
}

// Uses GetDC, so it can draw outside a paint message. The look is recorded even if no DC is
// obtained.
void CCJComboBox::DrawCombo(DWORD dwStyle, COLORREF clrTopLeft, COLORREF clrBottomRight) {
    m_dwLastLook = dwStyle;
    CRect r;
    GetClientRect(&r);
    CDC* pDC = GetDC();
    if (pDC == nullptr) return;
    const COLORREF face = sys(gdi::COLOR_BTNFACE);
    const COLORREF hilight = sys(gdi::COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = sys(gdi::COLOR_BTNSHADOW);
    const bool enabled = IsWindowEnabled() != FALSE;

    pDC->Draw3dRect(&r, clrTopLeft, clrBottomRight);
    r.DeflateRect(1, 1);
    if (enabled)
        pDC->Draw3dRect(&r, face, face);
    else
        pDC->Draw3dRect(&r, hilight, hilight);
    r.DeflateRect(1, 1);

    // In a 100 by 22 client area with an Offset of 17, the button spans x 81 to 98 and y 2 to 20.
    r.left = r.right - Offset();
    pDC->Draw3dRect(&r, face, face);
    r.DeflateRect(1, 1);
    pDC->Draw3dRect(&r, face, face);

    if (enabled) {
        switch (dwStyle) {
            case kComboNormal:
                r.top -= 1;
                r.bottom += 1;
                pDC->Draw3dRect(&r, hilight, hilight);
                r.left -= 1;
                pDC->Draw3dRect(&r, hilight, hilight);
                break;
            case kComboRaised:
                r.top -= 1;
                r.bottom += 1;
                pDC->Draw3dRect(&r, hilight, shadow);
                break;
            case kComboPressed:
                r.top -= 1;
                r.bottom += 1;
                r.OffsetRect(1, 1);
                pDC->Draw3dRect(&r, shadow, hilight);
                break;
            default:
                break;
        }
    }
    ReleaseDC(pDC);
}

}  // namespace controls
