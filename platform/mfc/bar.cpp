/*
 * Draws and runs the bars around a frame window: toolbars, status bars and the dock bars that hold
 * other bars in rows. A layout routine computes the rectangles of buttons or panes afresh, and
 * painting, hit testing and invalidation share it, so they agree on the places. Idle time reaches
 * the bars as WM_IDLEUPDATECMDUI; the toolbar and status bar then walk their items with a CCmdUI
 * whose overrides change item styles. A click on a button posts WM_COMMAND to the bar's owner. A
 * docked bar and its dock bar point at each other, and both destructors undo that link.
 */
#include "platform/mfc/bar.h"

#include <algorithm>

#include "platform/gdi/draw.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/frame.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/resources.h"

namespace platform::mfc {

namespace user = platform::user;
namespace gdi = platform::gdi;
using gdi::GetSysColor;
using gdi::RGB;

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)
IMPLEMENT_DYNAMIC(CDockBar, CControlBar)

namespace {

// The window class is registered on the first call and its name kept for later bars. The brush is
// a system colour index plus one, the form Windows takes in place of a real brush handle.
const char* bar_class() {
    static const char* name = AfxRegisterWndClass(
        user::CS_DBLCLKS, user::LoadCursor(nullptr, user::ResourceName(user::IDC_ARROW)),
        reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(gdi::COLOR_BTNFACE + 1)));
    return name;
}

constexpr UINT kHoverTimer = 0xE000;

// A bar that is to show, whether or not its frame shows yet.
bool shown(const CWnd* bar) { return (bar->GetStyle() & user::WS_VISIBLE) != 0; }
// Pixels a separator takes along the bar: stored as its width by SetButtons, and used directly as
// its height in a vertical bar.
constexpr int kSeparatorWidth = 8;

}  // namespace

// Bars in general.

CControlBar::~CControlBar() {
    // Leaves the dock bar's rows, which would otherwise keep a pointer to a destroyed bar.
    if (m_pDockBar) m_pDockBar->RemoveControlBar(this);
}

// dwStyle carries two sets of bits: those in CBRS_ALL stay in m_dwStyle for layout and drawing,
// and the rest go to the window. The window starts with no size; it gets one when it is laid out.
BOOL CControlBar::create_bar(CWnd* pParentWnd, DWORD dwStyle, UINT nID, LPCTSTR lpszTitle) {
    m_dwStyle = dwStyle & CBRS_ALL;
    // Null when the parent is not a frame, for instance a dialog; command_target then looks for a
    // parent frame instead.
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    const DWORD window_style = (dwStyle & ~CBRS_ALL) | user::WS_CHILD | user::WS_CLIPSIBLINGS;
    if (!CreateEx(0, bar_class(), lpszTitle, window_style, 0, 0, 0, 0,
                  pParentWnd ? pParentWnd->m_hWnd : nullptr, nID))
        return FALSE;
    if (m_pDockSite) SetOwner(m_pDockSite);
    return TRUE;
}

// The base answer has no thickness of its own; derived bars supply it. 32767 stands for as long as
// there is room, and the caller has to cut it to the space it has.
CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CSize size;
    if (bStretch) (bHorz ? size.cx : size.cy) = 32767;
    return size;
}

void CControlBar::SetBarStyle(DWORD dwStyle) {
    m_dwStyle = dwStyle;
    if (m_hWnd) Invalidate();
}

BOOL CControlBar::IsFloating() const { return m_pDockBar && m_pDockBar->m_bFloating; }

BOOL CControlBar::IsVisible() const { return m_hWnd && IsWindowVisible(); }

CFrameWnd* CControlBar::GetDockingFrame() const { return m_pDockSite; }

int CControlBar::GetCount() const { return 0; }

CFrameWnd* CControlBar::command_target() const {
    if (m_pDockSite) return m_pDockSite;
    return GetParentFrame();
}

// Draws one-pixel edges for the CBRS_BORDER bits and shrinks the caller's rect by each edge drawn.
// Since the order is top, bottom, left, right, the side edges run between the top and bottom ones
// and don't overdraw them.
void CControlBar::draw_borders(CDC* pDC, CRect& rect) const {
    const COLORREF light = GetSysColor(gdi::COLOR_BTNHIGHLIGHT);
    const COLORREF dark = GetSysColor(gdi::COLOR_BTNSHADOW);
    if (m_dwStyle & CBRS_BORDER_TOP) {
        pDC->FillSolidRect(rect.left, rect.top, rect.Width(), 1, light);
        rect.top += 1;
    }
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        pDC->FillSolidRect(rect.left, rect.bottom - 1, rect.Width(), 1, dark);
        rect.bottom -= 1;
    }
    if (m_dwStyle & CBRS_BORDER_LEFT) {
        pDC->FillSolidRect(rect.left, rect.top, 1, rect.Height(), light);
        rect.left += 1;
    }
    if (m_dwStyle & CBRS_BORDER_RIGHT) {
        pDC->FillSolidRect(rect.right - 1, rect.top, 1, rect.Height(), dark);
        rect.right -= 1;
    }
}

void CControlBar::OnPaint() {
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(&rc, GetSysColor(gdi::COLOR_BTNFACE));
    draw_borders(&dc, rc);
}

BOOL CControlBar::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetSysColor(gdi::COLOR_BTNFACE));
    return TRUE;
}

// wParam says whether items without a handler are to be disabled. A hidden bar is skipped, which
// saves the work of updating items nobody sees, but a floating one is updated regardless.
LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM) {
    if (IsWindowVisible() || IsFloating()) {
        if (CFrameWnd* target = command_target()) OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    }
    return 0;
}

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

// Toolbar buttons as command items.

class CToolCmdUI : public CCmdUI {
public:
    // Rewrites just the disabled bit and keeps the others. SetButtonStyle returns early when
    // nothing changed, so running this at idle time does not repaint the bar each time.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style = bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~TBBS_DISABLED;
        if (!bOn) style |= TBBS_DISABLED;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style);
    }
    // 0 is off, 1 checked, 2 indeterminate; both marks are cleared first so they can't stand
    // together. The button also becomes a check button, so from then on OnLButtonUp toggles it on
    // a click.
    void SetCheck(int nCheck) override {
        auto* bar = static_cast<CToolBar*>(m_pOther);
        UINT style =
            bar->GetButtonStyle(static_cast<int>(m_nIndex)) & ~(TBBS_CHECKED | TBBS_INDETERMINATE);
        if (nCheck == 1) style |= TBBS_CHECKED;
        if (nCheck == 2) style |= TBBS_INDETERMINATE;
        bar->SetButtonStyle(static_cast<int>(m_nIndex), style | TBBS_CHECKBOX);
    }
    void SetText(LPCTSTR) override {}
};

CToolBar::~CToolBar() { delete m_pTips; }

// Each button is a tool of the bar's tooltip window, with its command's tooltip text; the
// mouse's messages are relayed to it.
void CToolBar::relay_to_tips(UINT message, WPARAM wParam, LPARAM lParam) {
    // The tooltip window is made on first use, with the first mouse message of a bar that has
    // CBRS_TOOLTIPS.
    if (!(m_dwStyle & CBRS_TOOLTIPS)) return;
    auto* tips = static_cast<CToolTipCtrl*>(m_pTips);
    if (!tips) {
        tips = new CToolTipCtrl;
        m_pTips = tips;
        // If creation fails the object stays in m_pTips without a window, and the test below ends
        // later calls early instead of trying again.
        if (!tips->Create(this)) return;
        tips->Activate(TRUE);
    }
    if (!tips->m_hWnd) return;
    std::vector<CRect> rects;
    int w = 0, h = 0;
    layout_rows(rects, w, h);
    const int have = tips->GetToolCount();
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        const UINT_PTR tool = i + 1;
        // A separator still gets a tool, with an empty rectangle, so that tool numbers stay in
        // step with button indices.
        const CRect rc = (b.style & TBBS_SEPARATOR) ? CRect() : rects[i];
        // Tools that exist just follow their button to its present place; the text is looked up
        // once, when the tool is added.
        if (static_cast<int>(i) < have) {
            tips->SetToolRect(this, tool, &rc);
        } else {
            const std::string text = user::command_tooltip(b.id);
            tips->AddTool(this, text.c_str(), &rc, tool);
        }
    }
    MSG msg;
    msg.hwnd = m_hWnd;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    tips->RelayEvent(&msg);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

// Borders that are all zero, as Create passes them, leave the bar's present borders alone; one
// nonzero side replaces all four.
BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders,
                        UINT nID) {
    m_bFlat = (dwCtrlStyle & TBSTYLE_FLAT) != 0;
    if (rcBorders.left || rcBorders.top || rcBorders.right || rcBorders.bottom) {
        m_cxLeftBorder = rcBorders.left;
        m_cyTopBorder = rcBorders.top;
        m_cxRightBorder = rcBorders.right;
        m_cyBottomBorder = rcBorders.bottom;
    }
    return create_bar(pParentWnd, dwStyle, nID, nullptr);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource) {
    return LoadToolBar(user::MAKEINTRESOURCE(static_cast<WORD>(nIDResource)));
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName) {
    const user::ToolBarData* data =
        user::load_toolbar(nullptr, user::ResourceName(lpszResourceName));
    if (!data) return FALSE;
    // A button is its picture plus 7 pixels each way, for edges, margin and the shift when
    // pressed: a 16 by 15 picture gives a 23 by 22 button.
    SetSizes(CSize(data->button_width + 7, data->button_height + 7),
             CSize(data->button_width, data->button_height));
    if (!SetButtons(data->items.data(), static_cast<int>(data->items.size()))) return FALSE;
    // A toolbar resource that names no bitmap uses the bitmap with the toolbar's own number.
    return LoadBitmap(data->bitmap
                          ? data->bitmap
                          : static_cast<UINT>(reinterpret_cast<std::uintptr_t>(lpszResourceName)));
}

BOOL CToolBar::LoadBitmap(UINT nIDResource) {
    // The old picture goes first, so after a failed load the bar has none and draw_button draws
    // just the frames.
    m_bitmap.DeleteObject();
    const BOOL ok = m_bitmap.LoadBitmap(nIDResource);
    if (m_hWnd) Invalidate();
    return ok;
}

// Builds the buttons from command ids, numbering pictures without counting separators: for a
// button, a separator and a button the image fields are 0, 8 and 1, where 8 is the separator's
// width. A null list makes nIDCount buttons with id 0 and consecutive pictures, to be filled in by
// SetButtonInfo.
BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount) {
    m_buttons.clear();
    int image = 0;
    for (int i = 0; i < nIDCount; ++i) {
        Button b;
        b.id = lpIDArray ? lpIDArray[i] : 0;
        if (lpIDArray && b.id == ID_SEPARATOR) {
            b.style = TBBS_SEPARATOR;
            b.image = kSeparatorWidth;
        } else {
            b.image = image++;
        }
        m_buttons.push_back(b);
    }
    if (m_hWnd) Invalidate();
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage) {
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
}

// The first button with the id wins, and -1 means none. Separators are searched too, so looking
// for ID_SEPARATOR finds the first of them.
int CToolBar::CommandToIndex(UINT nIDFind) const {
    for (std::size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i].id == nIDFind) return static_cast<int>(i);
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].id : 0;
}

UINT CToolBar::GetButtonStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].style
                                              : 0;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
    if (b.style == nStyle) return;
    // The exclusive or keeps the bits that differ. A change in separator or wrap moves the buttons
    // after this one, so the whole bar is redrawn; other changes stay within the button.
    const bool relayout = ((b.style ^ nStyle) & (TBBS_SEPARATOR | TBBS_WRAPPED)) != 0;
    b.style = nStyle;
    if (relayout && m_hWnd)
        Invalidate();
    else
        invalidate_button(nIndex);
}

void CToolBar::GetButtonInfo(int nIndex, UINT& nID, UINT& nStyle, int& iImage) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = nStyle = 0;
        iImage = 0;
        return;
    }
    const Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
    nID = b.id;
    nStyle = b.style;
    iImage = b.image;
}

// Replaces the three values at once. For a separator iImage is its width in pixels, not a picture
// number, so the whole bar is redrawn in case the buttons after it move.
void CToolBar::SetButtonInfo(int nIndex, UINT nID, UINT nStyle, int iImage) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Button& b = m_buttons[static_cast<std::size_t>(nIndex)];
    b.id = nID;
    b.style = nStyle;
    b.image = iImage;
    if (m_hWnd) Invalidate();
}

BOOL CToolBar::SetButtonText(int nIndex, LPCTSTR lpszText) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    m_buttons[static_cast<std::size_t>(nIndex)].text = lpszText ? lpszText : "";
    invalidate_button(nIndex);
    return TRUE;
}

CString CToolBar::GetButtonText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons[static_cast<std::size_t>(nIndex)].text
                                              : CString();
}

void CToolBar::SetColumns(int nColumns) {
    m_nColumns = nColumns;
    // Every nColumns-th button ends its row.
    int n = 0;
    for (Button& b : m_buttons) {
        b.style &= ~TBBS_WRAPPED;
        if (b.style & TBBS_SEPARATOR) continue;
        // Separators are passed over above and don't count: with three columns and seven buttons,
        // the third and sixth end their rows. The test for a positive count also prevents a
        // division by zero, and 0 columns just clears the wraps.
        if (nColumns > 0 && ++n % nColumns == 0) b.style |= TBBS_WRAPPED;
    }
    if (m_hWnd) Invalidate();
}

// Walks the buttons with a running x and y and gives one rectangle for each, separators included,
// so rects and m_buttons share their indices; callers depend on that. width and height come back
// with the borders added.
void CToolBar::layout_rows(std::vector<CRect>& rects, int& width, int& height) const {
    rects.clear();
    // With columns set, a vertical bar is laid out in wrapped rows like a horizontal one.
    const bool vertical_bar = (m_dwStyle & CBRS_ORIENT_VERT) != 0 && m_nColumns == 0;
    int x = m_cxLeftBorder, y = m_cyTopBorder;
    width = 0;
    for (const Button& b : m_buttons) {
        if (b.style & TBBS_SEPARATOR) {
            // A separator in a palette of columns starts no gap of its own.
            if (m_nColumns > 0) {
                // The empty rectangle keeps the indices in step.
                rects.emplace_back(x, y, x, y);
                continue;
            }
            if (vertical_bar) {
                rects.emplace_back(x, y, x + m_sizeButton.cx, y + kSeparatorWidth);
                y += kSeparatorWidth;
            } else {
                rects.emplace_back(x, y, x + b.image, y + m_sizeButton.cy);
                x += b.image;
            }
        } else {
            rects.emplace_back(x, y, x + m_sizeButton.cx, y + m_sizeButton.cy);
            if (vertical_bar)
                y += m_sizeButton.cy;
            else
                x += m_sizeButton.cx;
        }
        width = std::max(width, static_cast<int>(rects.back().right));
        // The button with the wrap bit is the last of its row; the next one starts at the left
        // border, one button height down.
        if (b.style & TBBS_WRAPPED) {
            x = m_cxLeftBorder;
            y += m_sizeButton.cy;
        }
    }
    int bottom = y;
    for (const CRect& r : rects) bottom = std::max(bottom, static_cast<int>(r.bottom));
    width = std::max(width, m_cxLeftBorder) + m_cxRightBorder;
    // At least one button high, so a toolbar without buttons still has a thickness.
    height = std::max(bottom, static_cast<int>(m_cyTopBorder + m_sizeButton.cy)) + m_cyBottomBorder;
    if (m_cyFixed > height) height = m_cyFixed;
}

// Adds a pixel for each horizontal edge that draw_borders would paint, then replaces the length
// when the bar is to stretch. A stretched horizontal bar thus keeps its true height and answers
// 32767 for its width.
CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    std::vector<CRect> rects;
    int w = 0, h = 0;
    layout_rows(rects, w, h);
    if (m_dwStyle & CBRS_BORDER_TOP) ++h;
    if (m_dwStyle & CBRS_BORDER_BOTTOM) ++h;
    if (bStretch) (bHorz ? w : h) = 32767;
    return CSize(w, h);
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    std::vector<CRect> rects;
    int w = 0, h = 0;
    layout_rows(rects, w, h);
    *lpRect = nIndex >= 0 && nIndex < static_cast<int>(rects.size())
                  ? rects[static_cast<std::size_t>(nIndex)]
                  : CRect();
}

// Disabled buttons are found as well; callers that care test the style themselves. Separators and
// the empty space give -1.
int CToolBar::HitTest(CPoint point) const {
    std::vector<CRect> rects;
    int w = 0, h = 0;
    layout_rows(rects, w, h);
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (!(m_buttons[i].style & TBBS_SEPARATOR) && rects[i].PtInRect(point))
            return static_cast<int>(i);
    return -1;
}

// Callers may pass -1, as the hot button often is; GetItemRect then gives an empty rectangle.
void CToolBar::invalidate_button(int nIndex) {
    if (!m_hWnd) return;
    CRect rc;
    GetItemRect(nIndex, &rc);
    InvalidateRect(&rc, TRUE);
}

void CToolBar::draw_button(CDC& dc, const CRect& rc, const Button& b, bool hot, bool pressed) {
    const COLORREF face = GetSysColor(gdi::COLOR_BTNFACE);
    const COLORREF light = GetSysColor(gdi::COLOR_BTNHIGHLIGHT);
    const COLORREF shadow = GetSysColor(gdi::COLOR_BTNSHADOW);
    const bool disabled = (b.style & TBBS_DISABLED) != 0;
    const bool checked = (b.style & (TBBS_CHECKED | TBBS_INDETERMINATE)) != 0;
    // Pressed and checked buttons look sunken alike: the frame's light and shadow change places
    // and the picture shifts a pixel right and down.
    const bool down = pressed || checked;
    CRect frame = rc;
    if (checked && !pressed) {
        // A checked button shows a light dither behind its picture.
        for (int y = frame.top + 1; y < frame.bottom - 1; ++y)
            for (int x = frame.left + 1 + ((y & 1)); x < frame.right - 1; x += 2)
                dc.SetPixelV(x, y, light);
    }
    if (down) {
        dc.Draw3dRect(&frame, shadow, light);
    } else if (!m_bFlat) {
        dc.Draw3dRect(&frame, light, GetSysColor(gdi::COLOR_3DDKSHADOW));
        frame.DeflateRect(1, 1);
        dc.Draw3dRect(&frame, face, shadow);
    } else if (hot && !disabled) {
        dc.Draw3dRect(&frame, light, shadow);
    }
    if (!m_bitmap.m_hObject) return;
    // Centres the picture: 16 pixels in a 23-pixel button start at 3, or at 4 when down.
    const int x = rc.left + (rc.Width() - m_sizeImage.cx) / 2 + (down ? 1 : 0);
    const int y = rc.top + (rc.Height() - m_sizeImage.cy) / 2 + (down ? 1 : 0);
    CDC mem;
    if (!mem.CreateCompatibleDC(&dc)) return;
    CBitmap* old = mem.SelectObject(&m_bitmap);
    // The pictures stand side by side in one bitmap, so picture 2 at 16 pixels wide starts at
    // column 32.
    const int sx = b.image * m_sizeImage.cx;
    if (!disabled) {
        // Light grey (192, 192, 192) is the pictures' background and is left out, so the button
        // face or the dither shows through.
        dc.TransparentBlt(x, y, m_sizeImage.cx, m_sizeImage.cy, &mem, sx, 0, m_sizeImage.cx,
                          m_sizeImage.cy, RGB(192, 192, 192));
    } else {
        // The disabled look: the picture's dark pixels embossed in highlight and shadow.
        for (int pass = 0; pass < 2; ++pass)
            for (int py = 0; py < m_sizeImage.cy; ++py)
                for (int px = 0; px < m_sizeImage.cx; ++px) {
                    const COLORREF c = mem.GetPixel(sx + px, py);
                    // A weighted brightness from 0 to 255. Pure red gives 76 and is embossed;
                    // yellow gives 229 and is left out as too light.
                    const int lum =
                        (gdi::GetRValue(c) * 3 + gdi::GetGValue(c) * 6 + gdi::GetBValue(c)) / 10;
                    if (c == RGB(192, 192, 192) || lum >= 160) continue;
                    // The highlight goes first, one pixel right and down, and the shadow second,
                    // so the shadow wins where the two overlap.
                    if (pass == 0)
                        dc.SetPixelV(x + px + 1, y + py + 1, light);
                    else
                        dc.SetPixelV(x + px, y + py, shadow);
                }
    }
    // The bitmap has to leave the memory DC before that goes, since GDI won't delete a bitmap that
    // is still selected.
    mem.SelectObject(old);
}

void CToolBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(gdi::COLOR_BTNFACE));
    draw_borders(&dc, client);
    std::vector<CRect> rects;
    int w = 0, h = 0;
    layout_rows(rects, w, h);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        const Button& b = m_buttons[i];
        const CRect& rc = rects[i];
        if (b.style & TBBS_SEPARATOR) {
            // Flat bars show a separator as an etched line of shadow and highlight. The width test
            // passes over the empty separators of a bar with columns. At 8 pixels wide the two
            // lines fall on pixels 3 and 4.
            if (m_bFlat && rc.Width() > 2) {
                const int mx = rc.left + rc.Width() / 2 - 1;
                dc.FillSolidRect(mx, rc.top + 2, 1, rc.Height() - 4,
                                 GetSysColor(gdi::COLOR_BTNSHADOW));
                dc.FillSolidRect(mx + 1, rc.top + 2, 1, rc.Height() - 4,
                                 GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
            }
            continue;
        }
        const int index = static_cast<int>(i);
        // A pressed button looks pressed just while the mouse is over it; dragged off, it rises
        // again, which shows that letting go there does nothing.
        draw_button(dc, rc, b, index == m_nHot, index == m_nPressed && index == m_nHot);
    }
}

// Tooltips get the move even when the button under the mouse is unchanged; the rest runs on a
// change alone, which avoids needless redrawing.
void CToolBar::OnMouseMove(UINT nFlags, CPoint point) {
    relay_to_tips(user::WM_MOUSEMOVE, nFlags, user::MAKELPARAM(point.x, point.y));
    const int hit = HitTest(point);
    if (hit == m_nHot) return;
    const int old = m_nHot;
    m_nHot = hit;
    invalidate_button(old);
    invalidate_button(hit);
    // The timer watches for the mouse leaving the bar, which brings no move message here;
    // OnMouseLeave checks every 100 ms.
    if (hit >= 0) SetTimer(kHoverTimer, 100);
    // While a button is held down the frame's help text stays as it was.
    if ((m_dwStyle & CBRS_FLYBY) && m_nPressed < 0)
        if (CFrameWnd* frame = command_target())
            frame->fly_by(hit >= 0 ? m_buttons[static_cast<std::size_t>(hit)].id : 0);
}

// Bound to WM_TIMER in the message map. Other timers go on to the default handling. Once the
// cursor is over another window the timer stops, the tooltip closes and the hot button goes back
// to rest.
LRESULT CToolBar::OnMouseLeave(WPARAM wParam, LPARAM) {
    // The hover timer: the mouse may have left without a message here.
    if (wParam != kHoverTimer) return Default();
    POINT p{};
    user::GetCursorPos(&p);
    if (user::WindowFromPoint(p) == m_hWnd) return 0;
    KillTimer(kHoverTimer);
    if (m_pTips && m_pTips->m_hWnd) static_cast<CToolTipCtrl*>(m_pTips)->Pop();
    // A held button has the mouse captured, so moves and the release still arrive here and will
    // settle the hot state.
    if (m_nPressed >= 0) return 0;
    const int old = m_nHot;
    m_nHot = -1;
    invalidate_button(old);
    if (m_dwStyle & CBRS_FLYBY)
        if (CFrameWnd* frame = command_target()) frame->fly_by(0);
    return 0;
}

void CToolBar::OnLButtonDown(UINT nFlags, CPoint point) {
    relay_to_tips(user::WM_LBUTTONDOWN, nFlags, user::MAKELPARAM(point.x, point.y));
    const int hit = HitTest(point);
    if (hit < 0 || (m_buttons[static_cast<std::size_t>(hit)].style & TBBS_DISABLED)) return;
    m_nPressed = m_nHot = hit;
    // With the capture, the release comes to this bar even when the mouse is let go outside it.
    SetCapture();
    invalidate_button(hit);
}

void CToolBar::OnLButtonUp(UINT, CPoint point) {
    if (m_nPressed < 0) return;
    // Kept in a local because the member is cleared before the release is judged.
    const int pressed = m_nPressed;
    m_nPressed = -1;
    user::ReleaseCapture();
    invalidate_button(pressed);
    // Letting go elsewhere cancels the click. The comparison also proves the index still valid for
    // the lookup below, since HitTest answers just existing buttons.
    if (HitTest(point) != pressed) return;
    Button& b = m_buttons[static_cast<std::size_t>(pressed)];
    if (b.style & TBBS_CHECKBOX) {
        // A group's button stays down; a lone check button toggles.
        if ((b.style & TBBS_GROUP) == 0 || !(b.style & TBBS_CHECKED)) b.style ^= TBBS_CHECKED;
    }
    // Posted rather than sent, so the command runs after this handler has returned, with the check
    // mark already changed.
    if (CWnd* owner = GetOwner()) owner->PostMessage(user::WM_COMMAND, b.id, 0);
}

// Offers each button that is not a separator to the target as a command item. The same CToolCmdUI
// is reused, with index and id set anew before each DoUpdate.
void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
    CToolCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (UINT i = 0; i < state.m_nIndexMax; ++i) {
        const Button& b = m_buttons[i];
        if (b.style & TBBS_SEPARATOR) continue;
        state.m_nIndex = i;
        state.m_nID = b.id;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_WM_PAINT()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_MESSAGE(platform::user::WM_TIMER, OnMouseLeave)
END_MESSAGE_MAP()

// The status bar.

class CStatusCmdUI : public CCmdUI {
public:
    // Disabling a pane hides its text but keeps its border, as OnPaint shows; this is how a key
    // indicator goes out while its text stays stored.
    void Enable(BOOL bOn) override {
        m_bEnableChanged = TRUE;
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
        if (!bOn) style |= SBPS_DISABLED;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
    }
    // A checked pane is drawn raised instead of sunken.
    void SetCheck(int nCheck) override {
        auto* bar = static_cast<CStatusBar*>(m_pOther);
        UINT style = bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_POPOUT;
        if (nCheck) style |= SBPS_POPOUT;
        bar->SetPaneStyle(static_cast<int>(m_nIndex), style);
    }
    void SetText(LPCTSTR lpszText) override {
        static_cast<CStatusBar*>(m_pOther)->SetPaneText(static_cast<int>(m_nIndex), lpszText);
    }
};

namespace {

// Fallback labels for indicators whose id has no string resource; an unknown id gives an empty
// label and so a pane with margins alone.
const char* indicator_text(UINT id) {
    switch (id) {
        case ID_INDICATOR_EXT:
            return "扩展";
        case ID_INDICATOR_CAPS:
            return "大写";
        case ID_INDICATOR_NUM:
            return "数字";
        case ID_INDICATOR_SCRL:
            return "滚动";
        case ID_INDICATOR_OVR:
            return "改写";
        case ID_INDICATOR_REC:
            return "录制";
        default:
            return "";
    }
}

// Pixels between neighbouring panes, and on either side of the text inside a pane. pane_rects adds
// both up, so a fixed pane takes its text width plus 10.
constexpr int kPaneGap = 2;
constexpr int kPaneMargin = 4;

}  // namespace

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_cxLeftBorder = 2;
    m_cxRightBorder = 2;
    m_cyTopBorder = 2;
    m_cyBottomBorder = 1;
    // Point sizes are given in tenths, so this is 9 points. The test keeps a font that already
    // exists when Create is called again.
    if (!m_font.m_hObject) m_font.CreatePointFont(90, "宋体");
    return create_bar(pParentWnd, dwStyle, nID, nullptr);
}

BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount) {
    m_panes.clear();
    // Text is measured with the bar's own font, in which OnPaint draws it; another font here would
    // cut labels off or leave gaps.
    CClientDC dc(m_hWnd ? this : nullptr);
    CFont* old = dc.SelectObject(&m_font);
    for (int i = 0; i < nIDCount; ++i) {
        Pane p;
        p.id = lpIDArray[i];
        if (p.id != ID_SEPARATOR) {
            std::string s;
            if (!user::load_string(p.id, s)) s = indicator_text(p.id);
            p.text = s;
            p.width = dc.GetTextExtent(p.text).cx;
        } else if (i == 0) {
            // A separator in the first place becomes the borderless message pane that takes the
            // free width. One further on is an ordinary pane without a measured text.
            p.style = SBPS_NOBORDERS | SBPS_STRETCH;
        }
        m_panes.push_back(p);
    }
    dc.SelectObject(old);
    if (m_hWnd) Invalidate();
    return TRUE;
}

int CStatusBar::CommandToIndex(UINT nIDFind) const {
    for (std::size_t i = 0; i < m_panes.size(); ++i)
        if (m_panes[i].id == nIDFind) return static_cast<int>(i);
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].id : 0;
}

// Gives one rectangle per pane, in pane order, from left to right. With 400 pixels, a stretched
// pane and two fixed ones of text width 30 and 40, the fixed ones use 40 and 50 with margins and
// gaps, the stretched one gets 310, and the last ends exactly at 400.
void CStatusBar::pane_rects(std::vector<CRect>& rects) const {
    CRect client;
    GetClientRect(&client);
    client.DeflateRect(m_cxLeftBorder, m_cyTopBorder + 1, m_cxRightBorder, m_cyBottomBorder);
    rects.assign(m_panes.size(), CRect());
    // Fixed panes from the right; the stretched one takes what is left.
    int right = client.right;
    int fixed_total = 0;
    for (const Pane& p : m_panes)
        if (!(p.style & SBPS_STRETCH)) fixed_total += p.width + 2 * kPaneMargin + kPaneGap;
    int x = client.left;
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Pane& p = m_panes[i];
        int w = p.width + 2 * kPaneMargin;
        if (p.style & SBPS_STRETCH) w = std::max(0, client.Width() - fixed_total);
        // In a narrow window the right edge is cut at the bar's inner edge, so panes don't run
        // over the border.
        rects[i] = CRect(x, client.top, std::min(x + w, right), client.bottom);
        x += w + kPaneGap;
    }
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const {
    std::vector<CRect> rects;
    pane_rects(rects);
    *lpRect = nIndex >= 0 && nIndex < static_cast<int>(rects.size())
                  ? rects[static_cast<std::size_t>(nIndex)]
                  : CRect();
}

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL bUpdate) {
    if (nIndex < 0 || nIndex >= GetCount()) return FALSE;
    Pane& p = m_panes[static_cast<std::size_t>(nIndex)];
    const CString text = lpszNewText ? lpszNewText : "";
    // Equal text is a success without a redraw, which matters because command updates may set the
    // same text again and again at idle time.
    if (p.text == text) return TRUE;
    p.text = text;
    if (bUpdate && m_hWnd) {
        CRect rc;
        GetItemRect(nIndex, &rc);
        InvalidateRect(&rc, TRUE);
    }
    return TRUE;
}

CString CStatusBar::GetPaneText(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].text
                                              : CString();
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const {
    if (nIndex < 0 || nIndex >= GetCount()) {
        nID = nStyle = 0;
        cxWidth = 0;
        return;
    }
    const Pane& p = m_panes[static_cast<std::size_t>(nIndex)];
    nID = p.id;
    nStyle = p.style;
    cxWidth = p.width;
}

// cxWidth is the width of the text area; the margins are added in pane_rects. The whole bar is
// redrawn, since a new width moves the panes after this one.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& p = m_panes[static_cast<std::size_t>(nIndex)];
    p.id = nID;
    p.style = nStyle;
    p.width = cxWidth;
    if (m_hWnd) Invalidate();
}

UINT CStatusBar::GetPaneStyle(int nIndex) const {
    return nIndex >= 0 && nIndex < GetCount() ? m_panes[static_cast<std::size_t>(nIndex)].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle) {
    if (nIndex < 0 || nIndex >= GetCount()) return;
    Pane& p = m_panes[static_cast<std::size_t>(nIndex)];
    // Without this test the idle-time updates would redraw the pane each time.
    if (p.style == nStyle) return;
    p.style = nStyle;
    if (m_hWnd) {
        CRect rc;
        GetItemRect(nIndex, &rc);
        InvalidateRect(&rc, TRUE);
    }
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    CClientDC dc(m_hWnd ? this : nullptr);
    CFont* old = dc.SelectObject(&m_font);
    gdi::TEXTMETRIC tm{};
    dc.GetTextMetrics(&tm);
    dc.SelectObject(old);
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    // Font height plus 6 pixels for pane edges and air, plus the top and bottom borders: a font 12
    // high with borders 2 and 1 gives 21.
    size.cy = tm.tmHeight + 6 + m_cyTopBorder + m_cyBottomBorder;
    return size;
}

void CStatusBar::OnPaint() {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, GetSysColor(gdi::COLOR_BTNFACE));
    draw_borders(&dc, client);
    std::vector<CRect> rects;
    pane_rects(rects);
    CFont* old = dc.SelectObject(&m_font);
    dc.SetBkMode(gdi::TRANSPARENT);
    dc.SetTextColor(GetSysColor(gdi::COLOR_BTNTEXT));
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        const Pane& p = m_panes[i];
        CRect rc = rects[i];
        if (!(p.style & SBPS_NOBORDERS)) {
            // The two calls differ just in the order of the colours: light at top left looks
            // raised, dark at top left looks sunken.
            if (p.style & SBPS_POPOUT)
                dc.Draw3dRect(&rc, GetSysColor(gdi::COLOR_BTNHIGHLIGHT),
                              GetSysColor(gdi::COLOR_BTNSHADOW));
            else
                dc.Draw3dRect(&rc, GetSysColor(gdi::COLOR_BTNSHADOW),
                              GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
        }
        if (p.style & SBPS_DISABLED) continue;  // a key indicator whose key is off
        rc.DeflateRect(kPaneMargin, 1);
        dc.DrawText(p.text, &rc,
                    gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_LEFT | gdi::DT_NOPREFIX);
    }
    dc.SelectObject(old);
}

// Panes go through the command route like toolbar buttons, separators included, so a handler for a
// pane's id can set its text or switch it on and off.
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL) {
    CStatusCmdUI state;
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    for (UINT i = 0; i < state.m_nIndexMax; ++i) {
        state.m_nIndex = i;
        state.m_nID = m_panes[i].id;
        // The panes keep their state without a handler.
        state.DoUpdate(pTarget, FALSE);
    }
}

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
ON_WM_PAINT()
END_MESSAGE_MAP()

// Dock bars.

CDockBar::~CDockBar() {
    // The bars outlive a dock bar that goes with its frame's window.
    for (auto& row : m_rows)
        for (CControlBar* bar : row)
            if (bar->m_pDockBar == this) bar->m_pDockBar = nullptr;
}

// The borders are cleared because the docked bars bring their own edges and are placed from the
// dock bar's corner.
BOOL CDockBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 0;
    return create_bar(pParentWnd, dwStyle, nID, nullptr);
}

// Judged by the bars' own visible style, so a dock bar whose bars are hidden counts as empty
// although they are still listed.
BOOL CDockBar::IsEmpty() const {
    for (const auto& row : m_rows)
        for (CControlBar* bar : row)
            if (shown(bar)) return FALSE;
    return TRUE;
}

void CDockBar::RemoveControlBar(CControlBar* pBar) {
    for (auto& row : m_rows) row.erase(std::remove(row.begin(), row.end(), pBar), row.end());
    // Rows left empty are dropped. DockControlBar depends on this when it takes row.front()
    // without a test.
    m_rows.erase(
        std::remove_if(m_rows.begin(), m_rows.end(), [](const auto& r) { return r.empty(); }),
        m_rows.end());
    // A bar that already belongs to another dock bar keeps that link.
    if (pBar->m_pDockBar == this) pBar->m_pDockBar = nullptr;
}

// Takes the bar out of its former place first, even when that is this dock bar, so it is never
// listed twice. lpRect is in screen coordinates and picks the row and the place in it; without it,
// or when it meets no row, the bar gets a new row at the end.
void CDockBar::DockControlBar(CControlBar* pBar, LPCRECT lpRect) {
    if (pBar->m_pDockBar) pBar->m_pDockBar->RemoveControlBar(pBar);
    // The bar takes the side's orientation.
    pBar->m_dwStyle = (pBar->m_dwStyle & ~CBRS_ALIGN_ANY) | (m_dwStyle & CBRS_ALIGN_ANY);
    pBar->SetParent(this);
    pBar->m_pDockBar = this;
    if (lpRect) {
        CRect rc(*lpRect);
        ScreenToClient(&rc);
        const bool horz = horizontal();
        for (auto& row : m_rows) {
            CRect row_rect;
            row.front()->GetWindowRect(&row_rect);
            ScreenToClient(&row_rect);
            // The row is chosen by the rectangle's top edge, or its left edge in a vertical dock
            // bar. With rows at 0 to 26 and 26 to 52, a top of 26 falls in the second, as the
            // lower bound is included and the upper is not.
            const int at = horz ? rc.top : rc.left;
            const int lo = horz ? row_rect.top : row_rect.left;
            const int hi = horz ? row_rect.bottom : row_rect.right;
            if (at < lo || at >= hi) continue;
            auto it = row.begin();
            for (; it != row.end(); ++it) {
                CRect r;
                (*it)->GetWindowRect(&r);
                ScreenToClient(&r);
                // Stops at the first bar that starts further along; the new one goes before it, or
                // at the end of the row.
                if ((horz ? r.left : r.top) > (horz ? rc.left : rc.top)) break;
            }
            row.insert(it, pBar);
            return;
        }
    }
    m_rows.push_back({pBar});
}

// A row is as thick as its thickest shown bar and as long as its shown bars together. Rows add up
// in thickness, while the longest sets the length: rows of 200 by 26 and 300 by 28 give 300 by 54.
CSize CDockBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz) {
    const bool horz = horizontal();
    int across = 0, along = 0;
    for (const auto& row : m_rows) {
        int row_across = 0, row_along = 0;
        for (CControlBar* bar : row) {
            if (!shown(bar)) continue;
            const CSize s = bar->CalcFixedLayout(FALSE, horz);
            row_across = std::max(row_across, static_cast<int>(horz ? s.cy : s.cx));
            row_along += horz ? s.cx : s.cy;
        }
        across += row_across;
        along = std::max(along, row_along);
    }
    CSize size = horz ? CSize(along, across) : CSize(across, along);
    // Without shown bars the dock bar does not stretch and stays at zero size, taking no room from
    // the frame.
    if (bStretch && across > 0) (bHorz ? size.cx : size.cy) = 32767;
    return size;
}

void CDockBar::OnSize(UINT, int, int) {
    // Rows one under (or beside) the other, bars along each row at their own sizes.
    const bool horz = horizontal();
    int offset = 0;
    for (const auto& row : m_rows) {
        // Two passes per row: the first finds the thickness, which the second needs in order to
        // give the row's bars the same one. A row of hidden bars has thickness 0 and leaves no
        // gap.
        int pos = 0, thickness = 0;
        for (CControlBar* bar : row) {
            if (!shown(bar)) continue;
            const CSize s = bar->CalcFixedLayout(FALSE, horz);
            thickness = std::max(thickness, static_cast<int>(horz ? s.cy : s.cx));
        }
        for (CControlBar* bar : row) {
            if (!shown(bar)) continue;
            const CSize s = bar->CalcFixedLayout(FALSE, horz);
            if (horz) {
                bar->MoveWindow(pos, offset, s.cx, thickness);
                pos += s.cx;
            } else {
                bar->MoveWindow(offset, pos, thickness, s.cy);
                pos += s.cy;
            }
        }
        offset += thickness;
    }
}

BEGIN_MESSAGE_MAP(CDockBar, CControlBar)
ON_WM_SIZE()
END_MESSAGE_MAP()

}  // namespace platform::mfc
