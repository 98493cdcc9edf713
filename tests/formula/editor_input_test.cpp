// The editor driven as a user drives it, offscreen: keys through the window layer's synthetic
// input, the mouse through the child window's presenting widget, toolbar and palette buttons
// clicked where they show. Each test ends with a formula whose tree is sound.
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "editor_test_util.h"
#include "formula/editor_resources.h"
#include "formula/equ_frame.h"
#include "formula/format_dlg.h"
#include "formula/matrix.h"
#include "formula/matrix_dlg.h"
#include "platform/mfc/app.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"

namespace formula_test {
namespace {

namespace user = platform::user;
namespace mfc = platform::mfc;

// Command id of the button on the IDR_BAR_ROOTS toolbar that inserts a CDivide node.
constexpr UINT kFraction = 32798;

// Two queues are emptied in turn, Qt's and the window layer's. Handling one can fill the other, so
// a single pass might leave work behind; three rounds let such follow-ups arrive.
void pump() {
    user::MSG msg;
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::processEvents();
        while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
            user::TranslateMessage(&msg);
            user::DispatchMessage(&msg);
        }
    }
}

// The mouse at a point of w's client area, as the presenting widget receives it.
void mouse(CWnd* w, QEvent::Type type, CPoint client, Qt::MouseButtons held) {
    // The widget covers the whole window, border included, while the point counts from the client
    // area. Going through screen coordinates and taking off the outer corner adds the border: with
    // one of 4 pixels, client (10, 10) would be local (14, 14).
    CPoint screen = client;
    w->ClientToScreen(&screen);
    CRect outer;
    w->GetWindowRect(&outer);
    QWidget* widget = user::widget_of(w->m_hWnd);
    const QPointF local(screen.x - outer.left, screen.y - outer.top);
    // In Qt, button is the one that caused the event and held the ones down afterwards. A move has
    // no causing button, and a release names the left one while held is already empty.
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, local, widget->mapToGlobal(local), button, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &e);
    pump();
}

// Answers the next modal dialog of class T from inside its loop: `fill` sets its controls,
// then OK or Cancel is posted to it.
template <typename T>
void answer_next_dialog(std::function<void(T&)> fill, int answer, int tries = 200) {
    // Must be called before the command that opens the dialog, because that call does not return
    // until the dialog is answered. If no dialog of class T is active yet, it tries again every 5
    // ms, about a second in all with 200 tries. The timer keeps its own copy of fill, but whatever
    // fill refers to has to live until the dialog has closed.
    QTimer::singleShot(5, [fill, answer, tries] {
        auto* dlg = dynamic_cast<T*>(CWnd::FromHandlePermanent(user::GetActiveWindow()));
        if (!dlg) {
            if (tries > 0) answer_next_dialog<T>(fill, answer, tries - 1);
            return;
        }
        fill(*dlg);
        // Posted rather than sent, so that the dialog's own loop handles the button after this
        // callback has returned.
        dlg->PostMessage(user::WM_COMMAND, static_cast<WPARAM>(answer), 0);
    });
}

// Runs a whole editor for each test: the application object, the main frame and one maximised
// child with the focus. The helpers send input and pump until it has been handled, so a test can
// read the formula right after a call.
class EditorInput : public ::testing::Test {
protected:
    // The order counts: the frame becomes the main window before it is shown, and the child takes
    // the focus before any key is sent. The idle calls bring the toolbar buttons up to date, which
    // otherwise happens only when the application is idle.
    void SetUp() override {
        frame = CEquMainFrame::make();
        ASSERT_NE(frame, nullptr);
        app.m_pMainWnd = frame;
        frame->MoveWindow(0, 0, 1000, 700);
        frame->show_with_child();
        app.OnIdle(0);
        pump();
        ASSERT_EQ(frame->children().size(), 1u);
        child = frame->children().front();
        child->MDIMaximize();
        child->SetFocus();
        app.OnIdle(0);
        pump();
        dir = testing::TempDir() + "sefira_inXXXXXX";
        // mkdtemp writes the final name over the six X characters, so dir holds the real folder
        // from here on.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        // The answers may refer to locals of the test that has just ended, so they are removed
        // before anything can ask again.
        user::set_message_box_answer(nullptr);
        mfc::set_file_dialog_answer(nullptr);
        // Also holds if SetUp stopped early or the frame window is already gone. The modified
        // flags are cleared first, so no child has unsaved changes when the frame is destroyed.
        if (frame && frame->m_hWnd) {
            for (CEquChildWnd* c : frame->children()) c->set_modified(false);
            frame->DestroyWindow();
        }
        pump();
        // The files go first, because a folder can only be removed once it is empty.
        for (const std::string& f : files) std::remove(f.c_str());
        std::remove(dir.c_str());
    }

    // The typed text goes with the press only; the release has none. Keys that write nothing, such
    // as the arrows, leave typed empty.
    void key(user::WORD vk, const std::string& typed = {}, int times = 1) {
        for (int i = 0; i < times; ++i) {
            user::inject_key(vk, true, typed);
            user::inject_key(vk, false);
            pump();
        }
    }
    void type(const std::string& text) {
        // Virtual key codes of letters and digits equal their upper-case ASCII codes, so "a" is
        // sent as key 0x41 with the text "a". Other characters do not have this match.
        for (char c : text) key(static_cast<user::WORD>(std::toupper(c)), std::string(1, c));
    }
    void shift_left() {
        // Shift stays down while Left is pressed and released, and only then comes up.
        user::inject_key(user::VK_SHIFT, true);
        key(user::VK_LEFT);
        user::inject_key(user::VK_SHIFT, false);
        pump();
    }
    void click(CPoint at) {
        mouse(child, QEvent::MouseButtonPress, at, Qt::LeftButton);
        mouse(child, QEvent::MouseButtonRelease, at, Qt::NoButton);
    }
    // A left drag with the rubber band: press, two moves, release.
    void drag(CPoint from, CPoint to) {
        mouse(child, QEvent::MouseButtonPress, from, Qt::LeftButton);
        mouse(child, QEvent::MouseMove, CPoint((from.x + to.x) / 2, (from.y + to.y) / 2),
              Qt::LeftButton);
        mouse(child, QEvent::MouseMove, to, Qt::LeftButton);
        mouse(child, QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // Clicks the button of command id on a toolbar of the frame.
    void press(CToolBar* bar, UINT id) {
        // A negative index means the bar has no such button. The ASSERT leaves only this helper,
        // not the test that called it.
        const int index = bar->CommandToIndex(id);
        ASSERT_GE(index, 0) << id;
        CRect r;
        bar->GetItemRect(index, &r);
        mouse(bar, QEvent::MouseButtonPress, r.CenterPoint(), Qt::LeftButton);
        mouse(bar, QEvent::MouseButtonRelease, r.CenterPoint(), Qt::NoButton);
    }
    CToolBar* bar_of(UINT resource) {
        // The position in this table is used as the index into m_pTemplateBars, so the two have to
        // keep the same order.
        static const UINT order[6] = {IDR_BAR_BIG_OPERATORS, IDR_BAR_ROOTS,  IDR_BAR_INTEGRALS,
                                      IDR_BAR_SCRIPTS,       IDR_BAR_FRAMES, IDR_BAR_ARROWS};
        for (int i = 0; i < 6; ++i)
            if (order[i] == resource) return frame->m_pTemplateBars[i];
        return nullptr;
    }
    CFormula& f() { return *child->m_pFormula; }
    // Node 0 of a line is its root text node. It is looked up on each call, so the result is right
    // even after a delete has replaced the node.
    CEquation* root(int line = 0) { return f().GetLine(line)->GetAt(0); }
    CString text(CEquation* node, int run) { return node->Run(run)->m_strText; }
    // A point inside run `run` of a node, near its left edge.
    CPoint in_run(CEquation* node, int run) {
        // One pixel inside the left edge still hits a run that is very narrow. Tests that need the
        // caret at an exact place press Home or End after the click.
        const CRect r = node->Run(run)->m_rect;
        return CPoint(r.left + 1, r.top + r.Height() / 2);
    }
    // "abc" typed, the caret after "a", a fraction from the toolbar: the fraction is current.
    CEquation* abc_with_fraction() {
        type("abc");
        // Two steps left from the end of "abc" put the caret after "a". The fraction then splits
        // the text into "a" in run 2 and "bc" in run 3.
        key(user::VK_LEFT, {}, 2);
        press(bar_of(IDR_BAR_ROOTS), kFraction);
        return f().m_pCurNode;
    }
    std::string path(const char* name) {
        // Noted in files so that TearDown deletes it, whether or not the test gets as far as
        // writing it.
        files.push_back(dir + "/" + name);
        return files.back();
    }

    // A member, so the application exists before SetUp makes the first window.
    mfc::CWinApp app{"Sefira"};
    CEquMainFrame* frame = nullptr;
    CEquChildWnd* child = nullptr;
    std::string dir;
    std::vector<std::string> files;
};

TEST_F(EditorInput, EnterInTheMiddleOfThreeLinesAddsAnEmptyLineAfterIt) {
    type("a");
    key(user::VK_RETURN, "\r");
    type("b");
    key(user::VK_RETURN, "\r");
    type("c");
    ASSERT_EQ(f().GetLineCount(), 3);
    click(in_run(root(1), 2));
    EXPECT_EQ(f().m_nCurLine, 1);
    // End makes Enter start a new line after "b" instead of splitting it, wherever in the run the
    // click has put the caret.
    key(user::VK_END);
    key(user::VK_RETURN, "\r");
    type("x");
    ASSERT_EQ(f().GetLineCount(), 4);
    const char* expected[] = {"a", "b", "x", "c"};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(text(root(i), 2), CString(expected[i])) << i;
    // Lines stand 20 pixels apart, so the new line's top is measured from the line above it.
    EXPECT_EQ(root(2)->m_Rect.m_rect.top, root(1)->m_Rect.m_rect.bottom + 20);
    expect_sound(f());
}

TEST_F(EditorInput, AFractionFromTheToolbarSplitsTheRunAtTheCaret) {
    CEquation* frac = abc_with_fraction();
    ASSERT_NE(frac, root());
    EXPECT_STREQ(frac->GetRuntimeClass()->m_lpszClassName, "CDivide");
    EXPECT_EQ(text(root(), 2), CString("a"));
    // Runs 0 to 3: the text after the caret has been moved into a new run at the end.
    ASSERT_EQ(root()->RunCount(), 4);
    EXPECT_EQ(text(root(), 3), CString("bc"));
    // The fraction knows the root's runs on either side of it, 2 for "a" and 3 for "bc". Moving
    // out of it and joining the text after a delete both concern these two.
    EXPECT_EQ(frac->m_nPrevText, 2);
    EXPECT_EQ(frac->m_nNextText, 3);
    // Typing goes into the fraction's first slot.
    type("1");
    EXPECT_EQ(text(frac, frac->m_nCurText), CString("1"));
    expect_sound(f());
}

TEST_F(EditorInput, BackspaceAndDeleteWorkAcrossRunsAndNodes) {
    CEquation* frac = abc_with_fraction();
    type("7");
    // Left out of the fraction's slot lands at the end of "a"; Backspace takes the "a".
    key(user::VK_HOME);
    key(user::VK_LEFT);
    ASSERT_EQ(f().m_pCurNode, root());
    key(user::VK_BACK, "\b");
    EXPECT_EQ(text(root(), 2), CString(""));
    // Into "bc" by the mouse; Shift+Left at its start selects the fraction, Delete takes it.
    click(in_run(root(), 3));
    key(user::VK_HOME);
    // At the very start of "bc" the neighbour on the left is the fraction, so Shift+Left takes it
    // as a whole rather than a character.
    shift_left();
    EXPECT_TRUE(frac->m_bSelected);
    key(user::VK_DELETE);
    // Only the root is left. Its run 2, empty since the Backspace, has been joined with "bc", and
    // the caret stands between the two old parts.
    ASSERT_EQ(f().GetLine(0)->GetSize(), 1);
    EXPECT_EQ(text(root(), 2), CString("bc"));
    // Delete at the caret's new place, the start of the joined run.
    key(user::VK_DELETE);
    EXPECT_EQ(text(root(), 2), CString("c"));
    expect_sound(f());
}

TEST_F(EditorInput, RubberBandThenDeleteTakesTheNodeAndItsSlots) {
    CEquation* frac = abc_with_fraction();
    type("12");
    const CRect r = frac->m_Rect.m_rect;
    // The band starts and ends 2 pixels inside the fraction's rectangle, so it does not touch the
    // text on either side.
    drag(CPoint(r.left + 2, r.top + 2), CPoint(r.right - 2, r.bottom - 2));
    EXPECT_TRUE(frac->m_bSelected);
    EXPECT_EQ(f().m_pCurNode, frac);
    key(user::VK_DELETE);
    ASSERT_EQ(f().GetLine(0)->GetSize(), 1);
    // With the fraction gone, "a" and "bc" are one run again, and the root is current so that
    // typing can go on.
    EXPECT_EQ(text(root(), 2), CString("abc"));
    EXPECT_EQ(f().m_pCurNode, root());
    type("d");
    expect_sound(f());
}

TEST_F(EditorInput, DeletingEveryNodeOfTheOnlyLineLeavesAFreshTextNode) {
    abc_with_fraction();
    const CRect a = root()->Run(2)->m_rect;
    // The band covers only the "a" of the root, yet this selects the root node itself, and
    // deleting it clears the line.
    drag(CPoint(a.left, a.top + 1), CPoint(a.right, a.bottom - 1));
    ASSERT_TRUE(root()->m_bSelected);
    key(user::VK_DELETE);
    ASSERT_EQ(f().GetLineCount(), 1);
    ASSERT_EQ(f().GetLine(0)->GetSize(), 1);
    EXPECT_STREQ(root()->GetRuntimeClass()->m_lpszClassName, "CText");
    EXPECT_EQ(text(root(), 2), CString(""));
    type("z");
    EXPECT_EQ(text(root(), 2), CString("z"));
    expect_sound(f());
}

TEST_F(EditorInput, ADragAcrossTwoLinesThenDeleteSavesAndReadsBackTheSame) {
    abc_with_fraction();
    type("1");
    click(in_run(root(), 3));
    key(user::VK_END);
    key(user::VK_RETURN, "\r");
    CEquation* second = abc_with_fraction();
    type("2");
    ASSERT_EQ(f().GetLineCount(), 2);
    // From inside the first line's fraction down into the second line's.
    CEquation* first = f().GetLine(0)->GetAt(1);
    const CRect a = first->m_Rect.m_rect, b = second->m_Rect.m_rect;
    // The current node and line follow the end of the drag. The delete below therefore works on
    // the second line, although the first line's fraction is selected too.
    drag(CPoint(a.left + 2, a.top + 2), CPoint(b.right - 2, b.bottom - 2));
    EXPECT_EQ(f().m_pCurNode, second);
    EXPECT_EQ(f().m_nCurLine, 1);
    key(user::VK_DELETE);
    expect_sound(f());
    EXPECT_EQ(f().GetLine(1)->GetSize(), 1);
    EXPECT_EQ(text(root(1), 2), CString("abc"));
    ASSERT_EQ(f().GetLine(0)->GetSize(), 2);
    // The other line keeps its node, selected until the next press.
    CEquation* kept = f().GetLine(0)->GetAt(1);
    EXPECT_TRUE(kept->m_bSelected);
    click(in_run(root(), 2));
    EXPECT_FALSE(kept->m_bSelected);
    key(user::VK_END);
    key(user::VK_DELETE);
    EXPECT_EQ(f().GetLine(0)->GetSize(), 2) << "Delete in that line takes no stale selection";

    // Saved through the command (the name asked once), read into a new child: the same tree.
    const std::string file = path("edited.fml");
    // Takes the place of the file dialog: it checks that both flags are set, gives the path, and
    // returns true as OK would. The answer captures locals by reference.
    mfc::set_file_dialog_answer([&](const mfc::FileDialogRequest& r, std::string& p) {
        EXPECT_EQ(r.flags & (mfc::OFN_HIDEREADONLY | mfc::OFN_OVERWRITEPROMPT),
                  static_cast<DWORD>(mfc::OFN_HIDEREADONLY | mfc::OFN_OVERWRITEPROMPT));
        p = file;
        return true;
    });
    child->SendMessage(user::WM_COMMAND, ID_EQU_SAVE, 0);
    EXPECT_FALSE(child->modified());
    // The tree is described as text after the save, and the reopened formula has to give the same
    // description.
    const std::string before = shape(f());
    CEquChildWnd* opened = open_in_new_child(frame, file.c_str());
    ASSERT_NE(opened, nullptr);
    pump();
    EXPECT_EQ(shape(*opened->m_pFormula), before);
    expect_sound(*opened->m_pFormula);
}

TEST_F(EditorInput, AGreekLetterFromThePaletteArrivesAsItsTwoBytes) {
    ASSERT_NE(frame->m_pPalette, nullptr);
    type("x");
    press(frame->m_pPalette, ID_GREEK_FIRST + 1);  // β
    press(frame->m_pPalette, ID_GREEK_LAST);       // ω
    const CString run = text(root(), 2);
    // One byte for x and two for each Greek letter: 1 + 2 + 2 = 5.
    ASSERT_EQ(run.GetLength(), 5);
    EXPECT_EQ(run, CString("xβω"));
    // char may be signed, and then 0xA6 would read as a negative number; the cast makes the
    // comparison hold either way.
    EXPECT_EQ(static_cast<unsigned char>(run[1]), 0xA6);
    EXPECT_EQ(static_cast<unsigned char>(run[2]), 0xC2);
    // The caret stands after the second letter: a typed byte follows it.
    type("y");
    EXPECT_EQ(text(root(), 2), CString("xβωy"));
}

TEST_F(EditorInput, MenusFollowTheChildAndUnhandledCommandsAreDisabled) {
    // The index is checked first, so the style is not asked for at a negative position.
    auto disabled = [](CToolBar* bar, UINT id) {
        const int i = bar->CommandToIndex(id);
        return i >= 0 && (bar->GetButtonStyle(i) & TBBS_DISABLED) != 0;
    };
    // The active child's menu (192) is the frame's; without a child, the frame's own (190).
    EXPECT_EQ(frame->menu_bar_menu(), shared_child_menu());
    // Buttons change state during idle handling, so it has to run before the styles are read. The
    // same holds after the child has been closed below.
    app.OnIdle(0);
    pump();
    for (UINT id : {mfc::ID_EDIT_CUT, mfc::ID_EDIT_COPY, mfc::ID_EDIT_PASTE, mfc::ID_FILE_PRINT,
                    mfc::ID_APP_ABOUT})
        EXPECT_TRUE(disabled(frame->m_pMainBar, id)) << id;
    EXPECT_FALSE(disabled(frame->m_pMainBar, ID_EQU_NEW));
    EXPECT_FALSE(disabled(frame->m_pMainBar, ID_EQU_SAVE));
    // With no child window the frame's empty handlers keep the templates enabled.
    child->SendMessage(user::WM_CLOSE);
    pump();
    ASSERT_TRUE(frame->children().empty());
    EXPECT_NE(frame->menu_bar_menu(), shared_child_menu());
    EXPECT_NE(frame->menu_bar_menu(), nullptr);
    app.OnIdle(0);
    pump();
    EXPECT_FALSE(disabled(bar_of(IDR_BAR_ROOTS), kFraction));
    EXPECT_FALSE(disabled(bar_of(IDR_BAR_SCRIPTS), ID_EQU_MATRIX));
    EXPECT_FALSE(disabled(frame->m_pPalette, ID_GREEK_FIRST));
    EXPECT_FALSE(disabled(frame->m_pMainBar, ID_EQU_SAVE));
    // ... and pressing one with no child does nothing.
    press(bar_of(IDR_BAR_ROOTS), kFraction);
    EXPECT_TRUE(frame->children().empty());
}

TEST_F(EditorInput, TheColourAndFontCommandAppliesTheTickedScopes) {
    CEquation* frac = abc_with_fraction();
    type("1");
    const COLORREF red = RGB(200, 0, 0);
    struct Case {
        int box;         // the one scope ticked besides none
        bool frac_runs;  // the fraction's runs take the colour
        bool frac_node;  // the fraction's own colour (its bar) does
        bool root_runs;  // the root's runs do
        bool one_run;    // only the current run does
    };
    // One row for each scope. With IDC_FORMAT_STRING only the current run 0 of the fraction turns
    // red; with IDC_FORMAT_ALL_CHARS the runs of both nodes do, but not the fraction's bar.
    const Case cases[] = {
        {IDC_FORMAT_STRING, false, false, false, true},
        {IDC_FORMAT_OBJECT_CHARS, true, false, false, false},
        {IDC_FORMAT_OBJECT_SIGNS, false, true, false, false},
        {IDC_FORMAT_ALL_CHARS, true, false, true, false},
        {IDC_FORMAT_ALL_SIGNS, false, true, false, false},
    };
    for (const Case& c : cases) {
        // Each pass starts from default colours, or red left by the one before could pass for a
        // result of this one.
        for (CEquation* n : {root(), frac}) {
            n->m_crColor = formula::kDefaultColor;
            for (int i = 0; i < n->RunCount(); ++i) n->Run(i)->m_crColor = formula::kDefaultColor;
        }
        // The object scopes act on the current node and the string scope on its current run, so
        // both are set again for each pass.
        f().m_pCurNode = frac;
        frac->m_nCurText = 0;
        // Set up before the command is sent, since SendMessage returns only after the dialog has
        // closed.
        answer_next_dialog<CEquFormatDlg>(
            [&](CEquFormatDlg& dlg) {
                // All five boxes are set, not just the wanted one, so nothing the dialog ticked by
                // itself remains.
                for (int id : {IDC_FORMAT_ALL_CHARS, IDC_FORMAT_ALL_SIGNS, IDC_FORMAT_OBJECT_CHARS,
                               IDC_FORMAT_OBJECT_SIGNS, IDC_FORMAT_STRING})
                    dlg.CheckDlgButton(id, id == c.box);
                dlg.CheckDlgButton(IDC_FORMAT_BOLD, TRUE);
                dlg.m_wndColour.SetPickedColour(red);
            },
            IDOK);
        child->SendMessage(user::WM_COMMAND, ID_EQU_COLOR_DEF, 0);
        // Run 1 is not the current run, so it turns red only through a scope that takes in the
        // whole node. Run 0 turns red through the string scope as well.
        EXPECT_EQ(frac->Run(1)->m_crColor == red, c.frac_runs) << c.box;
        EXPECT_EQ(frac->Run(0)->m_crColor == red, c.frac_runs || c.one_run) << c.box;
        EXPECT_EQ(frac->m_crColor == red, c.frac_node) << c.box;
        EXPECT_EQ(root()->Run(2)->m_crColor == red, c.root_runs) << c.box;
        // The bold font goes where the characters' scope goes.
        LOGFONT lf{};
        frac->Run(0)->m_pFont->GetLogFont(&lf);
        EXPECT_EQ(lf.lfWeight, c.box == IDC_FORMAT_OBJECT_SIGNS ? 0 : 700) << c.box;
        // The run gets a copy of the root's font for the next pass. That font stays plain only
        // until a scope reaches the root's runs, so the order of the cases matters for the weight
        // check.
        frac->Run(0)->m_pFont = frac->m_Fonts.AddCopy(root()->Run(2)->m_pFont);
    }
    EXPECT_TRUE(child->modified());
    // Cancel changes nothing, and the formula does not count as changed.
    frac->Run(0)->m_crColor = formula::kDefaultColor;
    // Cleared first, because the earlier passes have set it and the check after Cancel would
    // otherwise say nothing.
    child->set_modified(false);
    answer_next_dialog<CEquFormatDlg>(
        [&](CEquFormatDlg& dlg) { dlg.m_wndColour.SetPickedColour(red); }, IDCANCEL);
    child->SendMessage(user::WM_COMMAND, ID_EQU_COLOR_DEF, 0);
    EXPECT_EQ(frac->Run(0)->m_crColor, formula::kDefaultColor);
    EXPECT_FALSE(child->modified());
    EXPECT_EQ(user::GetFocus(), child->m_hWnd) << "typing goes on in the formula";
    expect_sound(f());
}

TEST_F(EditorInput, TheMatrixCommandInsertsTheDialogsMatrix) {
    type("m");
    // The same entries are made twice, once with Cancel and once with OK, so the only difference
    // between the two rounds is the answer.
    answer_next_dialog<CMatrixDlg>(
        [](CMatrixDlg& dlg) {
            dlg.SetDlgItemText(IDC_MATRIX_ROWS, "2");
            dlg.SetDlgItemText(IDC_MATRIX_COLS, "3");
            dlg.m_pRowLines[0] = 0;
            dlg.m_pColLines[3] = 2;
        },
        IDCANCEL);
    press(bar_of(IDR_BAR_SCRIPTS), ID_EQU_MATRIX);
    EXPECT_EQ(f().GetLine(0)->GetSize(), 1) << "Cancel inserts nothing";
    answer_next_dialog<CMatrixDlg>(
        [](CMatrixDlg& dlg) {
            dlg.SetDlgItemText(IDC_MATRIX_ROWS, "2");
            dlg.SetDlgItemText(IDC_MATRIX_COLS, "3");
            dlg.m_pRowLines[0] = 0;
            dlg.m_pColLines[3] = 2;
        },
        IDOK);
    press(bar_of(IDR_BAR_SCRIPTS), ID_EQU_MATRIX);
    ASSERT_EQ(f().GetLine(0)->GetSize(), 2);
    auto* m = dynamic_cast<formula::CMatrix*>(f().GetLine(0)->GetAt(1));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->m_nRows, 2);
    EXPECT_EQ(m->m_nCols, 3);
    EXPECT_EQ(m->m_pRowLines[0], 0);
    // With 2 rows, index 2 is the line below the last one. The dialog was not told anything about
    // it, and it holds -1.
    EXPECT_EQ(m->m_pRowLines[2], -1);
    EXPECT_EQ(m->m_pColLines[3], 2);
    EXPECT_EQ(f().m_nMatrixRows, 2);
    EXPECT_TRUE(child->modified());
    type("q");
    EXPECT_EQ(text(m, 0), CString("q")) << "the top-left cell takes the caret";
    expect_sound(f());
}

TEST_F(EditorInput, TheHorizontalScrollBarStepsAndTracks) {
    child->SendMessage(user::WM_HSCROLL, user::SB_LINERIGHT, 0);
    child->SendMessage(user::WM_HSCROLL, user::SB_LINERIGHT, 0);
    child->SendMessage(user::WM_HSCROLL, user::SB_LINELEFT, 0);
    EXPECT_EQ(child->GetScrollPos(user::SB_HORZ), 1);
    // The message packs the scroll code into the low word and the thumb's position, 300, into the
    // high word.
    child->SendMessage(user::WM_HSCROLL, user::SB_THUMBTRACK | (300 << 16), 0);
    EXPECT_EQ(child->GetScrollPos(user::SB_HORZ), 300);
    // The drawing does not follow the scroll position.
    type("a");
    EXPECT_EQ(root()->m_Rect.m_rect.left, 33);
}

// The formula object's Create: the editor's frame placed at the rectangle, with one child.
TEST(FormulaCreate, PlacesTheEditorAtTheRectangleUnderItsParent) {
    // This test does without the fixture, so it brings its own application object and host window.
    mfc::CWinApp app{"Host"};
    CWnd host;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", user::WS_OVERLAPPEDWINDOW | user::WS_VISIBLE,
                              CRect(0, 0, 900, 700), nullptr, 0));
    CFormula unused;
    ASSERT_EQ(unused.Create(&host, CRect(40, 30, 640, 430)), 1);
    pump();
    CEquMainFrame* made = nullptr;
    // Goes through the host's direct children and picks the one that is an editor frame. Create
    // returns only a number, so this is how the test gets hold of the window.
    for (CWnd* w = host.GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT))
        if (auto* f = dynamic_cast<CEquMainFrame*>(w)) made = f;
    ASSERT_NE(made, nullptr) << "the frame is the host's child";
    CRect r;
    made->GetWindowRect(&r);
    // GetWindowRect gives screen coordinates, and the rectangle passed to Create counts from the
    // host's client area.
    host.ScreenToClient(&r);
    EXPECT_EQ(r, CRect(40, 30, 640, 430));
    EXPECT_TRUE(made->IsWindowVisible());
    EXPECT_EQ(made->children().size(), 1u);
    EXPECT_EQ(unused.GetLineCount(), 0) << "the object it is called on is not used";
    // The frame is destroyed before its host, and the last pump delivers what is still queued
    // while both the application and the host object exist.
    made->DestroyWindow();
    host.DestroyWindow();
    pump();
}

}  // namespace
}  // namespace formula_test
