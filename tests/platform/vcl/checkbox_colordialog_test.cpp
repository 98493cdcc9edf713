// Check boxes and the colour dialog: clicks, Checked set by the program, the colour kept from
// one Execute to the next.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QColorDialog>
#include <memory>
#include <string>

#include "platform/text/qtext.h"
#include "platform/vcl/checkbox.h"
#include "platform/vcl/colordialog.h"
#include "platform/vcl/forms.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

// Compares the controls with the Qt widgets behind them, changing the state once from the program
// and once from the widget. For the colour dialog, answer_colour queues a reply that runs while
// Execute is waiting, so it has to be called before Execute. One TColorDialog serves both rounds,
// since the colour it keeps between them is what is checked.
TEST(CheckBox, SettingCheckedClicksOnlyWhenItChanges) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* c = new TCheckBox(form.get());
    c->Parent = form.get();
    c->Caption = "显示坐标系";
    int clicks = 0;
    c->OnClick = [&](TObject*) { ++clicks; };
    EXPECT_FALSE(c->Checked);
    c->Checked = false;
    EXPECT_EQ(clicks, 0);
    c->Checked = true;
    EXPECT_TRUE(c->check_box()->isChecked());
    EXPECT_EQ(clicks, 1);
    c->Checked = true;
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(platform::text::from_qstring(c->check_box()->text()), "显示坐标系");
}

TEST(CheckBox, TheUsersClickTogglesAndClicks) {
    auto form = std::make_unique<TForm>(nullptr);
    form->AfterConstruction();
    auto* c = new TCheckBox(form.get());
    c->Parent = form.get();
    bool seen = false;
    // Reads Checked inside the event, so the new state must be in place before OnClick is called.
    c->OnClick = [&](TObject*) { seen = c->Checked; };
    c->check_box()->click();
    EXPECT_TRUE(c->Checked);
    EXPECT_TRUE(seen);
    c->check_box()->click();
    EXPECT_FALSE(c->Checked);
    EXPECT_FALSE(seen);
}

namespace {

// Picks the colour in the next colour dialog and accepts it, or rejects it.
void answer_colour(ModalDriver& driver, QColor pick, bool accept, QColor* shown = nullptr) {
    // Captures by value, because the reply runs after this function has returned. The colour
    // behind shown must still exist then.
    driver.answer_next([=](QWidget* w) {
        auto* d = qobject_cast<QColorDialog*>(w);
        // A window of another kind is closed, so that it does not stay open waiting for an answer.
        if (d == nullptr) return ModalDriver::force_close(w);
        // Has to come before setCurrentColor, or it would report the pick instead of the colour
        // the dialog opened with.
        if (shown != nullptr) *shown = d->currentColor();
        d->setCurrentColor(pick);
        if (accept)
            d->accept();
        else
            d->reject();
    });
}

}  // namespace

TEST(ColorDialog, OkKeepsTheColourAndTheNextExecuteOpensWithIt) {
    TColorDialog dlg(nullptr);
    ModalDriver driver;
    QColor shown;
    answer_colour(driver, QColor(10, 20, 30), true, &shown);
    EXPECT_TRUE(dlg.Execute());
    EXPECT_EQ(shown, QColor(0, 0, 0));
    // Red sits in the lowest byte: 10 + 5120 + 1966080 = 1971210.
    EXPECT_EQ(dlg.Color, 10 + 256 * 20 + 65536 * 30);
    // Rejecting must drop the picked 200,0,0 and leave Color as the first round set it.
    answer_colour(driver, QColor(200, 0, 0), false, &shown);
    EXPECT_FALSE(dlg.Execute());
    EXPECT_EQ(shown, QColor(10, 20, 30));
    EXPECT_EQ(dlg.Color, 10 + 256 * 20 + 65536 * 30);
}
