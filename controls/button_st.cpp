/*
 * Draws a push button and tracks the mouse over it to choose between an active and an inactive
 * look. OnMouseMove sets and clears m_bHover while the button holds the capture, and DrawItem
 * combines that flag with the pressed state to pick colours, face picture and icon. Most setters
 * just store a value and may ask for a repaint, so the change shows at the next DrawItem. In the
 * full variant the input handlers also post messages to the owner or parent, and Init prepares the
 * font and faces that DrawItem then uses.
 */
#include "controls/button_st.h"

#include <string>

#include "controls/memory_dc.h"
#include "imaging/text_font.h"
#include "platform/fs/path_names.h"
#include "platform/gdi/system_metrics.h"
#include "platform/user/draw_icon.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"

namespace controls {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CBrush;
using platform::mfc::CDC;
using platform::mfc::CPen;
using platform::mfc::CRuntimeClass;
using platform::mfc::CSize;

// The player's buttons are made by name; the formula library's report the button's class,
// so the name is registered once whichever variant a process holds.
platform::mfc::CObject* CButtonST::CreateObject() { return new CButtonST; }
CRuntimeClass CButtonST::classCButtonST = {"CButtonST", static_cast<int>(sizeof(CButtonST)), 0xFFFF,
                                           CButtonST::CreateObject, RUNTIME_CLASS(CButton)};
// Answers per object, not per C++ type: a kSefira button reports CButton, so a run-time check for
// CButtonST fails on it although it is one.
CRuntimeClass* CButtonST::GetRuntimeClass() const {
    return full() ? RUNTIME_CLASS(CButtonST) : RUNTIME_CLASS(CButton);
}

BEGIN_MESSAGE_MAP(CButtonST, CButton)
ON_WM_CAPTURECHANGED()
ON_WM_SETCURSOR()
ON_WM_KILLFOCUS()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
ON_WM_RBUTTONUP()
ON_WM_KEYUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDBLCLK()
ON_WM_LBUTTONDOWN()
ON_WM_RBUTTONDOWN()
END_MESSAGE_MAP()

CButtonST::CButtonST(ButtonStVariant variant)
    : m_variant(variant),
      m_csActiveFace(imaging::Flavour::kQuillon32),
      m_csInactiveFace(imaging::Flavour::kQuillon32) {
    // FALSE because no window exists yet; the four calls just fill in the system's button colours
    // as starting values.
    SetDefaultActiveBgColor(FALSE);
    SetDefaultInactiveBgColor(FALSE);
    SetDefaultActiveFgColor(FALSE);
    SetDefaultInactiveFgColor(FALSE);
}

CButtonST::~CButtonST() { free_resources(); }

// Both icon members may hold the same handle, since SetIcon shares it when no second icon is
// given. The comparison keeps that handle from being destroyed twice.
void CButtonST::free_resources() {
    if (m_hIconIn) user::DestroyIcon(m_hIconIn);
    if (m_hIconOut && m_hIconOut != m_hIconIn) user::DestroyIcon(m_hIconOut);
    m_hIconIn = m_hIconOut = nullptr;
    if (m_hCursor) user::DestroyCursor(m_hCursor);
    m_hCursor = nullptr;
}

// Replaces both icons. An nIconOutId of 0 means one icon for both states. The drawn size is cx by
// cy as passed here, not read from the icon.
void CButtonST::SetIcon(int nIconInId, int nIconOutId, BYTE cx, BYTE cy) {
    if (m_hIconIn) user::DestroyIcon(m_hIconIn);
    if (m_hIconOut && m_hIconOut != m_hIconIn) user::DestroyIcon(m_hIconOut);
    const user::ResourceName in(static_cast<UINT>(nIconInId));
    // The module is looked up by the first icon alone, and the second is loaded from that same
    // module. If none is found both handles become null, and DrawItem then draws no icon.
    const user::HINSTANCE module = user::find_resource_module(user::ResourceKind::kIcon, in);
    m_hIconIn = module ? user::LoadIcon(module, in) : nullptr;
    if (nIconOutId == 0)
        m_hIconOut = m_hIconIn;
    else
        m_hIconOut = module ? user::LoadIcon(module, static_cast<UINT>(nIconOutId)) : nullptr;
    m_cxIcon = cx;
    m_cyIcon = cy;
    if (m_hWnd) RedrawWindow();
}

// Destroys the old cursor first, so a failed load returns FALSE and leaves none; OnSetCursor then
// falls back to CButton. With -1 the cursor is just removed, which counts as success.
BOOL CButtonST::SetBtnCursor(int nCursorId) {
    if (m_hCursor) user::DestroyCursor(m_hCursor);
    m_hCursor = nullptr;
    if (nCursorId == -1) return TRUE;
    m_hCursor = user::load_cursor_from_chain(static_cast<UINT>(nCursorId));
    return m_hCursor != nullptr;
}

void CButtonST::SetFlat(BOOL bState, BOOL bRepaint) {
    m_bIsFlat = bState;
    repaint_if(bRepaint);
}

void CButtonST::SetAlign(int nAlign, BOOL bRepaint) {
    // Values other than 0 (icon left of the caption) and 1 (icon above it) leave the alignment
    // unchanged, though a requested repaint still happens.
    if (nAlign == 0 || nAlign == 1) m_nAlign = nAlign;
    repaint_if(bRepaint);
}

void CButtonST::SetShowText(BOOL bShow, BOOL bRepaint) {
    m_bShowText = bShow;
    repaint_if(bRepaint);
}

// The system colour is read now and stored, so a later change of the system colours does not reach
// the button until this is called again. The other three default setters work the same way.
void CButtonST::SetDefaultInactiveBgColor(BOOL bRepaint) {
    m_crInactiveBg = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    repaint_if(bRepaint);
}
void CButtonST::SetInactiveBgColor(COLORREF crNew, BOOL bRepaint) {
    m_crInactiveBg = crNew;
    repaint_if(bRepaint);
}
void CButtonST::SetDefaultInactiveFgColor(BOOL bRepaint) {
    m_crInactiveFg = gdi::GetSysColor(gdi::COLOR_BTNTEXT);
    repaint_if(bRepaint);
}
void CButtonST::SetInactiveFgColor(COLORREF crNew, BOOL bRepaint) {
    m_crInactiveFg = crNew;
    repaint_if(bRepaint);
}
void CButtonST::SetDefaultActiveBgColor(BOOL bRepaint) {
    m_crActiveBg = gdi::GetSysColor(gdi::COLOR_BTNFACE);
    repaint_if(bRepaint);
}
void CButtonST::SetActiveBgColor(COLORREF crNew, BOOL bRepaint) {
    m_crActiveBg = crNew;
    repaint_if(bRepaint);
}
void CButtonST::SetDefaultActiveFgColor(BOOL bRepaint) {
    m_crActiveFg = gdi::GetSysColor(gdi::COLOR_BTNTEXT);
    repaint_if(bRepaint);
}
void CButtonST::SetActiveFgColor(COLORREF crNew, BOOL bRepaint) {
    m_crActiveFg = crNew;
    repaint_if(bRepaint);
}
void CButtonST::SetFlatFocus(BOOL bDrawFlatFocus, BOOL bRepaint) {
    m_bDrawFlatFocus = bDrawFlatFocus;
    repaint_if(bRepaint);
}

// The name buffer is both input and output: it holds the joined path afterwards, even when the
// picture itself then fails to load.
bool load_button_face(imaging::CMultiPicture& face, char* name) {
    if (name == nullptr || name[0] == '\0') return false;
    std::string path = name;
    // A name the join refuses counts as a face that did not load.
    if (!platform::fs::MakeFullPath(path, imaging::course_folder())) return false;
    // std::string::copy writes no terminator, so it is added by hand; the buffer needs room for
    // path.size() + 1 bytes.
    path.copy(name, path.size());
    name[path.size()] = '\0';
    return face.Load(name, nullptr) != 0;
}

// The colour setters get FALSE, so nothing is repainted here. Bold is on for exactly 1: a weight
// such as 700 passed as bBold gives a normal font.
void CButtonST::Init(int bFlat, const char* lpszFace, int nSize, int bItalic, int bBold,
                     int bUnderline, COLORREF crActiveFg, COLORREF crInactiveFg,
                     COLORREF crActiveBg, COLORREF crInactiveBg, char* lpszActiveFace,
                     char* lpszInactiveFace, imaging::CPageEngine* /*pEngine*/) {
    m_bIsFlat = bFlat;
    imaging::MakeFont(imaging::Flavour::kQuillon32, &m_font, lpszFace, nSize,
                      static_cast<unsigned char>(bItalic), bBold == 1 ? 1 : 0,
                      static_cast<unsigned char>(bUnderline));
    SetActiveFgColor(crActiveFg, FALSE);
    SetInactiveFgColor(crInactiveFg, FALSE);
    SetActiveBgColor(crActiveBg, FALSE);
    SetInactiveBgColor(crInactiveBg, FALSE);
    // A face that does not load does not set its flag; while the flag is 0, DrawItem fills that
    // state with its background colour instead.
    if (load_button_face(m_csActiveFace, lpszActiveFace)) m_bActiveFaceLoaded = 1;
    if (load_button_face(m_csInactiveFace, lpszInactiveFace)) m_bInactiveFaceLoaded = 1;
}

BOOL CButtonST::PreCreateWindow(platform::mfc::CREATESTRUCT& cs) {
    // Our class library's Create does not pass through PreSubclassWindow; the button is made
    // owner-drawn here instead.
    cs.style = (cs.style & ~0xFFu) | ((cs.style & 0xFFu) | user::BS_OWNERDRAW);
    return CButton::PreCreateWindow(cs);
}

// Covers a button that already exists as a window and is then attached to this object; its style
// is changed on the live control.
void CButtonST::PreSubclassWindow() {
    SetButtonStyle((GetButtonStyle() & 0xFF) | user::BS_OWNERDRAW, TRUE);
    CButton::PreSubclassWindow();
}

void CButtonST::hover_repaint() {
    // The player repaints the hover change over the old face; the formula library erases.
    Invalidate(full() ? FALSE : TRUE);
}

void CButtonST::OnCaptureChanged(CWnd* pWnd) {
    // m_bHover is not cleared here; OnMouseMove and OnKillFocus do that. The repaint therefore
    // uses whatever state the flag still shows.
    if (m_bHover) {
        // Only our own capture is given back: by now another window may hold it.
        if (user::GetCapture() == m_hWnd) user::ReleaseCapture();
        Invalidate();
    }
    CButton::OnCaptureChanged(pWnd);
}

// Returning TRUE stops further handling, so the class cursor does not replace the one just set.
BOOL CButtonST::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    if (m_hCursor) {
        user::SetCursor(m_hCursor);
        return TRUE;
    }
    return CButton::OnSetCursor(pWnd, nHitTest, message);
}

void CButtonST::OnKillFocus(CWnd* pNewWnd) {
    CButton::OnKillFocus(pNewWnd);
    if (m_bIsFlat && m_bHover) {
        m_bHover = FALSE;
        Invalidate();
    }
}

// Runs the hover state in two steps: the first move over a flat button takes the capture and
// lights it, and later moves, which the capture delivers even from outside, reveal when the
// pointer has left.
void CButtonST::OnMouseMove(UINT nFlags, CPoint point) {
    CRect rcClient;
    GetClientRect(&rcClient);
    CWnd* pOwner = GetOwner();
    // The owner gets the move in its own client coordinates. For a button at (40, 10) in the
    // owner, the point (5, 5) is posted as (45, 15). The key flags are not passed on; wParam is 0.
    if (full() && rcClient.PtInRect(point) && pOwner) {
        CPoint at = point;
        MapWindowPoints(pOwner, &at, 1);
        pOwner->PostMessage(user::WM_MOUSEMOVE, 0, user::MAKELPARAM(at.x, at.y));
    }
    CButton::OnMouseMove(nFlags, point);

    const bool left_down = (nFlags & user::MK_LBUTTON) != 0;
    // A drag that began elsewhere must not light the button as it passes over.
    if (left_down && !m_bHover) return;
    if (!m_bIsFlat) return;
    if (user::GetCapture() != m_hWnd && pOwner) {
        m_bHover = TRUE;
        SetCapture();
        hover_repaint();
        return;
    }
    if (!rcClient.PtInRect(point)) {
        if (m_bHover) {
            m_bHover = FALSE;
            hover_repaint();
        }
        // With the left button still down the capture is kept although the hover look ends, so a
        // press in progress is not cut off.
        if (!left_down) user::ReleaseCapture();
    }
}

void CButtonST::repost_to_parent(UINT message, CPoint point) {
    CWnd* pParent = GetParent();
    CRect rcClient;
    GetClientRect(&rcClient);
    // The test must come before the mapping, because MapWindowPoints overwrites the point with
    // parent coordinates.
    if (pParent == nullptr || !rcClient.PtInRect(point)) return;
    MapWindowPoints(pParent, &point, 1);
    pParent->PostMessage(message, 0, user::MAKELPARAM(point.x, point.y));
}

// The parent is told of a button-down only when the button is released here, and just if the
// release lies inside. The flag is cleared either way, so a press dragged off and released outside
// posts nothing. Posting, not sending, lets this button finish its own handling first.
void CButtonST::OnLButtonUp(UINT nFlags, CPoint point) {
    if (full() && m_bLButtonDown) {
        m_bLButtonDown = 0;
        repost_to_parent(user::WM_LBUTTONDOWN, point);
    }
    CButton::OnLButtonUp(nFlags, point);
}

void CButtonST::OnRButtonUp(UINT nFlags, CPoint point) {
    if (full() && m_bRButtonDown) {
        m_bRButtonDown = 0;
        repost_to_parent(user::WM_RBUTTONDOWN, point);
    }
    CButton::OnRButtonUp(nFlags, point);
}

// Keys have no position, so unlike the mouse messages this goes to the parent without a rectangle
// test; the repeat count and flags are dropped.
void CButtonST::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (full()) {
        if (CWnd* pParent = GetParent()) pParent->PostMessage(user::WM_KEYUP, nChar, 0);
    }
    CButton::OnKeyUp(nChar, nRepCnt, nFlags);
}

// This handler does not set m_bLButtonDown itself, so it does not arm another button-down post for
// the release that follows.
void CButtonST::OnLButtonDblClk(UINT nFlags, CPoint point) {
    if (full()) repost_to_parent(user::WM_LBUTTONDBLCLK, point);
    CButton::OnLButtonDblClk(nFlags, point);
}

void CButtonST::OnRButtonDblClk(UINT nFlags, CPoint point) {
    if (full()) repost_to_parent(user::WM_RBUTTONDBLCLK, point);
    CButton::OnRButtonDblClk(nFlags, point);
}

void CButtonST::OnLButtonDown(UINT nFlags, CPoint point) {
    if (full()) m_bLButtonDown = 1;
    CButton::OnLButtonDown(nFlags, point);
}

void CButtonST::OnRButtonDown(UINT nFlags, CPoint point) {
    if (full()) m_bRButtonDown = 1;
    CButton::OnRButtonDown(nFlags, point);
}

namespace {

// One pen, a move and two lines, as each border row is drawn.
void draw_corner(CDC* pDC, COLORREF color, CPoint from, CPoint via, CPoint to) {
    CPen pen(gdi::PS_SOLID, 1, color);
    CPen* old = pDC->SelectObject(&pen);
    pDC->MoveTo(from);
    pDC->LineTo(via);
    pDC->LineTo(to);
    pDC->SelectObject(old);
}

}  // namespace

// Paints in layers: focus frame, background, border, face, icon, caption, focus rectangle. The
// order matters, as later layers cover earlier ones and DrawTheIcon narrows the rectangle in which
// the caption is centred.
void CButtonST::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pTarget = CDC::FromHandle(lpDIS->hDC);
    CMemoryDC memory(pTarget);
    CDC* pDC = &memory;

    const BOOL bIsPressed = (lpDIS->itemState & user::ODS_SELECTED) != 0;
    const BOOL bIsFocused = (lpDIS->itemState & user::ODS_FOCUS) != 0;
    const BOOL bIsDisabled = (lpDIS->itemState & user::ODS_DISABLED) != 0;
    const bool active = m_bHover || bIsPressed;
    CRect itemRect = lpDIS->rcItem;

    // Shrinking itemRect moves the background and border inside the black frame. The face, icon
    // and caption start from rcItem and do not shift with focus.
    if (!m_bIsFlat && bIsFocused) {
        CBrush black(gdi::RGB(0, 0, 0));
        pDC->FrameRect(&itemRect, &black);
        itemRect.DeflateRect(1, 1);
    }

    const bool face_shown =
        full() && (active ? m_bActiveFaceLoaded != 0 : m_bInactiveFaceLoaded != 0);
    if (!face_shown) {
        CBrush background(active ? m_crActiveBg : m_crInactiveBg);
        pDC->FillRect(&itemRect, &background);
    }

    const int l = itemRect.left, t = itemRect.top, r = itemRect.right, b = itemRect.bottom;
    const COLORREF hilight = gdi::GetSysColor(gdi::COLOR_BTNHILIGHT);
    const COLORREF shadow = gdi::GetSysColor(gdi::COLOR_BTNSHADOW);
    if (bIsPressed) {
        if (m_bIsFlat) {
            if (m_bDrawBorder) {
                draw_corner(pDC, shadow, {l, b - 1}, {l, t}, {r, t});
                draw_corner(pDC, hilight, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
            }
        } else {
            CBrush frame(shadow);
            pDC->FrameRect(&itemRect, &frame);
        }
    } else if (m_bIsFlat) {
        if (m_bHover && m_bDrawBorder) {
            draw_corner(pDC, hilight, {l, b - 1}, {l, t}, {r, t});
            draw_corner(pDC, shadow, {l, b - 1}, {r - 1, b - 1}, {r - 1, t - 1});
        }
    } else {
        // Two rows make the raised edge. The dark lines come after the light ones, so the corner
        // pixels they share, such as (l, b - 1), end up dark.
        draw_corner(pDC, hilight, {l, b - 1}, {l, t}, {r, t});
        draw_corner(pDC, gdi::GetSysColor(gdi::COLOR_3DLIGHT), {l + 1, b - 1}, {l + 1, t + 1},
                    {r, t + 1});
        draw_corner(pDC, gdi::GetSysColor(gdi::COLOR_3DDKSHADOW), {l, b - 1}, {r - 1, b - 1},
                    {r - 1, t - 1});
        draw_corner(pDC, shadow, {l + 1, b - 2}, {r - 2, b - 2}, {r - 2, t});
    }

    CString title;
    GetWindowText(title);
    // Emptying the title also makes DrawTheIcon centre the icon, as for a button without a
    // caption.
    if (!m_bShowText) title.Empty();
    CRect captionRect = lpDIS->rcItem;

    if (full()) {
        CRect faceRect = lpDIS->rcItem;
        // Leaves two pixels for the raised or pressed border; a flat button's face gets the whole
        // item rectangle.
        if (!m_bIsFlat) faceRect.DeflateRect(2, 2);
        const CRect whole(0, 0, 0, 0);
        if (active && m_bActiveFaceLoaded)
            m_csActiveFace.Draw(pDC, faceRect, nullptr, whole, 1);
        else if (!active && m_bInactiveFaceLoaded)
            m_csInactiveFace.Draw(pDC, faceRect, nullptr, whole, 1);
    }

    if (m_hIconIn) DrawTheIcon(pDC, &title, lpDIS->rcItem, &captionRect, bIsPressed, bIsDisabled);

    if (!title.IsEmpty()) {
        if (bIsPressed) captionRect.OffsetRect(1, 1);
        // The player's own caption font once Init made it, else the window's font.
        CFont* font = full() && m_font.m_hObject ? &m_font : GetFont();
        CFont* pOldFont = font ? pDC->SelectObject(font) : nullptr;
        pDC->SetTextColor(active ? m_crActiveFg : m_crInactiveFg);
        pDC->SetBkColor(active ? m_crActiveBg : m_crInactiveBg);
        pDC->SetBkMode(gdi::TRANSPARENT);
        CRect centerRect = captionRect;
        // DT_CALCRECT measures without drawing. A 40-pixel text in a 100-pixel rectangle then
        // moves right by 30; a text wider than the rectangle gets a negative offset and overhangs
        // on both sides.
        pDC->DrawText(title, &centerRect, gdi::DT_CALCRECT | gdi::DT_SINGLELINE);
        centerRect.OffsetRect((captionRect.Width() - centerRect.Width()) / 2,
                              (captionRect.Height() - centerRect.Height()) / 2);
        pDC->DrawState(centerRect.TopLeft(), centerRect.Size(), title,
                       bIsDisabled ? gdi::DSS_DISABLED : gdi::DSS_NORMAL, TRUE, 0, nullptr);
        if (pOldFont) pDC->SelectObject(pOldFont);
    }

    if ((!m_bIsFlat || m_bDrawFlatFocus) && bIsFocused) {
        CRect focusRect = itemRect;
        // On a focused raised button itemRect is already one pixel in, so the focus rectangle sits
        // four pixels from the edge; on a flat one it is three.
        focusRect.DeflateRect(3, 3);
        pDC->DrawFocusRect(&focusRect);
    }
}

// Places the icon and takes its space from captionRect. In a 100 by 24 button a 16 by 16 icon sits
// at x = 42 without a caption; with one, left-aligned, it sits at x = 3 and the caption area
// starts at 19. Its y is 4 in both cases.
void CButtonST::DrawTheIcon(CDC* pDC, CString* title, const CRect& rcItem, CRect* captionRect,
                            BOOL bIsPressed, BOOL bIsDisabled) {
    CRect iconRect = rcItem;
    const bool empty = title->IsEmpty();
    if (m_nAlign == 0) {
        if (empty) {
            iconRect.left += (iconRect.Width() - m_cxIcon) / 2;
        } else {
            iconRect.left += 3;
            captionRect->left += m_cxIcon + 3;
        }
        iconRect.top += (iconRect.Height() - m_cyIcon) / 2;
    } else {
        iconRect.left += (iconRect.Width() - m_cxIcon) / 2;
        if (empty)
            iconRect.top += (iconRect.Height() - m_cyIcon) / 2;
        else
            captionRect->top += m_cyIcon;
    }
    if (bIsPressed) iconRect.OffsetRect(1, 1);
    const HICON icon = (m_bHover || bIsPressed) ? m_hIconIn : m_hIconOut;
    user::DrawStateIcon(pDC->GetSafeHdc(), iconRect.left, iconRect.top, icon, m_cxIcon, m_cyIcon,
                        bIsDisabled ? gdi::DSS_DISABLED : gdi::DSS_NORMAL);
}

}  // namespace controls
