// Radio buttons: checking one unchecks its siblings and clicks only the one checked, whether
// the program or the user checks it; buttons of different parents do not interfere.

#include "platform/vcl/radiobutton.h"

#include <gtest/gtest.h>

#include <QRadioButton>
#include <memory>
#include <vector>

#include "platform/text/qtext.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

using namespace platform::vcl;

namespace {

// Puts two radio buttons on one form and records the tag of each button whose OnClick runs, in
// order. The tests check buttons through the Checked property or through click on the Qt button,
// then compare both states with the recorded tags. Tests that need a checked button first clear
// the record after that setup, so only the step of interest is compared.
struct Group {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TRadioButton* a;
    TRadioButton* b;
    std::vector<char> clicks;

    Group() {
        form->AfterConstruction();
        a = make('a');
        b = make('b');
    }
    TRadioButton* make(char tag) {
        auto* r = new TRadioButton(form.get());
        r->Parent = form.get();
        // The tag is captured by value and the group by pointer, so a Group must not be copied or
        // moved once its buttons exist.
        r->OnClick = [this, tag](TObject*) { clicks.push_back(tag); };
        return r;
    }
};

}  // namespace

TEST(RadioButton, CheckingByProgramUnchecksTheSiblingAndClicksOnce) {
    Group g;
    g.a->Caption = "直角坐标方式";
    EXPECT_EQ(platform::text::from_qstring(g.a->radio_button()->text()), "直角坐标方式");
    EXPECT_FALSE(g.a->Checked);
    EXPECT_FALSE(g.b->Checked);
    g.a->Checked = true;
    EXPECT_EQ(g.clicks, (std::vector<char>{'a'}));
    // Checking a checked button is no change and adds no click.
    g.a->Checked = true;
    EXPECT_EQ(g.clicks, (std::vector<char>{'a'}));
    g.b->Checked = true;
    EXPECT_TRUE(g.b->Checked);
    EXPECT_FALSE(g.a->Checked);
    // Only b is added: a loses its check here, and losing it does not count as a click.
    EXPECT_EQ(g.clicks, (std::vector<char>{'a', 'b'}));
}

TEST(RadioButton, UncheckingLeavesNoneCheckedAndClicksNothing) {
    Group g;
    g.a->Checked = true;
    g.clicks.clear();
    // Qt refuses to uncheck the checked button of an exclusive group, so a plain setChecked(false)
    // would leave it on. Checked has to get round that and still leave the group exclusive, which
    // the last lines verify.
    g.a->Checked = false;
    EXPECT_FALSE(g.a->Checked);
    EXPECT_FALSE(g.b->Checked);
    EXPECT_TRUE(g.clicks.empty());
    // The group is exclusive again afterwards.
    g.a->Checked = true;
    g.b->Checked = true;
    EXPECT_FALSE(g.a->Checked);
}

TEST(RadioButton, TheUsersClickChecksAndClicksButNotOnTheCheckedOne) {
    Group g;
    g.a->Checked = true;
    g.clicks.clear();
    g.b->radio_button()->click();
    EXPECT_TRUE(g.b->Checked);
    EXPECT_FALSE(g.a->Checked);
    EXPECT_EQ(g.clicks, (std::vector<char>{'b'}));
    // Qt emits clicked even for a radio button that is already checked, so OnClick cannot simply
    // repeat that signal; the record has to stay at one entry.
    g.b->radio_button()->click();
    EXPECT_TRUE(g.b->Checked);
    EXPECT_EQ(g.clicks, (std::vector<char>{'b'}));
}

TEST(RadioButton, ButtonsOfAnotherParentFormAnotherGroup) {
    Group g;
    auto* panel = new TPanel(g.form.get());
    panel->Parent = g.form.get();
    auto* c = new TRadioButton(g.form.get());
    // The button has the same owner as a and b but another Parent, so it is the Parent that
    // decides the group.
    c->Parent = panel;
    g.a->Checked = true;
    c->Checked = true;
    EXPECT_TRUE(g.a->Checked);
    EXPECT_TRUE(c->Checked);
}
