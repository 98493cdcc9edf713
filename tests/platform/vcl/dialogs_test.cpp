// Message boxes: buttons, return values, captions, and the form they interrupt.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <string>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/vcl.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

QString q(const char* gbk) { return platform::text::to_qstring(gbk); }

}  // namespace

TEST(MessageBox, ReturnsIdYesWhenYesIsPressed) {
    ModalDriver driver;
    driver.press_next(QMessageBox::Yes);
    EXPECT_EQ(Application->MessageBox("保存实验吗?", "提示", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(driver.answered(), 1);
}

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
        for (std::size_t i = 0; i < c.buttons.size(); ++i) {
            ModalDriver driver;
            int offered = -1;
            driver.answer_next([&](QWidget* w) {
                auto* box = qobject_cast<QMessageBox*>(w);
                ASSERT_NE(box, nullptr);
                offered = static_cast<int>(box->buttons().size());
                box->button(c.buttons[i])->click();
            });
            EXPECT_EQ(Application->MessageBox("x", "y", c.flags), c.ids[i]) << c.flags << " " << i;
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
        EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()),
                  box->button(QMessageBox::Cancel));
        box->button(QMessageBox::Ok)->click();
    });
    EXPECT_EQ(
        Application->MessageBox("速度太大", "警告", MB_OKCANCEL | MB_ICONWARNING | MB_DEFBUTTON2),
        IDOK);
}

TEST(MessageBox, EscapeAnswersCancelAndANamedButtonCanBePressed) {
    ModalDriver driver;
    driver.answer_next([](QWidget* w) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(w, &esc);
    });
    EXPECT_EQ(Application->MessageBox("x", "y", MB_OKCANCEL), IDCANCEL);
    driver.press_next(q("否"));
    EXPECT_EQ(Application->MessageBox("x", "y", MB_YESNOCANCEL), IDNO);
}

TEST(MessageBox, NoCaptionIsErrorAndShowMessageTakesTheTitle) {
    ModalDriver driver;
    QString title;
    driver.answer_next([&](QWidget* w) {
        title = w->windowTitle();
        ModalDriver::force_close(w);
    });
    Application->MessageBox("x", nullptr, MB_OK);
    EXPECT_EQ(title, q("错误"));

    Application->Title = "运动学";
    driver.answer_next([&](QWidget* w) {
        title = w->windowTitle();
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    ShowMessage("完成");
    Application->Title = "";
    EXPECT_EQ(title, q("运动学"));
}

TEST(MessageDlg, ReturnsTheModalResultOfThePressedButton) {
    struct Case {
        TMsgDlgType type;
        const char* caption;
        const char* press;
        int result;
    };
    const Case cases[] = {
        {mtConfirmation, "确认", "否", mrNo},
        {mtWarning, "警告", "是", mrYes},
        {mtError, "错误", "取消", mrCancel},
        {mtInformation, "信息", "全部", mrAll},
    };
    for (const Case& c : cases) {
        ModalDriver driver;
        QString caption;
        driver.answer_next([&](QWidget* w) { caption = w->windowTitle(); });
        driver.press_next(q(c.press));
        const int r =
            MessageDlg("继续?", c.type, TMsgDlgButtons() << mbYes << mbNo << mbCancel << mbAll);
        EXPECT_EQ(r, c.result) << c.press;
        EXPECT_EQ(caption, q(c.caption));
    }
}

TEST(MessageBox, OwnedByTheActiveFormWhichStaysActive) {
    TForm form(nullptr);
    form.Show();
    int activations = 0;
    form.OnActivate = [&](TObject*) { ++activations; };
    ModalDriver driver;
    QWidget* parent = nullptr;
    bool active_while_open = true;
    driver.answer_next([&](QWidget* w) {
        parent = w->parentWidget();
        active_while_open = form.Active;
        qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
    });
    Application->MessageBox("x", "y", MB_OK);
    EXPECT_EQ(parent, form.widget());
    EXPECT_TRUE(active_while_open);
    EXPECT_TRUE(form.Active);
    EXPECT_EQ(activations, 0);
}

TEST(ModalDriverSelf, FailsInsteadOfHangingAndReportsUnusedAnswers) {
    // No answer queued: the box is closed after the (short) limit and the test fails.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver(50);
            EXPECT_EQ(Application->MessageBox("x", "y", MB_OKCANCEL), IDCANCEL);
        },
        "no answer queued");
    // A button that is not there.
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.press_next(QStringLiteral("Nope"));
            Application->MessageBox("x", "y", MB_OK);
        },
        "no button Nope");
    EXPECT_NONFATAL_FAILURE(
        {
            ModalDriver driver;
            driver.press_next(QMessageBox::Ok);
        },
        "left unused");
}
