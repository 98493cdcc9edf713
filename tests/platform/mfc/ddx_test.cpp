// Dialog data exchange over real controls: numbers, texts, check boxes, radio groups and
// combo boxes both ways; refused values are told with the standard message, the control
// gets the focus, and UpdateData answers FALSE.

#include "platform/mfc/ddx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/mfc/dialog.h"
#include "platform/user/controls.h"
#include "platform/user/message_box.h"

namespace {

using namespace platform::mfc;
using namespace platform::user;

// Dialog with one member per kind of control. The range check on the integer can be switched off,
// so that the limits of int itself can be tested.
class CValues : public CDialog {
public:
    int m_nInt = 0;
    UINT m_nUInt = 0;
    double m_dReal = 0;
    CString m_strName;
    int m_nRadio = 0;
    int m_nCombo = 0;
    bool m_bRange = true;

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        // The same calls serve both directions, and pDX tells which one is running. A check
        // concerns the control exchanged just before it, so each DDV line has to stay directly
        // behind its DDX line. The first refusal ends the exchange, and the fields after it are
        // not read.
        DDX_Text(pDX, 10, m_nInt);
        if (m_bRange) DDV_MinMaxInt(pDX, m_nInt, 0, 100);
        DDX_Text(pDX, 11, m_nUInt);
        DDX_Text(pDX, 12, m_dReal);
        DDV_MinMaxDouble(pDX, m_dReal, -1.5, 2.5);
        DDX_Text(pDX, 13, m_strName);
        DDV_MaxChars(pDX, m_strName, 4);
        DDX_Radio(pDX, 20, m_nRadio);
        DDX_CBIndex(pDX, 30, m_nCombo);
    }
};

DialogTemplate values_template() {
    DialogTemplate t;
    t.style = WS_POPUP | WS_CAPTION;
    t.cx = 200;
    t.cy = 120;
    const DWORD edit = WS_CHILD | WS_VISIBLE | WS_TABSTOP | WS_BORDER;
    const DWORD radio = WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON;
    // WS_GROUP on button 20 opens the radio group, and the same style on the combo box ends it.
    // The radio value is the position within the group, so 20, 21 and 22 stand for 0, 1 and 2.
    t.items = {
        {"EDIT", 10, 5, 5, 50, 12, "", edit, 0},
        {"EDIT", 11, 5, 20, 50, 12, "", edit, 0},
        {"EDIT", 12, 5, 35, 50, 12, "", edit, 0},
        {"EDIT", 13, 5, 50, 50, 12, "", edit | ES_AUTOHSCROLL, 0},
        {"BUTTON", 20, 80, 5, 40, 10, "甲", radio | WS_GROUP, 0},
        {"BUTTON", 21, 80, 18, 40, 10, "乙", radio, 0},
        {"BUTTON", 22, 80, 31, 40, 10, "丙", radio, 0},
        {"COMBOBOX", 30, 80, 50, 60, 60, "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST | WS_GROUP,
         0},
    };
    return t;
}

class DdxTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Answers message boxes without showing them and records their text. It captures this, so
        // TearDown must take it out before the fixture goes away.
        set_message_box_answer([this](const std::string& text, const std::string&, UINT) {
            told.push_back(text);
            return IDOK;
        });
        ASSERT_TRUE(dlg.CreateIndirect(&tmpl));
        // The list can be filled only once the control exists, so the strings come after the
        // creation and its first exchange. A selection made later by UpdateData(FALSE) finds them.
        for (const char* s : {"一", "二", "三"})
            dlg.SendDlgItemMessage(30, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    }
    void TearDown() override {
        dlg.DestroyWindow();
        set_message_box_answer(nullptr);
    }
    // Puts raw text into the four edits, as typing would, without touching the members. The dialog
    // must already be created.
    void fill(const char* i, const char* u, const char* d, const char* s) {
        dlg.SetDlgItemText(10, i);
        dlg.SetDlgItemText(11, u);
        dlg.SetDlgItemText(12, d);
        // The edit of this window layer holds WM_SETTEXT to EM_LIMITTEXT too; lift it to
        // stand for a text that came in some other way.
        dlg.SendDlgItemMessage(13, EM_LIMITTEXT, 0);
        dlg.SetDlgItemText(13, s);
    }
    // Declared before dlg, so the template outlives the dialog that was created from it.
    DialogTemplate tmpl = values_template();
    CValues dlg;
    std::vector<std::string> told;
};

TEST_F(DdxTest, MembersGoIntoTheControlsAndComeBack) {
    // This lies outside 0 to 100 and UpdateData(FALSE) still succeeds: a range refuses only what
    // is read from the controls.
    dlg.m_nInt = -3;
    // Larger than the greatest int, so it comes out right only if it is formatted as unsigned.
    dlg.m_nUInt = 4000000000u;
    dlg.m_dReal = 0.25;
    dlg.m_strName = "名字";
    dlg.m_nRadio = 2;
    dlg.m_nCombo = 1;
    ASSERT_TRUE(dlg.UpdateData(FALSE));
    CString s;
    dlg.GetDlgItemText(10, s);
    EXPECT_EQ(s, "-3");
    dlg.GetDlgItemText(11, s);
    EXPECT_EQ(s, "4000000000");
    dlg.GetDlgItemText(12, s);
    EXPECT_EQ(s, "0.25");
    EXPECT_EQ(dlg.IsDlgButtonChecked(22), 1u);
    EXPECT_EQ(dlg.IsDlgButtonChecked(20), 0u);
    EXPECT_EQ(dlg.SendDlgItemMessage(30, CB_GETCURSEL), 1);

    // Values at the edge of what is accepted: blanks around a number, the lower bound -1.5 itself
    // and a text of exactly four characters.
    fill(" 42 ", "7", "-1.5", "abcd");
    dlg.CheckRadioButton(20, 22, 21);
    dlg.SendDlgItemMessage(30, CB_SETCURSEL, 2);
    ASSERT_TRUE(dlg.UpdateData(TRUE));
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(dlg.m_nInt, 42);
    EXPECT_EQ(dlg.m_nUInt, 7u);
    EXPECT_EQ(dlg.m_dReal, -1.5);
    EXPECT_EQ(dlg.m_strName, "abcd");
    EXPECT_EQ(dlg.m_nRadio, 1);
    EXPECT_EQ(dlg.m_nCombo, 2);
}

struct Refusal {
    const char* i;
    const char* u;
    const char* d;
    const char* s;
    const char* message;
    int focus_id;
};

TEST_F(DdxTest, RefusedValuesAreToldAndTheirControlFocused) {
    // Each row has a single bad field, so the message and the focus can come only from that one.
    // An empty edit counts as no integer, and "-2" is refused for the unsigned field with a
    // message of its own.
    const Refusal cases[] = {
        {"abc", "1", "0", "", "Please enter an integer.", 10},
        {"", "1", "0", "", "Please enter an integer.", 10},
        {"150", "1", "0", "", "Please enter an integer between 0 and 100.", 10},
        {"-1", "1", "0", "", "Please enter an integer between 0 and 100.", 10},
        {"5", "-2", "0", "", "Please enter a positive integer.", 11},
        {"5", "1", "x1", "", "Please enter a number.", 12},
        {"5", "1", "3", "", "Please enter a number between -1.5 and 2.5.", 12},
        {"5", "1", "0", "abcde", "Please enter no more than 4 characters.", 13},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.message);
        // Messages of the row before would otherwise break the count of one below.
        told.clear();
        fill(c.i, c.u, c.d, c.s);
        EXPECT_FALSE(dlg.UpdateData(TRUE));
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0], c.message);
        // The focus is on the refused control, so the user can correct it at once.
        EXPECT_EQ(GetFocus(), GetDlgItem(dlg.m_hWnd, c.focus_id));
    }
}

TEST_F(DdxTest, AnIntegerWithoutARangeTakesAnyIntValue) {
    dlg.m_bRange = false;
    fill("-2147483648", "0", "0", "");
    EXPECT_TRUE(dlg.UpdateData(TRUE));
    // Written as a difference because 2147483648 does not fit an int, so negating it would not
    // give an int constant.
    EXPECT_EQ(dlg.m_nInt, -2147483647 - 1);
    // One above the greatest int. With the range off, the refusal comes from reading the number.
    fill("2147483648", "0", "0", "");
    EXPECT_FALSE(dlg.UpdateData(TRUE));
}

}  // namespace
