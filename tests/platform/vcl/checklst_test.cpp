// Check list boxes: lines come unticked, ticks follow their lines, only the user's ticks are
// events, and indices are checked.

#include "platform/vcl/checklst.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <memory>

#include "platform/text/qtext.h"
#include "platform/vcl/forms.h"

using namespace platform::vcl;

namespace {

// Gives each test a new form with a three-line check list and a counter of OnClickCheck events.
// googletest builds the fixture anew for each test, so ticks and counts do not carry over. The
// form owns the box, and the plain pointer is good for as long as the form lives. Tests change
// ticks either through Checked, as the program does, or through the QListWidget item, which stands
// for the user.
class CheckList : public ::testing::Test {
protected:
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TCheckListBox* box = nullptr;
    int clicks = 0;
    void SetUp() override {
        form->AfterConstruction();
        box = new TCheckListBox(form.get());
        box->Parent = form.get();
        box->OnClickCheck = [this](TObject*) { ++clicks; };
        for (const char* s : {"小球1", "木块", "小球2"}) box->Items->Add(s);
    }
};

}  // namespace

TEST_F(CheckList, LinesComeUntickedAndShowTheirText) {
    ASSERT_EQ(box->Items->Count, 3);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(box->Checked[i]) << i;
    EXPECT_EQ(box->Items->Get(1), "木块");
    EXPECT_EQ(platform::text::from_qstring(box->list()->item(2)->text()), "小球2");
}

TEST_F(CheckList, TicksByProgramAreNoEventsAndFollowTheirLines) {
    box->Checked[0] = true;
    box->Checked[2] = true;
    box->Checked[2] = false;
    box->Checked[2] = true;
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(box->list()->item(0)->checkState(), Qt::Checked);
    box->Items->Delete(1);
    ASSERT_EQ(box->Items->Count, 2);
    EXPECT_TRUE(box->Checked[0]);
    EXPECT_TRUE(box->Checked[1]);
    box->Items->Strings[0] = "新名字";
    EXPECT_EQ(clicks, 0);
    box->Items->Clear();
    EXPECT_EQ(box->Items->Count, 0);
    // Takes index 0, which was ticked before Clear; the old tick must not come back.
    box->Items->Add("a");
    EXPECT_FALSE(box->Checked[0]);
}

TEST_F(CheckList, TheUsersTickIsAnEvent) {
    box->list()->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(box->Checked[1]);
    // Taking the tick away is an event too, so the count goes to 2.
    box->list()->item(1)->setCheckState(Qt::Unchecked);
    EXPECT_EQ(clicks, 2);
    EXPECT_FALSE(box->Checked[1]);
}

TEST_F(CheckList, IndicesOutsideTheLinesThrow) {
    // One below the first line, one just past the last, and one far outside.
    for (int i : {-1, 3, 100}) {
        // The cast to bool forces the tick to be read; the assignment on the next line tries the
        // write.
        EXPECT_THROW(static_cast<void>(static_cast<bool>(box->Checked[i])), Exception) << i;
        EXPECT_THROW(box->Checked[i] = true, Exception) << i;
    }
}
