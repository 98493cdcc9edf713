/*
 * Builds the frame windows, their menu bar and docked or floating bars, and the MDI frame with its
 * children, on top of the platform's window layer. Layout runs through one routine: bars take
 * slices off the client area in rank order, and the remainder goes to the pane or MDI client, so
 * code that shows, hides or moves a bar lays the frame out again afterwards. Commands go from the
 * active MDI child to the frame and then to the application. The MDI frame's record of its active
 * child also decides which menu the bar shows. Menu handles have to be set before the window is
 * created, because the creation handler decides from them whether the menu bar shows.
 */
#include "platform/mfc/frame.h"

#include <algorithm>

#include "platform/gdi/draw.h"
#include "platform/gdi/system_metrics.h"
#include "platform/mfc/app.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/resources.h"

namespace platform::mfc {

namespace user = platform::user;
namespace gdi = platform::gdi;
using gdi::GetSysColor;

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)
IMPLEMENT_DYNCREATE(CMDIFrameWnd, CFrameWnd)
IMPLEMENT_DYNCREATE(CMDIChildWnd, CFrameWnd)

const CRect CFrameWnd::rectDefault(user::CW_USEDEFAULT, user::CW_USEDEFAULT, 0, 0);

// The frame's lookups on CWnd belong with the frames.
CFrameWnd* CWnd::GetParentFrame() const {
    // The walk starts at the parent, so a frame asking for its parent frame does not get itself.
    // Windows without a permanent object, or of another class, are stepped over.
    for (HWND h = user::GetParent(m_hWnd); h; h = user::GetParent(h))
        if (auto* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(h))) return frame;
    return nullptr;
}

// Starts from this window if it is a frame, otherwise from the nearest frame above, and climbs
// until a frame has no frame over it. An MDI child therefore answers with its MDI frame; a window
// under no frame answers null.
CFrameWnd* CWnd::GetTopLevelFrame() const {
    CFrameWnd* frame = dynamic_cast<CFrameWnd*>(FromHandlePermanent(m_hWnd));
    if (!frame) frame = GetParentFrame();
    while (frame) {
        CFrameWnd* up = frame->GetParentFrame();
        if (!up) break;
        frame = up;
    }
    return frame;
}

namespace {

// A class background brush may be given as a system colour index plus one, which is why
// COLOR_BTNFACE has 1 added before the cast.
const char* frame_class(HICON icon) {
    return AfxRegisterWndClass(
        user::CS_DBLCLKS, user::LoadCursor(nullptr, user::ResourceName(user::IDC_ARROW)),
        reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(gdi::COLOR_BTNFACE + 1)), icon);
}

// The menu bar a frame draws above its bars: the top-level items of its menu; a click pulls
// the item's pop-up down below it.
class CMenuBarWnd : public CControlBar {
public:
    BOOL create(CFrameWnd* frame) {
        if (!m_font.m_hObject) m_font.CreatePointFont(90, "宋体");
        m_cxLeftBorder = 2;
        return create_bar(frame, user::WS_CHILD | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM,
                          AFX_IDW_MENUBAR, nullptr);
    }
    // The height is fixed at 20 so that the item rectangles, which run from 1 to 19, fit inside it
    // with a pixel to spare above and below.
    CSize CalcFixedLayout(BOOL bStretch, BOOL bHorz) override {
        CSize s = CControlBar::CalcFixedLayout(bStretch, bHorz);
        s.cy = 20;
        return s;
    }
    void OnUpdateCmdUI(CFrameWnd*, BOOL) override {}
    // Measures with whatever font the DC holds, so m_font must be selected first; otherwise the
    // areas tested for clicks would differ from those painted. Each item is its text width plus
    // 14: with a left border of 2 and a text 24 wide, the first item spans 2 to 40 and the second
    // starts at 40. No dock site or no menu gives an empty list.
    std::vector<CRect> item_rects(CDC& dc) const {
        std::vector<CRect> out;
        HMENU menu = m_pDockSite ? m_pDockSite->menu_bar_menu() : nullptr;
        const int n = menu ? user::GetMenuItemCount(menu) : 0;
        int x = m_cxLeftBorder;
        for (int i = 0; i < n; ++i) {
            const CString text = visible_text(menu, i);
            const int w = dc.GetTextExtent(text).cx + 14;
            out.emplace_back(x, 1, x + w, 19);
            x += w;
        }
        return out;
    }
    // The '&' marks a mnemonic and is not drawn as a character, so it must not count towards the
    // width. Painting passes the raw text instead, since DrawText turns the '&' into an underline.
    static CString visible_text(HMENU menu, int i) {
        char buf[128] = {};
        user::GetMenuString(menu, static_cast<UINT>(i), buf, sizeof buf, user::MF_BYPOSITION);
        CString s = buf;
        s.Remove('&');
        return s;
    }

protected:
    CFont m_font;
    void OnPaint() {
        CPaintDC dc(this);
        CRect client;
        GetClientRect(&client);
        dc.FillSolidRect(&client, GetSysColor(gdi::COLOR_MENU));
        draw_borders(&dc, client);
        // Selected before item_rects measures, and put back before the DC goes, so that m_font is
        // not left selected in it.
        CFont* old = dc.SelectObject(&m_font);
        dc.SetBkMode(gdi::TRANSPARENT);
        dc.SetTextColor(GetSysColor(gdi::COLOR_MENUTEXT));
        HMENU menu = m_pDockSite ? m_pDockSite->menu_bar_menu() : nullptr;
        const std::vector<CRect> rects = item_rects(dc);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            char buf[128] = {};
            user::GetMenuString(menu, static_cast<UINT>(i), buf, sizeof buf, user::MF_BYPOSITION);
            CRect rc = rects[i];
            dc.DrawText(buf, &rc, gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_CENTER);
        }
        dc.SelectObject(old);
    }
    // Lays the items out afresh with the same font as painting, then acts on the first one under
    // the point. Clicks beside the items do nothing.
    void OnLButtonDown(UINT, CPoint point) {
        HMENU menu = m_pDockSite ? m_pDockSite->menu_bar_menu() : nullptr;
        if (!menu) return;
        CClientDC dc(this);
        CFont* old = dc.SelectObject(&m_font);
        const std::vector<CRect> rects = item_rects(dc);
        dc.SelectObject(old);
        for (std::size_t i = 0; i < rects.size(); ++i) {
            if (!rects[i].PtInRect(point)) continue;
            HMENU popup = user::GetSubMenu(menu, static_cast<int>(i));
            if (!popup) {
                // An item without a pop-up is a command in itself. It is posted, not sent, so its
                // handler runs after this mouse handler has returned.
                m_pDockSite->PostMessage(user::WM_COMMAND,
                                         user::GetMenuItemID(menu, static_cast<int>(i)), 0);
                return;
            }
            // The item's lower left corner is in client coordinates, while TrackPopupMenu wants
            // screen coordinates. The frame is given as owner, so the chosen command goes to it
            // and not to this bar.
            CPoint at(rects[i].left, rects[i].bottom);
            ClientToScreen(&at);
            CMenu::FromHandle(popup)->TrackPopupMenu(user::TPM_LEFTALIGN | user::TPM_LEFTBUTTON,
                                                     at.x, at.y, m_pDockSite);
            return;
        }
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMenuBarWnd, CControlBar)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
END_MESSAGE_MAP()

// A floating bar's own small window: a caption with the bar's title over one dock bar.
class CMiniDockFrameWnd : public CWnd {
public:
    // Held by value, so the dock bar object lasts exactly as long as the small window's object.
    CDockBar m_wndDockBar{TRUE};

    // The window starts at a token 10 by 10, because its size is known only once the bar sits in
    // the dock bar; fit must therefore come last. On FALSE the window may or may not exist, and
    // the caller has to clean up accordingly.
    BOOL create(CFrameWnd* frame, CControlBar* bar, CPoint point, DWORD align) {
        CString title;
        bar->GetWindowText(title);
        if (!CreateEx(user::WS_EX_TOOLWINDOW, frame_class(nullptr), title,
                      user::WS_POPUP | user::WS_CAPTION | user::WS_SYSMENU | user::WS_BORDER,
                      point.x, point.y, 10, 10, frame->m_hWnd, 0))
            return FALSE;
        if (!m_wndDockBar.Create(this, user::WS_CHILD | user::WS_VISIBLE | (align & CBRS_ALIGN_ANY),
                                 AFX_IDW_DOCKBAR_FLOAT))
            return FALSE;
        // The dock site is the main frame, not this small window, so a floating bar still belongs
        // to the frame it came from.
        m_wndDockBar.m_pDockSite = frame;
        m_wndDockBar.DockControlBar(bar);
        bar->m_dwStyle |= CBRS_FLOATING;
        fit();
        return TRUE;
    }
    // Turns the dock bar's layout size into an outer window size. AdjustWindowRectEx pushes the
    // left and top below zero, so only the width and height are used: if (0, 0, 100, 30) became
    // (-3, -23, 103, 33), the window would be 106 by 56. Its present corner is kept.
    void fit() {
        const CSize s = m_wndDockBar.CalcFixedLayout(FALSE, TRUE);
        CRect rc(0, 0, s.cx, s.cy);
        user::AdjustWindowRectEx(&rc, GetStyle(), FALSE, GetExStyle());
        CRect now;
        GetWindowRect(&now);
        SetWindowPos(nullptr, now.left, now.top, rc.Width(), rc.Height(),
                     user::SWP_NOZORDER | user::SWP_NOACTIVATE);
        m_wndDockBar.MoveWindow(0, 0, s.cx, s.cy);
        // Sent explicitly so the dock bar arranges its bars even when the move above leaves its
        // size as it was.
        m_wndDockBar.SendMessage(user::WM_SIZE, 0, user::MAKELPARAM(s.cx, s.cy));
    }

protected:
    // The object is made with new and frees itself when its window is gone. Once the window
    // exists, end it with DestroyWindow and not with delete.
    void PostNcDestroy() override { delete this; }
    // Closing only hides the window, so the bar inside survives and ShowControlBar can bring both
    // back.
    void OnClose() { ShowWindow(user::SW_HIDE); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMiniDockFrameWnd, CWnd)
ON_WM_CLOSE()
END_MESSAGE_MAP()

int bar_rank(CControlBar* bar) {
    // Lower ranks take their space first. With top and bottom dock bars ahead of left and right,
    // the horizontal ones span the full width and the side ones fit between them. The status bar
    // is recognised by its type, not by its ID.
    switch (bar->GetDlgCtrlID()) {
        case AFX_IDW_MENUBAR:
            return 0;
        case AFX_IDW_DOCKBAR_TOP:
            return 2;
        case AFX_IDW_DOCKBAR_BOTTOM:
            return 3;
        case AFX_IDW_DOCKBAR_LEFT:
            return 4;
        case AFX_IDW_DOCKBAR_RIGHT:
            return 5;
        default:
            return dynamic_cast<CStatusBar*>(bar) ? 1 : 6;
    }
}

}  // namespace

// Laying the bars out: the menu bar outermost, the status bar at the bottom, then the dock
// bars and loose bars; what is left goes to the leftover pane.
void CWnd::RepositionBars(UINT nIDFirst, UINT nIDLast, UINT nIDLeftOver, UINT nFlag,
                          LPRECT lpRectParam, LPCRECT lpRectClient, BOOL bStretch) {
    // rc is the space still free, and each bar cuts its slice from one edge. In an 800 by 600
    // client area a menu bar 20 high gets 0 to 20, a status bar 20 high gets 580 to 600, and a
    // left dock bar 50 wide then runs from 20 to 580, leaving (50, 20, 800, 580).
    CRect rc;
    if (lpRectClient)
        rc = *lpRectClient;
    else
        GetClientRect(&rc);
    std::vector<CControlBar*> bars;
    for (HWND h = user::GetWindow(m_hWnd, user::GW_CHILD); h;
         h = user::GetWindow(h, user::GW_HWNDNEXT)) {
        const UINT id = static_cast<UINT>(user::GetDlgCtrlID(h));
        // Bars that are to show, whether or not the frame shows yet.
        if (id < nIDFirst || id > nIDLast ||
            !(user::GetWindowLong(h, user::GWL_STYLE) & user::WS_VISIBLE))
            continue;
        if (auto* bar = dynamic_cast<CControlBar*>(FromHandlePermanent(h))) bars.push_back(bar);
    }
    // The sort must be stable: bars of equal rank, such as several loose ones, keep their sibling
    // order and do not trade places between layouts.
    std::stable_sort(bars.begin(), bars.end(),
                     [](CControlBar* a, CControlBar* b) { return bar_rank(a) < bar_rank(b); });
    // A query does the same arithmetic but moves no window; the caller reads the free space from
    // lpRectParam.
    const bool query = nFlag == 1;
    for (CControlBar* bar : bars) {
        const DWORD align = bar->m_dwStyle & CBRS_ALIGN_ANY;
        const bool horz = (align & CBRS_ORIENT_VERT) == 0;
        const CSize s = bar->CalcFixedLayout(bStretch, horz);
        CRect place = rc;
        if (align & CBRS_ALIGN_BOTTOM) {
            // Clamped to the space left. With 10 pixels free and a bar 20 high, the bar gets 10
            // and rc becomes empty instead of turning inside out. The other three sides are
            // clamped likewise.
            place.top = std::max(rc.top, rc.bottom - s.cy);
            rc.bottom = place.top;
        } else if (align & CBRS_ALIGN_LEFT) {
            place.right = std::min(rc.right, rc.left + s.cx);
            rc.left = place.right;
        } else if (align & CBRS_ALIGN_RIGHT) {
            place.left = std::max(rc.left, rc.right - s.cx);
            rc.right = place.left;
        } else {
            // Bars aligned to the top and bars with no alignment at all both end up here.
            place.bottom = std::min(rc.bottom, rc.top + s.cy);
            rc.top = place.bottom;
        }
        // Without stretching, a bar is cut to its own length, yet the whole strip has already been
        // taken from rc, so nothing else is placed beside it.
        if (!bStretch) {
            if (horz)
                place.right = std::min(place.right, place.left + s.cx);
            else
                place.bottom = std::min(place.bottom, place.top + s.cy);
        }
        if (query) continue;
        bar->MoveWindow(&place);
        if (dynamic_cast<CDockBar*>(bar))
            bar->SendMessage(user::WM_SIZE, 0, user::MAKELPARAM(place.Width(), place.Height()));
    }
    if (query) {
        if (lpRectParam) *lpRectParam = rc;
        return;
    }
    if (lpRectParam) *lpRectParam = rc;
    if (HWND left = user::GetDlgItem(m_hWnd, static_cast<int>(nIDLeftOver)))
        user::MoveWindow(left, rc.left, rc.top, rc.Width(), rc.Height(), TRUE);
}

// CFrameWnd.

CFrameWnd::~CFrameWnd() {
    // m_bOwnsMenu tells a menu loaded here from one supplied by others. In an MDI child
    // m_hMenuShared is the same handle as m_hMenuDefault, so destroying this one frees both. The
    // menu bar object does not delete itself, unlike the dock bars, so the frame does it.
    if (m_bOwnsMenu && m_hMenuDefault) user::DestroyMenu(m_hMenuDefault);
    delete m_pMenuBar;
}

BOOL CFrameWnd::PreCreateWindow(CREATESTRUCT& cs) {
    if (!cs.lpszClass) cs.lpszClass = frame_class(m_hIconBig);
    // The FWS_ bits are notes to the framework and not window styles, so they must be gone before
    // the window is made. WS_CLIPCHILDREN keeps the background fill from painting over the bars.
    cs.style &= ~static_cast<LONG>(FWS_ADDTOTITLE | FWS_PREFIXTITLE | FWS_SNAPTOBARS);
    cs.style |= static_cast<LONG>(user::WS_CLIPCHILDREN);
    return TRUE;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                       const RECT& rect, CWnd* pParentWnd, LPCTSTR lpszMenuName, DWORD dwExStyle,
                       CCreateContext*) {
    if (lpszWindowName) m_strTitle = lpszWindowName;
    // A menu already loaded by LoadFrame wins over the name given here, so the earlier handle is
    // not overwritten and lost.
    if (lpszMenuName && !m_hMenuDefault) {
        m_hMenuDefault = user::LoadMenu(nullptr, user::ResourceName(lpszMenuName));
        if (!m_hMenuDefault) return FALSE;
        m_bOwnsMenu = TRUE;
    }
    // Must be set before CreateEx, since OnCreate runs inside it and shows the menu bar only if
    // there is a menu.
    if (!m_hMenuBar) m_hMenuBar = m_hMenuDefault;
    // The left edge alone decides for all four values. rectDefault has 0 for right and bottom, so
    // computing its width as right minus left would give no usable size.
    const bool by_default = rect.left == user::CW_USEDEFAULT;
    return CreateEx(dwExStyle, lpszClassName, m_strTitle, dwStyle,
                    by_default ? user::CW_USEDEFAULT : rect.left,
                    by_default ? user::CW_USEDEFAULT : rect.top,
                    by_default ? user::CW_USEDEFAULT : rect.right - rect.left,
                    by_default ? user::CW_USEDEFAULT : rect.bottom - rect.top,
                    pParentWnd ? pParentWnd->m_hWnd : nullptr, 0);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                          CCreateContext* pContext) {
    user::FrameResources res;
    if (!user::load_frame_resources(nIDResource, res)) return FALSE;
    CString title = res.title;
    // Only the first line of the resource string is the title: "Editor\nDoc" gives "Editor".
    // Without a line break the whole string is kept.
    const int nl = title.Find('\n');
    if (nl >= 0) title = title.Left(nl);
    m_strTitle = title;
    // Loaded here from the module that holds the resources, which is why Create is then called
    // with no menu name.
    m_hMenuDefault = user::LoadMenu(res.module, user::ResourceName(nIDResource));
    m_bOwnsMenu = TRUE;
    m_hMenuBar = m_hMenuDefault;
    HICON icon = user::load_icon_from_chain(user::ResourceName(nIDResource));
    SetIcon(icon, TRUE);
    return Create(frame_class(icon), m_strTitle, dwDefaultStyle, rectDefault, pParentWnd, nullptr,
                  0, pContext);
}

int CFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    auto* bar = new CMenuBarWnd;
    // Stored before the bar's window is created, so the destructor frees the object even when
    // creation fails and -1 stops the frame.
    m_pMenuBar = bar;
    if (!bar->create(this)) return -1;
    // Without a menu the bar stays hidden and takes no space in the layout, until menu_bar_changed
    // shows it.
    if (m_hMenuBar) bar->ShowWindow(user::SW_SHOWNA);
    return 0;
}

// Does nothing before the bar's window exists. The showing or hiding has to precede RecalcLayout,
// because the layout counts only bars whose visible style is set.
void CFrameWnd::menu_bar_changed() {
    if (!m_pMenuBar || !m_pMenuBar->m_hWnd) return;
    m_pMenuBar->ShowWindow(m_hMenuBar ? user::SW_SHOWNA : user::SW_HIDE);
    m_pMenuBar->Invalidate();
    RecalcLayout();
}

// The range lets every 16-bit child ID through, so bars are picked by their type. The MDI client
// window carries the ID AFX_IDW_PANE_FIRST and so receives the remaining space.
void CFrameWnd::RecalcLayout(BOOL) { RepositionBars(0, 0xFFFF, AFX_IDW_PANE_FIRST); }

void CFrameWnd::OnSize(UINT nType, int, int) {
    if (nType != user::SIZE_MINIMIZED) RecalcLayout();
}

void CFrameWnd::OnClose() {
    // The main window's going ends the application's loop (the window layer posts WM_QUIT).
    DestroyWindow();
}

void CFrameWnd::OnDestroy() {
    CWinApp* app = AfxGetApp();
    // Cleared so the application does not go on holding a pointer to a main window that is going
    // away.
    if (app && app->m_pMainWnd == this) app->m_pMainWnd = nullptr;
    Default();
}

BOOL CFrameWnd::OnEraseBkgnd(CDC* pDC) {
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, GetSysColor(gdi::COLOR_BTNFACE));
    return TRUE;
}

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    CWinApp* app = AfxGetApp();
    // The qualified call is not virtual: it searches the application's message map directly and
    // passes by any override of OnCmdMsg.
    return app && app->CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg) { return CWnd::PreTranslateMessage(pMsg); }

// May be called again with more sides: make_dock_bar returns the bar that already stands at a side
// instead of making a second one.
void CFrameWnd::EnableDocking(DWORD dwDockStyle) {
    if (dwDockStyle & CBRS_ALIGN_TOP) make_dock_bar(AFX_IDW_DOCKBAR_TOP, CBRS_ALIGN_TOP);
    if (dwDockStyle & CBRS_ALIGN_BOTTOM) make_dock_bar(AFX_IDW_DOCKBAR_BOTTOM, CBRS_ALIGN_BOTTOM);
    if (dwDockStyle & CBRS_ALIGN_LEFT) make_dock_bar(AFX_IDW_DOCKBAR_LEFT, CBRS_ALIGN_LEFT);
    if (dwDockStyle & CBRS_ALIGN_RIGHT) make_dock_bar(AFX_IDW_DOCKBAR_RIGHT, CBRS_ALIGN_RIGHT);
}

namespace {

// The dock bars belong to their frame and go with its window.
class COwnedDockBar : public CDockBar {
protected:
    void PostNcDestroy() override { delete this; }
};

}  // namespace

CDockBar* CFrameWnd::make_dock_bar(UINT nID, DWORD align) {
    if (CDockBar* existing = dock_bar(nID)) return existing;
    auto* bar = new COwnedDockBar;
    if (!bar->Create(this, user::WS_CHILD | user::WS_VISIBLE | align, nID)) {
        // A bar whose window was not made gets no PostNcDestroy, so it has to be deleted here.
        delete bar;
        return nullptr;
    }
    bar->m_pDockSite = this;
    return bar;
}

CDockBar* CFrameWnd::dock_bar(UINT nDockBarID) const {
    return dynamic_cast<CDockBar*>(
        FromHandlePermanent(user::GetDlgItem(m_hWnd, static_cast<int>(nDockBarID))));
}

void CFrameWnd::DockControlBar(CControlBar* pBar, UINT nDockBarID, LPCRECT lpRect) {
    if (!pBar) return;
    CDockBar* dock = nDockBarID ? dock_bar(nDockBarID) : nullptr;
    if (!dock) {
        // The side the bar stands on, else the first side it may dock to.
        const DWORD allowed = pBar->m_dwDockStyle ? pBar->m_dwDockStyle : CBRS_ALIGN_ANY;
        // The bar's present side counts only if docking there is allowed; a dock style of 0 allows
        // every side. A bar standing at the top but allowed only left or right gets 0 here, so the
        // first pass matches nothing and the second tries left, then right.
        const DWORD own = pBar->m_dwStyle & CBRS_ALIGN_ANY & allowed;
        const std::pair<DWORD, UINT> sides[] = {{CBRS_ALIGN_TOP, AFX_IDW_DOCKBAR_TOP},
                                                {CBRS_ALIGN_BOTTOM, AFX_IDW_DOCKBAR_BOTTOM},
                                                {CBRS_ALIGN_LEFT, AFX_IDW_DOCKBAR_LEFT},
                                                {CBRS_ALIGN_RIGHT, AFX_IDW_DOCKBAR_RIGHT}};
        for (int pass = 0; pass < 2 && !dock; ++pass)
            for (const auto& [side, id] : sides)
                if ((pass == 0 ? own : allowed) & side)
                    if ((dock = dock_bar(id))) break;
    }
    // With no dock bar at any allowed side, the bar stays exactly where it was. This happens when
    // EnableDocking has not made that side.
    if (!dock) return;
    // A bar that floated leaves its small window.
    CWnd* old_parent = pBar->GetParent();
    pBar->m_pDockSite = this;
    dock->DockControlBar(pBar, lpRect);
    pBar->m_dwStyle &= ~CBRS_FLOATING;
    // A floating bar's parent is the small window's dock bar, so the small window is one step
    // further up. It is destroyed only after the bar has moved out, since destroying a window
    // takes its children with it. old_parent had to be read before the move for the same reason.
    if (auto* mini =
            dynamic_cast<CMiniDockFrameWnd*>(old_parent ? old_parent->GetParent() : nullptr))
        mini->DestroyWindow();
    RecalcLayout();
}

void CFrameWnd::FloatControlBar(CControlBar* pBar, CPoint point, DWORD dwStyle) {
    auto* mini = new CMiniDockFrameWnd;
    if (!mini->create(this, pBar, point, dwStyle)) {
        // Once the window exists, DestroyWindow leads to PostNcDestroy, which deletes the object;
        // a delete here as well would free it twice. Without a window, nobody else would free it.
        if (mini->m_hWnd)
            mini->DestroyWindow();
        else
            delete mini;
        return;
    }
    mini->ShowWindow(user::SW_SHOWNA);
    RecalcLayout();
}

void CFrameWnd::ShowControlBar(CControlBar* pBar, BOOL bShow, BOOL) {
    if (!pBar) return;
    pBar->ShowWindow(bShow ? user::SW_SHOWNA : user::SW_HIDE);
    // For a floating bar the small window two levels up must follow, or an empty caption would
    // stay on the screen, or the bar would be shown inside a hidden window.
    if (pBar->IsFloating())
        if (CWnd* mini = pBar->GetParent() ? pBar->GetParent()->GetParent() : nullptr)
            mini->ShowWindow(bShow ? user::SW_SHOWNA : user::SW_HIDE);
    RecalcLayout();
}

CControlBar* CFrameWnd::GetControlBar(UINT nID) {
    // Searches all descendants, as a docked bar is a child of its dock bar and not of the frame. A
    // window with this ID that is no control bar gives null.
    if (CWnd* w = GetDescendantWindow(static_cast<int>(nID), TRUE))
        return dynamic_cast<CControlBar*>(w);
    return nullptr;
}

CWnd* CFrameWnd::GetMessageBar() { return GetDescendantWindow(AFX_IDW_STATUS_BAR, TRUE); }

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    if (auto* bar = dynamic_cast<CStatusBar*>(GetMessageBar())) bar->SetPaneText(0, lpszText);
}

void CFrameWnd::SetMessageText(UINT nID) {
    std::string text;
    // The idle message has a built-in text for programs without that string; other IDs take the
    // prompt text of their command.
    if (nID == AFX_IDS_IDLEMESSAGE) {
        if (!user::load_string(nID, text)) text = "就绪";
    } else {
        text = user::command_prompt(nID);
    }
    SetMessageText(text.c_str());
}

// An ID of 0 means that no command is tracked, and brings the idle message back.
void CFrameWnd::fly_by(UINT nID) {
    m_nIDTracking = nID;
    SetMessageText(nID ? nID : AFX_IDS_IDLEMESSAGE);
}

void CFrameWnd::OnUpdateFrameTitle(BOOL) { SetWindowText(m_strTitle); }

void CFrameWnd::ActivateFrame(int nCmdShow) {
    ShowWindow(nCmdShow == -1 ? user::SW_SHOW : nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::OnInitMenuPopup(CMenu* pPopupMenu, UINT, BOOL bSysMenu) {
    if (bSysMenu) return;
    update_menu_items(pPopupMenu, this, m_bAutoMenuEnable);
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU hSysMenu) {
    // Flags of 0xFFFF with no menu signal that the menu has closed. This must be tested first,
    // since 0xFFFF also contains the pop-up and separator bits and would otherwise fall into the
    // next branch.
    if (nFlags == 0xFFFF && !hSysMenu) {
        fly_by(0);  // the menu closed
    } else if (nFlags & (user::MF_POPUP | user::MF_SEPARATOR)) {
        // For a pop-up nItemID is a position and not a command ID, so no prompt may be looked up
        // with it.
        SetMessageText("");
    } else {
        fly_by(nItemID);
    }
}

LRESULT CFrameWnd::OnIdleUpdateCmdUI(WPARAM, LPARAM) {
    // Repaints at idle time so that changes made directly to the menu's items show up. No erase is
    // needed because OnPaint fills the whole client area, which also avoids flicker.
    if (m_pMenuBar && m_pMenuBar->m_hWnd && m_hMenuBar) m_pMenuBar->Invalidate(FALSE);
    return 0;
}

void CFrameWnd::OnUpdateKeyIndicator(CCmdUI* pCmdUI) {
    int key = 0;
    switch (pCmdUI->m_nID) {
        case ID_INDICATOR_CAPS:
            key = user::VK_CAPITAL;
            break;
        case ID_INDICATOR_NUM:
            key = user::VK_NUMLOCK;
            break;
        case ID_INDICATOR_SCRL:
            key = user::VK_SCROLL;
            break;
        default:
            pCmdUI->ContinueRouting();
            return;
    }
    // The low bit of GetKeyState is the toggle state, which is what an indicator shows; the high
    // bit would tell only whether the key is held down.
    pCmdUI->Enable((user::GetKeyState(key) & 1) != 0);
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI) {
    CControlBar* bar = GetControlBar(pCmdUI->m_nID);
    if (!bar) {
        pCmdUI->ContinueRouting();
        return;
    }
    // The command ID doubles as the bar's window ID. The style bit is the bar's own, so the tick
    // stays right even while the frame itself is hidden.
    pCmdUI->SetCheck((bar->GetStyle() & user::WS_VISIBLE) ? 1 : 0);
}

BOOL CFrameWnd::OnBarCheck(UINT nID) {
    CControlBar* bar = GetControlBar(nID);
    // FALSE says the command was not handled, so routing can go on to another target.
    if (!bar) return FALSE;
    ShowControlBar(bar, !(bar->GetStyle() & user::WS_VISIBLE), FALSE);
    return TRUE;
}

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_INITMENUPOPUP()
ON_WM_MENUSELECT()
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
ON_UPDATE_COMMAND_UI_RANGE(ID_INDICATOR_CAPS, ID_INDICATOR_SCRL, OnUpdateKeyIndicator)
ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, OnUpdateControlBarMenu)
ON_COMMAND_EX(ID_VIEW_STATUS_BAR, OnBarCheck)
ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, OnUpdateControlBarMenu)
ON_COMMAND_EX(ID_VIEW_TOOLBAR, OnBarCheck)
END_MESSAGE_MAP()

// CMDIFrameWnd.

BOOL CMDIFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    return CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext);
}

int CMDIFrameWnd::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    // The base call comes first and builds the menu bar; the client window is added afterwards. A
    // failure of either stops the creation of the frame.
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    return CreateClient(lpCreateStruct, nullptr) ? 0 : -1;
}

BOOL CMDIFrameWnd::CreateClient(LPCREATESTRUCT, CMenu*) {
    const char* cls = AfxRegisterWndClass(
        0, user::LoadCursor(nullptr, user::ResourceName(user::IDC_ARROW)),
        reinterpret_cast<HBRUSH>(static_cast<std::uintptr_t>(gdi::COLOR_APPWORKSPACE + 1)));
    // Created with no size: the next layout finds it by AFX_IDW_PANE_FIRST and gives it the space
    // the bars leave.
    m_hWndMDIClient = user::CreateWindowEx(
        user::WS_EX_CLIENTEDGE, cls, "",
        user::WS_CHILD | user::WS_VISIBLE | user::WS_CLIPCHILDREN | user::WS_CLIPSIBLINGS, 0, 0, 0,
        0, m_hWnd, AFX_IDW_PANE_FIRST, nullptr, nullptr);
    return m_hWndMDIClient != nullptr;
}

void CMDIFrameWnd::RecalcLayout(BOOL bNotify) { CFrameWnd::RecalcLayout(bNotify); }

BOOL CMDIFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // The active child's commands come first.
    if (CMDIChildWnd* child = MDIGetActive()) {
        // The flag tells the child not to pass the command back here, which would otherwise
        // recurse without end. The old value is restored, not simply cleared, so that a nested
        // routing does not reset the mark of the outer one.
        const bool outer = child->routed_by_frame_;
        child->routed_by_frame_ = true;
        const BOOL taken = child->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
        child->routed_by_frame_ = outer;
        if (taken) return TRUE;
    }
    return CFrameWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

CFrameWnd* CMDIFrameWnd::GetActiveFrame() {
    CMDIChildWnd* child = MDIGetActive();
    // With no active child the frame itself is the answer, so callers do not get null.
    return child ? static_cast<CFrameWnd*>(child) : this;
}

CMDIChildWnd* CMDIFrameWnd::MDIGetActive(BOOL* pbMaximized) const {
    if (pbMaximized) *pbMaximized = m_pActiveChild && m_pActiveChild->IsZoomed();
    return m_pActiveChild;
}

// The list runs in z-order, topmost first. Cascading, stepping to the next child and finding a
// successor for a closed one all rely on that order.
std::vector<CMDIChildWnd*> CMDIFrameWnd::mdi_children() const {
    std::vector<CMDIChildWnd*> out;
    for (HWND h = user::GetWindow(m_hWndMDIClient, user::GW_CHILD); h;
         h = user::GetWindow(h, user::GW_HWNDNEXT))
        if (auto* child = dynamic_cast<CMDIChildWnd*>(FromHandlePermanent(h))) out.push_back(child);
    return out;
}

void CMDIFrameWnd::MDIActivate(CWnd* pWndActivate) {
    if (auto* child = dynamic_cast<CMDIChildWnd*>(pWndActivate)) child_activated(child);
}

void CMDIFrameWnd::child_activated(CMDIChildWnd* pChild) {
    const bool changed = m_pActiveChild != pChild;
    // Must be set before SetFocus below: the child's OnSetFocus compares itself with the active
    // child and would call back into this method if it were not yet recorded.
    m_pActiveChild = pChild;
    if (pChild) {
        pChild->BringWindowToTop();
        // If a control inside the child already has the focus, it keeps it.
        if (user::GetFocus() != pChild->m_hWnd && !pChild->IsChild(CWnd::GetFocus()))
            pChild->SetFocus();
    }
    // A child without a menu of its own, or no child at all, brings back the frame's default menu.
    // Going from one child to another with the same menu still refreshes the bar; activating the
    // same child with the same menu does not.
    HMENU menu = pChild && pChild->m_hMenuShared ? pChild->m_hMenuShared : m_hMenuDefault;
    if (changed || menu != m_hMenuBar) {
        m_hMenuBar = menu;
        menu_bar_changed();
    }
}

void CMDIFrameWnd::child_gone(CMDIChildWnd* pChild) {
    // Losing an inactive child changes neither the menu nor the activation.
    if (m_pActiveChild != pChild) return;
    m_pActiveChild = nullptr;
    // The topmost visible child left takes over. The departing one may still be in the list, as
    // its window is only now being destroyed, so it is excluded by name.
    for (CMDIChildWnd* other : mdi_children())
        if (other != pChild && other->IsWindowVisible()) {
            child_activated(other);
            return;
        }
    // The active child is already null here, so "changed" will be false; it is the menu comparison
    // that puts the default menu back in place of the departed child's.
    child_activated(nullptr);
}

void CMDIFrameWnd::MDICascade() {
    CRect client;
    user::GetClientRect(m_hWndMDIClient, &client);
    std::vector<CMDIChildWnd*> children = mdi_children();
    std::reverse(children.begin(), children.end());  // bottom first, the active one last
    const int step = 22;
    const int w = client.Width() * 3 / 4, h = client.Height() * 3 / 4;
    int i = 0;
    for (CMDIChildWnd* child : children) {
        if (!child->IsWindowVisible()) continue;
        // Only visible children advance i, so hidden ones leave no gaps. In an 800 by 600 client
        // area each child is 600 by 450, at (0, 0), (22, 22), (44, 44) and so on.
        child->MoveWindow(i * step, i * step, w, h);
        ++i;
    }
}

void CMDIFrameWnd::MDITile(int nType) {
    CRect client;
    user::GetClientRect(m_hWndMDIClient, &client);
    std::vector<CMDIChildWnd*> children;
    for (CMDIChildWnd* c : mdi_children())
        if (c->IsWindowVisible()) children.push_back(c);
    const int n = static_cast<int>(children.size());
    // With no visible children the loop does not run, so the divisions by n are not reached. They
    // round down: 7 children in a height of 600 get 85 each, and the last 5 pixels stay uncovered.
    for (int i = 0; i < n; ++i) {
        if (nType & MDITILE_HORIZONTAL) {
            const int h = client.Height() / n;
            children[static_cast<std::size_t>(i)]->MoveWindow(0, i * h, client.Width(), h);
        } else {
            const int w = client.Width() / n;
            children[static_cast<std::size_t>(i)]->MoveWindow(i * w, 0, w, client.Height());
        }
    }
}

void CMDIFrameWnd::MDIIconArrange() {}

void CMDIFrameWnd::MDINext() {
    std::vector<CMDIChildWnd*> children = mdi_children();
    // Raising the bottom child each time goes round all of them: A, B, C becomes C, A, B and then
    // B, C, A. Taking the second one instead would only swap the top two.
    if (children.size() > 1) child_activated(children.back());
}

void CMDIFrameWnd::OnWindowCommand(UINT nID) {
    switch (nID) {
        case ID_WINDOW_CASCADE:
            MDICascade();
            break;
        case ID_WINDOW_TILE_HORZ:
            MDITile(MDITILE_HORIZONTAL);
            break;
        case ID_WINDOW_TILE_VERT:
            MDITile(MDITILE_VERTICAL);
            break;
        case ID_WINDOW_ARRANGE:
            MDIIconArrange();
            break;
        default:
            break;
    }
}

void CMDIFrameWnd::OnUpdateMDIWindowCmd(CCmdUI* pCmdUI) {
    pCmdUI->Enable(MDIGetActive() != nullptr);
}

BEGIN_MESSAGE_MAP(CMDIFrameWnd, CFrameWnd)
ON_WM_CREATE()
ON_COMMAND_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnWindowCommand)
ON_UPDATE_COMMAND_UI_RANGE(ID_WINDOW_ARRANGE, ID_WINDOW_TILE_VERT, OnUpdateMDIWindowCmd)
END_MESSAGE_MAP()

// CMDIChildWnd.

CMDIChildWnd::~CMDIChildWnd() = default;

BOOL CMDIChildWnd::PreCreateWindow(CREATESTRUCT& cs) {
    CFrameWnd::PreCreateWindow(cs);
    // WS_CHILD and WS_POPUP exclude each other, so the pop-up bit is removed whatever style the
    // caller passed.
    cs.style |= static_cast<LONG>(user::WS_CHILD | user::WS_CLIPSIBLINGS);
    cs.style &= ~static_cast<LONG>(user::WS_POPUP);
    return TRUE;
}

BOOL CMDIChildWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                          const RECT& rect, CMDIFrameWnd* pParentWnd, CCreateContext*) {
    // Without a given parent the main window serves, provided it is an MDI frame whose client
    // window already exists.
    if (!pParentWnd) pParentWnd = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    if (!pParentWnd || !pParentWnd->m_hWndMDIClient) return FALSE;
    if (lpszWindowName) m_strTitle = lpszWindowName;
    CRect rc(rect);
    if (rect.left == user::CW_USEDEFAULT) {
        // The next place of the cascade, three quarters of the client area in size.
        CRect client;
        user::GetClientRect(pParentWnd->m_hWndMDIClient, &client);
        const int n = static_cast<int>(pParentWnd->mdi_children().size());
        // The offset starts over after eight children. With 9 present it is 9 % 8 * 22 = 22, and
        // an 800 by 600 client area gives the rectangle (22, 22, 622, 472).
        const int offset = (n % 8) * 22;
        rc = CRect(offset, offset, offset + client.Width() * 3 / 4,
                   offset + client.Height() * 3 / 4);
    }
    const bool visible = (dwStyle & user::WS_VISIBLE) != 0;
    // Made hidden and shown only afterwards, so the child does not appear before its creation is
    // complete.
    if (!CreateEx(0, lpszClassName, m_strTitle, (dwStyle & ~user::WS_VISIBLE) | user::WS_CHILD,
                  rc.left, rc.top, rc.Width(), rc.Height(), pParentWnd->m_hWndMDIClient, 0))
        return FALSE;
    if (visible) ShowWindow(user::SW_SHOW);
    pParentWnd->child_activated(this);
    return TRUE;
}

BOOL CMDIChildWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd,
                             CCreateContext* pContext) {
    user::FrameResources res;
    // Missing resources are no failure here, unlike in CFrameWnd::LoadFrame: the child is still
    // created and uses the MDI frame's default menu.
    if (user::load_frame_resources(nIDResource, res)) {
        CString title = res.title;
        const int nl = title.Find('\n');
        m_strTitle = nl >= 0 ? title.Left(nl) : title;
        m_hMenuShared = user::LoadMenu(res.module, user::ResourceName(nIDResource));
        // The shared menu is also recorded as the default one so that the base destructor frees
        // it. m_hMenuBar is not set here, as the menu is shown on the MDI frame through
        // child_activated.
        m_hMenuDefault = m_hMenuShared;
        m_bOwnsMenu = TRUE;
    }
    return Create(nullptr, m_strTitle, dwDefaultStyle | user::WS_VISIBLE, rectDefault,
                  dynamic_cast<CMDIFrameWnd*>(pParentWnd), pContext);
}

BOOL CMDIChildWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    // Calls CWnd's version, not CFrameWnd's, which would ask the application before the MDI frame
    // had its turn.
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo)) return TRUE;
    // Asked by its frame, the frame goes on to itself and the application; a command that came
    // to the child itself (its own pop-up's) goes that way too.
    if (routed_by_frame_) return FALSE;
    // The frame asks this child once more, now with the flag set; the child again finds no
    // handler, answers FALSE, and the frame goes on to itself and the application.
    if (CMDIFrameWnd* frame = GetMDIFrame())
        return frame->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    CWinApp* app = AfxGetApp();
    return app && app->CCmdTarget::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CMDIChildWnd::DestroyWindow() { return CWnd::DestroyWindow(); }

// The child's parent is the MDI client window, so the frame is two levels up. Null if the child
// does not stand under an MDI frame.
CMDIFrameWnd* CMDIChildWnd::GetMDIFrame() const {
    CWnd* client = GetParent();
    return client ? dynamic_cast<CMDIFrameWnd*>(client->GetParent()) : nullptr;
}

void CMDIChildWnd::MDIActivate() {
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->child_activated(this);
}

void CMDIChildWnd::MDIMaximize() { ShowWindow(user::SW_MAXIMIZE); }
void CMDIChildWnd::MDIRestore() { ShowWindow(user::SW_RESTORE); }

int CMDIChildWnd::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    const int r = CWnd::OnMouseActivate(pDesktopWnd, nHitTest, message);
    CMDIFrameWnd* frame = GetMDIFrame();
    // Activates on a click anywhere in the child, even where no control takes the focus. The
    // base's answer is returned unchanged, so the click is treated as usual.
    if (frame && frame->MDIGetActive() != this) MDIActivate();
    return r;
}

void CMDIChildWnd::OnSetFocus(CWnd* pOldWnd) {
    CWnd::OnSetFocus(pOldWnd);
    CMDIFrameWnd* frame = GetMDIFrame();
    // Covers focus that arrives without a click. The comparison ends the loop, since
    // child_activated itself sets the focus.
    if (frame && frame->MDIGetActive() != this) MDIActivate();
}

void CMDIChildWnd::OnDestroy() {
    // Told before the base handling, while the parent chain still leads to the frame; the frame
    // then drops its pointer to this child and activates another.
    if (CMDIFrameWnd* frame = GetMDIFrame()) frame->child_gone(this);
    CWnd::OnDestroy();
}

BEGIN_MESSAGE_MAP(CMDIChildWnd, CFrameWnd)
ON_WM_MOUSEACTIVATE()
ON_WM_SETFOCUS()
ON_WM_DESTROY()
END_MESSAGE_MAP()

}  // namespace platform::mfc
