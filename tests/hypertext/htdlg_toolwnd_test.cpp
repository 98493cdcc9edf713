// The tool window "文字编辑" and the symbol table "插入符号" over a stub editor: where their
// bars, lists and buttons stand, what they hand on to the editor, the symbol grid's cells,
// and a picture of each.
#include "hypertext/htdlg_toolwnd.h"

#include <algorithm>

#include "controls/cj_combo_box.h"
#include "controls/colour_messages.h"
#include "controls/colour_picker.h"
#include "controls/wiz_fonts.h"
#include "hypertext/htdlg_resources.h"
#include "hypertext/htdlg_symbol.h"
#include "platform/base/letter_case.h"
#include "platform/mfc/ctrl.h"
#include "platform/user/resources.h"
#include "tests/hypertext/htdlg_fixture.h"

namespace htdlg_test {
namespace {

using namespace hypertext;
using platform::mfc::CComboBox;
using platform::mfc::CRect;
using platform::mfc::CString;

// The defaulted comparison goes field by field, so a test can compare a whole vector of these at
// once. That checks the number and order of the messages as well as their contents.
struct Received {
    u::UINT message;
    u::WPARAM wParam;
    u::LPARAM lParam;
    bool operator==(const Received&) const = default;
};

// The editor as the tool window sees it; its window records the commands it gets.
class StubEditor : public CWnd, public FormatTarget {
public:
    // The stub is both the target and its window. Commands sent to the window returned here arrive
    // in OnCommand below, while keys, notifications and symbols come as direct calls.
    CWnd* format_target_window() override { return this; }
    void forward_key(u::UINT message, u::WPARAM wParam, u::LPARAM lParam) override {
        keys.push_back({message, wParam, lParam});
    }
    void post_format_notification(u::UINT message, u::WPARAM wParam, u::LPARAM lParam) override {
        notes.push_back({message, wParam, lParam});
    }
    void insert_symbol(const std::string& symbol) override { symbols.push_back(symbol); }

    std::vector<Received> keys, notes;
    std::vector<std::string> symbols;
    std::vector<u::UINT> commands;

protected:
    // Only the low word, the command id, is kept; the high word can carry a notification code. The
    // base class still gets the whole command, so recording does not change how it is handled.
    platform::mfc::BOOL OnCommand(u::WPARAM wParam, u::LPARAM lParam) override {
        commands.push_back(static_cast<u::UINT>(u::LOWORD(wParam)));
        return CWnd::OnCommand(wParam, lParam);
    }
};

class ToolWindow : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can use the editor's
    // window without checking it again.
    void SetUp() override {
        ASSERT_TRUE(editor.CreateEx(0, nullptr, "editor", u::WS_OVERLAPPEDWINDOW | u::WS_VISIBLE, 0,
                                    0, 500, 300, nullptr, 0));
    }
    // Both windows were given a pointer to the editor, so they go first, while its window still
    // exists. The pump handles what the destruction left in the queue.
    void TearDown() override {
        tool.reset();
        symbols.reset();
        editor.DestroyWindow();
        pump();
    }
    // Replaces a tool window made before. The pump lets posted messages be handled before a test
    // measures, clicks or takes a picture. The reference holds until the next call or TearDown.
    CFormatToolWnd& make_tool() {
        tool = std::make_unique<CFormatToolWnd>(&editor);
        EXPECT_TRUE(tool->Create());
        tool->ShowWindow(u::SW_SHOW);
        pump();
        return *tool;
    }
    // Does not show the window, unlike make_tool: one test checks that the table starts hidden,
    // and those that click or take pictures call ShowWindow themselves.
    CSymbolDlg& make_symbols() {
        symbols = std::make_unique<CSymbolDlg>(&editor);
        EXPECT_TRUE(symbols->Create());
        pump();
        return *symbols;
    }
    // A child's rectangle in its parent's client coordinates.
    static CRect placed(CWnd& child) {
        // GetWindowRect gives screen coordinates, so without the conversion the result would
        // depend on where the parent stands. Both corners move, so width and height are kept. The
        // child must have a parent.
        CRect rc;
        child.GetWindowRect(&rc);
        child.GetParent()->ScreenToClient(&rc);
        return rc;
    }
    static std::string list_text(CComboBox& box, int index) {
        CString text;
        box.GetLBText(index, text);
        return text.str();
    }

    StubEditor editor;
    std::unique_ptr<CFormatToolWnd> tool;
    std::unique_ptr<CSymbolDlg> symbols;
};

TEST_F(ToolWindow, StandsWhereItsPartsBelong) {
    CFormatToolWnd& t = make_tool();
    CRect rc;
    t.GetWindowRect(&rc);
    EXPECT_EQ(rc, CRect(100, 100, 530, 175));
    CString title;
    t.GetWindowText(title);
    EXPECT_EQ(title, "文字编辑");
    EXPECT_NE(t.GetExStyle() & u::WS_EX_TOOLWINDOW, 0u);
    EXPECT_EQ(t.GetOwner(), &editor);
    EXPECT_EQ(placed(t.m_wndInsertBar).TopLeft(), platform::mfc::CPoint(0, 0));
    EXPECT_EQ(placed(t.m_wndFormatBar).TopLeft(), platform::mfc::CPoint(205, 25));
    EXPECT_EQ(t.m_wndInsertBar.GetDlgCtrlID(), 53019);
    EXPECT_EQ(t.m_wndFormatBar.GetDlgCtrlID(), 53021);
    // The second row runs from left to right with gaps of two pixels: fonts 0 to 128, sizes 130 to
    // 203, the format bar from 205. Widening one of them means moving what stands to its right.
    const CRect font = placed(*t.m_comboFont);
    EXPECT_EQ(font.left, 0);
    EXPECT_EQ(font.top, 25);
    EXPECT_EQ(font.Width(), 128);
    const CRect size = placed(*t.m_comboSize);
    EXPECT_EQ(size.left, 130);
    EXPECT_EQ(size.top, 25);
    EXPECT_EQ(size.Width(), 73);
    EXPECT_EQ(placed(*t.m_btnColour), CRect(277, 26, 370, 46));
    CString dots;
    t.m_btnColour->GetWindowText(dots);
    EXPECT_EQ(dots, "...");
    EXPECT_EQ(t.m_btnColour->GetDlgCtrlID(), 323);
    // Everything inside the window's client area, nothing on top of another.
    CRect client;
    t.GetClientRect(&client);
    const CRect format = placed(t.m_wndFormatBar);
    // 25 is the top of the second row, so the insert bar may fill the strip above it but not reach
    // into it.
    EXPECT_LE(placed(t.m_wndInsertBar).bottom, 25);
    EXPECT_LE(format.bottom, client.bottom);
    EXPECT_LE(size.right, format.left);
    EXPECT_LE(font.right, size.left);
}

// Looks up each button by its command id and checks it against one table. The first 17 entries
// stand in the insert bar's own order; the last three belong to the format bar.
TEST_F(ToolWindow, TheButtonsCarryTheirCommandsPicturesAndTips) {
    CFormatToolWnd& t = make_tool();
    // The picture index follows neither the ids nor the places on the bar: 53005 has picture 14
    // and the entry after it, 52770, has 18, because 15 to 17 belong to the format bar.
    const struct {
        u::UINT command;
        int image;
        bool check;
        const char* tip;
    } insert[] = {
        {53009, 0, false, "插入图片"},   {53010, 1, false, "插入公式"},
        {53011, 2, false, "插入编辑框"}, {53012, 3, false, "插入判断题"},
        {53013, 4, false, "插入选择题"}, {53016, 5, false, "插入页面总分"},
        {53015, 6, false, "插入总分"},   {53014, 7, false, "插入页面分"},
        {53017, 8, false, "插入分栏"},   {53018, 9, false, "插入热链接"},
        {53027, 10, true, "设置上角标"}, {53026, 11, true, "设置下角标"},
        {53004, 12, false, "剪切"},      {53003, 13, false, "拷贝"},
        {53005, 14, false, "粘贴"},      {52770, 18, false, "插入文本文件"},
        {52768, 19, true, "插入符号"},   {53006, 15, true, "粗体"},
        {53007, 16, true, "斜体"},       {53008, 17, true, "下划线"},
    };
    // Starts at -1 so that the first button may have index 0. Separators take indexes too, so the
    // test asks for rising indexes, not consecutive ones.
    int last_index = -1;
    for (const auto& b : insert) {
        const bool on_format = b.command >= 53006 && b.command <= 53008;
        CToolBar& bar = on_format ? t.m_wndFormatBar : t.m_wndInsertBar;
        const int index = bar.CommandToIndex(b.command);
        // A command the bar lacks gives a negative index; stopping here keeps it out of
        // GetButtonInfo.
        ASSERT_GE(index, 0) << b.command;
        if (!on_format) {
            EXPECT_GT(index, last_index) << b.command;  // in the bar's order
            last_index = index;
        }
        u::UINT id = 0, style = 0;
        int image = -1;
        bar.GetButtonInfo(index, id, style, image);
        EXPECT_EQ(image, b.image) << b.command;
        // The style can hold other bits as well, so only the check box bit is compared.
        EXPECT_EQ((style & platform::mfc::TBBS_CHECKBOX) != 0, b.check) << b.command;
        // The tip is asked for in two ways, from the dialogs' own function and through the
        // platform's lookup by command id, and both must give the same text.
        EXPECT_EQ(tooltip_of_command(b.command), b.tip) << b.command;
        EXPECT_EQ(u::command_tooltip(b.command), b.tip) << b.command;
    }
    EXPECT_EQ(t.m_wndInsertBar.GetCount(), 21);  // 17 buttons and 4 separators
    EXPECT_EQ(t.m_wndFormatBar.GetCount(), 3);
}

TEST_F(ToolWindow, CheckAndIndeterminateStates) {
    CFormatToolWnd& t = make_tool();
    // On a fresh tool window the column button is already indeterminate, without a call from the
    // editor, while the picture button is not.
    EXPECT_TRUE(t.is_indeterminate(ID_INSERT_MCOLUMN));
    EXPECT_FALSE(t.is_indeterminate(ID_INSERT_IMAGE));
    // Three of these stand on the format bar and three on the insert bar, so both methods must
    // find the right bar from the id alone.
    for (u::UINT c : {ID_FORMAT_BOLD, ID_FORMAT_ITALIC, ID_FORMAT_UNDERLINE, ID_FOOT_UP,
                      ID_FOOT_DOWN, ID_INSERT_SYMBOL}) {
        EXPECT_FALSE(t.is_checked(c)) << c;
        t.set_checked(c, true);
        EXPECT_TRUE(t.is_checked(c)) << c;
        t.set_checked(c, false);
        EXPECT_FALSE(t.is_checked(c)) << c;
    }
    // An id that is on neither bar reads as unchecked.
    EXPECT_FALSE(t.is_checked(12345));
}

TEST_F(ToolWindow, TheListsStartOnTheFirstFontAndOnXiaoEr) {
    CFormatToolWnd& t = make_tool();
    CComboBox& fonts = *t.m_comboFont;
    ASSERT_GT(fonts.GetCount(), 0);
    EXPECT_EQ(fonts.GetCurSel(), 0);
    // Comparing neighbours is enough to prove the order of the whole list. The loop starts at 1
    // because each step looks back at i - 1.
    for (int i = 1; i < fonts.GetCount(); ++i)
        EXPECT_LE(platform::base::compare_no_case(list_text(fonts, i - 1), list_text(fonts, i)), 0)
            << i;  // sorted as the list sorts, without regard to case
    EXPECT_NE(t.m_comboFont->GetStyle() & u::CBS_SORT, 0u);
    CComboBox& sizes = *t.m_comboSize;
    ASSERT_EQ(sizes.GetCount(), 37);
    EXPECT_EQ(list_text(sizes, 0), "初号");
    EXPECT_EQ(list_text(sizes, 36), "72");
    EXPECT_EQ(t.size_index(), 5);
    EXPECT_EQ(list_text(sizes, 5), "小二");
    // The text in the list and the size behind it are separate lookups by the same index: entry 5
    // reads 小二 and gives 28, entry 36 reads 72 and gives 72. Index 37 is one past the end and
    // gives -1.
    EXPECT_EQ(font_size_of_entry(5), 28);
    EXPECT_EQ(font_size_of_entry(36), 72);
    EXPECT_EQ(font_size_of_entry(37), -1);
    // The editor sets them as the caret moves.
    const std::string face = list_text(fonts, fonts.GetCount() - 1);
    std::string other_case = face;
    // Turns ASCII letters into capitals: 'a' is 97, less 32 gives 65, 'A'. The bytes of other
    // characters in UTF-8 lie outside a to z and stay as they are.
    std::transform(other_case.begin(), other_case.end(), other_case.begin(),
                   [](char c) { return static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c); });
    // The search ignores case, yet font_face gives the list's own spelling. A name that is not
    // found, or an index past the end, returns false and leaves the selection where it was.
    EXPECT_TRUE(t.select_font_face(other_case));
    EXPECT_EQ(t.font_face(), face);
    EXPECT_FALSE(t.select_font_face("no such face"));
    EXPECT_EQ(t.font_face(), face);
    EXPECT_TRUE(t.select_size_index(36));
    EXPECT_FALSE(t.select_size_index(37));
    EXPECT_EQ(t.size_index(), 36);
    t.set_colour(0x123456);
    EXPECT_EQ(t.colour(), 0x123456u);
}

TEST_F(ToolWindow, KeysAndChangesAreHandedToTheEditor) {
    CFormatToolWnd& t = make_tool();
    t.SendMessage(u::WM_KEYDOWN, u::VK_LEFT, 1);
    t.SendMessage(u::WM_CHAR, 'a', 1);
    EXPECT_EQ(editor.keys,
              (std::vector<Received>{{u::WM_KEYDOWN, u::VK_LEFT, 1}, {u::WM_CHAR, 'a', 1}}));
    // Setting the selection from code sends no CBN_SELCHANGE, so the message is sent by hand, with
    // the control id in the low word and the notification code in the high word.
    t.m_comboSize->SetCurSel(7);
    t.SendMessage(u::WM_COMMAND, u::MAKEWPARAM(IDC_COMBO_SIZE, u::CBN_SELCHANGE),
                  reinterpret_cast<u::LPARAM>(t.m_comboSize->m_hWnd));
    t.SendMessage(u::WM_COMMAND, u::MAKEWPARAM(IDC_COMBO_FONT, u::CBN_SELCHANGE),
                  reinterpret_cast<u::LPARAM>(t.m_comboFont->m_hWnd));
    // The colour message is packed differently from WM_COMMAND: the colour is in wParam and the
    // control id in lParam.
    t.SendMessage(WM_COLOUR_SELCHANGE, 0x00FF00, IDC_COLOUR_BUTTON);
    // The three must arrive unchanged, the lists' window handles included, and an extra note would
    // fail the comparison too.
    EXPECT_EQ(editor.notes, (std::vector<Received>{
                                {u::WM_COMMAND, u::MAKEWPARAM(IDC_COMBO_SIZE, u::CBN_SELCHANGE),
                                 reinterpret_cast<u::LPARAM>(t.m_comboSize->m_hWnd)},
                                {u::WM_COMMAND, u::MAKEWPARAM(IDC_COMBO_FONT, u::CBN_SELCHANGE),
                                 reinterpret_cast<u::LPARAM>(t.m_comboFont->m_hWnd)},
                                {WM_COLOUR_SELCHANGE, 0x00FF00, IDC_COLOUR_BUTTON}}));
}

TEST_F(ToolWindow, AColourAcceptedInTheButtonReachesTheEditor) {
    CFormatToolWnd& t = make_tool();
    // Starts one step earlier than the test above, with the picker's own message to the button.
    // The window must keep the colour and the editor must get exactly one notification for it.
    t.m_btnColour->SendMessage(controls::CPN_SELENDOK, 0x3366CC, 0);
    EXPECT_EQ(t.colour(), 0x3366CCu);
    EXPECT_EQ(editor.notes,
              (std::vector<Received>{{WM_COLOUR_SELCHANGE, 0x3366CC, IDC_COLOUR_BUTTON}}));
}

TEST_F(ToolWindow, AButtonClickIsTheEditorsCommand) {
    CFormatToolWnd& t = make_tool();
    // The link button is clicked first though it stands after the picture button on the bar, so
    // the expected list shows the order of the clicks, not that of the buttons.
    for (u::UINT command : {ID_INSERT_HOTLINK, ID_INSERT_IMAGE}) {
        CRect rc;
        t.m_wndInsertBar.GetItemRect(t.m_wndInsertBar.CommandToIndex(command), &rc);
        // The point is in the bar's own client coordinates, x in the low word and y in the high
        // word. Press and release use the same point, so both fall on one button.
        const u::LPARAM at = u::MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
        t.m_wndInsertBar.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, at);
        t.m_wndInsertBar.SendMessage(u::WM_LBUTTONUP, 0, at);
        pump();
    }
    CRect rc;
    t.m_wndFormatBar.GetItemRect(0, &rc);
    const u::LPARAM at = u::MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
    t.m_wndFormatBar.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, at);
    t.m_wndFormatBar.SendMessage(u::WM_LBUTTONUP, 0, at);
    pump();
    EXPECT_EQ(editor.commands,
              (std::vector<u::UINT>{ID_INSERT_HOTLINK, ID_INSERT_IMAGE, ID_FORMAT_BOLD}));
}

TEST_F(ToolWindow, Screenshot) {
    CFormatToolWnd& t = make_tool();
    t.set_checked(ID_FORMAT_BOLD, true);
    // The picture covers the client area alone, without caption and frame, which is why its width
    // is compared with the client rectangle.
    const QImage shot = screenshot(t.m_hWnd, "tool_window");
    CRect client;
    t.GetClientRect(&client);
    EXPECT_EQ(shot.width(), client.Width());
}

// ---- The symbol table ---------------------------------------------------------------------

TEST(SymbolTable, EachTabHoldsItsSymbols) {
    // Each count is the end of a tab's valid range: tab 0 has 38 symbols, so index 37 is the last
    // and 38 gives an empty string, as a negative index does. A tab past the last one holds
    // nothing.
    const int counts[kSymbolCategories] = {38, 48, 47, 11, 72, 37, 26};
    for (int c = 0; c < kSymbolCategories; ++c) EXPECT_EQ(symbol_count(c), counts[c]) << c;
    EXPECT_EQ(symbol_count(7), 0);
    EXPECT_EQ(symbol_at(1, 0), "Α");
    EXPECT_EQ(symbol_at(0, 37), "＞");
    EXPECT_EQ(symbol_at(0, 38), "");
    EXPECT_EQ(symbol_at(6, 25), "￣");
    EXPECT_EQ(symbol_at(3, -1), "");
}

TEST(SymbolTable, TheCellUnderThePointCountsRowByRow) {
    using platform::mfc::CPoint;
    // A cell is row * 22 + column, with cells of 20 pixels. On tab 0 the point (300,20) is in row
    // 1, column 15, so 22 + 15 = 37, the last symbol; (320,20) would be 38 and gives -1.
    const struct {
        int category;
        CPoint point;
        int cell;
    } cases[] = {
        {0, {0, 0}, 0},    {0, {19, 19}, 0},  {0, {20, 0}, 1},    {0, {439, 19}, 21},
        {0, {0, 20}, 22},  {0, {15, 25}, 22}, {0, {300, 20}, 37}, {0, {320, 20}, -1},
        {3, {200, 0}, 10}, {3, {220, 0}, -1}, {3, {0, 20}, -1},   {4, {20, 60}, 67},
        {4, {440, 0}, -1}, {4, {0, 160}, -1}, {4, {-1, 0}, -1},
    };
    // Points outside the grid need checks of their own on tab 4: x = 440 would be column 22 and
    // pass for cell 22 in the next row, and -1 / 20 is 0 in C++, so x = -1 would pass for cell 0.
    for (const auto& c : cases)
        EXPECT_EQ(symbol_cell_at(c.category, c.point), c.cell)
            << c.category << " " << c.point.x << "," << c.point.y;
}

TEST_F(ToolWindow, TheSymbolTableStartsHiddenWithSevenTabsAndItsGrid) {
    CSymbolDlg& s = make_symbols();
    EXPECT_FALSE(s.IsWindowVisible());
    EXPECT_EQ(s.GetParent(), &editor);
    CString title;
    s.GetWindowText(title);
    EXPECT_EQ(title, "插入符号");
    ASSERT_EQ(s.m_tabs.GetItemCount(), 7);
    EXPECT_EQ(s.m_tabs.GetDlgCtrlID(), IDC_SYMBOL_TABS);
    EXPECT_EQ(s.m_nCategory, 0);
    EXPECT_EQ(s.m_nChosen, -1);
    const CRect grid = placed(s.m_grid);
    // 440 by 160 holds 22 columns and 8 rows of 20 pixels, 176 cells, more than the 72 symbols of
    // the fullest tab.
    EXPECT_EQ(grid, CRect(5, 25, 445, 185));
    CRect tabs;
    s.m_tabs.GetClientRect(&tabs);
    EXPECT_GE(tabs.right, grid.right);
    EXPECT_GE(tabs.bottom, grid.bottom);
}

TEST_F(ToolWindow, ADoubleClickTypesTheSymbolAndTheTableStaysOpen) {
    CSymbolDlg& s = make_symbols();
    s.ShowWindow(u::SW_SHOW);
    s.m_tabs.SetCurSel(1);
    // Setting the tab from code sends no TCN_SELCHANGE, so the notification a user's click would
    // bring is made by hand.
    platform::mfc::NMHDR nm{s.m_tabs.m_hWnd, static_cast<u::UINT_PTR>(IDC_SYMBOL_TABS),
                            static_cast<u::UINT>(u::TCN_SELCHANGE)};
    s.SendMessage(u::WM_NOTIFY, IDC_SYMBOL_TABS, reinterpret_cast<u::LPARAM>(&nm));
    EXPECT_EQ(s.m_nCategory, 1);
    // (4,4) lies in cell 0. The messages come in the order of a real double click, with
    // WM_LBUTTONDBLCLK in place of the second press. The single click already chooses the cell;
    // the double click inserts it.
    s.m_grid.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, u::MAKELPARAM(4, 4));
    s.m_grid.SendMessage(u::WM_LBUTTONUP, 0, u::MAKELPARAM(4, 4));
    EXPECT_EQ(s.m_nChosen, 0);
    s.m_grid.SendMessage(u::WM_LBUTTONDBLCLK, u::MK_LBUTTON, u::MAKELPARAM(4, 4));
    pump();
    EXPECT_EQ(editor.symbols, (std::vector<std::string>{"Α"}));
    EXPECT_TRUE(s.IsWindowVisible());
    // A cell past the last symbol chooses nothing and inserts nothing.
    s.choose_category(3);
    // Changing the tab drops the choice, since the same cell number means another symbol, or none,
    // there. Tab 3 has cells 0 to 10, and x = 250 falls in column 12.
    EXPECT_EQ(s.m_nChosen, -1);
    s.m_grid.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, u::MAKELPARAM(250, 5));
    EXPECT_EQ(s.m_nChosen, -1);
    s.m_grid.SendMessage(u::WM_LBUTTONDBLCLK, u::MK_LBUTTON, u::MAKELPARAM(250, 5));
    pump();
    EXPECT_EQ(editor.symbols.size(), 1u);
    // Closing only hides it.
    s.SendMessage(u::WM_COMMAND, u::IDCANCEL, 0);
    EXPECT_FALSE(s.IsWindowVisible());
    EXPECT_NE(s.m_hWnd, nullptr);
}

TEST_F(ToolWindow, TheChosenCellIsBlackWithAWhiteSymbol) {
    CSymbolDlg& s = make_symbols();
    s.ShowWindow(u::SW_SHOW);
    s.m_grid.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, u::MAKELPARAM(25, 5));
    s.m_grid.Invalidate();
    const QImage shot = screenshot(s.m_grid.m_hWnd, "symbol_grid_chosen");
    // The picture must have one pixel for each client pixel, or the coordinates below would miss
    // their cells; hence the test stops here if the width differs.
    ASSERT_EQ(shot.width(), 440);
    // Inside cell 1: black ground, white strokes of "×"; cell 0 keeps a white ground.
    int black = 0, white = 0;
    // Cell 1 starts at x = 20 with a grid line, so the loops cover the 19 by 19 = 361 pixels
    // inside. Smoothed stroke edges are neither pure black nor pure white and count for neither.
    for (int y = 1; y < 20; ++y)
        for (int x = 21; x < 40; ++x) {
            const QRgb p = shot.pixel(x, y) & 0xFFFFFF;
            black += p == 0;
            white += p == 0xFFFFFF;
        }
    EXPECT_GT(black, 200);
    EXPECT_GT(white, 5);
    EXPECT_EQ(shot.pixel(1, 1) & 0xFFFFFF, 0xFFFFFFu);
    // The symbols after the chosen one are still drawn dark on white.
    for (int cell : {2, 21, 37}) {
        // Cell 37 is column 15 of row 1, so x0 = 300 and y0 = 20. If the white text colour stayed
        // set after the chosen cell, these cells would show no dark pixels.
        const int x0 = cell % kSymbolColumns * kSymbolCell,
                  y0 = cell / kSymbolColumns * kSymbolCell;
        int dark = 0;
        for (int y = y0 + 1; y < y0 + 20; ++y)
            for (int x = x0 + 1; x < x0 + 20; ++x) dark += qGray(shot.pixel(x, y)) < 128;
        EXPECT_GT(dark, 3) << cell;
    }
    EXPECT_EQ(shot.pixel(20, 10) & 0xFFFFFF, 0x808080u);  // a grid line
}

TEST_F(ToolWindow, SymbolTableScreenshots) {
    CSymbolDlg& s = make_symbols();
    s.ShowWindow(u::SW_SHOW);
    // Calling choose_category directly needs no tab notification. The size limits lie above the
    // grid's 440 by 160 because the picture also takes in what surrounds the grid.
    for (int c = 0; c < kSymbolCategories; ++c) {
        s.choose_category(c);
        const std::string name = "symbol_table_" + std::to_string(c);
        const QImage shot = screenshot(s.m_hWnd, name.c_str());
        EXPECT_GT(shot.width(), 450) << c;
        EXPECT_GT(shot.height(), 190) << c;
    }
}

}  // namespace
}  // namespace htdlg_test
