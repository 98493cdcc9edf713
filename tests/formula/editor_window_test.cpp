// The editor's windows as a user meets them, offscreen: the frame with its docked toolbars,
// palette and status bar, typing into a child window through the window layer's input, the
// Greek palette, the frames toggle, the close question, opening a damaged file, and the
// format dialog.
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "formula/editor_resources.h"
#include "formula/equ_frame.h"
#include "formula/format_dlg.h"
#include "formula/text.h"
#include "formula_test_util.h"
#include "platform/mfc/app.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/mfc/dc_windows.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"
#include "platform/user/message_box.h"
#include "platform/user/queue.h"
#include "platform/user/window_handle.h"

namespace formula_test {
namespace {

namespace user = platform::user;
namespace mfc = platform::mfc;

void pump() {
    user::MSG msg;
    // PeekMessage returns at once when the queue is empty, so this never blocks a test. The
    // further rounds look again for messages that turned up after the queue had run dry.
    for (int round = 0; round < 3; ++round) {
        while (user::PeekMessage(&msg, nullptr, 0, 0, user::PM_REMOVE)) {
            user::TranslateMessage(&msg);
            user::DispatchMessage(&msg);
        }
    }
}

// Each test gets its own frame with one child window and a temporary folder. Dialog and message
// box answers are global, so a test sets them and TearDown takes them away.
class EditorWindow : public ::testing::Test {
protected:
    void SetUp() override {
        frame = CEquMainFrame::make();
        ASSERT_NE(frame, nullptr);
        app.m_pMainWnd = frame;
        frame->MoveWindow(0, 0, 900, 600);
        frame->show_with_child();
        // Idle processing refreshes the state of the toolbar buttons, which no message in the
        // queue would do.
        app.OnIdle(0);
        pump();
        // Guards front() below. When an assertion in SetUp fails, the test body is skipped but
        // TearDown still runs, which is why TearDown checks frame for null.
        ASSERT_EQ(frame->children().size(), 1u);
        child = frame->children().front();
        dir = testing::TempDir() + "sefira_winXXXXXX";
        // mkdtemp replaces the six X characters in place, so dir holds the real folder name from
        // here on.
        ASSERT_NE(mkdtemp(dir.data()), nullptr);
    }
    void TearDown() override {
        user::set_message_box_answer(nullptr);
        mfc::set_file_dialog_answer(nullptr);
        // With the mark cleared, no child has a reason to ask about saving while the windows go
        // down, when no answer is installed any more.
        for (CEquChildWnd* c : frame ? frame->children() : std::vector<CEquChildWnd*>{})
            c->set_modified(false);
        if (frame && frame->m_hWnd) frame->DestroyWindow();
        pump();
        // The files go first, because a folder can only be removed when it is empty. A name that
        // was handed out but never written just makes remove fail quietly.
        for (const std::string& f : files) std::remove(f.c_str());
        std::remove(dir.c_str());
    }
    void key(user::WORD vk, const std::string& typed = {}) {
        // The typed text travels with the key-down; keys that yield no character leave it empty.
        user::inject_key(vk, true, typed);
        user::inject_key(vk, false);
        pump();
    }
    void type(const std::string& text) {
        // The virtual key code of a letter is its capital ASCII code, so 'a' is sent as key 0x41
        // with the text "a".
        for (char c : text) key(static_cast<user::WORD>(std::toupper(c)), std::string(1, c));
    }
    CEquation* root(int line = 0) { return child->m_pFormula->GetLine(line)->GetAt(0); }
    std::string path(const char* name) {
        // Only notes the name for TearDown; the file itself is made by whoever writes to it.
        files.push_back(dir + "/" + name);
        return files.back();
    }
    // Answers every message box with `answer`, noting the texts.
    void answer_boxes(int answer) {
        // The texts pile up in boxes across calls, so a test that counts anew has to clear the
        // list first.
        user::set_message_box_answer(
            [this, answer](const std::string& text, const std::string&, UINT) {
                boxes.push_back(text);
                return answer;
            });
    }

    mfc::CWinApp app{"Sefira"};
    CEquMainFrame* frame = nullptr;
    CEquChildWnd* child = nullptr;
    std::string dir;
    std::vector<std::string> files;
    std::vector<std::string> boxes;
};

CRect window_rect(CWnd* w) {
    // Screen coordinates, so that rectangles of windows with different parents can be compared.
    CRect r;
    w->GetWindowRect(&r);
    return r;
}

TEST_F(EditorWindow, ToolbarsDockInTheirRowsWithThePaletteAndTheStatusBar) {
    CToolBar** bars = frame->m_pTemplateBars;
    const CRect main = window_rect(frame->m_pMainBar);
    const CRect big = window_rect(bars[0]), roots = window_rect(bars[1]),
                integrals = window_rect(bars[2]), scripts = window_rect(bars[3]),
                frames = window_rect(bars[4]), arrows = window_rect(bars[5]);
    // Main bar with the frames bar right of it; the big operators, roots and integrals in
    // a row; the scripts and the arrows in another.
    EXPECT_EQ(frames.top, main.top);
    // The right edge of a rectangle is exclusive, so equal values mean that the bars touch without
    // a gap or an overlap.
    EXPECT_EQ(frames.left, main.right);
    EXPECT_EQ(roots.top, big.top);
    EXPECT_EQ(roots.left, big.right);
    EXPECT_EQ(integrals.top, big.top);
    EXPECT_EQ(integrals.left, roots.right);
    EXPECT_EQ(arrows.top, scripts.top);
    EXPECT_EQ(arrows.left, scripts.right);
    // Together with the equal tops above, this puts the three rows in order from top to bottom.
    EXPECT_LT(main.top, big.top);
    EXPECT_LT(big.top, scripts.top);
    ASSERT_NE(frame->m_pPalette, nullptr);
    EXPECT_EQ(frame->m_pPalette->GetColumns(), 3);
    // 21 letters in three columns fill seven rows exactly.
    EXPECT_EQ(frame->m_pPalette->GetCount(), 21);
    CString caption;
    frame->m_pPalette->GetWindowText(caption);
    EXPECT_EQ(caption, CString("希腊字母"));
    const CRect palette = window_rect(frame->m_pPalette);
    EXPECT_LT(palette.left, big.left + 2);
    EXPECT_GE(palette.top, scripts.bottom);
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(0), CString("就绪"));
    EXPECT_EQ(frame->m_wndStatusBar.GetPaneText(1), CString("大写"));
    CString title;
    child->GetWindowText(title);
    EXPECT_EQ(title, CString("Equation"));
    // Every toolbar button has its tooltip text.
    for (unsigned id : editor_commands()) EXPECT_FALSE(user::command_tooltip(id).empty()) << id;
}

TEST_F(EditorWindow, TypedKeysAndEnterGoIntoTheChildsFormula) {
    // Injected keys go to the window with the focus, unlike the WM_CHAR messages other tests send
    // straight to a child.
    child->SetFocus();
    type("ab");
    key(user::VK_RETURN, "\r");
    type("c");
    // Enter arrives both as a key and as the character "\r"; exactly two lines show that it was
    // acted on once.
    ASSERT_EQ(child->m_pFormula->GetLineCount(), 2);
    EXPECT_EQ(root(0)->Run(2)->m_strText, CString("ab"));
    EXPECT_EQ(root(1)->Run(2)->m_strText, CString("c"));
    key(user::VK_BACK, "\b");
    EXPECT_EQ(root(1)->Run(2)->m_strText, CString(""));
    EXPECT_TRUE(child->modified());
    // A fraction from the toolbar's command lands at the caret of the current line.
    child->SendMessage(user::WM_COMMAND, 32798, 0);
    EXPECT_EQ(child->m_pFormula->GetLine(1)->GetSize(), 2);
}

TEST_F(EditorWindow, ATemplateCommandDropsTheCommandsStillQueuedForTheWindow) {
    child->PostMessage(user::WM_COMMAND, 32798, 0);
    child->PostMessage(user::WM_COMMAND, 32799, 0);
    // SendMessage runs the handler at once, ahead of the two posted commands. They are still
    // waiting when it clears them, so pump() finds nothing more to insert.
    child->SendMessage(user::WM_COMMAND, 32800, 0);
    pump();
    // The root and one template; had the posted commands survived, there would be four nodes.
    ASSERT_EQ(child->m_pFormula->GetLine(0)->GetSize(), 2);
    EXPECT_STREQ(child->m_pFormula->GetLine(0)->GetAt(1)->GetRuntimeClass()->m_lpszClassName,
                 "CSupscripe");
}

TEST_F(EditorWindow, GreekCommandsTypeTheirTwoBytes) {
    child->SendMessage(user::WM_COMMAND, ID_GREEK_FIRST, 0);  // α
    child->SendMessage(user::WM_COMMAND, ID_GREEK_LAST, 0);   // ω
    child->SendMessage(user::WM_COMMAND, ID_GREEK_NONE, 0);   // no letter
    EXPECT_EQ(root()->Run(2)->m_strText, CString("αω"));
    // The length counts bytes: two letters of two bytes each make 4, so the command without a
    // letter added nothing.
    EXPECT_EQ(root()->Run(2)->m_strText.GetLength(), 4);
}

TEST_F(EditorWindow, FramesToggleTwiceReturnsToTheFirstState) {
    child->SendMessage(user::WM_COMMAND, 32798, 0);
    CEquation* frac = child->m_pFormula->GetLine(0)->GetAt(1);
    const int width = frac->Run(0)->m_rect.Width();
    // The button of the frames bar shows the state as its check mark.
    CToolBar* bar = frame->m_pTemplateBars[4];
    auto checked = [&] {
        // The check mark is brought up to date only in idle processing; without this call the
        // lambda would read the state from before the command.
        app.OnIdle(0);
        return (bar->GetButtonStyle(bar->CommandToIndex(ID_EQU_FRAMES)) & TBBS_CHECKED) != 0;
    };
    EXPECT_TRUE(checked());
    child->SendMessage(user::WM_COMMAND, ID_EQU_FRAMES, 0);
    EXPECT_FALSE(child->m_bShowFrames);
    // The toggle has to reach nodes that already exist, not just the window's own flag.
    EXPECT_FALSE(frac->Run(0)->m_bFrame);
    EXPECT_FALSE(checked());
    child->SendMessage(user::WM_COMMAND, ID_EQU_FRAMES, 0);
    EXPECT_TRUE(child->m_bShowFrames);
    EXPECT_TRUE(frac->Run(0)->m_bFrame);
    EXPECT_TRUE(checked());
    // An empty slot shows as a placeholder again.
    EXPECT_GE(frac->Run(0)->m_rect.Width(), 8);
    EXPECT_GT(width, 0);
}

TEST_F(EditorWindow, CloseQuestionAnswers) {
    struct Case {
        int answer;
        bool name_given;  // the save dialog's answer
        // False picks a target in a folder that does not exist, so the file cannot be created.
        bool writable;
        bool closes;
        int extra_boxes;  // reports after the question
    };
    // No closes without saving and Cancel keeps the window. Yes closes only once the file is
    // written: a cancelled save dialog keeps the window open silently, while a failed write keeps
    // it open and adds one report.
    const Case cases[] = {
        {IDNO, false, true, true, 0},   {IDCANCEL, false, true, false, 0},
        {IDYES, true, true, true, 0},   {IDYES, false, true, false, 0},
        {IDYES, true, false, false, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        CEquChildWnd* w = frame->new_child();
        ASSERT_NE(w, nullptr);
        // Sent straight to the window, so the new child needs no focus to become modified.
        w->SendMessage(user::WM_CHAR, 'x', 0);
        ASSERT_TRUE(w->modified());
        const std::string target = c.writable ? path(("q" + std::to_string(n++) + ".fml").c_str())
                                              : dir + "/missing/folder/q.fml";
        // The callback refers to this round's case and target, so it is installed anew in each
        // round.
        mfc::set_file_dialog_answer([&](const mfc::FileDialogRequest& r, std::string& p) {
            EXPECT_FALSE(r.open);
            EXPECT_EQ(r.default_ext, "fml");
            EXPECT_EQ(r.filter, "FML Files (*.fml)|*.fml|");
            p = target;
            return c.name_given;
        });
        boxes.clear();
        answer_boxes(c.answer);
        // Taken before closing, because the window object may be gone afterwards; from then on
        // only the handle is asked.
        const HWND hwnd = w->m_hWnd;
        w->SendMessage(user::WM_CLOSE);
        pump();
        EXPECT_EQ(!user::IsWindow(hwnd), c.closes) << c.answer << " " << c.name_given;
        ASSERT_GE(boxes.size(), 1u);
        EXPECT_EQ(boxes[0], "是否保存文件!");
        // The first box is the question itself, so it is not counted among the reports.
        EXPECT_EQ(static_cast<int>(boxes.size()) - 1, c.extra_boxes);
        if (c.answer == IDYES && c.name_given && c.writable) {
            std::ifstream saved(target, std::ios::binary);
            EXPECT_TRUE(saved.good());
        }
        if (user::IsWindow(hwnd)) {
            // A window that refused to close is closed here without a question, so that it does
            // not linger into the next round.
            w->set_modified(false);
            w->SendMessage(user::WM_CLOSE);
        }
    }
    // An unchanged window closes without asking.
    boxes.clear();
    CEquChildWnd* quiet = frame->new_child();
    quiet->SendMessage(user::WM_CLOSE);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EditorWindow, ClosingTheFrameAsksForEachChangedChild) {
    CEquChildWnd* second = frame->new_child();
    child->SendMessage(user::WM_CHAR, 'a', 0);
    second->SendMessage(user::WM_CHAR, 'b', 0);
    answer_boxes(IDCANCEL);
    frame->SendMessage(user::WM_CLOSE);
    EXPECT_TRUE(user::IsWindow(frame->m_hWnd));
    // One Cancel stops the whole closing: the second child is not asked any more and the frame
    // stays.
    EXPECT_EQ(boxes.size(), 1u);
    boxes.clear();
    answer_boxes(IDNO);
    frame->SendMessage(user::WM_CLOSE);
    pump();
    // With No for an answer the closing goes on, so both children ask in turn.
    EXPECT_EQ(boxes.size(), 2u);
    // The window is gone, so TearDown must not reach for it through this pointer.
    frame = nullptr;
}

TEST_F(EditorWindow, ADamagedFileIsReportedAndTheChildStaysEmpty) {
    const std::string bad = path("bad.fml");
    {
        // The inner block closes the stream, so the file is fully written before the editor opens
        // it.
        std::ofstream out(bad, std::ios::binary);
        out << "\x05\x00\x00\x00garbage that is no formula";
    }
    answer_boxes(IDOK);
    CEquChildWnd* w = open_in_new_child(frame, bad.c_str());
    // The child window is made even when reading fails; the failure shows only in the message box
    // and the empty formula.
    ASSERT_NE(w, nullptr);
    pump();
    ASSERT_EQ(boxes.size(), 1u);
    // Nothing of the file: the view shows a fresh, empty text node.
    ASSERT_LE(w->m_pFormula->GetLineCount(), 1);
    // A line exists only if the view has been drawn by now, since drawing an empty formula creates
    // its first text node. Both states count as empty.
    if (w->m_pFormula->GetLineCount() == 1) {
        ASSERT_EQ(w->m_pFormula->GetLine(0)->GetSize(), 1);
        EXPECT_TRUE(w->m_pFormula->GetLine(0)->GetAt(0)->Run(2)->m_strText.IsEmpty());
    }
    // The name of a file that could not be read must not stick, or a later save would go to that
    // file.
    EXPECT_TRUE(w->m_strFileName.IsEmpty());
    boxes.clear();
    open_in_new_child(frame, (dir + "/none.fml").c_str());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "不能打开文件!");
}

TEST_F(EditorWindow, SavedFormulaOpensIntoANewChildAndStillAsksForAName) {
    child->SendMessage(user::WM_COMMAND, 32798, 0);
    child->SendMessage(user::WM_CHAR, 'n', 0);
    const std::string file = path("saved.fml");
    // With a name already set, Save writes without a dialog; no dialog answer is installed at this
    // point.
    child->m_strFileName = file.c_str();
    child->SendMessage(user::WM_COMMAND, ID_EQU_SAVE, 0);
    EXPECT_FALSE(child->modified());
    int asked = 0;
    mfc::set_file_dialog_answer([&](const mfc::FileDialogRequest& r, std::string& p) {
        ++asked;
        EXPECT_TRUE(r.open);
        p = file;
        return true;
    });
    frame->SendMessage(user::WM_COMMAND, ID_EQU_OPEN, 0);
    pump();
    ASSERT_EQ(frame->children().size(), 2u);
    // Opening also activates the new child, so the active window is the one to examine.
    CEquChildWnd* opened = dynamic_cast<CEquChildWnd*>(frame->MDIGetActive());
    ASSERT_NE(opened, nullptr);
    ASSERT_NE(opened, child);
    ASSERT_EQ(opened->m_pFormula->GetLineCount(), 1);
    EXPECT_EQ(opened->m_pFormula->GetLine(0)->GetSize(), 2);
    EXPECT_TRUE(opened->m_strFileName.IsEmpty());
    mfc::set_file_dialog_answer([&](const mfc::FileDialogRequest&, std::string&) {
        ++asked;
        return false;
    });
    opened->SendMessage(user::WM_COMMAND, ID_EQU_SAVE, 0);
    // One dialog for Open and one for Save: the opened child did not take over the file's name, so
    // it has to ask.
    EXPECT_EQ(asked, 2);
}

TEST_F(EditorWindow, ScreenshotShowsTheFrameAndAFormula) {
    child->SendMessage(user::WM_CHAR, 'x', 0);
    child->SendMessage(user::WM_CHAR, '=', 0);
    child->SendMessage(user::WM_COMMAND, 32798, 0);
    child->SendMessage(user::WM_CHAR, '1', 0);
    child->MDIMaximize();
    app.OnIdle(0);
    pump();
    // Invalidates and repaints the frame and its children at once, so the picture does not depend
    // on paint messages still to come.
    frame->RedrawWindow(nullptr, nullptr,
                        user::RDW_INVALIDATE | user::RDW_UPDATENOW | user::RDW_ALLCHILDREN);
    pump();
    const QImage shot = user::widget_of(frame->m_hWnd)->grab().toImage();
    // The picture is kept for viewing only when the variable names a folder; the check below works
    // without it.
    if (const char* d = std::getenv("FORMULA_PICTURE_DIR"))
        shot.save(QString::fromLocal8Bit(d) + QStringLiteral("/editor_frame.png"));
    // The formula's ink in the child's client area.
    CRect client;
    child->GetClientRect(&client);
    // The picture starts at the frame's top left corner, so the client area is taken to screen
    // coordinates and the frame's origin is subtracted for each pixel.
    child->ClientToScreen(&client);
    CRect framebox = window_rect(frame);
    int ink = 0;
    for (int y = client.top; y < client.bottom; ++y)
        for (int x = client.left; x < client.right; ++x)
            ink += qGray(shot.pixel(x - framebox.left, y - framebox.top)) < 80;
    EXPECT_GT(ink, 20);
}

class FormatDialog : public ::testing::Test {
protected:
    // The dialog is created modeless, so the test keeps control and can press its buttons by
    // message. Weight is the one style that varies; italic is on in every test.
    void open(LONG weight) {
        // Italic is given as 0xF4 rather than 1, so the tests can tell whether the dialog tests
        // for non-zero and hands the byte back unchanged.
        font.CreateFont(-35, 0, 0, 0, weight, 0xF4, 0, 0, 0, 0, 0, 0, 0, "Times New Roman");
        // Font and colour are set before the window is created, because the controls take their
        // first state from them.
        dlg.m_pInputFont = &font;
        dlg.m_crColor = RGB(200, 0, 0);
        ASSERT_TRUE(dlg.CreateIndirect(&CEquFormatDlg::dialog_template()));
        dlg.ShowWindow(user::SW_SHOW);
        pump();
    }
    void TearDown() override {
        if (dlg.m_hWnd) dlg.DestroyWindow();
        pump();
    }
    bool checked(int id) { return dlg.IsDlgButtonChecked(id) != 0; }
    CFont font;
    CEquFormatDlg dlg;
};

TEST_F(FormatDialog, OpensWithTheRunsStylesAndOnlyTheCurrentStringTicked) {
    open(0);
    EXPECT_TRUE(checked(IDC_FORMAT_ITALIC));
    EXPECT_FALSE(checked(IDC_FORMAT_BOLD));
    EXPECT_FALSE(checked(IDC_FORMAT_UNDERLINE));
    for (int id : {IDC_FORMAT_ALL_CHARS, IDC_FORMAT_ALL_SIGNS, IDC_FORMAT_OBJECT_CHARS,
                   IDC_FORMAT_OBJECT_SIGNS})
        EXPECT_FALSE(checked(id)) << id;
    EXPECT_TRUE(checked(IDC_FORMAT_STRING));
    CString caption;
    dlg.GetWindowText(caption);
    EXPECT_EQ(caption, CString("公式格式定义"));
    // GetCurSel gives -1 when nothing is selected, which would mean that the face was not found in
    // the list.
    ASSERT_GE(dlg.m_wndFaces.GetCurSel(), 0) << "the run's face is in the list";
    dlg.SendMessage(user::WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(dlg.made_font());
    // The weight stays 0 and is not turned into 400, because Bold was left unticked.
    EXPECT_EQ(dlg.m_Font.m_lf.lfWeight, 0);
    EXPECT_EQ(dlg.m_Font.m_lf.lfItalic, 0xF4);
    EXPECT_EQ(dlg.m_Font.m_lf.lfUnderline, 0);
    EXPECT_STREQ(dlg.m_Font.m_lf.lfFaceName, "Times New Roman");
    EXPECT_EQ(dlg.m_crColor, RGB(200, 0, 0));
}

TEST_F(FormatDialog, AnyWeightTicksBoldAndOkGivesSevenHundred) {
    open(400);
    // 400 is the normal weight, yet the box is ticked: anything but 0 counts as bold. The number
    // itself is not kept, so 400 goes in and 700 comes out.
    EXPECT_TRUE(checked(IDC_FORMAT_BOLD));
    dlg.SendMessage(user::WM_COMMAND, IDOK, 0);
    EXPECT_EQ(dlg.m_Font.m_lf.lfWeight, 700);
}

TEST_F(FormatDialog, EveryScopeBoxShowsInFrontOfItsFrame) {
    open(0);
    dlg.RedrawWindow(nullptr, nullptr,
                     user::RDW_INVALIDATE | user::RDW_UPDATENOW | user::RDW_ALLCHILDREN);
    pump();
    const QImage shot = user::widget_of(dlg.m_hWnd)->grab().toImage();
    for (int id : {IDC_FORMAT_ALL_CHARS, IDC_FORMAT_ALL_SIGNS, IDC_FORMAT_OBJECT_CHARS,
                   IDC_FORMAT_OBJECT_SIGNS, IDC_FORMAT_STRING}) {
        CRect r = window_rect(dlg.GetDlgItem(id));
        // The picture covers the dialog, so the box's rectangle is needed relative to it, not to
        // the screen.
        dlg.ScreenToClient(&r);
        int ink = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) ink += qGray(shot.pixel(x, y)) < 80;
        // A box painted over by its group frame would leave its area almost blank, so enough dark
        // pixels prove that it lies in front.
        EXPECT_GT(ink, 30) << id;
    }
}

TEST_F(FormatDialog, NoControlOverlapsAnotherOrIsClipped) {
    open(0);
    if (const char* d = std::getenv("FORMULA_PICTURE_DIR")) {
        user::widget_of(dlg.m_hWnd)
            ->grab()
            .toImage()
            .save(QString::fromLocal8Bit(d) + QStringLiteral("/format_dialog.png"));
    }
    CRect client;
    dlg.GetClientRect(&client);
    std::vector<std::pair<CRect, CWnd*>> items;
    CFont* dialog_font = dlg.GetFont();
    mfc::CClientDC dc(&dlg);
    // Widths only mean something in the font the controls use, and a new DC starts with another
    // one.
    CFont* old = dc.SelectObject(dialog_font);
    for (CWnd* w = dlg.GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT)) {
        CRect r = window_rect(w);
        dlg.ScreenToClient(&r);
        // PtInRect leaves out the right and bottom edges, while a control's own right and bottom
        // are exclusive already and may equal the client's.
        EXPECT_TRUE(client.PtInRect(r.TopLeft()) && r.right <= client.right &&
                    r.bottom <= client.bottom)
            << w->GetDlgCtrlID();
        CString text;
        w->GetWindowText(text);
        // The low four bits hold the button type, but other control classes use them for styles of
        // their own; a drop-down list has the same 3 there. The id limit keeps such controls out.
        const bool is_check = (w->GetStyle() & 0xF) == BS_AUTOCHECKBOX && w->GetDlgCtrlID() >= 1003;
        if (!text.IsEmpty() && w->GetDlgCtrlID() != IDC_FORMAT_FACE) {
            // A check box needs 16 pixels for its square and gap on top of the text.
            const int need = dc.GetTextExtent(text).cx + (is_check ? 16 : 0);
            if ((w->GetStyle() & 0xF) != BS_GROUPBOX) {
                EXPECT_LE(need, r.Width()) << text.str();
            }
        }
        items.emplace_back(r, w);
    }
    // The old font goes back before the DC is destroyed, so the dialog's font is not left selected
    // in it.
    dc.SelectObject(old);
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Starting at i + 1 takes each pair once and never compares a control with itself.
        for (std::size_t j = i + 1; j < items.size(); ++j) {
            const bool group = (items[i].second->GetStyle() & 0xF) == BS_GROUPBOX ||
                               (items[j].second->GetStyle() & 0xF) == BS_GROUPBOX;
            if (group) continue;  // the frame holds its boxes
            CRect common;
            // IntersectRect returns false when the common area is empty, so controls that merely
            // touch pass.
            EXPECT_FALSE(common.IntersectRect(&items[i].first, &items[j].first))
                << items[i].second->GetDlgCtrlID() << " " << items[j].second->GetDlgCtrlID();
        }
    }
}

}  // namespace
}  // namespace formula_test
