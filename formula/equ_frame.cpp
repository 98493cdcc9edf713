/*
 * Builds the editor's MDI frame, docks its bars and opens formula child windows in it. CreateF and
 * CFormula::Create both go through make(), whose LoadFrame call runs OnCreate, and then show the
 * frame and add a first empty child. New and Open also add children by way of new_child(). On
 * closing, the children are asked in turn before the base class closes the frame.
 */
#include "formula/equ_frame.h"

#include "formula/editor_resources.h"
#include "formula/sefira_api.h"
#include "platform/mfc/app.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/resources.h"

namespace formula {

using namespace platform::user;  // NOLINT: the window layer's styles

IMPLEMENT_DYNAMIC(CEquMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CEquMainFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_WM_CLOSE()
ON_COMMAND(ID_EQU_NEW, OnFileNew)
ON_COMMAND(ID_EQU_OPEN, OnFileOpen)
ON_COMMAND_RANGE(32777, 32778, OnNothing)
ON_COMMAND_RANGE(32783, 32795, OnNothing)
ON_COMMAND_RANGE(32798, 32812, OnNothing)
ON_COMMAND_RANGE(32817, 32822, OnNothing)
ON_COMMAND_RANGE(32825, 32827, OnNothing)
ON_COMMAND_RANGE(ID_EQU_MATRIX, ID_EQU_FRAMES, OnNothing)
ON_COMMAND_RANGE(ID_EQU_SAVE, ID_EQU_SAVE, OnNothing)
ON_COMMAND_RANGE(ID_GREEK_FIRST, ID_GREEK_LAST, OnNothing)
ON_UPDATE_COMMAND_UI(ID_EQU_FRAMES, OnUpdateShowFrames)
END_MESSAGE_MAP()

CEquMainFrame::CEquMainFrame() = default;

// The frame owns its bars. Their pointers start as null, so a frame whose OnCreate stopped halfway
// can be destroyed in the same way.
CEquMainFrame::~CEquMainFrame() {
    delete m_pMainBar;
    for (CToolBar* bar : m_pTemplateBars) delete bar;
    delete m_pPalette;
}

CEquMainFrame* CEquMainFrame::make() {
    sefira_resource_module();
    FrameResources res;
    // The resources are looked up before the frame is allocated, so a missing set returns null
    // with nothing to undo.
    if (!load_frame_resources(IDR_EQU_MAIN, res)) return nullptr;
    auto* frame = new CEquMainFrame;
    // A frame whose window was begun goes with its window, made or not.
    if (!frame->LoadFrame(IDR_EQU_MAIN, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) return nullptr;
    return frame;
}

void CEquMainFrame::show_with_child() {
    ShowWindow(SW_SHOW);
    SetFocus();
    UpdateWindow();
    new_child();
}

// A result of -1 makes the window's creation fail, which make() sees as a failed LoadFrame and
// turns into null.
int CEquMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct) {
    if (CMDIFrameWnd::OnCreate(lpCreateStruct) == -1) return -1;
    const DWORD bar_style = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    m_pMainBar = new CToolBar;
    if (!m_pMainBar->CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                              CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_pMainBar->LoadToolBar(IDR_EQU_MAIN)) {
        return -1;
    }
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                      ID_INDICATOR_SCRL};
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 4)) return -1;
    m_pMainBar->SetBarStyle(m_pMainBar->GetBarStyle() | bar_style);
    m_pMainBar->EnableDocking(CBRS_ALIGN_ANY);

    static const UINT bars[6] = {IDR_BAR_BIG_OPERATORS, IDR_BAR_ROOTS,  IDR_BAR_INTEGRALS,
                                 IDR_BAR_SCRIPTS,       IDR_BAR_FRAMES, IDR_BAR_ARROWS};
    for (int i = 0; i < 6; ++i) {
        auto* bar = new CToolBar;
        // Stored before the window is created: if the next step fails, the destructor still finds
        // the bar and deletes it.
        m_pTemplateBars[i] = bar;
        if (!bar->CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP, CRect(0, 0, 0, 0),
                           AFX_IDW_TOOLBAR + 1 + i) ||
            !bar->LoadToolBar(bars[i])) {
            return -1;
        }
        bar->SetBarStyle(bar->GetBarStyle() | bar_style);
        bar->EnableDocking(CBRS_ALIGN_ANY);
    }
    EnableDocking(CBRS_ALIGN_ANY);
    CToolBar *big = m_pTemplateBars[0], *roots = m_pTemplateBars[1],
             *integrals = m_pTemplateBars[2], *scripts = m_pTemplateBars[3],
             *frames = m_pTemplateBars[4], *arrows = m_pTemplateBars[5];
    // The order matters, because dock_right_of reads where the left bar already stands. This gives
    // three rows: the main bar with frames, then big, roots and integrals, then scripts and
    // arrows.
    DockControlBar(m_pMainBar);
    DockControlBar(big);
    dock_right_of(roots, big);
    dock_right_of(integrals, roots);
    DockControlBar(scripts);
    dock_right_of(arrows, scripts);
    dock_right_of(frames, m_pMainBar);

    // The palette is a help, not a need: without it the frame still works.
    auto* palette = new controls::CColumnToolBar;
    if (palette->Create(this, WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_TOOLTIPS | CBRS_SIZE_FIXED,
                        AFX_IDW_TOOLBAR + 7) &&
        palette->LoadToolBar(IDR_BAR_GREEK)) {
        // Set only once the palette is complete. On the other branch the object is deleted at once
        // and the member stays null, so the destructor cannot delete it twice.
        m_pPalette = palette;
        palette->EnableDocking(CBRS_ALIGN_ANY);
        palette->ModifyStyle(0, TBSTYLE_FLAT);
        palette->SetColumns(3);
        palette->SetWindowText("希腊字母");
        DockControlBar(palette);
    } else {
        // The window can exist although its buttons failed to load; it is destroyed before its
        // object is deleted.
        if (palette->m_hWnd) palette->DestroyWindow();
        delete palette;
    }
    SetMessageText(AFX_IDS_IDLEMESSAGE);
    return 0;
}

void CEquMainFrame::dock_right_of(CControlBar* bar, CControlBar* left) {
    // Bars docked just before have no final position until the layout is recalculated; without
    // this the rectangle read below would be stale.
    RecalcLayout();
    CRect rc;
    left->GetWindowRect(&rc);
    // One pixel to the right is enough: the target still overlaps the row of `left`, and the dock
    // bar sorts the new bar in after it. With `left` at 0 to 200 the target spans 1 to 201.
    rc.OffsetRect(1, 0);
    // The new bar goes to the side where `left` is docked; a style with none of top, bottom and
    // left set counts as right.
    const DWORD dw = left->GetBarStyle();
    const UINT n = (dw & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                   : (dw & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                   : (dw & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                              : AFX_IDW_DOCKBAR_RIGHT;
    DockControlBar(bar, n, &rc);
}

// Returns a separate list of pointers that it does not own; MDI children of another class are
// skipped.
std::vector<CEquChildWnd*> CEquMainFrame::children() const {
    std::vector<CEquChildWnd*> out;
    for (CMDIChildWnd* c : mdi_children())
        if (auto* e = dynamic_cast<CEquChildWnd*>(c)) out.push_back(e);
    return out;
}

CEquChildWnd* CEquMainFrame::new_child() {
    auto* child = new CEquChildWnd;
    if (!child->create_in(this)) {
        // Not made: its window never existed to take it away.
        if (!child->m_hWnd) delete child;
        return nullptr;
    }
    return child;
}

void CEquMainFrame::OnFileNew() { new_child(); }

void CEquMainFrame::OnFileOpen() {
    CFileDialog dlg(TRUE, "fml", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    "FML Files (*.fml)|*.fml|", this);
    if (dlg.DoModal() != IDOK) return;
    const CString path = dlg.GetPathName();
    open_in_new_child(this, path);
}

CEquChildWnd* open_in_new_child(CEquMainFrame* frame, const char* path) {
    CEquChildWnd* child = frame->new_child();
    // The result of the read is dropped: read_file has told the user of a failure, and the child
    // stays open with an empty formula. A non-null return therefore means that the window was
    // made, not that the file was read.
    if (child) child->read_file(path);
    return child;
}

void CEquMainFrame::OnClose() {
    // Each changed formula is asked about; one answer of Cancel keeps everything open.
    for (CEquChildWnd* child : children()) {
        if (!child->query_close()) return;
        child->set_modified(false);
    }
    CMDIFrameWnd::OnClose();
}

void CEquMainFrame::OnNothing(UINT) {}

void CEquMainFrame::OnUpdateShowFrames(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowFrames); }

}  // namespace formula

void CreateF() {
    formula::CEquMainFrame* frame = formula::CEquMainFrame::make();
    if (!frame) return;
    // In a program of its own the editor is the main window: closing it ends the program.
    if (platform::mfc::CWinApp* app = platform::mfc::AfxGetApp(); app && !app->m_pMainWnd)
        app->m_pMainWnd = frame;
    frame->show_with_child();
}

namespace formula {

// Returns 1 once the frame exists, even if the first child cannot be made, and 0 without a frame.
int CFormula::Create(CWnd* pParent, CRect rc) {
    CEquMainFrame* frame = CEquMainFrame::make();
    if (!frame) return 0;
    if (pParent) frame->SetParent(pParent);
    frame->ShowWindow(SW_SHOW);
    // An all-zero rectangle means that the frame keeps the place and size it was made with.
    // Otherwise, (10, 20, 410, 320) puts it at 10, 20 with a size of 400 by 300.
    if (!(rc.left == 0 && rc.top == 0 && rc.right == 0 && rc.bottom == 0)) {
        frame->SetWindowPos(&CWnd::wndTop, rc.left, rc.top, rc.Width(), rc.Height(),
                            SWP_SHOWWINDOW);
    }
    frame->SetFocus();
    frame->UpdateWindow();
    frame->new_child();
    return 1;
}

}  // namespace formula
