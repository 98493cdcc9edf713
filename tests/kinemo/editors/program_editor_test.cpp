// The program editor: its caption as editor and as error dialog, the stop request, storing
// and cancelling, and the insertions at the caret.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>

#include "platform/vcl/clipbrd.h"
#include "tests/kinemo/editors/editor_fixture.h"

using namespace platform::vcl;

// Runs the program editor over programs kept as arrays of lines in cx_table. A test stores lines,
// chooses a program through cx_index, and opens the editor either with FormShow alone, to work on
// the memo directly, or modally with a callback that clicks the buttons. Only the OK button
// carries the memo text back to the table, so program() shows whether an edit was stored, refused
// or cancelled.
class ProgramEditor : public ::testing::Test {
protected:
    EditorWorld w;
    TGcForm& f = *w.gc_form;

    void set_program(int cx, const std::vector<std::string>& lines) {
        ProgramTables::cx& p = w.world->cx_table.cx[cx];
        for (std::size_t i = 0; i < lines.size(); ++i) p.lines[i] = lines[i];
        // The count decides where the program ends; lines left beyond it by a longer program are
        // ignored.
        p.line_count = static_cast<int>(lines.size());
    }
    std::vector<std::string> program(int cx) const {
        const ProgramTables::cx& p = w.world->cx_table.cx[cx];
        // Two pointers select the vector's range constructor, which copies the first line_count
        // lines.
        return {p.lines, p.lines + p.line_count};
    }
    // The position counts a line break as one character, although the memo text shows it as \r\n:
    // after "a=1" the second line starts at 4.
    void caret_at(int pos) {
        QTextCursor c = f.Memo1->text_edit()->textCursor();
        c.setPosition(pos);
        f.Memo1->text_edit()->setTextCursor(c);
    }
    // Runs the window modally; `act` gets it while it is open.
    int show_modal(std::function<void(TGcForm&)> act) {
        ModalDriver driver;
        // The callback runs inside ShowModal, so it is queued beforehand. It should end by
        // clicking a button that closes the window, as ShowModal returns only then.
        driver.answer_next([act](QWidget* win) {
            auto* form = dynamic_cast<TGcForm*>(TControl::from_widget(win));
            ASSERT_NE(form, nullptr);
            act(*form);
        });
        return f.ShowModal();
    }
};

TEST_F(ProgramEditor, TheErrorDialogOfProgramZeroNamesTheLineAndReportsTheStopRequest) {
    set_program(0, {"x=", "y=1"});
    std::string title;
    ModalDriver driver;
    driver.answer_next([&](QWidget* win) {
        title = platform::text::from_qstring(win->windowTitle());
        auto* form = dynamic_cast<TGcForm*>(TControl::from_widget(win));
        ASSERT_NE(form, nullptr);
        form->SpeedButton2->Click();  // 停止
    });
    EXPECT_TRUE(f.show_error(0, 0));
    EXPECT_EQ(title, "程序编辑器-系统时钟事件(程序中第1行有误)");
    EXPECT_EQ(f.err_text, "");
    EXPECT_EQ(program(0), (std::vector<std::string>{"x=", "y=1"}));
}

TEST_F(ProgramEditor, OkOnTheErrorDialogStoresTheCorrectedTextAndAsksNoStop) {
    set_program(0, {"x="});
    ModalDriver driver;
    driver.answer_next([&](QWidget*) {
        // The final line break ends the second line and does not begin a third, so two lines are
        // stored.
        f.Memo1->Text = "x=1\r\ny=2\r\n";
        f.SpeedButton4->Click();
    });
    EXPECT_FALSE(f.show_error(0, 0));
    EXPECT_EQ(program(0), (std::vector<std::string>{"x=1", "y=2"}));
    // The next plain editing has no error suffix.
    f.cx_index = 0;
    // Shows the same program without an error, which proves that the suffix does not outlive the
    // error dialog.
    f.FormShow(&f);
    EXPECT_EQ(f.Caption.get(), "程序编辑器-系统时钟事件");
}

TEST_F(ProgramEditor, TheCaptionNamesTheEventOfTheProgram) {
    struct Case {
        int cx;
        const char* caption;
    };
    // Program 0 is the clock event; 4 and 101 stand for the label events, which share one caption.
    const Case cases[] = {{0, "程序编辑器-系统时钟事件"},
                          {4, "程序编辑器-动态标签点击事件"},
                          {101, "程序编辑器-动态标签点击事件"}};
    for (const Case& c : cases) {
        f.cx_index = c.cx;
        f.FormShow(&f);
        EXPECT_EQ(f.Caption.get(), c.caption) << c.cx;
    }
}

TEST_F(ProgramEditor, IfTemplateThenOkOnAnEmptyProgramStoresItsThreeLines) {
    f.cx_index = 3;
    show_modal([](TGcForm& g) {
        g.SpeedButton1->Click();  // 判断
        g.SpeedButton4->Click();  // 确定
    });
    // The middle line of 22 blanks is stored as it is, neither trimmed nor dropped as empty.
    EXPECT_EQ(program(3), (std::vector<std::string>{"判断1:如果(    )则执行", std::string(22, ' '),
                                                    "结束判断1"}));
    // The template is also left on the clipboard, with a line break after each of its lines.
    EXPECT_EQ(Clipboard()->AsText.get(),
              "判断1:如果(    )则执行\r\n" + std::string(22, ' ') + "\r\n结束判断1\r\n");
}

TEST_F(ProgramEditor, CancelLeavesTheProgramAsItWas) {
    set_program(1, {"a=1"});
    f.cx_index = 1;
    const int result = show_modal([](TGcForm& g) {
        g.SpeedButton3->Click();  // 循环
        g.SpeedButton5->Click();  // 取消
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(f.stop_req);
    // The loop template went into the memo only, so cancelling has nothing to undo in the table.
    EXPECT_EQ(program(1), (std::vector<std::string>{"a=1"}));
}

TEST_F(ProgramEditor, InsertionsGoToTheCaretEachWithALineBreak) {
    w.add_variable("v", "0");
    set_program(0, {"a=1", "b=2"});
    f.cx_index = 0;
    f.FormShow(&f);
    caret_at(4);  // start of the second line
    // The test sets the index and then calls the click handler itself, as a user's choice would do
    // both.
    f.ComboBox2->ItemIndex = 6;
    f.ComboBox2Click(f.ComboBox2);
    EXPECT_EQ(f.Memo1->Text.get(), "a=1\r\n暂停\r\nb=2\r\n");
    f.ComboBox1->ItemIndex = 11;
    f.ComboBox1Click(f.ComboBox1);
    // Each insertion leaves the caret behind its own line break, so the next one lands below it
    // and still above "b=2".
    EXPECT_EQ(f.Memo1->Text.get(), "a=1\r\n暂停\r\npow(,)\r\nb=2\r\n");
    // Selecting the grid row of a variable inserts its name.
    f.StringGrid1->Row = 2;
    EXPECT_EQ(f.Memo1->Text.get(), "a=1\r\n暂停\r\npow(,)\r\nv\r\nb=2\r\n");
}

TEST_F(ProgramEditor, ClickingTheRowOfTheTimeVariableInsertsT) {
    f.cx_index = 0;
    show_modal([](TGcForm& g) {
        const TRect r = g.StringGrid1->CellRect(1, 1);
        const TPoint o = g.StringGrid1->client_origin();
        // The cell rectangle is relative to the grid's client area and the event to the widget, so
        // the origin is added. Two more pixels put the press inside the cell rather than on its
        // edge.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(r.Left + o.x + 2, r.Top + o.y + 2),
                      QPointF(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(g.StringGrid1->widget(), &e);
        EXPECT_EQ(g.Memo1->Text.get(), "t\r\n");
        g.SpeedButton4->Click();
    });
    EXPECT_EQ(program(0), (std::vector<std::string>{"t"}));
}

TEST_F(ProgramEditor, MoreThanFiveHundredLinesAreRefused) {
    set_program(2, {"keep"});
    f.cx_index = 2;
    f.FormShow(&f);
    std::string text;
    // 501 lines is the smallest program over the limit of 500.
    for (int i = 0; i < 501; ++i) text += "a=1\r\n";
    f.Memo1->Text = text;
    std::vector<std::string> texts;
    ModalDriver driver;
    collect_message(driver, texts);
    f.SpeedButton4Click(&f);
    EXPECT_EQ(texts, (std::vector<std::string>{"程序不能超过500行"}));
    // The check comes before storing, so the old program is kept whole and not cut or overwritten.
    EXPECT_EQ(program(2), (std::vector<std::string>{"keep"}));
}

TEST_F(ProgramEditor, TheVariableEditorsChangesShowInTheGridAfterwards) {
    f.cx_index = 0;
    f.FormShow(&f);
    // The heading and t.
    ASSERT_EQ(f.StringGrid1->RowCount, 2);
    ModalDriver driver;
    // BitBtn1Click opens the variable editor modally, so its steps are queued first: add v with
    // value 1, then close.
    driver.answer_next([&](QWidget* win) {
        auto* editor = dynamic_cast<TBlForm*>(TControl::from_widget(win));
        ASSERT_NE(editor, nullptr);
        editor->Edit1->Text = "v";
        editor->Edit2->Text = "1";
        editor->SpeedButton1->Click();
        editor->SpeedButton3->Click();
    });
    f.BitBtn1Click(f.BitBtn1);
    // The variable was added behind this form's back; the grid has to be refilled once the inner
    // editor returns.
    EXPECT_EQ(f.StringGrid1->RowCount, 3);
    EXPECT_EQ(std::string(f.StringGrid1->Cells[1][2]), "v");
    EXPECT_EQ(std::string(f.StringGrid1->Cells[3][0]), "当前值");
}
