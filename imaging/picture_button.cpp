/*
 * Runs a two-faced picture button as a window of its own. Create loads both faces and saves the
 * page area under the button; after that the mouse handlers choose a face and DrawFace puts it on
 * screen. The pressed, inside and outside flags make a face change only when the pointer crosses
 * the edge, and mouse capture lets the button see the pointer leave. The owner learns of events
 * through posted messages, with mouse points converted to its own client coordinates.
 */
#include "imaging/picture_button.h"

#include "imaging/line_ends.h"
#include "imaging/page_services.h"
#include "platform/gdi/rop3.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/input.h"

namespace imaging {

namespace mfc = platform::mfc;
namespace user = platform::user;

// A message reaches its handler only through an entry in this table, so a new handler needs a line
// here as well as its declaration.
BEGIN_MESSAGE_MAP(CBitmapButtonNT, mfc::CWnd)
ON_WM_LBUTTONDOWN()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONUP()
ON_WM_KEYUP()
ON_WM_SETCURSOR()
ON_WM_PAINT()
ON_WM_CLOSE()
ON_MESSAGE(WM_PAGE_PALETTE_CHANGED, OnPaletteChanged)
END_MESSAGE_MAP()

CBitmapButtonNT::~CBitmapButtonNT() {
    // The window goes while the pictures and bitmaps that its handlers use still exist; members
    // are destroyed after this body.
    if (GetSafeHwnd()) DestroyWindow();
}

// Returns 1 once the window exists and 0 when a face does not load, the background is not saved or
// the window is not made. The normal face sets the button's size. The owner and palette are kept
// as plain pointers, so both must outlive their use here.
int CBitmapButtonNT::Create(mfc::CWnd* pOwner, CDC* pDC, int x, int y, int nId, DWORD dwStyle,
                            const char* lpszNormal, const char* lpszHover, CPalette* pPalette,
                            int bComposed) {
    m_pOwner = pOwner;
    m_nId = nId;
    m_pPalette = pPalette;
    if (!m_Normal.Load(lpszNormal, pPalette) || !m_Hover.Load(lpszHover, pPalette)) return 0;
    // A GIF with a transparent colour shows the page through it only when composed.
    m_bComposed = bComposed || m_Normal.IsTransparentGif() ? 1 : 0;
    const int w = m_Normal.GetWidth();
    const int h = m_Normal.GetHeight();
    // The background is saved before the window is created, so that the button itself is not in
    // it.
    if (!SaveBackground(pDC, CRect(x, y, x + w, y + h), &m_bmpBack)) return 0;
    m_bmpWork.CreateCompatibleBitmap(pDC, w, h);
    mfc::CPoint at(x, y);
    // A popup window is placed in screen coordinates and a child in its parent's, so only the
    // popup position is converted.
    if ((dwStyle & user::WS_POPUP) && pOwner) pOwner->ClientToScreen(&at);
    return CreateEx(0, kPlainChildClass, "", dwStyle | user::WS_VISIBLE, at.x, at.y, w, h,
                    pOwner ? pOwner->GetSafeHwnd() : nullptr, 0)
               ? 1
               : 0;
}

// A face that is not composed goes straight to the window. Otherwise background and face are put
// together in m_bmpWork and copied over in one step, so the bare background does not flash on
// screen.
void CBitmapButtonNT::DrawFace(CMultiPicture& face) {
    if (!GetSafeHwnd()) return;
    mfc::CClientDC dc(this);
    if (!m_bComposed) {
        face.DrawAt(&dc, 0, 0, m_pPalette, CRect(0, 0, 0, 0), 1);
        return;
    }
    CDC work;
    work.CreateCompatibleDC(&dc);
    CBitmap* old = work.SelectObject(&m_bmpWork);
    const CRect all(0, 0, m_Normal.GetWidth(), m_Normal.GetHeight());
    RestoreBackground(&work, all, &m_bmpBack, 0, 0);
    face.DrawTransparent(&work, mfc::CPoint(0, 0), m_pPalette, CRect(0, 0, 0, 0));
    dc.BitBlt(0, 0, all.Width(), all.Height(), &work, 0, 0, platform::gdi::SRCCOPY);
    // m_bmpWork outlives this DC and is selected into a new one at the next drawing, so it must be
    // released here.
    work.SelectObject(old);
}

// Converts by way of the screen. Without a live owner window the result stays in screen
// coordinates, but PostToOwner then sends nothing.
mfc::CPoint CBitmapButtonNT::ToOwner(mfc::CPoint point) const {
    ClientToScreen(&point);
    if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->ScreenToClient(&point);
    return point;
}

bool CBitmapButtonNT::Over(mfc::CPoint point) const {
    CRect client;
    GetClientRect(&client);
    return client.PtInRect(point) != 0;
}

void CBitmapButtonNT::PostToOwner(UINT message, user::WPARAM wParam, user::LPARAM lParam) {
    if (m_pOwner && m_pOwner->GetSafeHwnd()) m_pOwner->PostMessage(message, wParam, lParam);
}

void CBitmapButtonNT::OnLButtonDown(UINT, mfc::CPoint) {
    DrawFace(m_Normal);
    m_bPressed = 1;
    // With the capture held, moves and the release arrive here even when the pointer is off the
    // button.
    SetCapture();
}

void CBitmapButtonNT::OnMouseMove(UINT, mfc::CPoint point) {
    const bool over = Over(point);
    if (m_bPressed) {
        // Pressed: the normal face over the button, the hover face off it.
        if (over && !m_bInside) {
            DrawFace(m_Normal);
            m_bInside = 1;
            m_bOutside = 0;
        } else if (!over && !m_bOutside) {
            DrawFace(m_Hover);
            m_bOutside = 1;
            m_bInside = 0;
        }
        return;
    }
    if (over && !m_bInside) {
        DrawFace(m_Hover);
        m_bInside = 1;
        m_bOutside = 0;
        // Without the capture no move outside the window would arrive, and the leaving branch
        // below could not restore the normal face.
        SetCapture();
        const mfc::CPoint at = ToOwner(point);
        PostToOwner(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(at.x, at.y));
    } else if (!over && m_bInside) {
        DrawFace(m_Normal);
        m_bOutside = 1;
        m_bInside = 0;
        user::ReleaseCapture();
    }
}

// A release off the button cancels the click. On a click the owner gets WM_BUTTON_CLICKED first
// and the mouse message after it.
void CBitmapButtonNT::OnLButtonUp(UINT, mfc::CPoint point) {
    if (!m_bPressed) return;
    if (Over(point)) {
        DrawFace(m_Normal);
        const mfc::CPoint at = ToOwner(point);
        PostToOwner(WM_BUTTON_CLICKED, static_cast<user::WPARAM>(m_nId), 0);
        PostToOwner(user::WM_LBUTTONDOWN, 0, user::MAKELPARAM(at.x, at.y));
    }
    // Clearing m_bInside too makes the next move over the button a new entry, which takes the
    // capture again.
    m_bPressed = m_bInside = m_bOutside = 0;
    user::ReleaseCapture();
    if (mfc::CWnd* parent = GetParent()) parent->SetFocus();
}

void CBitmapButtonNT::OnRButtonUp(UINT, mfc::CPoint point) {
    if (Over(point)) {
        const mfc::CPoint at = ToOwner(point);
        PostToOwner(user::WM_RBUTTONDOWN, 0, user::MAKELPARAM(at.x, at.y));
    }
    Default();
}

void CBitmapButtonNT::OnKeyUp(UINT nChar, UINT, UINT) {
    PostToOwner(user::WM_KEYUP, nChar, 0);
    Default();
}

BOOL CBitmapButtonNT::OnSetCursor(mfc::CWnd*, UINT, UINT) {
    user::SetCursor(player_cursor(kIdcHand));
    return platform::user::TRUE;
}

void CBitmapButtonNT::OnPaint() {
    // The paint DC is not drawn on, but it validates the update region; without it WM_PAINT would
    // keep coming. DrawFace uses a client DC of its own.
    mfc::CPaintDC dc(this);
    DrawFace(m_Normal);
}

void CBitmapButtonNT::OnClose() {
    // The default handling of WM_CLOSE destroys the window, so the faces and bitmaps are released
    // when there is nothing left to paint.
    Default();
    m_Normal.Free();
    m_Hover.Free();
    m_bmpBack.DeleteObject();
    m_bmpWork.DeleteObject();
}

user::LRESULT CBitmapButtonNT::OnPaletteChanged(user::WPARAM, user::LPARAM) {
    // FALSE leaves the background unerased; the repaint covers it through OnPaint.
    Invalidate(platform::user::FALSE);
    return 0;
}

}  // namespace imaging
