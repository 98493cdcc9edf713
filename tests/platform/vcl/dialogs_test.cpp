// Message boxes: buttons, return values, captions, and the form they interrupt.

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

// Each case queues its answers on a ModalDriver, makes a message call that blocks until the box
// closes, then checks the returned id and whatever the answer noted. The answers must be queued
// first, because nothing after the call runs while the box is open. q converts the source literals
// to QString, so that they can be compared with window titles and matched to button texts.
QString q(const char* gbk) { return platform::text::to_qstring(gbk); }

}  // namespace

TEST(MessageBox, ReturnsIdYesWhenYesIsPressed) {
    ModalDriver driver;
    driver.press_next(QMessageBox::Yes);
    EXPECT_EQ(Application->MessageBox("保存实验吗?", "提示", MB_YESNO | MB_ICONQUESTION), IDYES);
    EXPECT_EQ(driver.answered(), 1);
}

TEST(MessageBox, NoCaptionIsErrorAndShowMessageTakesTheTitle) {
    ModalDriver driver;
    QString title;
    driver.answer_next([&](QWidget* w) {
        title = w->windowTitle();
        // Only the title matters here, so the box is closed without choosing a button and its
        // return value is ignored.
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
        // One box gets two answers: the first notes the caption and leaves the box open, the
        // second presses the button.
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
    // The handler is attached after Show, so the form's first activation is not counted.
    form.OnActivate = [&](TObject*) { ++activations; };
    ModalDriver driver;
    QWidget* parent = nullptr;
    // This starts as true, so it would hold even if the answer never ran; the parent check proves
    // that it did.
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
