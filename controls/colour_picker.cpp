/*
 * Paints a button as a colour swatch with a drop arrow, and runs the grid that a click opens.
 * OnClicked creates the grid; while it is open its messages come back to the picker, which updates
 * the face colour and passes them on to the parent or, for an accepted colour, to a linked editor.
 * m_bPopupShown and m_pGrid are set at the click and cleared together when the grid ends.
 */
#include "controls/colour_picker.h"

#include <algorithm>

#include "controls/colour_grid_popup.h"
#include "platform/gdi/system_metrics.h"

namespace controls {

namespace gdi = platform::gdi;
namespace user = platform::user;

IMPLEMENT_DYNCREATE(CColourPicker, CButton)

BEGIN_MESSAGE_MAP(CColourPicker, CButton)
ON_CONTROL_REFLECT_EX(user::BN_CLICKED, OnClicked)
ON_WM_CREATE()
ON_MESSAGE(CPN_SELENDOK, OnSelEndOK)
ON_MESSAGE(CPN_SELENDCANCEL, OnSelEndCancel)
ON_MESSAGE(CPN_SELCHANGE, OnSelChange)
END_MESSAGE_MAP()

CColourPicker::CColourPicker(ColourPickerVariant variant)
    : m_variant(variant),
      m_crBack(gdi::GetSysColor(gdi::COLOR_3DFACE)),
      m_crText(gdi::GetSysColor(gdi::COLOR_BTNTEXT)) {}

CColourPicker::~CColourPicker() = default;

void CColourPicker::redraw() {
    if (m_hWnd) RedrawWindow();
}

void CColourPicker::SetPickedColour(COLORREF crColour) {
    if (m_nColourTarget == 1)
        m_crText = crColour;
    else
        m_crBack = crColour;
    redraw();
}

void CColourPicker::SetBkColour(COLORREF crColour) {
    m_crBack = crColour;
    redraw();
}

void CColourPicker::SetTextColour(COLORREF crColour) {
    m_crText = crColour;
    redraw();
}

void CColourPicker::SetEditor(ColourPickerEditor* pEditor) {
    if (m_variant == ColourPickerVariant::kHypertext) m_pEditor = pEditor;
}

BOOL CColourPicker::PreCreateWindow(CREATESTRUCT& cs) {
    // The low byte of a button's style holds its type, so it is cleared before owner-draw goes in;
    // otherwise the old type's bits would mix with it.
    cs.style = (cs.style & ~0xFFu) | user::BS_OWNERDRAW;
    return CButton::PreCreateWindow(cs);
}

void CColourPicker::PreSubclassWindow() {
    ModifyStyle(0xFF, user::BS_OWNERDRAW);
    CButton::PreSubclassWindow();
    SetWindowSize();
}

int CColourPicker::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CButton::OnCreate(lpCreateStruct) == -1) return -1;
    SetWindowSize();
    return 0;
}

// Takes the height and the arrow from system metrics, and widens the button only when it is too
// narrow. With edges of 2 and thumbs of 17, side is 17: the height becomes 21, a width of 30 grows
// to 38 and one of 100 stays; in a client area 100 wide the arrow then spans 81 to 98 across and 2
// to 19 down.
void CColourPicker::SetWindowSize() {
    const CSize edge(gdi::GetSystemMetrics(gdi::SM_CXEDGE), gdi::GetSystemMetrics(gdi::SM_CYEDGE));
    const int arrow_w = std::max(gdi::GetSystemMetrics(gdi::SM_CXHTHUMB), 5 * edge.cx);
    const int arrow_h = std::max(gdi::GetSystemMetrics(gdi::SM_CYVTHUMB), 5 * edge.cy);
    const int side = std::max(arrow_w, arrow_h);

    CRect rect;
    GetWindowRect(&rect);
    if (CWnd* parent = GetParent()) parent->ScreenToClient(&rect);
    const int width = std::max(static_cast<int>(rect.Width()), 2 * edge.cx + 2 * side);
    MoveWindow(rect.left, rect.top, width, side + 2 * edge.cy, TRUE);

    GetClientRect(&rect);
    m_rcArrow.SetRect(rect.right - edge.cx - side, rect.top + edge.cy, rect.right - edge.cx,
                      rect.top + edge.cy + side);
}

void CColourPicker::DrawItem(LPDRAWITEMSTRUCT lpDIS) {
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    UINT state = lpDIS->itemState;
    // Keeps the arrow pushed in for as long as the grid is open, not just while the mouse button
    // is down.
    if (m_bPopupShown) state |= user::ODS_SELECTED;
    const bool disabled = (state & user::ODS_DISABLED) != 0;

    UINT arrow_state = gdi::DFCS_SCROLLDOWN;
    if (state & user::ODS_SELECTED) arrow_state |= gdi::DFCS_PUSHED;
    if (disabled) arrow_state |= gdi::DFCS_INACTIVE;
    CRect arrow = m_rcArrow;
    pDC->DrawFrameControl(&arrow, gdi::DFC_SCROLL, arrow_state);

    CRect rect = lpDIS->rcItem;
    pDC->DrawEdge(&rect, gdi::EDGE_SUNKEN, gdi::BF_RECT);

    const CSize edge(gdi::GetSystemMetrics(gdi::SM_CXEDGE), gdi::GetSystemMetrics(gdi::SM_CYEDGE));
    rect.DeflateRect(edge.cx, edge.cy);
    // The arrow is already painted, so the face must stop at its left edge or the fill would cover
    // it.
    rect.right = m_rcArrow.left;
    pDC->FillSolidRect(&rect, disabled ? gdi::GetSysColor(gdi::COLOR_3DFACE) : m_crBack);

    CString caption;
    GetWindowText(caption);
    if (!caption.IsEmpty()) {
        CFont* font = GetFont();
        CFont* old = font ? pDC->SelectObject(font) : nullptr;
        pDC->SetBkMode(gdi::TRANSPARENT);
        constexpr UINT kFormat = gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE;
        if (disabled) {
            CRect embossed = rect;
            embossed.OffsetRect(1, 1);
            pDC->SetTextColor(gdi::GetSysColor(gdi::COLOR_3DHILIGHT));
            pDC->DrawText(caption, &embossed, kFormat);
            pDC->SetTextColor(gdi::GetSysColor(gdi::COLOR_3DSHADOW));
            pDC->DrawText(caption, &rect, kFormat);
        } else {
            pDC->SetTextColor(m_crText);
            pDC->DrawText(caption, &rect, kFormat);
        }
        if (old) pDC->SelectObject(old);
    }

    if (state & user::ODS_FOCUS) {
        CRect focus = rect;
        focus.DeflateRect(1, 1);
        pDC->DrawFocusRect(&focus);
    }
}

// SendMessage returns only after the parent has handled the message, so the picker's state must be
// up to date before this call.
void CColourPicker::notify_parent(UINT message, COLORREF colour) {
    if (CWnd* parent = GetParent()) parent->SendMessage(message, colour, GetDlgCtrlID());
}

BOOL CColourPicker::OnClicked() {
    m_bPopupShown = 1;
    CRect rect;
    GetWindowRect(&rect);
    m_pGrid = new CColourGridPopup(CPoint(rect.left, rect.bottom), GetPickedColour(), this, 10,
                                   "More...");
    if (m_pGrid->m_hWnd == nullptr) {
        // A grid without a window would never end and delete itself.
        delete m_pGrid;
        m_pGrid = nullptr;
        m_bPopupShown = 0;
        return FALSE;
    }
    notify_parent(CPN_DROPDOWN, GetPickedColour());
    // The parent still hears the click.
    return FALSE;
}

LRESULT CColourPicker::OnSelChange(WPARAM wParam, LPARAM) {
    const auto colour = static_cast<COLORREF>(wParam);
    if (m_bTrackHover) SetPickedColour(colour);
    notify_parent(CPN_SELCHANGE, colour);
    return 1;
}

LRESULT CColourPicker::OnSelEndCancel(WPARAM wParam, LPARAM) {
    const auto colour = static_cast<COLORREF>(wParam);
    // Cleared before SetPickedColour, whose redraw reads the flag to draw the arrow. The grid
    // deletes itself, so the pointer is only dropped.
    m_bPopupShown = 0;
    m_pGrid = nullptr;
    // Hover tracking may have changed the face, so a cancel also writes back the colour the
    // message carries.
    SetPickedColour(colour);
    notify_parent(CPN_CLOSEUP, colour);
    notify_parent(CPN_SELENDCANCEL, colour);
    return 1;
}

LRESULT CColourPicker::OnSelEndOK(WPARAM wParam, LPARAM) {
    const auto colour = static_cast<COLORREF>(wParam);
    m_bPopupShown = 0;
    m_pGrid = nullptr;
    SetPickedColour(colour);
    // The editor call carries no colour, so the picked colour is stored first. With an editor
    // linked, the parent gets neither CPN_CLOSEUP nor CPN_SELENDOK.
    if (m_pEditor) {
        m_pEditor->OnSelchangeComboColor();
        return 1;
    }
    notify_parent(CPN_CLOSEUP, colour);
    notify_parent(CPN_SELENDOK, colour);
    return 1;
}

void ExchangeColourPicker(CDataExchange* pDX, int nIDC, COLORREF& crColour) {
    const HWND hWnd = pDX->PrepareCtrl(nIDC);
    // Finds only a picker object already attached to the control, so attaching must come before
    // the exchange; for any other control crColour is left as it was.
    auto* picker = dynamic_cast<CColourPicker*>(CWnd::FromHandlePermanent(hWnd));
    if (picker == nullptr) return;
    if (pDX->m_bSaveAndValidate)
        crColour = picker->GetPickedColour();
    else
        picker->SetPickedColour(crColour);
}

}  // namespace controls
