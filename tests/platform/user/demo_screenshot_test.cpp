// A frame with the controls a courseware window shows, drawn by the real fonts and written to
// demo_window.png for a person to look at; a few pixels and structures are checked.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QWidget>

#include "platform/gdi/system_metrics.h"
#include "platform/user/caret.h"
#include "platform/user/controls_common.h"
#include "platform/user/message_box.h"
#include "platform/user/paint.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/window_fixture.h"

using namespace platform::user;
namespace gdi = platform::gdi;

namespace {

// Builds one frame window full of controls, lets it paint, and saves a grab of it as a picture
// with a message box drawn on top. Two helpers make the artwork: one returns small ARGB icons for
// the image list that the tree and the list share, the other a bitmap strip for the toolbar. The
// test fills the controls by messages, sets the focus, pumps until the painting has settled, and
// only then grabs and samples pixels. The artwork is released after the frame that uses it is
// destroyed.
ArgbImage picture(int size, std::uint32_t fill, bool folder) {
    ArgbImage img;
    img.width = img.height = size;
    // Zero means alpha 0 as well, so whatever the loop leaves alone stays transparent around the
    // shape.
    img.pixels.assign(static_cast<std::size_t>(size * size), 0);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const bool edge = x == 1 || y == 3 || x == size - 2 || y == size - 2;
            bool in = x >= 1 && x <= size - 2 && y >= 3 && y <= size - 2;
            // Cuts the top right away to leave a tab: at size 16, rows 3 and 4 lose columns 9 to
            // 14.
            if (folder && y < 5 && x > size / 2) in = false;
            // The page replaces the folder test entirely: at size 16 it covers columns 3 to 12 and
            // rows 1 to 14.
            if (!folder) in = x >= 3 && x <= size - 4 && y >= 1 && y <= size - 2;
            const bool frame = folder ? edge : (x == 3 || x == size - 4 || y == 1 || y == size - 2);
            if (in) img.pixels[static_cast<std::size_t>(y * size + x)] = frame ? 0xFF000000u : fill;
        }
    return img;
}

// A strip of four 16 x 15 pictures on the button face: a square, a circle, a bar, a cross.
gdi::HBITMAP toolbar_strip() {
    // The caller owns the returned bitmap and must delete it. The pictures lie side by side, so
    // each shape below is drawn at its own multiple of 16.
    gdi::HBITMAP bm = gdi::CreateBitmap(64, 15, 1, 32, nullptr);
    auto s = gdi::bitmap_of(bm)->surface;
    s->fill(gdi::GetSysColor(gdi::COLOR_BTNFACE));
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 16; ++x) {
            if (x >= 3 && x < 13 && y >= 2 && y < 12) s->set_pixel(x, y, gdi::RGB(0, 0, 160));
            const int dx = x - 7, dy = y - 7;
            // Radius 5 around (7, 7): dx = 3, dy = 4 gives 25 and is still inside, dx = 4, dy = 4
            // gives 32 and is not.
            if (dx * dx + dy * dy <= 25) s->set_pixel(16 + x, y, gdi::RGB(200, 0, 0));
            if (y >= 6 && y < 9 && x >= 2 && x < 14) s->set_pixel(32 + x, y, gdi::RGB(0, 128, 0));
            if (x == y || x == 14 - y) s->set_pixel(48 + x, y, gdi::RGB(0, 0, 0));
        }
    return bm;
}

// The frame adds no behaviour of its own; commands and notifications from the controls get default
// handling too.
LRESULT frame_proc(HWND h, UINT m, WPARAM w, LPARAM l) { return DefWindowProc(h, m, w, l); }

TEST(DemoScreenshot, AFrameWithTheCommonControlsLooksRight) {
    // Must come before the first control is created, since the controls are made by class name.
    register_control_classes();
    WNDCLASSEX wc;
    wc.lpfnWndProc = frame_proc;
    wc.lpszClassName = "DemoFrame";
    // The + 1 follows the Win32 rule for class brushes, which keeps colour index 0 apart from "no
    // brush".
    wc.hbrBackground = ClassBackground::of_sys_color(gdi::COLOR_BTNFACE + 1);
    RegisterClassEx(&wc);
    HWND frame = CreateWindowEx(0, "DemoFrame", "演示窗口", WS_POPUP | WS_BORDER | WS_VISIBLE, 0, 0,
                                640, 420, nullptr, 0, nullptr, nullptr);
    const auto font = reinterpret_cast<WPARAM>(gdi::GetStockObject(gdi::DEFAULT_GUI_FONT));
    // Creates a visible child of the frame and gives it the GUI font. The control id travels in
    // the menu parameter, as Win32 does for child windows.
    const auto child = [&](const char* cls, const char* text, DWORD style, int x, int y, int cx,
                           int cy, int id, DWORD ex = 0) {
        HWND c = CreateWindowEx(ex, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, frame,
                                static_cast<UINT_PTR>(id), nullptr, nullptr);
        SendMessage(c, WM_SETFONT, font, FALSE);
        return c;
    };

    // Created with no size; TB_AUTOSIZE gives it one once the buttons are in.
    HWND tb = child("ToolbarWindow32", "", TBSTYLE_FLAT, 0, 0, 0, 0, 1);
    gdi::HBITMAP strip = toolbar_strip();
    TBADDBITMAP add;
    // nID holds the bitmap handle itself here, not a resource id. The 4 in the next message is the
    // number of pictures in the strip.
    add.nID = reinterpret_cast<UINT_PTR>(strip);
    SendMessage(tb, TB_ADDBITMAP, 4, reinterpret_cast<LPARAM>(&add));
    TBBUTTON b[5];
    b[0].iBitmap = 0, b[0].idCommand = 10;
    // Button 1 is the one whose pixels are sampled near the end; its checked state is what makes
    // it sunken.
    b[1].iBitmap = 1, b[1].idCommand = 11, b[1].fsStyle = TBSTYLE_CHECK,
    b[1].fsState = TBSTATE_ENABLED | TBSTATE_CHECKED;
    b[2].fsStyle = TBSTYLE_SEP;
    // Array index and picture index part here: the separator takes a place among the buttons but
    // no picture, so button 3 shows picture 2.
    b[3].iBitmap = 2, b[3].idCommand = 12, b[3].fsState = TBSTATE_ENABLED | TBSTATE_INDETERMINATE;
    // Without TBSTATE_ENABLED the button is disabled, so the picture also covers that look.
    b[4].iBitmap = 3, b[4].idCommand = 13, b[4].fsState = 0;
    SendMessage(tb, TB_ADDBUTTONS, 5, reinterpret_cast<LPARAM>(b));
    SendMessage(tb, TB_AUTOSIZE, 0, 0);

    HWND status = child("msctls_statusbar32", "", SBARS_SIZEGRIP, 0, 0, 0, 0, 2);
    // These are right edges, not widths: the first part ends at 260, and -1 runs the second to the
    // end of the bar.
    const int parts[2] = {260, -1};
    SendMessage(status, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    SendMessage(status, SB_SETTEXT, 0, reinterpret_cast<LPARAM>("就绪"));
    SendMessage(status, SB_SETTEXT, 1, reinterpret_cast<LPARAM>("第 1 页，共 3 页"));

    HIMAGELIST icons = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 2);
    // The order of adding fixes the indexes used below: 0 is the folder, 1 the page.
    imagelist_add_argb(icons, picture(16, 0xFFF0D050u, true));
    imagelist_add_argb(icons, picture(16, 0xFFFFFFFFu, false));

    HWND tab = child("SysTabControl32", "", WS_CLIPSIBLINGS, 8, 32, 250, 290, 3);
    for (const char* t : {"目录", "收藏", "历史"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(t);
        SendMessage(tab, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&item));
    }
    HWND tree = child("SysTreeView32", "",
                      TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 14, 60,
                      238, 255, 4, WS_EX_CLIENTEDGE);
    // Over the tab control, whose body it fills (later siblings go below in the Z order).
    SetWindowPos(tree, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SendMessage(tree, TVM_SETIMAGELIST, TVSIL_NORMAL, reinterpret_cast<LPARAM>(icons));
    // Returns the new item's handle, which the next calls pass as the parent, so a parent has to
    // be added before its children.
    const auto add_item = [&](HTREEITEM parent, const char* text, int image) {
        TVINSERTSTRUCT ins;
        ins.hParent = parent;
        ins.hInsertAfter = TVI_LAST;
        ins.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
        ins.item.pszText = const_cast<char*>(text);
        // Both images are set alike, so selecting an item does not change its picture.
        ins.item.iImage = ins.item.iSelectedImage = image;
        return reinterpret_cast<HTREEITEM>(
            SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&ins)));
    };
    HTREEITEM course = add_item(TVI_ROOT, "物理课件", 0);
    HTREEITEM mech = add_item(course, "力学", 0);
    add_item(mech, "牛顿定律.htm", 1);
    add_item(mech, "动量守恒.htm", 1);
    add_item(course, "电学", 0);
    add_item(TVI_ROOT, "化学课件", 0);
    // Expanding comes after the children exist. It opens course only, which brings mech, the item
    // selected next, into view.
    SendMessage(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(course));
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(mech));

    HWND list = child("SysListView32", "", LVS_REPORT | LVS_SHOWSELALWAYS, 266, 32, 366, 200, 5,
                      WS_EX_CLIENTEDGE);
    SendMessage(list, LVM_SETIMAGELIST, LVSIL_SMALL, reinterpret_cast<LPARAM>(icons));
    const char* heads[3] = {"名称", "大小", "类型"};
    const int widths[3] = {150, 80, 120};
    for (int c = 0; c < 3; ++c) {
        LVCOLUMN col;
        col.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_FMT;
        // Only the size column, index 1, is aligned right.
        col.fmt = c == 1 ? LVCFMT_RIGHT : LVCFMT_LEFT;
        col.pszText = const_cast<char*>(heads[c]);
        col.cx = widths[c];
        SendMessage(list, LVM_INSERTCOLUMN, c, reinterpret_cast<LPARAM>(&col));
    }
    const char* rows[4][3] = {{"图片", "", "文件夹"},
                              {"牛顿定律.htm", "12 KB", "网页"},
                              {"封面.bmp", "301 KB", "位图"},
                              {"片头.avi", "2 MB", "影像"}};
    for (int i = 0; i < 4; ++i) {
        LVITEM it;
        it.mask = LVIF_TEXT | LVIF_IMAGE;
        it.iItem = i;
        it.iImage = i == 0 ? 0 : 1;
        it.pszText = const_cast<char*>(rows[i][0]);
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it));
        // Column 0 got its text with the insert; the same struct is reused for columns 1 and 2,
        // with the row passed in wParam.
        for (int c = 1; c < 3; ++c) {
            it.iSubItem = c;
            it.pszText = const_cast<char*>(rows[i][c]);
            SendMessage(list, LVM_SETITEMTEXT, i, reinterpret_cast<LPARAM>(&it));
        }
    }
    LVITEM sel;
    // stateMask names the bits to change, so only the selected bit of row 1 is touched.
    sel.state = sel.stateMask = LVIS_SELECTED;
    SendMessage(list, LVM_SETITEMSTATE, 1, reinterpret_cast<LPARAM>(&sel));

    child("STATIC", "页面名：", SS_LEFT, 266, 246, 60, 16, 6);
    HWND edit = child("EDIT", "第一章 运动", ES_AUTOHSCROLL | WS_BORDER, 330, 242, 180, 22, 7);
    child("BUTTON", "确定", BS_DEFPUSHBUTTON, 520, 240, 75, 26, 8);
    HWND check = child("BUTTON", "显示隐藏文件", BS_AUTOCHECKBOX, 266, 274, 140, 20, 9);
    SendMessage(check, BM_SETCHECK, BST_CHECKED, 0);
    // For a drop-down combo box the height of 200 covers the opened list as well, not just the
    // closed field.
    HWND combo = child("COMBOBOX", "", CBS_DROPDOWNLIST, 420, 274, 175, 200, 10);
    for (const char* t : {"所有文件 (*.*)", "网页 (*.htm)"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    child("BUTTON", "选项", BS_GROUPBOX, 266, 300, 330, 40, 11);

    SetFocus(edit);
    // Equal start and end make an empty selection, which leaves a caret and no highlighted text.
    SendMessage(edit, EM_SETSEL, 3, 3);
    user_test::pump();
    // Each round presents what was drawn, lets Qt handle its events, then pumps the messages that
    // may have followed. The count is fixed, so the test cannot hang waiting for idle.
    for (int i = 0; i < 3; ++i) {
        flush_presentation();
        QApplication::processEvents();
        user_test::pump();
    }

    // The message box through the answer hook: it shows nothing and answers; the box it would
    // show is drawn over the picture beside it.
    int asked = 0;
    set_message_box_answer([&](const std::string& text, const std::string&, UINT) {
        ++asked;
        EXPECT_EQ(text, "页面已保存。");
        return IDOK;
    });
    EXPECT_EQ(MessageBox(frame, "页面已保存。", "提示", MB_OK | MB_ICONINFORMATION), IDOK);
    // The hook refers to the local counter, so it has to be removed before the test returns; left
    // in place it would also answer later message boxes.
    set_message_box_answer(nullptr);
    EXPECT_EQ(asked, 1);

    QImage shot = widget_of(frame)->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QMessageBox* box =
        make_message_box("页面已保存。", "提示", MB_OK | MB_ICONINFORMATION, nullptr);
    // The box is never shown, so it is given its fitting size by hand before the grab.
    box->adjustSize();
    const QImage boxshot = box->grab().toImage();
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&shot);
        const QPoint at(shot.width() - boxshot.width() - 20, shot.height() - boxshot.height() - 40);
        // Grows the box by one pixel on each side, which leaves a thin black outline once the
        // picture is drawn over it.
        p.fillRect(QRect(at - QPoint(1, 1), boxshot.size() + QSize(2, 2)), Qt::black);
        p.drawImage(at, boxshot);
    }
    delete box;
    ASSERT_TRUE(shot.save(QStringLiteral("demo_window.png")));

    // The caret shows in the focused edit.
    EXPECT_EQ(caret_owner(), edit);
    EXPECT_TRUE(caret_visible_now());
    // The checked toolbar button is sunken over a dither: highlight pixels inside it.
    RECT br;
    SendMessage(tb, TB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&br));
    HDC dc = GetDC(tb);
    int light = 0;
    // Scans one row, keeping two pixels clear of the button's edges. A dither mixes two colours,
    // so matches are counted instead of testing a single pixel.
    for (int x = br.left + 2; x < br.right - 2; ++x)
        light += gdi::GetPixel(dc, x, br.top + 2) == gdi::GetSysColor(gdi::COLOR_BTNHIGHLIGHT);
    ReleaseDC(tb, dc);
    EXPECT_GT(light, 3);
    // The status bar sits along the frame's bottom, across it.
    RECT sr, fr;
    GetWindowRect(status, &sr);
    GetClientRect(frame, &fr);
    // The status bar's rectangle is in screen coordinates, so the client bottom is converted
    // before the two are compared.
    POINT bottom{0, fr.bottom};
    ClientToScreen(frame, &bottom);
    EXPECT_EQ(sr.bottom, bottom.y);
    // The selected list row is in the highlight colour (the list has no focus: the face).
    RECT row;
    SendMessage(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&row));
    dc = GetDC(list);
    // LVS_SHOWSELALWAYS keeps the selection painted while the edit has the focus. x = 22 lies just
    // past the 16 pixel icon.
    EXPECT_EQ(gdi::GetPixel(dc, 16 + 6, row.top + 1), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    ReleaseDC(list, dc);
    // No black holes: the frame's client pixels under the controls are never pure black in
    // large runs.
    int black = 0;
    for (int y = 0; y < shot.height(); y += 4)
        for (int x = 0; x < shot.width(); x += 4) black += (shot.pixel(x, y) & 0xFFFFFF) == 0;
    // Every fourth pixel both ways is a sixteenth of them, and a twentieth of those may be black:
    // a 640 x 420 shot has 16800 samples and a limit of 840. The box outline and text count too.
    EXPECT_LT(black, shot.width() * shot.height() / 16 / 20);

    // Destroying the frame takes its children along, so no control is left using the icons or the
    // strip when they are freed.
    DestroyWindow(frame);
    ImageList_Destroy(icons);
    gdi::DeleteObject(strip);
    user_test::pump();
}

}  // namespace
