// Message boxes: buttons, answers, texts, icon, default and escape buttons.

#include "platform/user/message_box.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/text/qtext.h"
#include "tests/support/modal_driver.h"

using namespace platform::user;

namespace {

// Drives real message boxes without a user: a ModalDriver gets its answer queued first, then
// MessageBox blocks until that answer has pressed a button or closed the box, and the returned id
// is checked. Other cases make the driver itself fail on purpose, or bypass the box through the
// answer hook. This helper turns the byte strings of the sources into the QString that Qt's
// widgets report.
QString q(const char* gbk) { return platform::text::to_qstring(gbk); }

}  // namespace

TEST(MessageBox, EachFlagSetOffersItsButtonsAndReturnsThePressedOne) {
    struct Case {
        int flags;
        std::vector<QMessageBox::StandardButton> buttons;
        std::vector<int> ids;
    };
    const Case cases[] = {
        {MB_OK, {QMessageBox::Ok}, {IDOK}},
        {MB_OKCANCEL, {QMessageBox::Ok, QMessageBox::Cancel}, {IDOK, IDCANCEL}},
        {MB_YESNO, {QMessageBox::Yes, QMessageBox::No}, {IDYES, IDNO}},
        {MB_YESNOCANCEL,
         {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel},
         {IDYES, IDNO, IDCANCEL}},
        {MB_RETRYCANCEL, {QMessageBox::Retry, QMessageBox::Cancel}, {IDRETRY, IDCANCEL}},
        {MB_ABORTRETRYIGNORE,
         {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore},
         {IDABORT, IDRETRY, IDIGNORE}},
    };
    for (const Case& c : cases) {
        // A box closes on its first answer, so each button gets a fresh box and a fresh driver.
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            ModalDriver driver;
            // Starts at -1 so that an answer that never ran cannot pass for a button count.
            int offered = -1;
            driver.answer_next([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                offered = static_cast<int>(box->buttons().size());
                box->button(c.buttons[i])->click();
            });
            EXPECT_EQ(MessageBox(nullptr, "x", "y", c.flags), c.ids[i]) << c.flags << " " << i;
            // The count catches surplus buttons, which pressing the expected ones would not
            // reveal.
            EXPECT_EQ(offered, static_cast<int>(c.buttons.size()));
        }
    }
}

TEST(MessageBox, ShowsTheTextsIconAndChineseButtonLabels) {
    ModalDriver driver;
    driver.answer_next([](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->windowTitle(), q("警告"));
        EXPECT_EQ(box->text(), q("速度太大"));
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        EXPECT_EQ(box->button(QMessageBox::Ok)->text(), q("确定"));
        EXPECT_EQ(box->button(QMessageBox::Cancel)->text(), q("取消"));
        // MB_DEFBUTTON2 makes the second button, Cancel, the default. The cast brings both
        // pointers to the same type for the comparison.
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(MessageBox(nullptr, "速度太大", "警告", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2),
              IDOK);
}

TEST(MessageBox, EscapeAnswersCancelAndANamedButtonCanBePressed) {
    ModalDriver driver;
    driver.answer_next([](QWidget* w) {
        // Sent straight to the box, so the test does not depend on which window has the keyboard
        // focus.
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
    });
    EXPECT_EQ(MessageBox(nullptr, "x", "y", MB_OKCANCEL), IDCANCEL);
    driver.press_next(q("否"));
    EXPECT_EQ(MessageBox(nullptr, "x", "y", MB_YESNOCANCEL), IDNO);
}

// Each block is expected to raise one non-fatal failure containing the given text, so the driver's
// complaint counts as a pass here. The drivers live inside the blocks so that failures raised at
// their destruction are caught too.
TEST(ModalDriverSelf, FailsInsteadOfHangingAndReportsUnusedAnswers) {
    // No answer queued: the box is closed after the (short) limit and the test fails.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver(50);
            EXPECT_EQ(MessageBox(nullptr, "x", "y", MB_OKCANCEL), IDCANCEL);
        },
        "no answer queued");
    // A button that is not there.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.press_next(QStringLiteral("Nope"));
            MessageBox(nullptr, "x", "y", MB_OK);
        },
        "no button Nope");
    // No box is opened, so the queued answer is still there when the driver goes out of scope.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.press_next(QMessageBox::Ok);
        },
        "left unused");
}

TEST(MessageBox, NoCaptionIsError) {
    ModalDriver driver;
    QString title;
    driver.answer_next([&](QWidget* w) {
        // Copied while the box is open, since it can be checked only after MessageBox has
        // returned.
        title = w->windowTitle();
        ModalDriver::force_close(w);
    });
    // Forced closed without a press, a box with just an OK button still answers IDOK.
    EXPECT_EQ(MessageBox(nullptr, "x", nullptr, MB_OK), IDOK);
    EXPECT_EQ(title, q("错误"));
}

TEST(MessageBox, TheAnswerHookAnswersWithoutShowingABox) {
    std::string text, caption;
    UINT flags = 0;
    set_message_box_answer([&](const std::string& t, const std::string& c, UINT f) {
        text = t;
        caption = c;
        flags = f;
        return IDNO;
    });
    EXPECT_EQ(MessageBox(nullptr, "保存吗?", nullptr, MB_YESNO | MB_ICONQUESTION), IDNO);
    // The hook captures locals by reference and would also answer the boxes of later tests, so it
    // is removed as soon as the call is done.
    set_message_box_answer(nullptr);
    EXPECT_EQ(text, "保存吗?");
    // The null caption has already become the default title by the time the hook sees it.
    EXPECT_EQ(caption, "错误");
    EXPECT_EQ(flags, MB_YESNO | MB_ICONQUESTION);
}
