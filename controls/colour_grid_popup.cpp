/*
 * Shows a popup grid of named colours with an optional button that opens the full colour dialog.
 * The constructor creates the window, which takes the mouse capture; mouse and key handlers then
 * move a hot cell through ChangeSelection, which tells the owner of each new choice. EndSelection
 * sends the final colour and destroys the window, and with it the object, so no member may be used
 * after that call. Cell layout, drawing and hit testing share the same row, column and border
 * arithmetic, so changes to one must be matched in the others.
 */
#include "controls/colour_grid_popup.h"

#include <algorithm>
#include <vector>

#include "controls/colour_messages.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/message_box.h"
#include "platform/user/system_params.h"

namespace controls {

namespace gdi = platform::gdi;
namespace user = platform::user;
using gdi::RGB;

// The names are shown as they are, "Pale green " with its blank.
const GridColour kGridColours[kGridColourCount] = {
    {RGB(0, 0, 0), "Black"},
    {RGB(165, 42, 0), "Brown"},
    {RGB(0, 64, 64), "Dark Olive Green"},
    {RGB(0, 85, 0), "Dark Green"},
    {RGB(0, 0, 94), "Dark Teal"},
    {RGB(0, 0, 139), "Dark blue"},
    {RGB(75, 0, 130), "Indigo"},
    {RGB(40, 40, 40), "Dark grey"},
    {RGB(139, 0, 0), "Dark red"},
    {RGB(255, 104, 32), "Orange"},
    {RGB(139, 139, 0), "Dark yellow"},
    {RGB(0, 147, 0), "Green"},
    {RGB(56, 142, 142), "Teal"},
    {RGB(0, 0, 255), "Blue"},
    {RGB(123, 123, 192), "Blue-grey"},
    {RGB(102, 102, 102), "Grey - 40"},
    {RGB(255, 0, 0), "Red"},
    {RGB(255, 173, 91), "Light orange"},
    {RGB(50, 205, 50), "Lime"},
    {RGB(60, 179, 113), "Sea green"},
    {RGB(127, 255, 212), "Aqua"},
    {RGB(125, 158, 192), "Light blue"},
    {RGB(128, 0, 128), "Violet"},
    {RGB(127, 127, 127), "Grey - 50"},
    {RGB(255, 192, 203), "Pink"},
    {RGB(255, 215, 0), "Gold"},
    {RGB(255, 255, 0), "Yellow"},
    {RGB(0, 255, 0), "Bright green"},
    {RGB(64, 224, 208), "Turquoise"},
    {RGB(192, 255, 255), "Skyblue"},
    {RGB(72, 0, 72), "Plum"},
    {RGB(192, 192, 192), "Light grey"},
    {RGB(255, 228, 225), "Rose"},
    {RGB(210, 180, 140), "Tan"},
    {RGB(255, 255, 224), "Light yellow"},
    {RGB(152, 251, 152), "Pale green "},
    {RGB(175, 238, 238), "Pale turquoise"},
    {RGB(104, 131, 139), "Pale blue"},
    {RGB(230, 230, 250), "Lavender"},
    {RGB(255, 255, 255), "White"},
};

namespace {

// Negative, so index_of rejects it and the button can never be mistaken for a cell.
constexpr int kMore = -2;  // the row and column of the "More..." button
// The mouse messages the tooltips are shown.
constexpr UINT kMouseFirst = 0x0200;  // WM_MOUSEMOVE
constexpr UINT kMouseLast = 0x020D;
COLORREF sys(int index) { return gdi::GetSysColor(index); }

}  // namespace

BEGIN_MESSAGE_MAP(CColourGridPopup, CWnd)
ON_WM_NCDESTROY()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_KEYDOWN()
ON_WM_QUERYNEWPALETTE()
ON_WM_PALETTECHANGED()
END_MESSAGE_MAP()

CColourGridPopup::CColourGridPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, UINT /*nID*/,
                                   LPCTSTR szMoreText) {
    // Must run before Create, which measures the button text with the font and lays out cells with
    // the border and cell size set here.
    Initialise();
    m_crStart = m_crPicked = crColour;
    m_pOwnerPicker = pParentWnd;
    Create(p, crColour, pParentWnd, szMoreText);
}

CColourGridPopup::~CColourGridPopup() { m_fontText.DeleteObject(); }

void CColourGridPopup::Initialise() {
    m_nBorder = gdi::GetSystemMetrics(gdi::SM_CXEDGE);
    // DrawCell insets the colour by the border plus one on each side, so this keeps at least 5
    // pixels of it visible. With a border of 2, a cell size of 10 would leave 4 and is raised to
    // 11, which leaves 5.
    if (m_nCellSize - 2 * m_nBorder - 2 < 5) m_nCellSize = 2 * m_nBorder + 7;

    user::NONCLIENTMETRICS ncm;
    // The structure's size has to be filled in before the call, as the system uses it to recognise
    // the layout.
    ncm.cbSize = sizeof(ncm);
    user::SystemParametersInfo(user::SPI_GETNONCLIENTMETRICS, sizeof(ncm), &ncm, 0);
    m_fontText.CreateFontIndirect(&ncm.lfMessageFont);

    // LOGPALETTE already contains one entry, hence the count minus one for the rest.
    std::vector<std::uint8_t> bytes(sizeof(gdi::LOGPALETTE) +
                                    sizeof(gdi::PALETTEENTRY) * (kGridColourCount - 1));
    auto* pal = reinterpret_cast<gdi::LOGPALETTE*>(bytes.data());
    pal->palVersion = 0x300;
    pal->palNumEntries = kGridColourCount;
    for (int i = 0; i < kGridColourCount; ++i) {
        gdi::PALETTEENTRY& e = pal->palPalEntry[i];
        e.peRed = gdi::GetRValue(kGridColours[i].colour);
        e.peGreen = gdi::GetGValue(kGridColours[i].colour);
        e.peBlue = gdi::GetBValue(kGridColours[i].colour);
        e.peFlags = 0;
    }
    m_palCells.CreatePalette(pal);
}

// The order of the steps is fixed. SetWindowSize needs a window to measure and place, and it sets
// the column count that CreateToolTips and FindCellFromColour divide by.
BOOL CColourGridPopup::Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szMoreText) {
    m_pOwnerPicker = pParentWnd;
    m_crStart = m_crPicked = crColour;
    // A null text means no button; an empty string still gives one, without a label.
    m_bMoreButton = szMoreText != nullptr;
    m_strMoreText = szMoreText ? szMoreText : "";

    LPCTSTR cls = AfxRegisterWndClass(
        user::CS_CLASSDC | user::CS_SAVEBITS | user::CS_HREDRAW | user::CS_VREDRAW, nullptr,
        reinterpret_cast<gdi::HBRUSH>(gdi::GetStockObject(gdi::LTGRAY_BRUSH)), nullptr);
    // The 100 by 100 size is provisional; SetWindowSize replaces it.
    if (!CreateEx(0, cls, "", user::WS_POPUP | user::WS_VISIBLE, p.x, p.y, 100, 100,
                  pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr, 0, nullptr))
        return FALSE;

    SetWindowSize();
    CreateToolTips();
    FindCellFromColour(crColour);
    // With the capture, a click outside the popup still arrives here, and OnLButtonUp can treat it
    // as a cancel.
    SetCapture();
    return TRUE;
}

// Computes the layout from text, cells and border. With a border of 2, cells of 18 and 40 colours,
// the grid is 8 by 5 and the popup 148 by 94. A 13-pixel-high text makes the button area 23 high
// and the popup 25 taller, 119 in all.
void CColourGridPopup::SetWindowSize() {
    CSize text(0, 0);
    if (m_bMoreButton) {
        CDC* pDC = GetDC();
        CFont* old = pDC->SelectObject(&m_fontText);
        text = pDC->GetTextExtent(m_strMoreText);
        pDC->SelectObject(old);
        ReleaseDC(pDC);
        text.cx += 2 * m_nBorder;
        text.cy += 2 * m_nBorder;
        text.cy += 2 * m_nBorder + 2;  // room for the etched line under the button
    }
    m_nColCount = 8;
    m_nRowCount = m_nCellCount / m_nColCount;
    // Rounds up for a partly filled last row: 40 cells give 5 rows, 41 would give 6.
    if (m_nCellCount % m_nColCount) ++m_nRowCount;

    GetWindowRect(&m_rcPopup);
    m_rcPopup.right = m_rcPopup.left + m_nColCount * m_nCellSize + 2 * m_nBorder;
    m_rcPopup.bottom = m_rcPopup.top + m_nRowCount * m_nCellSize + 2 * m_nBorder;
    if (m_bMoreButton) {
        m_rcPopup.bottom += m_nBorder + text.cy;
        if (m_rcPopup.Width() < text.cx) m_rcPopup.right = m_rcPopup.left + text.cx;
        m_rcMoreButton.SetRect(m_nBorder, m_nBorder, m_rcPopup.Width() - m_nBorder,
                               m_nBorder + text.cy);
    }

    const int screen_w = gdi::GetSystemMetrics(gdi::SM_CXSCREEN);
    const int screen_h = gdi::GetSystemMetrics(gdi::SM_CYSCREEN);
    if (m_rcPopup.right > screen_w) m_rcPopup.OffsetRect(screen_w - m_rcPopup.right, 0);
    // Checked after the right edge, so a popup wider than the screen keeps its left side visible.
    if (m_rcPopup.left < 0) m_rcPopup.OffsetRect(-m_rcPopup.left, 0);
    // Moves the popup above the owner instead of below it. If the owner spans y 500 to 520 and a
    // popup 119 high was opened at 520, it moves up by 139 and ends at 500, just where the owner
    // begins. Without an owner the height added is 0.
    if (m_rcPopup.bottom > screen_h) {
        CRect picker(0, 0, 0, 0);
        if (m_pOwnerPicker) m_pOwnerPicker->GetWindowRect(&picker);
        m_rcPopup.OffsetRect(0, -(picker.Height() + m_rcPopup.Height()));
    }
    MoveWindow(&m_rcPopup, TRUE);
}

void CColourGridPopup::CreateToolTips() {
    // Without tooltips the popup still works; WindowProc checks the tooltip window before relaying
    // to it.
    if (!m_tips.Create(this)) return;
    for (int i = 0; i < m_nCellCount; ++i) {
        CRect rect;
        if (GetCellRect(i / m_nColCount, i % m_nColCount, rect))
            m_tips.AddTool(this, kGridColours[i].name, &rect, static_cast<UINT_PTR>(i + 1));
    }
    m_tips.Activate(TRUE);
}

// Marks the cell of the starting colour, not the hot one. Gold, at index 25, gives row 3, column
// 1. If no colour matches, the start becomes kMore and no cell is drawn as the start.
void CColourGridPopup::FindCellFromColour(COLORREF crColour) {
    for (int i = 0; i < m_nCellCount; ++i) {
        if (kGridColours[i].colour == crColour) {
            m_nStartRow = i / m_nColCount;
            m_nStartCol = i % m_nColCount;
            return;
        }
    }
    m_nStartRow = m_nStartCol = kMore;
}

// Returns -1 for anything that is not a cell, including kMore and the gap after the last colour.
// The column has to be tested on its own: row 0, column 8 would otherwise compute to 8, the first
// cell of the next row.
int CColourGridPopup::index_of(int nRow, int nCol) const {
    if (nRow < 0 || nCol < 0 || nRow >= m_nRowCount || nCol >= m_nColCount) return -1;
    const int i = nRow * m_nColCount + nCol;
    return i < m_nCellCount ? i : -1;
}

// Gives client coordinates and leaves rect untouched when there is no such cell. With a border of
// 2 and a button area 23 high, row 0 starts at y = 27.
BOOL CColourGridPopup::GetCellRect(int nRow, int nCol, CRect& rect) const {
    if (index_of(nRow, nCol) < 0) return FALSE;
    rect.left = nCol * m_nCellSize + m_nBorder;
    rect.top = nRow * m_nCellSize + m_nBorder;
    if (m_bMoreButton) rect.top += m_nBorder + m_rcMoreButton.Height();
    rect.right = rect.left + m_nCellSize;
    rect.bottom = rect.top + m_nCellSize;
    return TRUE;
}

LRESULT CColourGridPopup::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The relay comes before the normal handling because a button release may end the selection
    // and delete this object, after which m_tips no longer exists.
    if (m_tips.m_hWnd && message >= kMouseFirst && message <= kMouseLast) {
        MSG msg{};
        msg.hwnd = m_hWnd;
        msg.message = message;
        msg.wParam = wParam;
        msg.lParam = lParam;
        m_tips.RelayEvent(&msg);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CColourGridPopup::OnNcDestroy() { CWnd::OnNcDestroy(); }

// The object owns itself, so it must be created with new and never deleted by its creator once the
// window exists.
void CColourGridPopup::PostNcDestroy() { delete this; }

void CColourGridPopup::OnPaint() {
    user::PAINTSTRUCT ps;
    CDC* pDC = BeginPaint(&ps);
    for (int i = 0; i < m_nCellCount; ++i) DrawCell(pDC, i / m_nColCount, i % m_nColCount);
    if (m_bMoreButton) DrawMoreButton(pDC);
    CRect rect;
    GetClientRect(&rect);
    // Drawn last so that the popup's raised edge lies over the cells and the button.
    pDC->DrawEdge(&rect, gdi::EDGE_RAISED, gdi::BF_RECT);
    EndPaint(&ps);
}

void CColourGridPopup::DrawCell(CDC* pDC, int nRow, int nCol) {
    CRect rect;
    if (!GetCellRect(nRow, nCol, rect)) return;
    CPalette* pOldPalette = nullptr;
    // Needed just on displays with a colour palette; elsewhere pOldPalette stays null and the
    // restore at the end is skipped.
    if (pDC->GetDeviceCaps(gdi::RASTERCAPS) & gdi::RC_PALETTE) {
        pOldPalette = pDC->SelectPalette(&m_palCells, FALSE);
        pDC->RealizePalette();
    }
    // A cell may be both start and hot. It then gets the plain face fill, and the raised edge is
    // drawn over the sunken one, so hot wins.
    const bool start = nRow == m_nStartRow && nCol == m_nStartCol;
    const bool hot = nRow == m_nHotRow && nCol == m_nHotCol;
    pDC->FillSolidRect(&rect, sys(start && !hot ? gdi::COLOR_3DHILIGHT : gdi::COLOR_3DFACE));
    if (start) pDC->DrawEdge(&rect, gdi::EDGE_SUNKEN, gdi::BF_RECT);
    if (hot) pDC->DrawEdge(&rect, gdi::EDGE_RAISED, gdi::BF_RECT);

    rect.DeflateRect(m_nBorder + 1, m_nBorder + 1);
    // The index cannot be -1 here, since GetCellRect has already accepted the same row and column.
    CBrush brush(kGridColours[index_of(nRow, nCol)].colour);
    CPen pen(gdi::PS_SOLID, 1, sys(gdi::COLOR_3DSHADOW));
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    CPen* pOldPen = pDC->SelectObject(&pen);
    pDC->Rectangle(&rect);
    // Both old objects go back before the local brush and pen are destroyed at the end of the
    // function.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
    if (pOldPalette) pDC->SelectPalette(pOldPalette, FALSE);
}

void CColourGridPopup::DrawMoreButton(CDC* pDC) {
    CRect area = m_rcMoreButton;
    pDC->FillSolidRect(&area, sys(gdi::COLOR_3DFACE));
    CRect button = area;
    // Cuts off the strip that SetWindowSize reserved for the etched line. With a border of 2, an
    // area from y 2 to 25 leaves the button 2 to 19, and the line is drawn at 21 and 22.
    button.bottom -= 2 * m_nBorder + 2;
    if (m_nHotRow == kMore && m_nHotCol == kMore) {
        CRect edge = button;
        pDC->DrawEdge(&edge, gdi::EDGE_RAISED, gdi::BF_RECT);
    }
    CFont* pOldFont = pDC->SelectObject(&m_fontText);
    pDC->SetBkMode(gdi::TRANSPARENT);
    pDC->SetTextColor(sys(gdi::COLOR_BTNTEXT));
    pDC->DrawText(m_strMoreText, &button, gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
    pDC->SelectObject(pOldFont);

    const int y = button.bottom + m_nBorder;
    const int left = area.left + 2 * m_nBorder, right = area.right - 2 * m_nBorder;
    CPen shadow(gdi::PS_SOLID, 1, sys(gdi::COLOR_3DSHADOW));
    CPen hilight(gdi::PS_SOLID, 1, sys(gdi::COLOR_3DHILIGHT));
    CPen* pOldPen = pDC->SelectObject(&shadow);
    pDC->MoveTo(left, y);
    pDC->LineTo(right, y);
    pDC->SelectObject(&hilight);
    pDC->MoveTo(left, y + 1);
    pDC->LineTo(right, y + 1);
    pDC->SelectObject(pOldPen);
}

// The reverse of GetCellRect. With a border of 2, cells of 18 and no button, the point (40, 25)
// becomes x 38 and y 23, which is row 1, column 2.
bool CColourGridPopup::hit(CPoint point, int& nRow, int& nCol) const {
    if (m_bMoreButton && m_rcMoreButton.PtInRect(point)) {
        nRow = nCol = kMore;
        return true;
    }
    const int x = point.x - m_nBorder;
    int y = point.y - m_nBorder;
    if (m_bMoreButton) y -= m_nBorder + m_rcMoreButton.Height();
    // Must precede the divisions: they round towards zero, so -5 / 18 would give 0 and a point on
    // the border would count as the first row or column.
    if (x < 0 || y < 0) return false;
    nRow = y / m_nCellSize;
    nCol = x / m_nCellSize;
    return index_of(nRow, nCol) >= 0;
}

void CColourGridPopup::OnMouseMove(UINT nFlags, CPoint point) {
    int row = 0, col = 0;
    // Skips moves within the hot cell, so the owner gets one message per change. Moving off the
    // cells leaves the last one hot.
    if (hit(point, row, col) && !(row == m_nHotRow && col == m_nHotCol)) ChangeSelection(row, col);
    CWnd::OnMouseMove(nFlags, point);
}

void CColourGridPopup::OnLButtonUp(UINT nFlags, CPoint point) {
    // The base handler runs first, because EndSelection destroys the window and this object with
    // it.
    CWnd::OnLButtonUp(nFlags, point);
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) {
        EndSelection(CPN_SELENDCANCEL);
        return;
    }
    // A release with no move before it accepts the cell it lands on.
    int row = 0, col = 0;
    if (hit(point, row, col) && !(row == m_nHotRow && col == m_nHotCol)) ChangeSelection(row, col);
    EndSelection(CPN_SELENDOK);
}

// The arrow keys compute a new row and column and leave the switch for the shared code at the end.
// Return and Escape end the selection and must return at once, since the object is gone by then.
void CColourGridPopup::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    int row = m_nHotRow, col = m_nHotCol;
    const bool on_more = row < 0 || col < 0;
    const int last_row = m_nRowCount - 1, last_col = m_nColCount - 1;
    switch (nChar) {
        case user::VK_DOWN:
            if (on_more) {
                row = col = 0;
            } else if (++row > last_row || index_of(row, col) < 0) {
                row = col = m_bMoreButton ? kMore : 0;
            }
            break;
        case user::VK_UP:
            if (on_more) {
                row = last_row;
                col = 0;
            } else if (--row < 0) {
                if (m_bMoreButton)
                    row = col = kMore;
                else
                    row = last_row;
            }
            break;
        case user::VK_RIGHT:
            if (on_more) {
                row = col = 0;
            } else if (++col > last_col || index_of(row, col) < 0) {
                // Wraps within the same row, here and for the left key, instead of moving to a
                // neighbouring row.
                col = 0;
            }
            break;
        case user::VK_LEFT:
            if (on_more) {
                row = last_row;
                col = last_col;
            } else if (--col < 0) {
                col = last_col;
            }
            break;
        case user::VK_RETURN:
            // Setting both values to kMore makes EndSelection open the colour dialog.
            if (on_more && m_bMoreButton) m_nHotRow = m_nHotCol = kMore;
            EndSelection(CPN_SELENDOK);
            return;
        case user::VK_ESCAPE:
            m_crPicked = m_crStart;
            EndSelection(CPN_SELENDCANCEL);
            return;
        default:
            CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
            return;
    }
    // The last row may be short of cells; a move into its gap lands on its last cell.
    while (row >= 0 && col > 0 && index_of(row, col) < 0) --col;
    ChangeSelection(row, col);
}

void CColourGridPopup::redraw_hot(int nRow, int nCol) {
    CDC* pDC = GetDC();
    if (pDC == nullptr) return;
    if (nRow == kMore && nCol == kMore) {
        if (m_bMoreButton) DrawMoreButton(pDC);
    } else if (nRow >= 0 && nCol >= 0) {
        DrawCell(pDC, nRow, nCol);
    }
    ReleaseDC(pDC);
}

void CColourGridPopup::ChangeSelection(int nRow, int nCol) {
    const int old_row = m_nHotRow, old_col = m_nHotCol;
    // The new position is stored before the redraws, because DrawCell and DrawMoreButton compare
    // against it: the old place then loses its highlight and the new one gains it.
    m_nHotRow = nRow;
    m_nHotCol = nCol;
    redraw_hot(old_row, old_col);
    redraw_hot(nRow, nCol);
    if (nRow == kMore && nCol == kMore) {
        // The button stands for no colour of its own, so the owner is shown the starting colour,
        // while m_crPicked keeps its value.
        if (m_pOwnerPicker) m_pOwnerPicker->SendMessage(CPN_SELCHANGE, m_crStart, 0);
        return;
    }
    const int i = index_of(nRow, nCol);
    if (i < 0) return;
    m_crPicked = kGridColours[i].colour;
    if (m_pOwnerPicker) m_pOwnerPicker->SendMessage(CPN_SELCHANGE, m_crPicked, 0);
}

// Settles the colour, reports it, then destroys the window, in that order, because destroying
// deletes the object.
void CColourGridPopup::EndSelection(UINT nMessage) {
    if (m_bEnded) return;  // the dialog's own input must not end the grid twice
    m_bEnded = true;
    // The capture has to go before the dialog opens, or mouse input would keep coming to the
    // popup.
    if (user::GetCapture() == m_hWnd) user::ReleaseCapture();
    if (nMessage == CPN_SELENDOK && m_nHotRow == kMore && m_nHotCol == kMore) {
        CColorDialog dlg(m_crStart, CC_FULLOPEN | CC_ANYCOLOR, this);
        // Leaving the dialog without OK falls back to the starting colour, yet the owner still
        // receives CPN_SELENDOK.
        m_crPicked = dlg.DoModal() == user::IDOK ? dlg.GetColor() : m_crStart;
    } else if (nMessage == CPN_SELENDCANCEL) {
        m_crPicked = m_crStart;
    }
    if (m_pOwnerPicker) m_pOwnerPicker->SendMessage(nMessage, m_crPicked, 0);
    DestroyWindow();
}

BOOL CColourGridPopup::OnQueryNewPalette() {
    Invalidate();
    return CWnd::OnQueryNewPalette();
}

void CColourGridPopup::OnPaletteChanged(CWnd* pFocusWnd) {
    CWnd::OnPaletteChanged(pFocusWnd);
    // Repaints just for palette changes made by other windows. DrawCell realises a palette itself,
    // so answering its own change could repaint without end.
    if (pFocusWnd == nullptr || pFocusWnd->GetSafeHwnd() != m_hWnd) Invalidate();
}

}  // namespace controls
