// The page editor with its own dialogs and windows: an insert command answered by the
// property dialog, the tool window made with the editor, and the symbol table typing into it.
#include <memory>

#include "hypertext/htdlg_props.h"
#include "hypertext/htdlg_symbol.h"
#include "hypertext/htdlg_toolwnd.h"
#include "hypertext/htedit.h"
#include "hypertext/htedit_dialogs.h"
#include "tests/hypertext/htdlg_fixture.h"

namespace htdlg_test {
namespace {

using namespace hypertext;
using platform::mfc::CRect;

// Runs a live editor inside an owner window with the real dialogs installed, and drives it by
// sending it the commands a menu would send. SetUp replaces the shared table returned by
// editor_dialogs() and TearDown puts the saved one back, so other tests see no change. A test that
// opens a modal dialog must call answer_next before sending the command, because the send returns
// only once the dialog has closed. What the dialog produced is then read from the editor's
// elements or text.
class EditorWithDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        saved_ = editor_dialogs();
        editor_dialogs() = EditorDialogs();
        // The dialogs are installed before the editor exists, since its tool window and symbol
        // table are made along with it.
        install_editor_dialogs(editor_dialogs());
        editor = std::make_unique<CHTEdit>();
        ASSERT_EQ(editor->Edit(owner.m_hWnd, CRect(0, 0, 380, 200), 0xFF0000,
                               "<Font('Arial',20)>ab", 0, 2, 1.0),
                  1);
        pump();
    }
    void TearDown() override {
        // The editor goes first, while its owner window and the installed dialogs still exist. The
        // pump then handles messages its destruction left in the queue; the base class destroys
        // the owner last.
        editor.reset();
        pump();
        editor_dialogs() = saved_;
        DialogTest::TearDown();
    }
    // Returns the first match in element order, or null. The element still belongs to the editor.
    const CLink* first_of_kind(int kind) const {
        for (int i = 0; i < editor->element_count(); ++i)
            if (editor->element_at(i)->m_nKind == kind) return editor->element_at(i);
        return nullptr;
    }

    std::unique_ptr<CHTEdit> editor;

private:
    EditorDialogs saved_;
};

TEST_F(EditorWithDialogs, InsertingAnEditBoxAsksTheEditBoxDialog) {
    answer_next([](CDialog& d) {
        EXPECT_NE(dynamic_cast<CEditBoxDlg*>(&d), nullptr);
        EXPECT_EQ(d.GetDlgItemInt(IDC_EB_WIDTH), 50u);  // the dialog's own defaults
        EXPECT_EQ(d.GetDlgItemInt(IDC_EB_HEIGHT), 16u);
        d.SetDlgItemText(IDC_EB_WIDTH, "80");
        d.SetDlgItemText(IDC_EB_HEIGHT, "24");
        d.SetDlgItemText(IDC_EB_ANSWER, "对");
        d.SendMessage(u::WM_COMMAND, u::IDOK, 0);
    });
    editor->SendMessage(u::WM_COMMAND, ID_INSERT_EDIT, 0);
    const CLink* box = first_of_kind(3);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->m_Param[0].nValue, 80);
    EXPECT_EQ(box->m_Param[1].nValue, 24);
    EXPECT_EQ(box->m_Param[2].strText, "对");
    EXPECT_EQ(box->m_Param[3].nValue, 0);
    EXPECT_EQ(box->m_Param[4].nValue, 0xFFFFFF);
    EXPECT_EQ(box->m_Param[5].nValue, 0);
}

TEST_F(EditorWithDialogs, ACancelledChoiceInsertsNothing) {
    const int before = editor->element_count();
    answer_next([](CDialog& d) {
        EXPECT_NE(dynamic_cast<CChoiceDlg*>(&d), nullptr);
        d.SendMessage(u::WM_COMMAND, u::IDCANCEL, 0);
    });
    editor->SendMessage(u::WM_COMMAND, ID_INSERT_CHOICE, 0);
    EXPECT_EQ(editor->element_count(), before);
}

TEST_F(EditorWithDialogs, TheEditorMakesItsToolWindowAndSymbolTable) {
    ASSERT_NE(editor->m_pToolBar, nullptr);
    EXPECT_NE(dynamic_cast<CFormatToolWnd*>(editor->m_pToolBar), nullptr);
    EXPECT_TRUE(editor->m_pToolBar->IsWindowVisible());
    EXPECT_NE(editor->tool_bar(), nullptr);
    auto* table = dynamic_cast<CSymbolDlg*>(g_pSymbolDlg);
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->IsWindowVisible());
    editor->SendMessage(u::WM_COMMAND, ID_INSERT_SYMBOL, 0);
    EXPECT_TRUE(table->IsWindowVisible());
    // Double-clicking "Α" types it at the caret; the table stays.
    table->choose_category(1);
    // The point (5, 5) lies in the grid's first cell. A real double-click begins with a plain
    // press, so both messages are sent in that order.
    table->m_grid.SendMessage(u::WM_LBUTTONDOWN, u::MK_LBUTTON, u::MAKELPARAM(5, 5));
    table->m_grid.SendMessage(u::WM_LBUTTONDBLCLK, u::MK_LBUTTON, u::MAKELPARAM(5, 5));
    pump();
    std::string text;
    editor->GetEditText(text);
    EXPECT_NE(text.find("Α"), std::string::npos) << text;
    EXPECT_TRUE(table->IsWindowVisible());
    // The same command that showed the table hides it again.
    editor->SendMessage(u::WM_COMMAND, ID_INSERT_SYMBOL, 0);
    EXPECT_FALSE(table->IsWindowVisible());
}

}  // namespace
}  // namespace htdlg_test
