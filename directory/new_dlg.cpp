/*
 * Lays out and connects the panel's child windows. A folder reaches the list either from SetFolder
 * or from the tree's WM_FOLDERCHANGED, which is then sent on to the parent; commands not handled
 * here go to the parent too, and UpdateToolbar brings the check marks back from a command target.
 * OnSize divides the space and records its width and height, and the mouse handlers reuse those
 * numbers while a splitter is dragged. The drag flags also hold back the preview, which is drawn
 * through DrawPreview both on a paint and directly after a click.
 */
#include "directory/new_dlg.h"

#include <cstdio>

#include "directory/paths.h"
#include "directory/resource_ids.h"
#include "directory/resources.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"

namespace directory {

namespace user = platform::user;
namespace gdi = platform::gdi;
namespace mfc = platform::mfc;

namespace {

bool g_fail_toolbar = false;

// A toolbar button asked for its check mark.
class ToolbarCmdUI : public CCmdUI {
public:
    explicit ToolbarCmdUI(mfc::CToolBar& bar) : bar_(bar) {}
    // Does nothing, so a target that enables or disables a command leaves the button's state
    // alone.
    void Enable(BOOL) override {}
    void SetCheck(int nCheck) override {
        // m_nIndex must hold the button's position, which UpdateToolbar sets before each DoUpdate.
        // The style is written back only when the checked bit changes, so repeated updates leave
        // the button untouched.
        const UINT style = bar_.GetButtonStyle(static_cast<int>(m_nIndex));
        const UINT now = nCheck ? (style | mfc::TBBS_CHECKED) : (style & ~mfc::TBBS_CHECKED);
        if (now != style) bar_.SetButtonStyle(static_cast<int>(m_nIndex), now);
    }

private:
    mfc::CToolBar& bar_;
};

}  // namespace

BEGIN_MESSAGE_MAP(PreviewPane, platform::mfc::CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

void PreviewPane::OnPaint() {
    mfc::CPaintDC dc(this);
    CRect r;
    GetClientRect(&r);
    dc.FillSolidRect(&r, gdi::GetSysColor(gdi::COLOR_BTNFACE));
    dc.Draw3dRect(&r, gdi::GetSysColor(gdi::COLOR_BTNSHADOW),
                  gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT));
    // During a drag the pane shows just its frame and background; the picture returns with the
    // first paint after the drop.
    if (m_pPanel != nullptr && !m_pPanel->dragging()) m_pPanel->DrawPreview(&dc);
}

// TRUE tells Windows that the background is done. OnPaint fills the whole client area itself, so a
// separate erase would just flicker.
BOOL PreviewPane::OnEraseBkgnd(CDC*) { return TRUE; }

BEGIN_MESSAGE_MAP(NewDlg, platform::mfc::CDialog)
ON_WM_SIZE()
ON_WM_SETCURSOR()
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_PAINT()
ON_MESSAGE(WM_FOLDERCHANGED, OnFolderChanged)
ON_NOTIFY(user::NM_CLICK, IDC_LIST, OnListClick)
END_MESSAGE_MAP()

void NewDlg::fail_toolbar_for_test(bool fail) { g_fail_toolbar = fail; }

NewDlg::NewDlg(CWnd* pParent) : CDialog(IDD_NEW_DLG, pParent) {
    resource_module();
    m_preview.m_pPanel = this;
}

NewDlg::~NewDlg() {
    // The window has to go while this object and its child controls are still whole, since
    // destroying it sends messages to them. The cursors follow it because OnSetCursor uses them.
    if (m_hWnd != nullptr) DestroyWindow();
    if (m_hCursorV) user::DestroyCursor(m_hCursorV);
    if (m_hCursorH) user::DestroyCursor(m_hCursorH);
}

BOOL NewDlg::Create(CWnd* pParentWnd) { return CDialog::Create(IDD_NEW_DLG, pParentWnd); }

void NewDlg::DoDataExchange(mfc::CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    mfc::DDX_Control(pDX, IDC_HSPLIT, m_hSplitBar);
    mfc::DDX_Control(pDX, IDC_VSPLIT, m_vSplitBar);
    mfc::DDX_Control(pDX, IDC_PREVIEW, m_preview);
    mfc::DDX_Control(pDX, IDC_LIST, m_list);
    mfc::DDX_Control(pDX, IDC_TREE, m_tree);
}

BOOL NewDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_hCursorV = user::LoadCursor(resource_module(), IDC_CURSOR_V);
    m_hCursorH = user::LoadCursor(resource_module(), IDC_CURSOR_H);
    m_tree.AttachSystemImages();
    m_tree.PopulateAndOpen(default_folder());
    m_list.Fill();
    // The list draws its labels on its own background, so one colour serves both.
    m_list.SetBkColor(0xC0C0C0);

    if (g_fail_toolbar ||
        !m_toolBar.CreateEx(this, mfc::TBSTYLE_FLAT,
                            user::WS_CHILD | user::WS_VISIBLE | mfc::CBRS_TOP, CRect(0, 0, 0, 0),
                            mfc::AFX_IDW_TOOLBAR) ||
        !m_toolBar.LoadToolBar(IDR_TOOLBAR)) {
        std::fprintf(stderr, "failed to create toolbar\n");
        // Clears the handle of a half-made bar, so has_toolbar() answers false and UpdateToolbar
        // does nothing. The panel still opens, with its children where the template put them.
        if (m_toolBar.m_hWnd != nullptr) m_toolBar.DestroyWindow();
        return TRUE;
    }
    m_toolBar.SetBarStyle(m_toolBar.GetBarStyle() | mfc::CBRS_TOOLTIPS | mfc::CBRS_FLYBY);

    // Room for the toolbar: every child moves down by the bar's height.
    CRect client, left;
    GetClientRect(&client);
    // The argument 1 is a query: it computes the space the bars would leave and moves nothing.
    // With a 400 x 300 client area and a bar 28 high, left becomes (0, 28, 400, 300) and the
    // offset (0, 28).
    RepositionBars(mfc::AFX_IDW_CONTROLBAR_FIRST, mfc::AFX_IDW_CONTROLBAR_LAST, 0, 1, &left);
    const CPoint offset(left.left - client.left, left.top - client.top);
    for (CWnd* child = GetTopWindow(); child != nullptr; child = child->GetNextWindow()) {
        // The toolbar itself must not be shifted; the last RepositionBars call puts it in place.
        if (child->m_hWnd == m_toolBar.m_hWnd) continue;
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(offset.x, offset.y);
        child->MoveWindow(&r, FALSE);
    }
    CRect window;
    GetWindowRect(&window);
    // The window grows by what the bar takes, 28 pixels in height in the example above, so the
    // children keep the room they had in the template.
    MoveWindow(0, 0, window.Width() + client.Width() - left.Width(),
               window.Height() + client.Height() - left.Height(), TRUE);
    RepositionBars(mfc::AFX_IDW_CONTROLBAR_FIRST, mfc::AFX_IDW_CONTROLBAR_LAST, 0);
    return TRUE;
}

CRect NewDlg::child_rect(CWnd& child) const {
    CRect r;
    child.GetWindowRect(&r);
    ScreenToClient(&r);
    return r;
}

void NewDlg::OnSize(UINT nType, int cx, int cy) {
    CDialog::OnSize(nType, cx, cy);
    // WM_SIZE can arrive before DoDataExchange has attached the children, and there is nothing to
    // lay out then.
    if (m_tree.m_hWnd == nullptr || m_list.m_hWnd == nullptr || m_preview.m_hWnd == nullptr) return;
    CRect client;
    GetClientRect(&client);
    const int W = client.Width();
    // The tree's present top is kept as the top of all panes, which preserves the shift made for
    // the toolbar. H is therefore the height below that line, not the full client height.
    const int t = child_rect(m_tree).top;
    const int H = client.bottom - t;
    // With W = 600, t = 30 and H = 400 the tree is 200 x 266 at (5, 30), the vertical bar starts
    // at x = 205 and the list covers 210 to 600. The horizontal bar is at y = 296 and the preview
    // covers 301 to 419, next to a list ending at 420. A resize thus returns dragged splitters to
    // these thirds.
    m_tree.MoveWindow(5, t, W / 3, 2 * H / 3);
    m_vSplitBar.MoveWindow(W / 3 + 5, t, 5, H - 10);
    m_list.MoveWindow(W / 3 + 10, t, 2 * W / 3 - 10, H - 10);
    const int b = child_rect(m_tree).bottom;
    m_hSplitBar.MoveWindow(5, b, W / 3, 5);
    m_preview.MoveWindow(5, b + 5, W / 3, H / 3 - 15);
    RepositionBars(mfc::AFX_IDW_CONTROLBAR_FIRST, mfc::AFX_IDW_CONTROLBAR_LAST, 0);
    m_nWidth = W;
    m_nHeight = H;
}

CRect NewDlg::vertical_zone() const {
    if (m_vSplitBar.m_hWnd == nullptr) return CRect();
    CRect r = child_rect(const_cast<platform::mfc::CStatic&>(m_vSplitBar));
    // Three extra pixels on both sides make the narrow bar easier to hit: a bar from 205 to 210
    // answers from 202 to 212, as PtInRect leaves out the right edge. Before the bar exists the
    // empty rectangle matches no point.
    r.left -= 3;
    r.right += 3;
    return r;
}

CRect NewDlg::horizontal_zone() const {
    if (m_hSplitBar.m_hWnd == nullptr) return CRect();
    CRect r = child_rect(const_cast<platform::mfc::CStatic&>(m_hSplitBar));
    r.left -= 3;
    r.right += 3;
    return r;
}

BOOL NewDlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message) {
    user::POINT screen{};
    user::GetCursorPos(&screen);
    CPoint p(screen.x, screen.y);
    ScreenToClient(&p);
    if (vertical_zone().PtInRect(p) && user::GetCursor() != m_hCursorV) {
        user::SetCursor(m_hCursorV);
        return TRUE;
    }
    if (horizontal_zone().PtInRect(p) && user::GetCursor() != m_hCursorH) {
        user::SetCursor(m_hCursorH);
        return TRUE;
    }
    return CDialog::OnSetCursor(pWnd, nHitTest, message);
}

void NewDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    // Capture keeps the moves and the button release coming when the pointer leaves the panel;
    // OnLButtonUp gives it back.
    SetCapture();
    // Tested first, so the vertical bar wins where the two zones overlap.
    if (vertical_zone().PtInRect(point)) {
        m_bDragV = 1;
        return;
    }
    if (horizontal_zone().PtInRect(point)) m_bDragH = 1;
    CDialog::OnLButtonDown(nFlags, point);
}

void NewDlg::OnMouseMove(UINT nFlags, CPoint point) {
    // An exact comparison: while Shift, Ctrl or another button is also down, the bar stays where
    // it is.
    if (nFlags == user::MK_LBUTTON) {
        if (m_bDragV) {
            // Just the bar follows the pointer; the panes are resized once, on release.
            m_vSplitBar.MoveWindow(point.x, child_rect(m_tree).top, 5, m_nHeight - 10);
            user::SetCursor(m_hCursorV);
        } else if (m_bDragH) {
            m_hSplitBar.MoveWindow(5, point.y, child_rect(m_tree).Width(), 5);
            user::SetCursor(m_hCursorH);
        }
    }
    CDialog::OnMouseMove(nFlags, point);
}

void NewDlg::OnLButtonUp(UINT nFlags, CPoint point) {
    user::ReleaseCapture();
    const CRect T = child_rect(m_tree);
    if (m_bDragV) {
        // Cleared before the panes move, so the paints that follow find dragging() false and draw
        // the picture.
        m_bDragV = 0;
        const int x = point.x;
        m_tree.MoveWindow(5, T.top, x - 5, T.Height());
        m_vSplitBar.MoveWindow(x, T.top, 5, m_nHeight - 10);
        // Dropped at x = 250 in a panel 600 wide, the list starts at 255 and is 330 wide.
        m_list.MoveWindow(x + 5, T.top, m_nWidth - x - 20, m_nHeight - 10);
        m_hSplitBar.MoveWindow(5, T.bottom, x - 5, 5);
        m_preview.MoveWindow(5, T.bottom + 5, x - 5, m_nHeight - T.Height() - 15);
        Invalidate();
    } else if (m_bDragH) {
        m_bDragH = 0;
        const int y = point.y;
        m_tree.MoveWindow(5, T.top, T.Width(), y - T.top);
        // Read again after the move, because the preview's height depends on the new tree height.
        // With m_nHeight = 400 and a tree from 30 to 200, the preview starts at 205 and is 215
        // high, so its bottom stays at 420.
        const CRect T2 = child_rect(m_tree);
        m_hSplitBar.MoveWindow(5, y, T2.Width(), 5);
        m_preview.MoveWindow(5, y + 5, T2.Width(), m_nHeight - T2.Height() - 15);
        Invalidate();
    }
    CDialog::OnLButtonUp(nFlags, point);
}

void NewDlg::SetFolder(const std::string& given) {
    std::string path = given;
    // Backslashes make to_posix_path treat the name as a Windows form and resolve it. Replacing
    // byte by byte cannot split a GBK character, since second bytes start at 0x40, above "/".
    for (char& c : path)
        if (c == '/') c = '\\';
    path = to_posix_path(path);
    m_tree.SelectPath(path);
    m_list.SetListParams(FALSE, m_list.view(), path, "*.*", FALSE);
    m_list.Fill();
}

void NewDlg::SetViewStyle(short view) {
    m_list.set_view(view);
    m_list.SetListParams(FALSE, view, m_list.folder(), "*.*", FALSE);
    m_list.Fill();
}

LRESULT NewDlg::OnFolderChanged(WPARAM wParam, LPARAM lParam) {
    const char* text = reinterpret_cast<const char*>(wParam);
    // Copied at once, with null taken as empty. The parent receives a pointer into this local
    // copy, valid only until SendMessage returns, so a receiver that keeps the path must copy it.
    const std::string path = text != nullptr ? text : "";
    m_list.SetListParams(FALSE, m_list.view(), path, "*.*", FALSE);
    m_list.Fill();
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_FOLDERCHANGED, reinterpret_cast<WPARAM>(path.c_str()), lParam);
    return 0;
}

void NewDlg::OnListClick(user::NMHDR*, LRESULT* pResult) {
    const int item = m_list.GetNextItem(-1, user::LVNI_SELECTED);
    // A click on empty space selects nothing and leaves the current preview as it is.
    if (item < 0) return;
    m_previewFile = m_list.item_path(item);
    refresh_preview();
    *pResult = 1;
}

void NewDlg::refresh_preview() {
    if (m_preview.m_hWnd == nullptr) return;
    mfc::CClientDC dc(&m_preview);
    DrawPreview(&dc);
}

void NewDlg::DrawPreview(CDC* pDC) {
    if (m_preview.m_hWnd == nullptr) return;
    CRect r;
    m_preview.GetClientRect(&r);
    if (r.Width() < 15 || r.Height() < 15) return;
    // A margin of 10 pixels on each side: a pane of 200 x 118 gives a picture of 180 x 98,
    // composed off screen and copied in one step to avoid flicker.
    r.DeflateRect(10, 10);
    const int w = r.Width(), h = r.Height();
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    mfc::CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, w, h)) return;
    mfc::CBitmap* old = mem.SelectObject(&bitmap);
    FileListCtrl::DrawPicture(&mem, m_previewFile, CRect(0, 0, w, h));
    pDC->BitBlt(10, 10, w, h, &mem, 0, 0, gdi::SRCCOPY);
    // The bitmap is destroyed before mem, and GDI does not delete a bitmap still selected into a
    // device context.
    mem.SelectObject(old);
}

void NewDlg::OnPaint() {
    mfc::CPaintDC dc(this);
    if (!m_bDragV && !m_bDragH && m_preview.m_hWnd != nullptr) m_preview.Invalidate(FALSE);
}

BOOL NewDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = static_cast<UINT>(wParam & 0xFFFF);
    if (id == 1 || id == 2) return TRUE;  // Enter and Esc never close the panel
    // The base class gets the first chance; what it leaves is sent up with its notification code
    // and control handle intact. With a parent the command counts as handled, whatever the parent
    // does.
    if (CDialog::OnCommand(wParam, lParam)) return TRUE;
    // The toolbar's commands are the control's.
    if (CWnd* parent = GetParent()) {
        parent->SendMessage(user::WM_COMMAND, wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

void NewDlg::UpdateToolbar(mfc::CCmdTarget* pTarget) {
    if (!has_toolbar() || pTarget == nullptr) return;
    ToolbarCmdUI ui(m_toolBar);
    ui.m_pOther = &m_toolBar;
    ui.m_nIndexMax = static_cast<UINT>(m_toolBar.GetCount());
    for (int i = 0; i < m_toolBar.GetCount(); ++i) {
        const UINT id = m_toolBar.GetItemID(i);
        // Separators have the id 0 and no command to ask about.
        if (id == 0) continue;
        ui.m_nID = id;
        ui.m_nIndex = static_cast<UINT>(i);
        // FALSE means a command without a handler is not disabled. The target's handler calls back
        // into SetCheck for the button at m_nIndex.
        ui.DoUpdate(pTarget, FALSE);
    }
}

}  // namespace directory
