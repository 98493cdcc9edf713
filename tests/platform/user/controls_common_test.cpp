// The common controls: what they tell their parent on input, their states and records.

#include "platform/user/controls_common.h"

#include <cstring>

#include "platform/user/timers.h"
#include "tests/platform/user/controls_fixture.h"

using namespace controls_test;

namespace {

// Rebuilds the newest record from the bytes parent_proc kept. It needs at least one WM_NOTIFY on
// record, and notify_size set to sizeof(NMUPDOWN) before that message came, or the copy would hold
// too few bytes.
NMUPDOWN last_updown() {
    NMUPDOWN nm;
    std::memcpy(&nm, log().notify_copies.back().data(), sizeof nm);
    return nm;
}

TEST_F(ControlsTest, ASpinWithoutARangeRunsFrom100DownTo0AndAsksBeforeEachStep) {
    // UDN_DELTAPOS lies outside the NM_ range, so parent_proc copies this many bytes of its
    // record.
    log().notify_size = sizeof(NMUPDOWN);
    HWND spin = make("msctls_updown32", "", 0, 60, {10, 10, 30, 40});
    // The low word is the upper end and the high word the lower end, so this reads as upper 0,
    // lower 100.
    EXPECT_EQ(SendMessage(spin, UDM_GETRANGE, 0, 0), static_cast<LRESULT>(MAKELONG(0, 100)));
    SendMessage(spin, UDM_SETPOS, 0, MAKELPARAM(4, 0));
    // The upper arrow steps toward the upper end, 0 here.
    SendMessage(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
    // The spin is 20 wide and 30 high: y 3 falls on the upper arrow, and y 25 further down on the
    // lower one.
    SendMessage(spin, WM_LBUTTONUP, 0, MAKELPARAM(5, 3));
    ASSERT_EQ(codes(WM_NOTIFY, 60), std::vector<UINT>{UDN_DELTAPOS});
    // iPos is the position before the step and iDelta the step asked for. The parent answered 0,
    // so 4 - 1 = 3 is taken.
    EXPECT_EQ(last_updown().iPos, 4);
    EXPECT_EQ(last_updown().iDelta, -1);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SendMessage(spin, UDM_GETPOS, 0, 0))), 3);
    // A parent that answers non-zero keeps the position.
    log().notify_answer = 1;
    // This step would go from 3 to 4, but the parent's answer stops it after it has been asked.
    SendMessage(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 25));
    SendMessage(spin, WM_LBUTTONUP, 0, MAKELPARAM(5, 25));
    EXPECT_EQ(last_updown().iDelta, 1);
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(SendMessage(spin, UDM_GETPOS, 0, 0))), 3);
    // With a range 0..10 the upper arrow counts up, and a buddy shows the position.
    log().notify_answer = 0;
    // With this style the spin writes its position into the buddy window as text, so the edit
    // shows the result of a step.
    SetWindowLong(spin, GWL_STYLE, GetWindowLong(spin, GWL_STYLE) | UDS_SETBUDDYINT);
    HWND edit = make("EDIT", "", 0, 61, {40, 10, 80, 30});
    SendMessage(spin, UDM_SETBUDDY, reinterpret_cast<WPARAM>(edit), 0);
    // The upper end, 10, goes in the low word and the lower end, 0, in the high word.
    SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(10, 0));
    SendMessage(spin, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 3));
    SendMessage(spin, WM_LBUTTONUP, 0, MAKELPARAM(5, 3));
    // The refused step left the position at 3, so one step up gives 4.
    EXPECT_EQ(window_text(edit), "4");
}

TEST_F(ControlsTest, AClickedTabAsksAndThenTellsItsParent) {
    HWND tab = make("SysTabControl32", "", 0, 70, {10, 10, 300, 200});
    for (const char* t : {"数学符号", "希腊符号"}) {
        TCITEM item;
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<char*>(t);
        // Index 9 lies beyond the end, so each item goes last and the second text becomes item 1.
        SendMessage(tab, TCM_INSERTITEM, 9, reinterpret_cast<LPARAM>(&item));
    }
    EXPECT_EQ(SendMessage(tab, TCM_GETITEMCOUNT, 0, 0), 2);
    // The first item inserted is selected without being asked for.
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 0);
    RECT second;
    // Asking the control where item 1 lies keeps the click on it whatever width the texts give the
    // tabs.
    SendMessage(tab, TCM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    click(tab, QPoint(second.left + 3, second.top + 3));
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 1);
    // The parent is asked first, then told of the change, and hears of the click last.
    const std::vector<UINT> want = {TCN_SELCHANGING, TCN_SELCHANGE, NM_CLICK};
    EXPECT_EQ(codes(WM_NOTIFY, 70), want);
    // Refused by the parent: the selection stays.
    log().notify_answer = 1;
    // (5, 5) is on the first tab. The non-zero answer to TCN_SELCHANGING keeps item 1 selected.
    SendMessage(tab, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    EXPECT_EQ(SendMessage(tab, TCM_GETCURSEL, 0, 0), 1);
    // TCM_SETCURSEL returns the item selected before the call, so the 1 confirms once more that
    // the refused click changed nothing.
    EXPECT_EQ(SendMessage(tab, TCM_SETCURSEL, 0, 0), 1);
}

// Makes one bitmap with the images side by side. Image i is filled with RGB(40 * i, 0, 200), so a
// pixel drawn from it tells which image it came from. The caller deletes the bitmap.
gdi::HBITMAP strip(int images, int cx, int cy) {
    gdi::HBITMAP bm = gdi::CreateBitmap(images * cx, cy, 1, 32, nullptr);
    auto obj = gdi::bitmap_of(bm);
    for (int i = 0; i < images; ++i)
        for (int y = 0; y < cy; ++y)
            for (int x = 0; x < cx; ++x)
                obj->surface->set_pixel(i * cx + x, y, gdi::RGB(40 * i, 0, 200));
    return bm;
}

TEST_F(ControlsTest, ToolbarCheckButtonsToggleOnClickAndStatesReadBack) {
    // CCS_NORESIZE keeps the bar at the given size, and CCS_NODIVIDER leaves out the line along
    // its top, so the first row of buttons starts at y 0.
    HWND tb = make("ToolbarWindow32", "", TBSTYLE_FLAT | CCS_NODIVIDER | CCS_NORESIZE, 80,
                   {0, 0, 300, 30});
    gdi::HBITMAP bm = strip(3, 16, 15);
    TBADDBITMAP add;
    add.nID = reinterpret_cast<UINT_PTR>(bm);
    // The answer is the index of the first image added, 0 in a bar that had none. nID carries the
    // bitmap's handle here.
    EXPECT_EQ(SendMessage(tb, TB_ADDBITMAP, 3, reinterpret_cast<LPARAM>(&add)), 0);
    TBBUTTON b[4];
    b[0].iBitmap = 0, b[0].idCommand = 100;
    b[1].fsStyle = TBSTYLE_SEP;
    // TBSTATE_WRAP ends the row after this button, which is why TB_GETROWS gives 2 and the fourth
    // button starts the second row.
    b[2].iBitmap = 1, b[2].idCommand = 101, b[2].fsStyle = TBSTYLE_CHECK,
    b[2].fsState = TBSTATE_ENABLED | TBSTATE_WRAP;
    b[3].iBitmap = 2, b[3].idCommand = 102;
    SendMessage(tb, TB_ADDBUTTONS, 4, reinterpret_cast<LPARAM>(b));
    EXPECT_EQ(SendMessage(tb, TB_BUTTONCOUNT, 0, 0), 4);
    EXPECT_EQ(SendMessage(tb, TB_GETROWS, 0, 0), 2);
    RECT r;
    SendMessage(tb, TB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&r));
    // A button is 23 x 22 and the separator 8 wide, so the third entry runs from 23 + 8 = 31 to
    // 54.
    EXPECT_EQ(r, (RECT{23 + 8, 0, 23 + 8 + 23, 22}));
    SendMessage(tb, TB_GETITEMRECT, 3, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.top, 22);  // after the wrapped button
    // Five pixels into the check button. The first click sets the check and the second clears it.
    click(tb, QPoint(23 + 8 + 5, 5));
    EXPECT_EQ(SendMessage(tb, TB_ISBUTTONCHECKED, 101, 0), TRUE);
    EXPECT_EQ(codes(WM_COMMAND, 101), std::vector<UINT>{BN_CLICKED});
    click(tb, QPoint(23 + 8 + 5, 5));
    EXPECT_EQ(SendMessage(tb, TB_ISBUTTONCHECKED, 101, 0), FALSE);
    // Sets the checked bit alone: the enabled and wrap bits given at creation are still there when
    // the state is read back.
    SendMessage(tb, TB_CHECKBUTTON, 101, MAKELPARAM(TRUE, 0));
    EXPECT_EQ(SendMessage(tb, TB_GETSTATE, 101, 0),
              TBSTATE_ENABLED | TBSTATE_WRAP | TBSTATE_CHECKED);
    // TB_SETSTATE replaces the whole state, so TBSTATE_ENABLED goes as well. The click on button
    // 100 below depends on that to send nothing.
    SendMessage(tb, TB_SETSTATE, 100, MAKELPARAM(TBSTATE_INDETERMINATE, 0));
    EXPECT_EQ(SendMessage(tb, TB_ISBUTTONINDETERMINATE, 100, 0), TRUE);
    // A disabled (here: not enabled) button sends nothing.
    log().notes.clear();
    click(tb, QPoint(5, 5));
    EXPECT_TRUE(codes(WM_COMMAND, 100).empty());
    SendMessage(tb, TB_ENABLEBUTTON, 102, MAKELPARAM(FALSE, 0));
    EXPECT_EQ(SendMessage(tb, TB_ISBUTTONENABLED, 102, 0), FALSE);
    gdi::DeleteObject(bm);
}

TEST_F(ControlsTest, AStatusBarKeepsTheTextOfEachPartAlongTheParentsBottom) {
    HWND sb = make("msctls_statusbar32", "", 0, 90);
    RECT r;
    GetWindowRect(sb, &r);
    // The parent is 400 x 300 with its corner at (0, 0), so the bar spans its width and ends at
    // its bottom edge, whatever rectangle make() passed.
    EXPECT_EQ(r.bottom, 300);
    EXPECT_EQ(r.right - r.left, 400);
    // Each entry is the right edge of a part; -1 lets the last part reach the end of the bar.
    const int rights[2] = {150, -1};
    SendMessage(sb, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(rights));
    // The part's index sits in the low byte and the drawing style in the bits above it, so both
    // travel in one parameter.
    SendMessage(sb, SB_SETTEXT, 1 | SBT_POPOUT, reinterpret_cast<LPARAM>("就绪"));
    char buf[16] = {};
    const LRESULT got = SendMessage(sb, SB_GETTEXT, 1, reinterpret_cast<LPARAM>(buf));
    EXPECT_STREQ(buf, "就绪");
    // The length counts bytes without the terminating zero: two GBK characters are 4. The high
    // word returns the style that was set.
    EXPECT_EQ(LOWORD(static_cast<std::uintptr_t>(got)), 4);
    EXPECT_EQ(HIWORD(static_cast<std::uintptr_t>(got)), SBT_POPOUT);
    EXPECT_EQ(SendMessage(sb, SB_GETPARTS, 0, 0), 2);
}

TEST_F(ControlsTest, ATreeTellsItsParentOfSelectionAndExpansion) {
    // The TVN_ codes lie outside the NM_ range, so their records are copied at this size.
    log().notify_size = sizeof(NMTREEVIEW);
    HWND tree = make("SysTreeView32", "", TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT, 95,
                     {10, 10, 200, 200});
    TVINSERTSTRUCT ins;
    ins.hParent = TVI_ROOT;
    ins.hInsertAfter = TVI_LAST;
    ins.item.mask = TVIF_TEXT | TVIF_PARAM;
    ins.item.pszText = const_cast<char*>("C:\\");
    ins.item.lParam = 7;
    HTREEITEM root = reinterpret_cast<HTREEITEM>(
        SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&ins)));
    // The same record serves for the child. Its mask and lParam carry over, and only the parent
    // and the text change.
    ins.hParent = root;
    ins.item.pszText = const_cast<char*>("Windows");
    HTREEITEM child = reinterpret_cast<HTREEITEM>(
        SendMessage(tree, TVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&ins)));
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0)), root);
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                  SendMessage(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root))),
              child);
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(
                  SendMessage(tree, TVM_GETNEXTITEM, TVGN_PARENT, reinterpret_cast<LPARAM>(child))),
              root);
    // Selecting the child opens its parent first.
    SendMessage(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(child));
    // The question comes first. The root then opens, so that the child can be seen, and the
    // finished change is reported last.
    const std::vector<UINT> want = {TVN_SELCHANGING, TVN_ITEMEXPANDING, TVN_ITEMEXPANDED,
                                    TVN_SELCHANGED};
    EXPECT_EQ(codes(WM_NOTIFY, 95), want);
    NMTREEVIEW nm;
    // The last record kept belongs to TVN_SELCHANGED, the last code in the list above.
    std::memcpy(&nm, log().notify_copies.back().data(), sizeof nm);
    EXPECT_EQ(nm.itemNew.hItem, child);
    TVITEM item;
    char text[16];
    item.mask = TVIF_TEXT | TVIF_STATE | TVIF_PARAM;
    item.hItem = root;
    item.pszText = text;
    item.cchTextMax = 16;
    // Limits the state returned to this one bit, so the comparison below holds even though an item
    // can carry other state bits.
    item.stateMask = TVIS_EXPANDED;
    ASSERT_TRUE(SendMessage(tree, TVM_GETITEM, 0, reinterpret_cast<LPARAM>(&item)));
    EXPECT_STREQ(text, "C:\\");
    EXPECT_EQ(item.state, TVIS_EXPANDED);
    EXPECT_EQ(item.lParam, 7);
    // A click on the root's button closes it and moves the selection up.
    log().notes.clear();
    // The sum gives x = 11, on the root's button. Once the root is closed the child is hidden, and
    // the selection moves to the root.
    SendMessage(tree, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2 + 19 - 9 - 5 + 4, 5));
    EXPECT_EQ(reinterpret_cast<HTREEITEM>(SendMessage(tree, TVM_GETNEXTITEM, TVGN_CARET, 0)), root);
    // TVI_ROOT names no single item: it deletes the whole tree.
    SendMessage(tree, TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(TVI_ROOT));
    EXPECT_EQ(SendMessage(tree, TVM_GETCOUNT, 0, 0), 0);
}

TEST_F(ControlsTest, AListTellsItsParentOfSelectionChangesAndClicks) {
    log().notify_size = sizeof(NMLISTVIEW);
    HWND list = make("SysListView32", "", LVS_REPORT | LVS_SINGLESEL, 96, {10, 10, 300, 200});
    LVCOLUMN col;
    col.mask = LVCF_TEXT | LVCF_WIDTH;
    col.pszText = const_cast<char*>("名称");
    col.cx = 100;
    SendMessage(list, LVM_INSERTCOLUMN, 0, reinterpret_cast<LPARAM>(&col));
    for (int i = 0; i < 3; ++i) {
        LVITEM it;
        it.mask = LVIF_TEXT | LVIF_PARAM;
        it.iItem = i;
        const std::string t = "f" + std::to_string(i);
        // The text lasts only until the end of this round, so the pointer is good just for the
        // SendMessage below.
        it.pszText = const_cast<char*>(t.c_str());
        it.lParam = 10 + i;
        SendMessage(list, LVM_INSERTITEM, 0, reinterpret_cast<LPARAM>(&it));
    }
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 3);
    RECT r;
    SendMessage(list, LVM_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&r));
    // Notes and copies are cleared together, so that an index into one matches the other:
    // notify_copies[2] below belongs to the third code expected.
    log().notes.clear();
    log().notify_copies.clear();
    click(list, QPoint(10, r.top + 2));
    // Starting at -1 searches from the first item on.
    EXPECT_EQ(SendMessage(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED), 1);
    const std::vector<UINT> want = {NM_SETFOCUS, LVN_ITEMCHANGING, LVN_ITEMCHANGED, NM_CLICK};
    EXPECT_EQ(codes(WM_NOTIFY, 96), want);
    NMLISTVIEW changed;
    // Entry 2 is LVN_ITEMCHANGED, after the focus and the question. Its lParam is that of item 1,
    // 10 + 1 = 11.
    std::memcpy(&changed, log().notify_copies[2].data(), sizeof changed);
    EXPECT_EQ(changed.iItem, 1);
    EXPECT_EQ(changed.uNewState, LVIS_SELECTED | LVIS_FOCUSED);
    EXPECT_EQ(changed.lParam, 11);
    SendMessage(list, LVM_DELETEALLITEMS, 0, 0);
    EXPECT_EQ(SendMessage(list, LVM_GETITEMCOUNT, 0, 0), 0);
}

TEST(ImageList, ImagesOfEachSizeCountAndDrawWithTheirMask) {
    for (const int size : {16, 32, 64}) {
        HIMAGELIST il = ImageList_Create(size, size, ILC_COLOR32 | ILC_MASK, 4, 4);
        gdi::HBITMAP bm = strip(2, size, size);
        // Gives the first image one pixel in the mask colour; the rest of the strip has no such
        // pixel, so this is the only hole.
        gdi::bitmap_of(bm)->surface->set_pixel(0, 0, gdi::RGB(255, 0, 255));
        // The strip is two images wide, so one call adds both and returns the index of the first.
        EXPECT_EQ(ImageList_AddMasked(il, bm, gdi::RGB(255, 0, 255)), 0);
        EXPECT_EQ(ImageList_GetImageCount(il), 2);
        gdi::Surface target(size, size);
        target.fill(gdi::RGB(1, 1, 1));
        gdi::DC dc(target);
        // Image 1 is drawn first, as the background that has to show through the hole in image 0.
        EXPECT_TRUE(ImageList_Draw(il, 1, gdi::hdc_of(&dc), 0, 0, ILD_TRANSPARENT));
        EXPECT_EQ(target.pixel(size - 1, size - 1), gdi::RGB(40, 0, 200));
        EXPECT_TRUE(ImageList_Draw(il, 0, gdi::hdc_of(&dc), 0, 0, ILD_TRANSPARENT));
        EXPECT_EQ(target.pixel(0, 0), gdi::RGB(40, 0, 200));  // masked: the one below stays
        EXPECT_EQ(target.pixel(1, 0), gdi::RGB(0, 0, 200));
        EXPECT_TRUE(ImageList_Destroy(il));
        EXPECT_EQ(ImageList_GetImageCount(il), 0);
        gdi::DeleteObject(bm);
    }
}

// Plays the owner of the tool, which gets the notification in place of parent_proc. It writes the
// text into the record itself, where the tooltip finds it on return, and adds the note to the
// shared log so that codes() can find it.
LRESULT tool_owner_proc(HWND h, UINT m, WPARAM w, LPARAM l) {
    if (m == WM_NOTIFY) {
        auto* info = reinterpret_cast<NMTTDISPINFO*>(l);
        if (info->hdr.code == TTN_NEEDTEXT) {
            std::strcpy(info->szText, "插入图片");
            log().notes.push_back(
                {m, static_cast<int>(info->hdr.idFrom), info->hdr.code, info->hdr.hwndFrom});
        }
    }
    return DefWindowProc(h, m, w, l);
}

TEST_F(ControlsTest, ATooltipAsksForItsTextAfterTheDelayOnTheMessageClock) {
    // The clock has to be manual before the tooltip starts its delay. The test then moves time on
    // by itself and does not wait.
    use_manual_clock(1000);
    WNDCLASSEX wc;
    wc.lpfnWndProc = tool_owner_proc;
    wc.lpszClassName = "ToolOwner";
    RegisterClassEx(&wc);
    HWND owner = CreateWindowEx(0, "ToolOwner", "", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, parent,
                                5, nullptr, nullptr);
    HWND tip = CreateWindowEx(WS_EX_TOPMOST, "tooltips_class32", "", WS_POPUP, 0, 0, 10, 10, owner,
                              0, nullptr, nullptr);
    TOOLINFO ti;
    ti.hwnd = owner;
    // Returns as idFrom in the notification, the id that codes() looks for below.
    ti.uId = 53009;
    ti.rect = RECT{0, 0, 50, 50};
    // Holds no text but tells the tooltip to ask the owner with TTN_NEEDTEXT when it needs one.
    ti.lpszText = LPSTR_TEXTCALLBACK;
    SendMessage(tip, TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&ti));
    // The tooltip learns of the mouse from messages relayed to it. This one is never posted, and
    // (10, 10) lies inside the tool's rectangle.
    MSG m;
    m.hwnd = owner;
    m.message = WM_MOUSEMOVE;
    m.lParam = MAKELPARAM(10, 10);
    SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    // No time has passed on the manual clock, so the delay cannot have run out and the tip stays
    // hidden.
    user_test::pump();
    EXPECT_FALSE(IsWindowVisible(tip));
    advance_manual_clock(600);
    user_test::pump();
    EXPECT_TRUE(IsWindowVisible(tip));
    ASSERT_EQ(codes(WM_NOTIFY, 53009), std::vector<UINT>{TTN_NEEDTEXT});
    // Relaying a button press takes the tip away again.
    m.message = WM_LBUTTONDOWN;
    SendMessage(tip, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    EXPECT_FALSE(IsWindowVisible(tip));
    DestroyWindow(tip);
    DestroyWindow(owner);
    // Back to real time once both windows are gone, so that later tests do not run on a clock that
    // stands still.
    use_real_clock();
}

}  // namespace
