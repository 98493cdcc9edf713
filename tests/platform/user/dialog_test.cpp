// Dialogs from templates: their size in pixels for their font, the modal loop's answers to
// Enter and Esc, the default button, the item calls, templates found by resource id, and the
// dialog colours.

#include "platform/user/dialog.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/gdi/system_metrics.h"
#include "platform/gdi/text_measurer.h"
#include "platform/user/controls.h"
#include "platform/user/dialog_keys.h"
#include "platform/user/keys.h"
#include "platform/user/message_box.h"
#include "platform/user/mul_div.h"
#include "platform/user/paint.h"
#include "tests/platform/user/window_fixture.h"

using namespace platform::user;
namespace gdi = platform::gdi;

namespace {

// A template shaped like the matrix dialog: two edits, labels, a group box and two buttons.
DialogTemplate matrix_like() {
    DialogTemplate t;
    t.caption = "矩阵模板定义";
    t.style = DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU;
    // Sizes and positions here are in dialog units; the tests work out the pixels from them.
    t.cx = 97;
    t.cy = 118;
    t.font_face = "System";
    t.font_points = 10;
    const DWORD vis = WS_VISIBLE;
    // The order matters: the first edit is the first tab stop, and the label after it, whose id is
    // -1, is reached as that edit's next sibling.
    t.items = {
        {"EDIT", 1012, 8, 5, 17, 12, "4", vis | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {"STATIC", -1, 34, 7, 9, 8, "列", vis, 0},
        {"EDIT", 1013, 54, 5, 17, 12, "4", vis | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 0},
        {"BUTTON", 1015, 5, 15, 87, 82, "", vis | BS_GROUPBOX, 0},
        {"BUTTON", IDOK, 15, 102, 28, 14, "", vis | WS_TABSTOP | BS_DEFPUSHBUTTON, 0},
        {"BUTTON", IDCANCEL, 51, 102, 28, 14, "", vis | WS_TABSTOP, 0},
    };
    return t;
}

// Gives each test a visible owner window and a text measurer with fixed 7 x 15 cells, so pixel
// results do not depend on the installed fonts.
class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        old = gdi::set_current_text_measurer(std::make_shared<gdi::FixedTextMeasurer>(7, 15, 12));
        owner = CreateWindowEx(0, user_test::recording_class(0), "owner", WS_POPUP | WS_VISIBLE, 0,
                               0, 300, 300, nullptr, 0, nullptr, nullptr);
        user_test::pump();
    }
    void TearDown() override {
        // The owner goes, and its messages are pumped, while the fixed measurer is still current;
        // the colour reset keeps one test's dialog colours from reaching the next.
        DestroyWindow(owner);
        user_test::pump();
        gdi::set_current_text_measurer(old);
        reset_dialog_bk_color();
    }
    HWND owner = nullptr;
    std::shared_ptr<const gdi::TextMeasurer> old;
};

TEST_F(DialogTest, DialogUnitsBecomePixelsByTheFontsAverageWidthAndHeight) {
    // 52 letters of 7 pixels: 364 / 26 = 14, (14 + 1) / 2 = 7; the cell is 15 high.
    const SIZE base = dialog_base_units(dialog_font(matrix_like()));
    EXPECT_EQ(base, (SIZE{7, 15}));
    const DialogTemplate t = matrix_like();
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    ASSERT_NE(dlg, nullptr);
    RECT client;
    GetClientRect(dlg, &client);
    EXPECT_EQ(client.right, MulDiv(97, 7, 4));  // 169.75
    EXPECT_EQ(client.right, 170);
    EXPECT_EQ(client.bottom, 221);  // 118 * 15 / 8 = 221.25
    RECT edit;
    GetWindowRect(GetDlgItem(dlg, 1012), &edit);
    POINT at{edit.left, edit.top};
    ScreenToClient(dlg, &at);
    EXPECT_EQ(at.x, 14);                    // 8 * 7 / 4
    EXPECT_EQ(at.y, 9);                     // 5 * 15 / 8 = 9.375
    EXPECT_EQ(edit.right - edit.left, 30);  // 17 * 7 / 4 = 29.75
    EXPECT_EQ(edit.bottom - edit.top, 23);  // 12 * 15 / 8 = 22.5, halves away from zero
    RECT units{5, 15, 92, 97};
    MapDialogRect(dlg, &units);
    // Each edge is converted separately and rounded to nearest: 5 * 7 / 4 = 8.75 gives 9, 15 * 15
    // / 8 = 28.125 gives 28, 92 * 7 / 4 is 161 exactly, 97 * 15 / 8 = 181.875 gives 182.
    EXPECT_EQ(units, (RECT{9, 28, 161, 182}));
    EXPECT_EQ(static_cast<HFONT>(
                  reinterpret_cast<void*>(SendMessage(GetDlgItem(dlg, 1012), WM_GETFONT, 0, 0))),
              reinterpret_cast<HFONT>(SendMessage(dlg, WM_GETFONT, 0, 0)));
    DestroyWindow(dlg);
}

TEST_F(DialogTest, WithoutAFontTheSystemFontsUnitsApply) {
    DialogTemplate t = matrix_like();
    // With the bit cleared, the face and point size still in the template no longer count.
    t.style &= ~DS_SETFONT;
    const LONG units = GetDialogBaseUnits();
    EXPECT_EQ(LOWORD(static_cast<DWORD>(units)), 7);
    EXPECT_EQ(HIWORD(static_cast<DWORD>(units)), 15);
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    RECT client;
    GetClientRect(dlg, &client);
    EXPECT_EQ(client.right, 170);
    DestroyWindow(dlg);
}

struct KeyCase {
    WORD vk;
    LRESULT result;
};

struct ModalRun {
    WORD key = 0;
    bool owner_disabled_inside = false;
    HWND owner = nullptr;
};
// The dialog procedure is a plain function and captures nothing, so the test hands it its data
// through this pointer, which must be set before the box opens.
ModalRun* run = nullptr;

// Posts the key instead of sending it: at WM_INITDIALOG the modal loop is not yet reading, so the
// key waits in the queue for it. The procedure never calls EndDialog; returning FALSE leaves the
// command to the default handling.
LRESULT press_key_proc(HWND h, UINT m, WPARAM, LPARAM) {
    if (m == WM_INITDIALOG) {
        PostMessage(GetDlgItem(h, 1012), WM_KEYDOWN, run->key, 1);
        return TRUE;
    }
    // Each command overwrites the flag, so the last one before the box closes decides.
    if (m == WM_COMMAND) run->owner_disabled_inside = !IsWindowEnabled(run->owner);
    return FALSE;
}

class ModalKeys : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(ModalKeys, EnterAndEscEndTheModalLoopWithOkAndCancel) {
    ModalRun r;
    r.key = GetParam().vk;
    r.owner = owner;
    run = &r;
    const DialogTemplate t = matrix_like();
    // Returns only after the box has ended, so the checks below see the owner enabled again and
    // the dialog gone.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &t, owner, press_key_proc, 0), GetParam().result);
    EXPECT_TRUE(r.owner_disabled_inside);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(FindWindow(WC_DIALOG, "矩阵模板定义"), nullptr);
    run = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Keys, ModalKeys,
                         ::testing::Values(KeyCase{VK_RETURN, IDOK}, KeyCase{VK_ESCAPE, IDCANCEL}));

TEST_F(DialogTest, TheDefaultButtonIsTheTemplatesUntilAnotherIsSet) {
    const DialogTemplate t = matrix_like();
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    // The id is in the low word, and DC_HASDEFID in the high word says that there is one.
    EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
    SendMessage(dlg, DM_SETDEFID, IDCANCEL, 0);
    EXPECT_EQ(SendMessage(dlg, DM_GETDEFID, 0, 0), MAKELRESULT(IDCANCEL, DC_HASDEFID));
    // Moving the default must restyle both buttons: the old one turns plain and the new one gets
    // the default style.
    EXPECT_EQ(GetWindowLong(GetDlgItem(dlg, IDOK), GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_PUSHBUTTON));
    EXPECT_EQ(GetWindowLong(GetDlgItem(dlg, IDCANCEL), GWL_STYLE) & BS_TYPEMASK,
              static_cast<LONG_PTR>(BS_DEFPUSHBUTTON));
    // The first tab stop has the focus.
    EXPECT_EQ(GetFocus(), GetDlgItem(dlg, 1012));
    DestroyWindow(dlg);
}

TEST_F(DialogTest, ItemCallsReadAndWriteTheControls) {
    DialogTemplate t = matrix_like();
    // The two ids are consecutive because CheckRadioButton takes a first and a last id and clears
    // the others in that range.
    t.items.push_back({"BUTTON", 20, 1, 1, 10, 10, "a", WS_VISIBLE | BS_RADIOBUTTON, 0});
    t.items.push_back({"BUTTON", 21, 1, 1, 10, 10, "b", WS_VISIBLE | BS_RADIOBUTTON, 0});
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    BOOL ok = FALSE;
    EXPECT_EQ(GetDlgItemInt(dlg, 1012, &ok, FALSE), 4u);
    EXPECT_TRUE(ok);
    // The value passes through UINT; the TRUE makes it written, and later read, as signed.
    SetDlgItemInt(dlg, 1013, static_cast<UINT>(-12), TRUE);
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dlg, 1013, &ok, TRUE)), -12);
    EXPECT_TRUE(ok);
    SetDlgItemText(dlg, 1013, "x1");
    // A failed read also returns 0, so only the flag tells it from a real zero.
    EXPECT_EQ(GetDlgItemInt(dlg, 1013, &ok, TRUE), 0u);
    EXPECT_FALSE(ok);
    char buf[8];
    // The count leaves out the terminating null.
    EXPECT_EQ(GetDlgItemText(dlg, 1013, buf, 8), 2u);
    EXPECT_STREQ(buf, "x1");
    CheckRadioButton(dlg, 20, 21, 21);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 20), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg, 21), BST_CHECKED);
    EXPECT_EQ(SendDlgItemMessage(dlg, 21, BM_GETCHECK, 0, 0), static_cast<LRESULT>(BST_CHECKED));
    DestroyWindow(dlg);
}

// Ends the dialog during its initialisation and returns the init parameter as the result, so 42
// passed in comes back as 42.
LRESULT end_at_once(HWND h, UINT m, WPARAM, LPARAM l) {
    if (m == WM_INITDIALOG) {
        EndDialog(h, l);
        return TRUE;
    }
    return FALSE;
}

TEST_F(DialogTest, DialogBoxParamFindsItsTemplateByIdInTheModuleChain) {
    auto table = std::make_shared<ResourceTable>();
    table->add_dialog(142, matrix_like());
    const HINSTANCE module = register_module("dialogtestlib", table);
    EXPECT_EQ(find_resource_module(ResourceKind::kDialog, 142), module);
    // With a null module the template is looked up among the registered modules; the next call
    // names a module that has no 143 and gets -1.
    EXPECT_EQ(DialogBoxParam(nullptr, 142, owner, end_at_once, 42), 42);
    EXPECT_EQ(DialogBoxParam(module, 143, owner, end_at_once, 42), -1);
    // Registration outlives the test body, so it is undone here to keep later lookups from finding
    // this table.
    unregister_module(module);
}

TEST_F(DialogTest, TheDialogColoursPaintTheDialogAndItsStatics) {
    SetDialogBkColor(gdi::RGB(0, 128, 128), gdi::RGB(255, 255, 0));
    DialogTemplate t = matrix_like();
    // The template is hidden by default; the dialog has to be visible for the pump to paint it.
    t.style |= WS_VISIBLE;
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    user_test::pump();
    HDC dc = GetDC(dlg);
    // Pixel (2, 2) is clear of the controls: the nearest ones start 9 pixels from the left or from
    // the top.
    EXPECT_EQ(gdi::GetPixel(dc, 2, 2), gdi::RGB(0, 128, 128));
    ReleaseDC(dlg, dc);
    HWND label = GetWindow(GetDlgItem(dlg, 1012), GW_HWNDNEXT);
    dc = GetDC(label);
    EXPECT_EQ(gdi::GetPixel(dc, 0, 0), gdi::RGB(0, 128, 128));
    ReleaseDC(label, dc);
    reset_dialog_bk_color();
    DestroyWindow(dlg);
}

TEST_F(DialogTest, EscInAModelessDialogHidesIt) {
    DialogTemplate t = matrix_like();
    t.style |= WS_VISIBLE;
    HWND dlg = CreateDialogIndirectParam(nullptr, &t, owner, nullptr, 0);
    EXPECT_TRUE(IsWindowVisible(dlg));
    // The key message is built by hand and never queued; a TRUE answer means the dialog has
    // consumed it.
    MSG m;
    m.hwnd = GetDlgItem(dlg, 1013);
    m.message = WM_KEYDOWN;
    m.wParam = VK_ESCAPE;
    EXPECT_TRUE(IsDialogMessage(dlg, &m));
    // Hidden is not destroyed: the window still exists, and the test has to destroy it itself.
    EXPECT_FALSE(IsWindowVisible(dlg));
    DestroyWindow(dlg);
}

}  // namespace
