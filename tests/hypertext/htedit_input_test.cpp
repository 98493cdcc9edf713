// The page editor driven as a user drives it, on the offscreen control: typed keys and an
// input method's text, mouse and Shift selections, cut, copy and paste through the clipboard
// (a busy one included), a pasted bitmap, format and hot-link commands, element properties
// and the right-button menu.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <map>

#include "hypertext/htedit.h"
#include "platform/user/clipboard.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/menus.h"
#include "platform/user/queue.h"
#include "tests/hypertext/edit_fixture.h"

namespace hypertext_test {
namespace {

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CClientDC;
using platform::mfc::COLORREF;

// Dispatches what is queued; answers how many WM_CHAR messages went by.
int pump() {
    int chars = 0;
    user::MSG msg;
    while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
        if (msg.message == user::WM_CHAR) ++chars;
        user::TranslateMessage(&msg);
        user::DispatchMessage(&msg);
    }
    return chars;
}

class EditInputTest : public FixedMetrics {
protected:
    void SetUp() override {
        FixedMetrics::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", user::WS_POPUP | user::WS_VISIBLE, 0, 0, 400,
                                  200, nullptr, 0));
        dir = testing::TempDir() + "ht_inputXXXXXX";
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
        saved_ = hypertext::editor_dialogs();
        user::set_clipboard_busy(false);
        user::clear_clipboard();
        hypertext::PageEditModel::clear_pending_lead();
    }
    void TearDown() override {
        hypertext::editor_dialogs() = saved_;
        user::set_clipboard_busy(false);
        if (editor) editor->EmptyMyClip();
        editor.reset();
        host.DestroyWindow();
        pump();
        for (const std::string& f : files) std::remove(f.c_str());
        std::remove(dir.c_str());
        FixedMetrics::TearDown();
    }

    CHTEdit& open(const std::string& body, int width = 300) {
        editor = std::make_unique<CHTEdit>();
        EXPECT_EQ(editor->Edit(host.m_hWnd, CRect(0, 0, width, 150), gdi::RGB(0, 0, 255),
                               ("<Font('Arial',20)>" + body).c_str(), 0, 2, 1.0),
                  1);
        editor->m_strFace = "Arial";
        editor->m_nSize = 20;
        editor->SetFocus();
        pump();
        return *editor;
    }
    std::string markup() {
        std::string text;
        editor->GetEditText(text);
        return text;
    }
    std::string text(int i) { return editor->element_at(i)->m_Param[0].strText; }
    void key(user::WORD vk, const std::string& typed = {}) {
        user::inject_key(vk, true, typed);
        user::inject_key(vk, false);
        pump();
    }
    void command(UINT id) { editor->SendMessage(user::WM_COMMAND, id, 0); }
    // A check button clicked: the tool window's button changes first, then its command comes
    // (without a tool window the command itself turns the format over).
    void press(UINT id) {
        if (hypertext::FormatToolbar* bar = editor->tool_bar())
            bar->set_checked(id, !bar->is_checked(id));
        command(id);
    }
    void mouse(UINT message, int x, int y, user::WPARAM flags = 0) {
        editor->SendMessage(message, flags, user::MAKELPARAM(x, y));
    }
    void select(EDITPOS from, EDITPOS to) {
        editor->m_SelAnchor = from;
        editor->m_SelEnd = to;
        editor->m_bSelShown = 1;
        editor->m_Caret = to;
    }

    CWnd host;
    std::unique_ptr<CHTEdit> editor;
    std::string dir;
    std::vector<std::string> files;

private:
    hypertext::EditorDialogs saved_;
};

std::vector<int> pos(const EDITPOS& p) { return {p.nLink, p.nWord, p.nChar}; }

TEST_F(EditInputTest, InputMethodTextAndKeysTypeBytes) {
    CHTEdit& e = open("");
    user::inject_committed_text("中文");
    user::inject_key('A', true, "a");
    user::inject_key('A', false);
    user::inject_key('B', true, "b");
    user::inject_key('B', false);
    EXPECT_EQ(pump(), 6);
    ASSERT_EQ(e.element_count(), 1);
    EXPECT_EQ(text(0), "中文ab");
    EXPECT_EQ(e.GetLinkWordNum(e.element_at(0)), 3);
    EXPECT_NE(markup().find("中文ab"), std::string::npos);
    // Enter breaks the row; Esc and Ctrl+letters type nothing.
    key(user::VK_RETURN, "\r");
    key(user::VK_ESCAPE, "\x1b");
    user::inject_committed_text("\x03");
    pump();
    EXPECT_EQ(text(0), "中文ab\n");
    EXPECT_EQ(rows_of(e).size(), 2u);
}

TEST_F(EditInputTest, KeysSplitARunAndBackspaceARun) {
    CHTEdit& e = open("abcd");
    e.m_Caret = {0, 1, 0};
    key(user::VK_LEFT);
    key(user::VK_LEFT);
    EXPECT_EQ(pos(e.m_Caret), (std::vector<int>{0, 0, 2}));
    press(53006);  // bold
    user::inject_committed_text("X");
    pump();
    ASSERT_EQ(e.element_count(), 3);
    EXPECT_EQ(text(0), "ab");
    EXPECT_EQ(text(1), "X");
    EXPECT_EQ(text(2), "cd");
    // Backspace over the one-character run removes the run.
    key(user::VK_BACK);
    EXPECT_EQ(e.element_count(), 2);
    EXPECT_EQ(pos(e.m_Caret), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(markup().find('X'), std::string::npos);
}

TEST_F(EditInputTest, DragAndShiftArrowsSelect) {
    CHTEdit& e = open("abcdefgh");
    mouse(user::WM_LBUTTONDOWN, 52, 10, user::MK_LBUTTON);
    mouse(user::WM_MOUSEMOVE, 21, 10, user::MK_LBUTTON);
    mouse(user::WM_LBUTTONUP, 21, 10);
    EXPECT_EQ(pos(e.m_SelAnchor), (std::vector<int>{0, 0, 2}));
    EXPECT_EQ(pos(e.m_SelEnd), (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(e.m_bSelShown, 1);
    {
        // The range shows white on black, and only the range.
        CClientDC dc(&e);
        EXPECT_EQ(dc.GetPixel(25, 3), gdi::RGB(0, 0, 0));
        EXPECT_EQ(dc.GetPixel(55, 3), gdi::RGB(255, 255, 255));
    }
    // Shift+Right three times, then Shift up.
    key(user::VK_HOME);
    EXPECT_EQ(e.m_bSelShown, 0);
    user::inject_key(user::VK_SHIFT, true);
    for (int i = 0; i < 3; ++i) {
        user::inject_key(user::VK_RIGHT, true);
        user::inject_key(user::VK_RIGHT, false);
    }
    user::inject_key(user::VK_SHIFT, false);
    pump();
    EXPECT_EQ(pos(e.m_SelAnchor), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(pos(e.m_SelEnd), (std::vector<int>{0, 0, 3}));
    key(user::VK_RIGHT);
    EXPECT_EQ(e.m_SelAnchor, e.m_SelEnd);
}

TEST_F(EditInputTest, CutAcrossRunsThenTwoPastes) {
    CHTEdit& e = open("abc<Check(1)>de");
    select({0, 0, 1}, {2, 0, 1});
    command(53004);
    EXPECT_EQ(kinds_of(e.m_pList), (std::vector<int>{kLinkText, kLinkText}));
    EXPECT_EQ(text(0), "a");
    EXPECT_EQ(text(1), "e");
    EXPECT_TRUE(user::IsClipboardFormatAvailable(g_nClipFormat));
    e.m_Caret = {2, 0, 0};
    command(53005);
    command(53005);
    // Each paste's first run joins the run before the caret.
    EXPECT_EQ(kinds_of(e.m_pList), (std::vector<int>{kLinkText, kLinkText, kLinkCheck, kLinkText,
                                                     kLinkCheck, kLinkText}));
    EXPECT_EQ(text(1), "ebc");
    EXPECT_EQ(text(3), "dbc");
    EXPECT_EQ(text(5), "d");
    // Another program's text comes in the current format, its CR LF one break.
    user::set_clipboard_text("x\r\ny");
    e.m_Caret = {0, 0, 0};
    command(53005);
    EXPECT_EQ(text(0), "x\ny");
    EXPECT_EQ(text(1), "a");
}

TEST_F(EditInputTest, BusyClipboardLosesNothing) {
    open("abc<Check(1)>de");
    const std::string before = markup();
    select({0, 0, 1}, {2, 0, 1});
    user::set_clipboard_busy(true);
    command(53004);
    EXPECT_EQ(markup(), before);
    user::set_clipboard_busy(false);
    command(53003);
    user::set_clipboard_busy(true);
    select({0, 0, 0}, {0, 1, 0});
    command(53005);
    EXPECT_EQ(markup(), before);
    user::set_clipboard_busy(false);
}

TEST_F(EditInputTest, EmptyingTheClipboardKeepsColumnsTheDocumentStillUses) {
    CHTEdit& e =
        open("A<MultiColumn(2,10,80,0)><StartColumn>x<EndColumn><StartColumn>y<EndColumn>B");
    ASSERT_EQ(kinds_of(e.m_pList), (std::vector<int>{kLinkText, kLinkColumnGroup, kLinkText}));
    // A copy of the group: the original still uses its columns.
    select({1, 0, 0}, {2, 0, 0});
    command(53003);
    e.EmptyMyClip();
    EXPECT_FALSE(user::IsClipboardFormatAvailable(g_nClipFormat));
    ASSERT_NE(e.column_editor(0, 0), nullptr);
    // Cut, the group is only on the clipboard: its columns stay until the clipboard lets go.
    select({1, 0, 0}, {2, 0, 0});
    command(53004);
    EXPECT_EQ(kinds_of(e.m_pList), (std::vector<int>{kLinkText, kLinkText}));
    ASSERT_NE(e.column_editor(0, 1), nullptr);
    e.EmptyMyClip();
    EXPECT_EQ(e.column_editor(0, 0), nullptr);
    EXPECT_EQ(e.column_editor(0, 1), nullptr);
}

TEST_F(EditInputTest, InsertCommandsBuildTheirElementsAtTheCaret) {
    CHTEdit& e = open("abcdef", 600);
    hypertext::EditorDialogs& d = hypertext::editor_dialogs();
    d.choice = [](CWnd*, hypertext::ChoiceProps& p) {
        p.count = 4;
        p.answer = 2;
        return true;
    };
    e.m_Caret = {0, 0, 3};
    command(53013);
    EXPECT_EQ(text(0), "abc");
    std::vector<int> boxes;
    for (int i = 2; i <= 5; ++i) boxes.push_back(e.element_at(i)->m_Param[0].nValue);
    EXPECT_EQ(e.element_at(1)->m_nKind, kLinkChoice);
    EXPECT_EQ(
        (std::vector<int>{e.element_at(1)->m_Param[0].nValue, e.element_at(1)->m_Param[1].nValue}),
        (std::vector<int>{2, 4}));
    EXPECT_EQ(boxes, (std::vector<int>{100, 101, 100, 100}));
    EXPECT_EQ(text(6), "def");
    EXPECT_EQ(pos(e.m_Caret), (std::vector<int>{6, 0, 0}));
    // A score field has the score look.
    command(53015);
    const CLink* score = e.element_at(6);
    ASSERT_EQ(score->m_nKind, kLinkTotalScore);
    EXPECT_EQ(score->m_Font[0].strText, "Times New Roman");
    EXPECT_EQ(
        (std::vector<int>{score->m_Font[1].nValue, score->m_Font[2].nValue, score->m_Font[3].nValue,
                          score->m_Font[4].nValue, score->m_Color[0].nValue,
                          score->m_Color[1].nValue, score->m_Color[2].nValue}),
        (std::vector<int>{16, 0, 100, 1, 255, 0, 0}));
    // A cancelled dialog inserts nothing.
    const std::string before = markup();
    d.edit_box = [](CWnd*, hypertext::EditBoxProps&) { return false; };
    command(53011);
    EXPECT_EQ(markup(), before);
    // Two columns of 250 with a gap of 20 in 600 pixels: the second is 330 wide, and each
    // column editor starts with the prompt.
    d.columns = [](CWnd*, hypertext::ColumnProps& p) {
        p.count = 2;
        p.gap = 20;
        p.widths = {250, 250};
        return true;
    };
    e.m_Caret = {0, 0, 0};
    command(53017);
    const CLink* group = e.element_at(0);
    ASSERT_EQ(group->m_nKind, kLinkColumnGroup);
    EXPECT_EQ((std::vector<int>{group->m_Param[0].nValue, group->m_Param[1].nValue,
                                group->m_Param[2].nValue, group->m_Param[3].nValue,
                                group->m_Param[4].nValue}),
              (std::vector<int>{2, 20, 250, 330, 0}));
    CHTEdit* second = e.column_editor(0, 1);
    ASSERT_TRUE(second && second->m_hWnd);
    EXPECT_EQ(second->m_nEditID, 1);
    EXPECT_EQ(second->element_at(0)->m_Param[0].strText, "请输入分栏内容");
    // With a column being edited, commands go to it, and no group goes into a column.
    g_nActiveEditID = 1;
    second->m_Caret = {1, 0, 0};
    command(53015);
    EXPECT_EQ(kinds_of(second->m_pList), (std::vector<int>{kLinkText, kLinkTotalScore}));
    command(53017);
    EXPECT_EQ(e.column_editor(1, 0), nullptr);
    g_nActiveEditID = -1;
    // A text file through the open dialog, its LF CR one break.
    const std::string path = dir + "/t.txt";
    files.push_back(path);
    std::ofstream(path, std::ios::binary) << "p\n\rq";
    d.open_text_file = [&](CWnd*, std::string& name) {
        name = path;
        return true;
    };
    e.m_Caret = {1, 0, 0};
    command(52770);
    EXPECT_EQ(text(1), "p\nqabc");  // into the run there, in the current format
}

TEST_F(EditInputTest, AGroupPastedIntoAnotherEditorHasEmptyColumns) {
    CHTEdit other;
    ASSERT_EQ(other.Edit(host.m_hWnd, CRect(0, 0, 300, 150), 0,
                         "<MultiColumn(2,10,80,0)><StartColumn>p<EndColumn><StartColumn>q"
                         "<EndColumn>",
                         0, 2, 1.0),
              1);
    CHTEdit& e =
        open("A<MultiColumn(2,10,80,0)><StartColumn>x<EndColumn><StartColumn>y<EndColumn>B");
    select({1, 0, 0}, {2, 0, 0});
    command(53003);
    // Pasted into the same editor, the copy gets columns of its own with the same text.
    e.m_Caret = {3, 0, 0};
    command(53005);
    std::string own = markup();
    EXPECT_EQ(std::count(own.begin(), own.end(), 'x'), 2) << own;
    // Into another editor whose own group has the same index: empty columns, and that
    // editor's group keeps its own.
    g_nActiveEditID = -1;
    other.m_Caret = {1, 0, 0};
    other.SendMessage(user::WM_COMMAND, 53005, 0);
    std::string text;
    other.GetEditText(text);
    EXPECT_EQ(text.find('x'), std::string::npos) << text;
    EXPECT_NE(text.find("<StartColumn><EndColumn><StartColumn><EndColumn>"), std::string::npos)
        << text;
    ASSERT_NE(other.column_editor(0, 0), nullptr);
    EXPECT_EQ(other.column_editor(0, 0)->element_at(0)->m_Param[0].strText, "p");
    other.DestroyWindow();
}

TEST_F(EditInputTest, PastedBitmapIsSavedAs24BitsAndInserted) {
    CHTEdit& e = open("ab");
    // A 3 x 2 picture of 32-bit pixels on the clipboard.
    std::vector<std::uint8_t> dib(40 + 3 * 2 * 4, 0);
    const std::uint32_t header[] = {40, 3, 2};
    std::memcpy(dib.data(), header, sizeof header);
    dib[12] = 1;
    dib[14] = 32;
    for (int i = 0; i < 6; ++i) dib[40 + 4 * i + 2] = 0xFF;  // red
    const user::HGLOBAL block = user::GlobalAlloc(user::GMEM_MOVEABLE, dib.size());
    std::memcpy(user::GlobalLock(block), dib.data(), dib.size());
    user::GlobalUnlock(block);
    ASSERT_TRUE(user::OpenClipboard(nullptr));
    user::EmptyClipboard();
    user::SetClipboardData(user::CF_DIB, block);
    user::CloseClipboard();
    const std::string path = dir + "/1.bmp";
    files.push_back(path);
    hypertext::editor_dialogs().save_bitmap = [&](CWnd*, std::string& name) {
        name = path;
        return true;
    };
    e.m_Caret = {0, 0, 1};
    command(53005);
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    ASSERT_EQ(bytes.size(), 78u);
    EXPECT_EQ(bytes[0], 'B');
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[28]), 24);
    EXPECT_EQ(static_cast<std::uint8_t>(bytes[54 + 2]), 0xFF);
    EXPECT_EQ(bytes[54 + 9], 0);  // padding
    EXPECT_EQ(kinds_of(e.m_pList), (std::vector<int>{kLinkText, kLinkImage, kLinkText}));
    EXPECT_EQ(e.element_at(1)->m_Param[0].strText, path);
    EXPECT_EQ(e.element_at(1)->m_Param[2].nValue, 100);
}

TEST_F(EditInputTest, BoldOnASelectionKeepsItSelectedAndTheClipboard) {
    CHTEdit& e = open("abcdef");
    user::set_clipboard_text("keep");
    select({0, 0, 1}, {0, 0, 4});
    press(53006);
    ASSERT_EQ(e.element_count(), 3);
    EXPECT_EQ(text(1), "bcd");
    EXPECT_EQ(e.element_at(1)->m_Font[3].nValue, 1);
    EXPECT_EQ(e.element_at(0)->m_Font[3].nValue, 0);
    EXPECT_EQ(pos(e.m_SelAnchor), (std::vector<int>{0, 0, 1}));
    EXPECT_EQ(pos(e.m_SelEnd), (std::vector<int>{2, 0, 0}));
    EXPECT_EQ(user::clipboard_text(), "keep");
    ASSERT_NE(e.m_pBuffer, nullptr);  // the taken list stays
    // Superscript over subscript: the reformatted run gets footnote 0.
    press(53026);
    press(53027);
    EXPECT_EQ(e.m_bSubscript, 0);
    EXPECT_EQ(e.element_at(1)->m_FootNote.nValue, 0);
}

TEST_F(EditInputTest, SizeTable) {
    const std::pair<int, int> entries[] = {{0, 52},  {9, 20},  {12, 12}, {16, 5}, {17, 5},
                                           {23, 11}, {36, 72}, {37, -1}, {-1, -1}};
    for (const auto& [index, size] : entries) EXPECT_EQ(CHTEdit::size_of_entry(index), size);
    EXPECT_EQ(CHTEdit::entry_of_size(12), 12);  // "六号", not "12"
    EXPECT_EQ(CHTEdit::entry_of_size(5), 16);
}

TEST_F(EditInputTest, ChoiceRaisedFromThreeToFiveOptions) {
    CHTEdit& e = open("<Choice(2,3)><Check(100)><Check(101)><Check(100)>q");
    hypertext::editor_dialogs().choice = [](CWnd*, hypertext::ChoiceProps& p) {
        EXPECT_EQ(p.count, 3);
        EXPECT_EQ(p.answer, 2);
        p.count = 5;
        return true;
    };
    e.OnPro(CPoint(3, 5));
    std::vector<int> values;
    for (int i = 1; i < e.element_count(); ++i)
        if (e.element_at(i)->m_nKind == kLinkCheck)
            values.push_back(e.element_at(i)->m_Param[0].nValue);
    EXPECT_EQ(values, (std::vector<int>{100, 101, 100, 100, 100}));
    EXPECT_EQ(e.element_at(0)->m_Param[1].nValue, 5);
    EXPECT_EQ(e.element_at(0)->m_Param[0].nValue, 2);
    EXPECT_EQ(e.element_at(6)->m_nKind, kLinkText);
}

TEST_F(EditInputTest, HotLinkPresetAndApplied) {
    LINKVALUE hot[18];
    hot[0] = {0, 1, {}};
    hot[1] = {0, 10, {}};
    hot[2] = {0, 20, {}};
    hot[3] = {0, 300, {}};
    hot[4] = {0, 200, {}};
    hot[5] = {1, 0, "P2"};
    const hypertext::HotLinkFields f = hypertext::hotlink_preset(hot, {"7,Media\\a.wav"});
    EXPECT_EQ((std::vector<int>{f.action, f.left, f.top, f.right, f.bottom}),
              (std::vector<int>{1, 10, 20, 300, 200}));
    EXPECT_EQ(f.page, "P2");
    // A pop-up turned into a new main page keeps its other arguments.
    hypertext::HotLinkFields to_page = f;
    to_page.action = 0;
    to_page.page = "P9";
    hypertext::hotlink_apply(to_page, hot);
    EXPECT_EQ(hot[0].nValue, 0);
    EXPECT_EQ(hot[1].strText, "P9");
    EXPECT_EQ(hot[2].nValue, 20);
    EXPECT_EQ(hot[5].strText, "P2");

    CHTEdit& e = open("<HotLink(1,10,20,300,200,'P2')>ab</HotLink>cd");
    e.m_arrMedia = {"3,x.wav", "7,Media\\a.wav"};
    hypertext::HotLinkFields seen;
    hypertext::editor_dialogs().hot_link =
        [&](CWnd*, const std::string&, const std::vector<std::string>&,
            const std::vector<std::string>&, const std::vector<std::string>&,
            hypertext::HotLinkFields& fields) {
            seen = fields;
            fields.action = 10;
            fields.connect_media = 1;
            fields.media = "7,Media\\a.wav";
            fields.start = 5;
            fields.end = 9;
            return true;
        };
    select({0, 0, 0}, {1, 0, 1});
    command(53018);
    EXPECT_EQ(seen.action, 1);
    EXPECT_EQ(seen.right, 300);
    // "ab" and "c" come back as one run with the new hot link.
    const LINKVALUE* h = e.element_at(0)->m_HotLink;
    EXPECT_EQ((std::vector<int>{h[0].nValue, h[1].nType, h[1].nValue, h[2].nValue, h[3].nValue}),
              (std::vector<int>{10, 0, 7, 5, 9}));
    EXPECT_EQ(h[1].strText, "");
    EXPECT_EQ(text(0), "abc");
    EXPECT_EQ(text(1), "d");
    EXPECT_EQ(e.element_at(1)->m_HotLink[0].nValue, kNoHotLink);
}

TEST_F(EditInputTest, RightButtonMenuFollowsTheSelection) {
    CHTEdit& e = open("abcdef");
    auto enabled = [&](UINT id) { return !(e.m_Menu.GetMenuState(id, 0) & user::MF_GRAYED); };
    e.update_command_state();
    EXPECT_FALSE(enabled(53004));
    EXPECT_FALSE(enabled(53003));
    EXPECT_FALSE(enabled(53018));
    EXPECT_FALSE(enabled(53005));
    select({0, 0, 1}, {0, 0, 4});
    mouse(user::WM_RBUTTONDOWN, 25, 5);  // inside: kept
    EXPECT_TRUE(e.has_selection());
    e.update_command_state();
    EXPECT_TRUE(enabled(53004));
    EXPECT_TRUE(enabled(53018));
    command(53003);
    e.update_command_state();
    EXPECT_TRUE(enabled(53005));
    select({0, 0, 1}, {0, 0, 4});
    mouse(user::WM_RBUTTONDOWN, 58, 5);  // outside: dropped
    EXPECT_FALSE(e.has_selection());
}

// The tool window as the editor sees it, recording what the editor sets.
class StubBar : public CWnd, public hypertext::FormatToolbar {
public:
    std::map<UINT, bool> checked, grey;
    std::string face = "Arial";
    int size = -1;
    COLORREF colour_ = 0;
    bool is_checked(UINT id) const override { return checked.count(id) && checked.at(id); }
    void set_checked(UINT id, bool on) override { checked[id] = on; }
    bool is_indeterminate(UINT id) const override { return grey.count(id) && grey.at(id); }
    void set_indeterminate(UINT id, bool on) override { grey[id] = on; }
    std::string font_face() const override { return face; }
    bool select_font_face(const std::string& f) override {
        face = f;
        return true;
    }
    int size_index() const override { return size; }
    bool select_size_index(int index) override {
        size = index;
        return true;
    }
    COLORREF colour() const override { return colour_; }
    void set_colour(COLORREF c) override { colour_ = c; }
};

TEST_F(EditInputTest, ToolWindowFollowsTheCaretAndGivesTheFormat) {
    CHTEdit& e = open("ab<Font('Times New Roman',12)><Color(0,128,0)><FootNote(1)>cd</FootNote>");
    auto* bar = new StubBar;  // the editor owns its tool window
    ASSERT_TRUE(bar->CreateEx(0, nullptr, "bar", user::WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    delete e.m_pToolBar;  // the editor's own, when its dialogs made one
    e.m_pToolBar = bar;
    e.m_Caret = {1, 0, 1};
    ASSERT_EQ(e.ResetToolBar(), 1);
    EXPECT_EQ(bar->face, "Times New Roman");
    EXPECT_EQ(bar->size, 12);  // "六号"
    EXPECT_EQ(bar->colour_, gdi::RGB(0, 128, 0));
    EXPECT_TRUE(bar->checked[53026]);
    EXPECT_FALSE(bar->checked[53027]);
    EXPECT_EQ(e.m_nSize, 12);
    EXPECT_EQ(e.m_bSubscript, 1);
    // The check button's own state decides; the size list's entry gives the size.
    bar->checked[53006] = true;
    command(53006);
    EXPECT_EQ(e.m_bBold, 1);
    bar->size = 9;
    // As the tool window re-posts it: the list's notification, with a control's handle.
    e.SendMessage(user::WM_COMMAND, user::MAKEWPARAM(53024, 1),
                  reinterpret_cast<platform::mfc::LPARAM>(bar->m_hWnd));
    EXPECT_EQ(e.m_nSize, 20);
    e.update_command_state();
    EXPECT_TRUE(bar->grey[53004]);
    EXPECT_TRUE(bar->grey[53018]);
    select({0, 0, 0}, {0, 0, 1});
    e.update_command_state();
    EXPECT_FALSE(bar->grey[53004]);
    command(53004);
    EXPECT_TRUE(bar->grey[53005]);  // at once, while the cut is under way
    e.update_command_state();
    EXPECT_FALSE(bar->grey[53005]);  // the timer's check: there is something to paste now
}

TEST_F(EditInputTest, TimerGreysWhatCannotBeDoneAndShowsTheSymbolTable) {
    CHTEdit& e = open("abcdef");
    auto* bar = new StubBar;
    ASSERT_TRUE(bar->CreateEx(0, nullptr, "bar", user::WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    delete e.m_pToolBar;  // the editor's own, when its dialogs made one
    e.m_pToolBar = bar;
    // The process's symbol table; the main editor's teardown deletes it.
    auto* symbols = new CWnd;
    ASSERT_TRUE(symbols->CreateEx(0, nullptr, "symbols", user::WS_POPUP, 0, 0, 10, 10, nullptr, 0));
    if (g_pSymbolDlg) {
        g_pSymbolDlg->DestroyWindow();
        delete g_pSymbolDlg;
    }
    g_pSymbolDlg = symbols;
    e.SendMessage(user::WM_TIMER, 1, 0);
    for (UINT id : {53003u, 53004u, 53005u, 53018u}) EXPECT_TRUE(bar->grey[id]) << id;
    EXPECT_FALSE(bar->checked[52768]);
    command(52768);  // shown
    e.SendMessage(user::WM_TIMER, 1, 0);
    EXPECT_TRUE(bar->checked[52768]);
    select({0, 0, 1}, {0, 0, 2});
    user::set_clipboard_text("t");
    e.SendMessage(user::WM_TIMER, 1, 0);
    for (UINT id : {53003u, 53004u, 53005u, 53018u}) EXPECT_FALSE(bar->grey[id]) << id;
    command(52768);  // hidden again
    e.SendMessage(user::WM_TIMER, 1, 0);
    EXPECT_FALSE(bar->checked[52768]);
    // Deleting the editor with its window up tears it down all the same.
    editor.reset();
    EXPECT_EQ(g_pSymbolDlg, nullptr);
}

}  // namespace
}  // namespace hypertext_test
