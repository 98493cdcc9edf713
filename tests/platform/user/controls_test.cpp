// The standard controls: what they tell their parent on input, owner drawing, the colours the
// parent answers, and drawing over a control after it painted.

#include <QWidget>

#include "platform/user/caret.h"
#include "platform/user/keys.h"
#include "platform/user/window_handle.h"
#include "tests/platform/user/controls_fixture.h"

using namespace controls_test;

namespace {

TEST_F(ControlsTest, AClickedButtonTellsItsParentOnceWithItsIdAndHandle) {
    HWND b = make("BUTTON", "OK", BS_PUSHBUTTON, 7);
    click(b, QPoint(20, 10));
    ASSERT_EQ(codes(WM_COMMAND, 7), std::vector<UINT>{BN_CLICKED});
    EXPECT_EQ(log().notes.back().from, b);
    // Released outside: no click.
    log().notes.clear();
    // The press lands inside, the release well beyond the 100-pixel width, which cancels the
    // click. The capture has to end too, or the button would go on taking the mouse.
    mouse(b, QEvent::MouseButtonPress, QPoint(20, 10));
    mouse(b, QEvent::MouseMove, QPoint(300, 10));
    mouse(b, QEvent::MouseButtonRelease, QPoint(300, 10));
    EXPECT_TRUE(codes(WM_COMMAND, 7).empty());
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(ControlsTest, AutomaticChecksToggleAndRadioButtonsOfAGroupExcludeEachOther) {
    HWND check = make("BUTTON", "c", BS_AUTOCHECKBOX, 1);
    // WS_GROUP starts a group that runs to the next control with that style. The buttons r1 and r2
    // form one, and the last button starts another, so its check survives the clicks.
    HWND r1 = make("BUTTON", "a", BS_AUTORADIOBUTTON | WS_GROUP, 2, {10, 50, 110, 70});
    HWND r2 = make("BUTTON", "b", BS_AUTORADIOBUTTON, 3, {10, 80, 110, 100});
    HWND other = make("BUTTON", "x", BS_AUTORADIOBUTTON | WS_GROUP, 4, {10, 110, 110, 130});
    SendMessage(other, BM_SETCHECK, BST_CHECKED, 0);
    // BM_CLICK acts as a user's click: the first sets the check and the second clears it.
    SendMessage(check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    SendMessage(check, BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessage(check, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
    click(r1, QPoint(5, 5));
    click(r2, QPoint(5, 5));
    EXPECT_EQ(SendMessage(r1, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_UNCHECKED));
    EXPECT_EQ(SendMessage(r2, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    EXPECT_EQ(SendMessage(other, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    // The one code is from the click on r1. Losing its check to r2 sends nothing further.
    EXPECT_EQ(codes(WM_COMMAND, 2), std::vector<UINT>{BN_CLICKED});
}

TEST_F(ControlsTest, DoubleClicksOfRadioAndOwnerDrawnButtonsAreReported) {
    HWND radio = make("BUTTON", "r", BS_RADIOBUTTON, 5);
    HWND push = make("BUTTON", "p", BS_PUSHBUTTON, 6, {10, 50, 110, 80});
    SendMessage(radio, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    SendMessage(push, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(3, 3));
    // The double click counts as a second press of the push button, and only this release
    // completes the click. The radio button has already reported on the press.
    SendMessage(push, WM_LBUTTONUP, 0, MAKELPARAM(3, 3));
    EXPECT_EQ(codes(WM_COMMAND, 5), std::vector<UINT>{BN_DOUBLECLICKED});
    // A plain push button takes the second click as a click.
    EXPECT_EQ(codes(WM_COMMAND, 6), std::vector<UINT>{BN_CLICKED});
}

TEST_F(ControlsTest, OwnerDrawnButtonsAskTheirParentToDrawWithTheirStates) {
    HWND b = make("BUTTON", "", BS_OWNERDRAW, 9);
    user_test::pump();
    ASSERT_FALSE(log().draws.empty());
    // A copy, since the list is cleared further down.
    const DRAWITEMSTRUCT first = log().draws.back();
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, 9u);
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(first.itemState, 0u);
    EXPECT_EQ(first.hwndItem, b);
    // The rectangle is in the button's own coordinates, so it starts at (0, 0) and not at its
    // place in the parent.
    EXPECT_EQ(first.rcItem, (RECT{0, 0, 100, 30}));
    // What the parent drew through the given DC is in the button's surface.
    EXPECT_EQ(pixel(b, 50, 15), log().owner_fill);

    log().draws.clear();
    mouse(b, QEvent::MouseButtonPress, QPoint(5, 5));
    // One press can draw more than once, for the focus and for the pressed state, so the test
    // looks for a draw that shows both.
    bool pressed_seen = false;
    for (const auto& d : log().draws)
        if (d.itemAction == ODA_SELECT && (d.itemState & ODS_SELECTED) && (d.itemState & ODS_FOCUS))
            pressed_seen = true;
    EXPECT_TRUE(pressed_seen);
    mouse(b, QEvent::MouseButtonRelease, QPoint(5, 5));
    EXPECT_EQ(log().draws.back().itemState & ODS_SELECTED, 0u);

    // Only the type bits of the style change, which is why the mask is applied before comparing.
    // Going back to BS_OWNERDRAW makes the parent draw the button again.
    SendMessage(b, BM_SETSTYLE, BS_DEFPUSHBUTTON, FALSE);
    EXPECT_EQ(GetWindowLong(b, GWL_STYLE) & BS_TYPEMASK, static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
    SendMessage(b, BM_SETSTYLE, BS_OWNERDRAW, TRUE);
    EnableWindow(b, FALSE);
    // Cleared after EnableWindow and before the pump, so the draws checked below come from the
    // queued repaint.
    log().draws.clear();
    user_test::pump();
    ASSERT_FALSE(log().draws.empty());
    EXPECT_TRUE(log().draws.back().itemState & ODS_DISABLED);
}

TEST_F(ControlsTest, TheParentsBrushFillsTheBackgroundAndItsTextColourDrawsTheText) {
    // Set before the controls exist, so that their first paint already gets this answer.
    log().answer_brush = gdi::CreateSolidBrush(gdi::RGB(200, 0, 0));
    log().answer_text = gdi::RGB(0, 0, 255);
    HWND label = make("STATIC", "Hello", SS_LEFT, 20);
    HWND push = make("BUTTON", "Go", BS_PUSHBUTTON, 21, {10, 50, 110, 80});
    HWND edit = make("EDIT", "abc", 0, 22, {10, 90, 110, 110});
    user_test::pump();
    // The text is 5 * 6 = 30 pixels wide and starts at the left, so x 95 shows background. The
    // same holds for the edit below with 18 pixels of text.
    EXPECT_EQ(pixel(label, 95, 25), gdi::RGB(200, 0, 0));
    EXPECT_TRUE(has_pixel(label, gdi::RGB(0, 0, 255)));
    EXPECT_TRUE(has_pixel(push, gdi::RGB(0, 0, 255)));
    EXPECT_EQ(pixel(edit, 95, 15), gdi::RGB(200, 0, 0));
    EXPECT_TRUE(has_pixel(edit, gdi::RGB(0, 0, 255)));
    gdi::DeleteObject(log().answer_brush);
}

TEST_F(ControlsTest, WithoutAnAnswerControlsTakeTheSystemColours) {
    // Without text, any pixel inside the control shows its background.
    HWND label = make("STATIC", "", SS_LEFT, 20);
    HWND edit = make("EDIT", "", 0, 22, {10, 90, 110, 110});
    user_test::pump();
    EXPECT_EQ(pixel(label, 5, 5), gdi::GetSysColor(gdi::COLOR_BTNFACE));
    EXPECT_EQ(pixel(edit, 50, 10), gdi::GetSysColor(gdi::COLOR_WINDOW));
}

TEST_F(ControlsTest, DrawingOverAControlAfterItPaintedStays) {
    HWND b = make("BUTTON", "Draw", BS_PUSHBUTTON, 30);
    user_test::pump();
    HDC dc = GetDC(b);
    // The button has finished painting by now. If the next pump painted it again without cause,
    // this pixel would be lost.
    gdi::SetPixel(dc, 50, 15, gdi::RGB(1, 2, 3));
    ReleaseDC(b, dc);
    user_test::pump();
    EXPECT_EQ(pixel(b, 50, 15), gdi::RGB(1, 2, 3));
}

// Sends one WM_CHAR per byte, so a GBK character arrives as a lead byte and a trail byte. The cast
// keeps bytes above 0x7F from turning into negative numbers on their way into wParam.
void type(HWND h, std::string_view bytes) {
    for (const char c : bytes) SendMessage(h, WM_CHAR, static_cast<unsigned char>(c), 1);
}

TEST_F(ControlsTest, TypingIntoAnEditChangesItsTextAndTellsTheParentPerCharacter) {
    HWND e = make("EDIT", "", ES_AUTOHSCROLL, 40);
    SetFocus(e);
    EXPECT_EQ(caret_owner(), e);
    type(e, "ab中");
    EXPECT_EQ(window_text(e), "ab中");
    int changes = 0;
    // The comparison adds 1 for each EN_CHANGE and 0 for other codes, such as that of the focus.
    for (const UINT c : codes(WM_COMMAND, 40)) changes += c == EN_CHANGE;
    EXPECT_EQ(changes, 3);  // the lead byte alone changes nothing
    EXPECT_EQ(codes(WM_COMMAND, 40).front(), EN_SETFOCUS);
    // Backspace takes the whole Chinese character.
    type(e, "\b");
    EXPECT_EQ(window_text(e), "ab");
    // Selects the first character alone, so the X typed next replaces it and leaves the caret
    // behind it, at 1.
    SendMessage(e, EM_SETSEL, 0, 1);
    type(e, "X");
    EXPECT_EQ(window_text(e), "Xb");
    // Both start at a value the answer cannot have, so the checks show that the edit wrote them.
    DWORD b = 9, en = 9;
    SendMessage(e, EM_GETSEL, reinterpret_cast<WPARAM>(&b), reinterpret_cast<LPARAM>(&en));
    EXPECT_EQ(b, 1u);
    EXPECT_EQ(en, 1u);
    // From 0 to -1 selects the whole text, so the replacement leaves nothing of the old one.
    SendMessage(e, EM_SETSEL, 0, -1);
    SendMessage(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("新"));
    EXPECT_EQ(window_text(e), "新");
}

TEST_F(ControlsTest, AnEditKeepsToItsLimitAndItsNumberStyle) {
    HWND e = make("EDIT", "", ES_NUMBER, 41);
    SendMessage(e, EM_LIMITTEXT, 3, 0);
    // The style refuses the letter and the limit stops everything after the third digit, which
    // leaves "123" and brings EN_MAXTEXT.
    type(e, "1a23456");
    EXPECT_EQ(window_text(e), "123");
    const auto c = codes(WM_COMMAND, 41);
    EXPECT_NE(std::find(c.begin(), c.end(), EN_MAXTEXT), c.end());
    SetWindowText(e, "77");
    EXPECT_EQ(window_text(e), "77");
    // A text set by the program is reported as a change too, just as typing is.
    EXPECT_EQ(codes(WM_COMMAND, 41).back(), EN_CHANGE);
    // The limit is the user's: the program may set a longer text.
    SetWindowText(e, "123456");
    EXPECT_EQ(window_text(e), "123456");
}

TEST_F(ControlsTest, AGroupBoxLiesBehindTheControlsInIt) {
    HWND check = make("BUTTON", "a", BS_AUTOCHECKBOX, 51, RECT{20, 30, 100, 50});
    HWND group = make("BUTTON", "g", BS_GROUPBOX, 52, RECT{10, 10, 200, 100});
    // Made last, the group box is still below the check box in its parent's Z order.
    EXPECT_EQ(GetWindow(check, GW_HWNDNEXT), group);
    // (25, 35) lies inside both controls, so the answer depends on which of them is on top.
    EXPECT_EQ(ChildWindowFromPoint(parent, POINT{25, 35}), check);
    // Qt hands the mouse over a group box to what lies under it.
    EXPECT_TRUE(widget_of(group)->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(ControlsTest, ArrowKeysAndTheMouseMoveTheEditCaret) {
    HWND e = make("EDIT", "abcd", 0, 42);
    SetFocus(e);
    // End puts the caret at 4 and Left moves it back to 3, so the X lands between "c" and "d".
    SendMessage(e, WM_KEYDOWN, VK_END, 0);
    SendMessage(e, WM_KEYDOWN, VK_LEFT, 0);
    type(e, "X");
    EXPECT_EQ(window_text(e), "abcXd");
    // 6-pixel characters after a 2-pixel margin: x 9 is nearest the boundary after "a".
    SendMessage(e, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(9, 5));
    SendMessage(e, WM_LBUTTONUP, 0, MAKELPARAM(9, 5));
    type(e, "Y");
    EXPECT_EQ(window_text(e), "aYbcXd");
    POINT p;
    GetCaretPos(&p);
    // The Y was typed after the "a", so the caret stands behind two characters: 2 + 12 = 14.
    EXPECT_EQ(p.x, 2 + 2 * 6);
}

TEST_F(ControlsTest, AComboBoxKeepsItsItemsAndTellsTheParentWhatTheUserChose) {
    // CBS_SORT orders the items as apple, fig, pear, whatever order they are added in. The indices
    // below count on it.
    HWND c = make("COMBOBOX", "", CBS_DROPDOWNLIST | CBS_SORT, 50, {10, 10, 130, 200});
    for (const char* t : {"pear", "apple", "fig"})
        SendMessage(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(t));
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 3);
    // Starting at -1 searches from the first item, and the case of the letters does not matter.
    EXPECT_EQ(SendMessage(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                          reinterpret_cast<LPARAM>("FIG")),
              1);
    EXPECT_EQ(SendMessage(c, CB_SETITEMDATA, 2, 77), CB_OKAY);
    EXPECT_EQ(SendMessage(c, CB_GETITEMDATA, 2, 0), 77);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), CB_ERR);
    // The face is one line high whatever height it was made with.
    RECT r;
    GetWindowRect(c, &r);
    // A text line of 12 pixels plus 2 and 6 makes 20; the 190 asked for does not become the height
    // of the face.
    EXPECT_EQ(r.bottom - r.top, 12 + 2 + 6);
    // Opening by a click, choosing the second item.
    click(c, QPoint(20, 5));
    EXPECT_EQ(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    // The open list is a window of its own and not a child of the parent, so it is found by its
    // class name.
    HWND list = FindWindow("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    // Rows are 14 pixels high, so y 17 is three pixels into the second one. The move marks that
    // row and the release chooses it.
    SendMessage(list, WM_MOUSEMOVE, 0, MAKELPARAM(5, 14 + 3));
    SendMessage(list, WM_LBUTTONUP, 0, MAKELPARAM(5, 14 + 3));
    EXPECT_EQ(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0), FALSE);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 1);
    // The list closes before the new selection is reported, so a parent handling CBN_SELCHANGE
    // finds it already shut.
    const std::vector<UINT> want = {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP,
                                    CBN_SELCHANGE};
    EXPECT_EQ(codes(WM_COMMAND, 50), want);
    char text[16] = {};
    // The answer is the length without the terminating zero; the buffer must have room for that
    // zero as well.
    EXPECT_EQ(SendMessage(c, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text)), 3);
    EXPECT_STREQ(text, "fig");
    EXPECT_EQ(window_text(c), "fig");
    // The arrow keys select too.
    log().notes.clear();
    // Moves from item 1 to item 2 with the list shut, so there is a change to report but no
    // opening or closing.
    SendMessage(c, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(SendMessage(c, CB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(codes(WM_COMMAND, 50), std::vector<UINT>{CBN_SELCHANGE});
    SendMessage(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessage(c, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ControlsTest, ADropDownComboEditsInItsEditFieldAndReportsEditChanges) {
    HWND c = make("COMBOBOX", "", CBS_DROPDOWN, 51, {10, 10, 130, 200});
    // Index -1 appends and index 0 inserts at the front, so the order is "zero", "one" and item 1
    // is "one".
    SendMessage(c, CB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("one"));
    SendMessage(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zero"));
    // The edit field is a child of the combo box and is reached by its id.
    HWND edit = GetDlgItem(c, 1001);
    ASSERT_NE(edit, nullptr);
    SendMessage(c, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(window_text(c), "one");
    log().notes.clear();
    // The combo box passes the focus on to its edit field, while the parent is told of it with the
    // combo box's own code.
    SetFocus(c);
    EXPECT_EQ(GetFocus(), edit);
    // The whole text is selected by now, so the one character replaces "one" and brings a single
    // CBN_EDITCHANGE.
    type(edit, "x");
    const auto got = codes(WM_COMMAND, 51);
    EXPECT_EQ(std::count(got.begin(), got.end(), CBN_EDITCHANGE), 1);
    EXPECT_EQ(got.front(), CBN_SETFOCUS);
    EXPECT_EQ(window_text(c), "x");
    // Opens and closes the list from the program; the parent still hears CBN_CLOSEUP.
    SendMessage(c, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_EQ(SendMessage(c, CB_GETDROPPEDSTATE, 0, 0), TRUE);
    SendMessage(c, CB_SHOWDROPDOWN, FALSE, 0);
    EXPECT_EQ(codes(WM_COMMAND, 51).back(), CBN_CLOSEUP);
}

}  // namespace
