// A demo application as the formula editor is built: an MDI frame with its menu, two child
// windows, two toolbars docked side by side, a status bar with its key indicators, the mouse
// resting on a button (its prompt and its tooltip), and the format dialog shown modal over it.
// Writes demo_app.png (the frame with the tooltip and the dialog drawn at their places) for a
// person to look at, and checks the layout on the picture.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <memory>

#include "platform/mfc/app_windows.h"
#include "platform/text/qtext.h"
#include "platform/user/controls.h"
#include "platform/user/resources.h"
#include "platform/user/window_handle.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;
using platform::gdi::RGB;

// The number 190 names the menu, the title string, the button bitmap and the toolbar of the frame
// alike, since each kind of resource is looked up separately. LoadFrame and LoadToolBar depend on
// this match.
constexpr UINT kMainBar = 190;
constexpr UINT kTemplateBar = 136;
constexpr UINT kSum = 32826, kRoot = 32777, kRoot2 = 32778, kFrac = 32798, kFrac2 = 32799;
constexpr UINT kNew = 32771, kOpen = 32772, kSave = 32769, kShowFrames = 32815;

// Pictures of the buttons, drawn with Qt into a strip of 16 x 15 cells.
ArgbImage strip_of(const std::vector<QString>& glyphs) {
    QImage img(16 * static_cast<int>(glyphs.size()), 15, QImage::Format_ARGB32);
    img.fill(QColor(192, 192, 192));
    QPainter p(&img);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    f.setBold(true);
    p.setFont(f);
    const QColor colours[] = {QColor(0, 0, 128), QColor(128, 0, 0), QColor(0, 96, 0),
                              QColor(0, 0, 0)};
    // Glyph i fills the cell from x = 16 * i, and the four colours repeat, so glyph 4 is drawn in
    // the first colour again.
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        p.setPen(colours[i % 4]);
        p.drawText(QRect(static_cast<int>(i) * 16, 0, 16, 15), Qt::AlignCenter, glyphs[i]);
    }
    // Painting has to be finished before the pixels are read.
    p.end();
    ArgbImage out;
    out.width = img.width();
    out.height = img.height();
    // Copies row by row from the top, and the OR makes each pixel opaque.
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) out.pixels.push_back(img.pixel(x, y) | 0xFF000000u);
    return out;
}

// The flags default to an ordinary text entry and the list of sub-items stays empty. In the texts,
// & marks the access key and a tab sets off the shortcut.
MenuItemData item(UINT id, const char* text, UINT flags = MF_STRING) {
    return {id, text, flags, {}};
}
MenuItemData popup(const char* text, std::vector<MenuItemData> items) {
    return {0, text, MF_POPUP, std::move(items)};
}

MenuData frame_menu() {
    MenuData m;
    m.items = {
        popup("文件(&F)", {item(kNew, "新建(&N)\tCtrl+N"), item(kOpen, "打开(&O)...\tCtrl+O"),
                           item(0, "", MF_SEPARATOR), item(ID_APP_EXIT, "退出(&X)")}),
        popup("编辑(&E)", {item(ID_EDIT_CUT, "剪切(&T)"), item(ID_EDIT_COPY, "复制(&C)")}),
        popup("查看(&V)",
              {item(ID_VIEW_TOOLBAR, "工具栏(&T)"), item(ID_VIEW_STATUS_BAR, "状态栏(&S)")}),
        popup("窗口(&W)",
              {item(ID_WINDOW_CASCADE, "层叠(&C)"), item(ID_WINDOW_TILE_HORZ, "平铺(&T)")}),
        popup("帮助(&H)", {item(ID_APP_ABOUT, "关于Sefira(&A)...")}),
    };
    return m;
}

void register_resources() {
    // The static is initialised once, so calling this again does not register the module a second
    // time.
    static const bool done = [] {
        auto t = std::make_shared<ResourceTable>();
        t->add_menu(kMainBar, frame_menu());
        t->add_string(kMainBar, "公式编辑器");
        // The part before the line break is the prompt for the status bar, the part after it the
        // tooltip. The test later expects the first part in pane 0.
        t->add_string(kNew, "建立新文档\n新建");
        t->add_string(AFX_IDS_IDLEMESSAGE, "就绪");
        t->add_string(kOpen, "打开一个现有文档\n打开");
        t->add_string(kSum, "求和模板\n求和模板");
        t->add_bitmap(kMainBar, bmp_of(strip_of({QStringLiteral("N"), QStringLiteral("O"),
                                                 QStringLiteral("S"), QStringLiteral("X"),
                                                 QStringLiteral("C"), QStringLiteral("V"),
                                                 QStringLiteral("P"), QStringLiteral("?")})));
        // Zero stands for a separator and uses no picture, so the ten entries need the eight
        // glyphs above, in the same order. The cell size must agree with the 16 x 15 cells
        // strip_of draws. The second bar likewise has six commands for six glyphs.
        t->add_toolbar(kMainBar, {kMainBar,
                                  16,
                                  15,
                                  {kNew, kOpen, kSave, 0, ID_EDIT_CUT, ID_EDIT_COPY, ID_EDIT_PASTE,
                                   0, ID_FILE_PRINT, ID_APP_ABOUT}});
        t->add_bitmap(kTemplateBar,
                      bmp_of(strip_of({QStringLiteral("\u221A"), QStringLiteral("\u221B"),
                                       QStringLiteral("\u00BD"), QStringLiteral("\u00F7"),
                                       QStringLiteral("\u03A3"), QStringLiteral("\u25AD")})));
        t->add_toolbar(
            kTemplateBar,
            {kTemplateBar, 16, 15, {kRoot, kRoot2, 0, kFrac, kFrac2, 0, kSum, kShowFrames}});
        register_module("mfc_demo_app", t);
        return true;
    }();
    (void)done;
}

// A child window with something to look at: its own title in a line of text and a dotted
// rectangle. It also handles the template commands, so their buttons have a taker while a child is
// active.
class CDemoChild : public CMDIChildWnd {
protected:
    void OnPaint() {
        // Constructing CPaintDC begins the painting and clears the invalid region; without it
        // WM_PAINT would keep coming.
        CPaintDC dc(this);
        CRect rc;
        GetClientRect(&rc);
        dc.FillSolidRect(&rc, RGB(255, 255, 255));
        CString title;
        GetWindowText(title);
        dc.SetBkMode(platform::gdi::TRANSPARENT);
        dc.TextOut(12, 12, "x = " + title);
        // A placeholder frame, as the editor shows one for an empty slot.
        CPen pen(platform::gdi::PS_DOT, 1, RGB(128, 128, 128));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(60, 40);
        dc.LineTo(90, 40);
        dc.LineTo(90, 62);
        dc.LineTo(60, 62);
        dc.LineTo(60, 40);
        // The old pen goes back in before pen is destroyed, since a pen still selected in a device
        // context must not be deleted.
        dc.SelectObject(old);
    }
    // Does nothing on purpose of the commands themselves, but its entry in the message map counts:
    // MFC disables buttons whose command has no handler.
    void OnTemplate(UINT) {}
    DECLARE_MESSAGE_MAP()
};

// The range includes both of its ends, 32777 to 32826, so kFrac at 32798 arrives here as well.
BEGIN_MESSAGE_MAP(CDemoChild, CMDIChildWnd)
ON_WM_PAINT()
ON_COMMAND_RANGE(kRoot, kSum, OnTemplate)
END_MESSAGE_MAP()

class CDemoFrame : public CMDIFrameWnd {
public:
    // The bars are members and live as long as the frame object, which they need as their windows
    // are children of it.
    CToolBar m_wndToolBar;
    CToolBar m_wndTemplates;
    CStatusBar m_wndStatusBar;
    BOOL m_bShowFrames = TRUE;

protected:
    // Builds the bars while the frame window is being created. Returning -1 makes the creation
    // fail, which LoadFrame reports to the test.
    int OnCreate(LPCREATESTRUCT cs) {
        if (CMDIFrameWnd::OnCreate(cs) == -1) return -1;
        // The first entry is the wide pane for messages, so the key indicators start at 1 and the
        // one for Num Lock is pane 2.
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM,
                                          ID_INDICATOR_SCRL};
        const DWORD bar =
            WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
        // The || chain stops at the first failure, and its order matters: a bar must be created
        // before its buttons are loaded. The second bar gets its own id, since two bars sharing
        // the default id could not be told apart by the frame.
        if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, bar) ||
            !m_wndToolBar.LoadToolBar(kMainBar) ||
            !m_wndTemplates.CreateEx(this, TBSTYLE_FLAT, bar, CRect(0, 0, 0, 0), kTemplateBar) ||
            !m_wndTemplates.LoadToolBar(kTemplateBar) || !m_wndStatusBar.Create(this) ||
            !m_wndStatusBar.SetIndicators(indicators, 4))
            return -1;
        // Docking has to be allowed on the bars and on the frame before DockControlBar is called.
        m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
        m_wndTemplates.EnableDocking(CBRS_ALIGN_ANY);
        EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_wndToolBar);
        dock_right_of(&m_wndTemplates, &m_wndToolBar);
        SetMessageText(AFX_IDS_IDLEMESSAGE);
        return 0;
    }
    // As the editor docks a bar to the right of another.
    void dock_right_of(CControlBar* bar, CControlBar* left) {
        // The left bar has only just been docked, so the layout must run before its rectangle
        // holds its true place.
        RecalcLayout();
        CRect rc;
        left->GetWindowRect(&rc);
        // Shifted by one pixel, the rectangle still lies on the row of the left bar but starts
        // after its left edge. The new bar is therefore placed in that row behind the other one,
        // and the layout moves it to the right edge, so that b.left equals a.right in the test.
        rc.OffsetRect(1, 0);
        const DWORD dw = left->GetBarStyle();
        // Picks the dock bar on the side where the left bar sits; a bar docked at the top leads to
        // AFX_IDW_DOCKBAR_TOP.
        const UINT n = (dw & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                       : (dw & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                       : (dw & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                                  : AFX_IDW_DOCKBAR_RIGHT;
        DockControlBar(bar, n, &rc);
    }
    // An empty handler that keeps the new and open commands enabled. The save command has none,
    // and the test expects its button to be disabled.
    void OnNew() {}
    void OnShowFrames() { m_bShowFrames = !m_bShowFrames; }
    // Runs in the idle update and carries the flag over to the button. The flag starts as TRUE, so
    // the button shows pressed without a click.
    void OnUpdateShowFrames(CCmdUI* pCmdUI) { pCmdUI->SetCheck(m_bShowFrames); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CDemoFrame, CMDIFrameWnd)
ON_WM_CREATE()
ON_COMMAND(kNew, OnNew)
ON_COMMAND(kOpen, OnNew)
ON_COMMAND(kShowFrames, OnShowFrames)
ON_UPDATE_COMMAND_UI(kShowFrames, OnUpdateShowFrames)
END_MESSAGE_MAP()

DialogTemplate format_dialog() {
    DialogTemplate t;
    t.caption = "公式格式定义";
    t.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
    t.cx = 220;
    t.cy = 130;
    t.font_face = "宋体";
    t.font_points = 9;
    const DWORD check = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX;
    // Positions and sizes are in dialog units, which follow the font set above. The controls with
    // id -1 are not addressed by code; 1001, 1003, 1004 and 1007 are used by CFormatDlg and have
    // to agree with it.
    t.items = {
        {"STATIC", -1, 8, 10, 30, 10, "字体", WS_CHILD | WS_VISIBLE, 0},
        {"COMBOBOX", 1001, 40, 8, 100, 80, "",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | CBS_DROPDOWNLIST, 0},
        {"STATIC", -1, 8, 28, 40, 10, "公式颜色", WS_CHILD | WS_VISIBLE, 0},
        {"BUTTON", 1000, 50, 26, 30, 14, "...", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
        {"BUTTON", 1008, 12, 58, 120, 10, "对所有公式符号", check, 0},
        {"BUTTON", 1005, 12, 71, 120, 10, "对所有公式字符", check, 0},
        {"BUTTON", 1010, 12, 84, 120, 10, "对当前对象符号", check, 0},
        {"BUTTON", 1006, 12, 97, 120, 10, "对当前对象字符", check, 0},
        {"BUTTON", 1007, 12, 110, 120, 10, "对当前字符串", check, 0},
        {"BUTTON", -1, 6, 46, 134, 78, "作用范围", WS_CHILD | WS_VISIBLE | BS_GROUPBOX, 0},
        {"BUTTON", 1004, 150, 58, 60, 10, "加粗", check, 0},
        {"BUTTON", 1003, 150, 71, 60, 10, "斜体", check, 0},
        {"BUTTON", 1009, 150, 84, 60, 10, "下划线", check, 0},
        {"BUTTON", IDOK, 160, 8, 50, 14, "确定",
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {"BUTTON", IDCANCEL, 160, 26, 50, 14, "取消", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0},
    };
    return t;
}

// A private message by which the dialog tells itself to take its picture.
constexpr UINT kGrab = WM_USER + 40;

// Modal dialog that photographs itself and closes without a user. OnInitDialog posts kGrab, the
// modal loop delivers it, and OnGrab stores the picture and the rectangles in members. These
// outlive the window, so the test can read them after DoModal has returned.
class CFormatDlg : public CDialog {
public:
    QImage m_shot;
    CRect m_rcWindow;
    CRect m_rcClient;
    CString m_strCaption;
    int m_bCurrent = 1, m_bItalic = 1, m_bBold = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Check(pDX, 1007, m_bCurrent);
        DDX_Check(pDX, 1003, m_bItalic);
        DDX_Check(pDX, 1004, m_bBold);
    }
    BOOL OnInitDialog() override {
        // The base class runs the first exchange, which sets the check boxes from the members.
        CDialog::OnInitDialog();
        for (const char* face : {"宋体", "黑体", "Times New Roman"})
            SendDlgItemMessage(1001, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(face));
        SendDlgItemMessage(1001, CB_SETCURSEL, 2);
        CenterWindow();
        // Posted and not sent: the message is handled only once the modal loop runs, after this
        // method has returned and the dialog is set up.
        PostMessage(kGrab);
        return TRUE;
    }
    LRESULT OnGrab(WPARAM, LPARAM) {
        // Handles what is still queued first, so that pending changes are in the picture.
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessage(&msg);
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        GetWindowRect(&m_rcWindow);
        GetClientRect(&m_rcClient);
        // Moves the client rectangle to screen coordinates, so that it can be compared with the
        // window rectangle.
        ClientToScreen(&m_rcClient);
        GetWindowText(m_strCaption);
        // Must come before EndDialog, because the window no longer exists when DoModal returns.
        m_shot = widget_of(m_hWnd)->grab().toImage();
        EndDialog(IDOK);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFormatDlg, CDialog)
ON_MESSAGE(kGrab, OnGrab)
END_MESSAGE_MAP()

// A top-level window as the desktop showed it: raised frame, caption band, then the client.
void draw_window(QPainter& p, const CRect& window, const CRect& client, const CString& caption,
                 const QImage& client_image, QPoint origin) {
    // Turns screen coordinates into picture coordinates: origin is the screen position of the
    // picture's top left corner.
    const QRect w(window.left - origin.x(), window.top - origin.y(), window.Width(),
                  window.Height());
    p.fillRect(w, QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(w.topLeft(), w.topRight());
    p.drawLine(w.topLeft(), w.bottomLeft());
    p.setPen(QColor(0, 0, 0));
    p.drawLine(w.bottomLeft(), w.bottomRight());
    p.drawLine(w.topRight(), w.bottomRight());
    // The border width is taken from the left side and used for the top as well. With a border of
    // 4 and a client area starting 23 below the window top, the band is 23 - 4 - 1 = 18 high,
    // which leaves one grey row above the client area.
    const int frame = client.left - window.left;
    const QRect band(w.left() + frame, w.top() + frame, w.width() - 2 * frame,
                     client.top - window.top - frame - 1);
    // A window without a caption leaves no height here, and the band is skipped.
    if (band.height() > 0) {
        p.fillRect(band, QColor(0, 0, 128));
        QFont f(QStringLiteral("AR PL UMing CN"));
        f.setPixelSize(12);
        f.setBold(true);
        p.setFont(f);
        p.setPen(QColor(255, 255, 255));
        p.drawText(band.adjusted(4, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   platform::text::to_qstring(caption.str()));
    }
    p.drawImage(client.left - origin.x(), client.top - origin.y(), client_image);
}

// Handles the messages waiting now and returns when there are none. GetMessage would block here,
// as nobody ends the loop.
void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

TEST(DemoApp, FrameChildrenBarsAndDialogScreenshot) {
    register_resources();
    CWinApp app("Sefira");
    // Created with new because an MFC frame deletes itself once its window is destroyed; the same
    // holds for the child windows below.
    auto* frame = new CDemoFrame;
    ASSERT_TRUE(frame->LoadFrame(kMainBar, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    // Set before OnIdle, which starts from the main window when it updates the bars.
    app.m_pMainWnd = frame;
    frame->MoveWindow(0, 0, 720, 480);
    frame->ShowWindow(SW_SHOW);
    for (const char* name : {"Equation1", "Equation2"}) {
        auto* child = new CDemoChild;
        ASSERT_TRUE(child->Create(nullptr, name, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                  CFrameWnd::rectDefault, frame));
    }
    // No Run loop is active here, so the idle pass that sets the checked and disabled states of
    // the buttons is called by hand.
    app.OnIdle(0);
    pump();
    // The mouse rests on the first button: its prompt in the status bar, its tooltip under it.
    use_manual_clock(1000);
    CRect button;
    frame->m_wndToolBar.GetItemRect(0, &button);
    CPoint over(button.left + 4, button.top + 4);
    frame->m_wndToolBar.ClientToScreen(&over);
    // The cursor position is in screen coordinates and the message below in client coordinates;
    // both must name the same point on the button.
    SetCursorPos(over.x, over.y);
    frame->m_wndToolBar.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(button.left + 4, button.top + 4));
    pump();
    // Moves the clock on by a second so that the tooltip delay runs out. The pump before it
    // handles what the mouse move caused, and the one after it delivers the timer.
    advance_manual_clock(1000);
    pump();
    // Back to real time before the modal dialog starts its own loop.
    use_real_clock();
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    CWnd* tips = frame->m_wndToolBar.tooltips();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->IsWindowVisible());
    tips->RedrawWindow();
    CRect tip_rect;
    tips->GetWindowRect(&tip_rect);
    // Taken now, because the messages handled while the dialog is open may hide the tip.
    const QImage tip_shot = widget_of(tips->m_hWnd)->grab().toImage();

    // The dialog keeps a pointer to the template until DoModal creates the window, so the template
    // must live at least as long.
    const DialogTemplate tmpl = format_dialog();
    CFormatDlg dlg;
    dlg.InitModalIndirect(&tmpl, frame);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    ASSERT_FALSE(dlg.m_shot.isNull());
    pump();
    // The dialog lay over the frame, so the frame is painted afresh before its own picture is
    // taken.
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    // The picture of the frame's whole window: the desktop draws the top-level windows'
    // captions, so they are drawn here as it drew them.
    CRect frame_rect, frame_client;
    frame->GetWindowRect(&frame_rect);
    frame->GetClientRect(&frame_client);
    frame->ClientToScreen(&frame_client);
    CString title;
    frame->GetWindowText(title);
    QImage shot(frame_rect.Width(), frame_rect.Height(), QImage::Format_RGB32);
    shot.fill(QColor(192, 192, 192));
    {
        // The block ends the painter before the image is saved. Drawing goes from back to front:
        // the frame, the tooltip, then the dialog over both.
        QPainter p(&shot);
        const QPoint origin(frame_rect.left, frame_rect.top);
        draw_window(p, frame_rect, frame_client, title, widget_of(frame->m_hWnd)->grab().toImage(),
                    origin);
        p.drawImage(tip_rect.left - origin.x(), tip_rect.top - origin.y(), tip_shot);
        draw_window(p, dlg.m_rcWindow, dlg.m_rcClient, dlg.m_strCaption, dlg.m_shot, origin);
    }
    shot.save(QStringLiteral("demo_app.png"), "PNG");

    // The two toolbars share the top row; the status bar's idle text and indicators are set.
    CRect a, b;
    frame->m_wndToolBar.GetWindowRect(&a);
    frame->m_wndTemplates.GetWindowRect(&b);
    EXPECT_EQ(a.top, b.top);
    // No gap and no overlap between the bars, which is what dock_right_of is meant to reach.
    EXPECT_EQ(b.left, a.right);
    // Pane 0 shows the prompt of the button under the mouse, not the idle message set in OnCreate.
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), "建立新文档");
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(2), "数字");
    // The checked button of the template bar shows pressed, the orphan commands disabled.
    const int show_frames = frame->m_wndTemplates.CommandToIndex(kShowFrames);
    EXPECT_TRUE(frame->m_wndTemplates.GetButtonStyle(show_frames) & TBBS_CHECKED);
    EXPECT_TRUE(frame->m_wndToolBar.GetButtonStyle(frame->m_wndToolBar.CommandToIndex(kSave)) &
                TBBS_DISABLED);
    EXPECT_EQ(frame->mdi_children().size(), 2u);
    // Destroys the child windows and bars with it and frees the frame object, so frame must not be
    // used after this.
    frame->DestroyWindow();
}

}  // namespace
