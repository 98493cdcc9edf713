// Scroll bars: the position stays in its range, and every change of it runs OnChange once,
// from the program, from a narrowed range or from the user's step.

#include "platform/vcl/scrollbar.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <memory>
#include <vector>

#include "platform/vcl/forms.h"

using namespace platform::vcl;

namespace {

// Places a scroll bar on a form and appends Position to changes whenever OnChange runs. Since the
// handler reads the property itself, the recorded values also show that the new position is in
// place before the event is sent. The tests change the position through Position, through Min and
// Max, or through slider actions on the Qt scroll bar, and compare the record with the changes
// they expect.
struct Bar {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TScrollBar* bar;
    std::vector<int> changes;

    Bar() {
        form->AfterConstruction();
        bar = new TScrollBar(form.get());
        bar->Parent = form.get();
        bar->OnChange = [this](TObject*) { changes.push_back(bar->Position); };
    }
};

}  // namespace

TEST(ScrollBar, DefaultsAreTheRangeZeroToHundredHorizontal) {
    Bar b;
    EXPECT_EQ(b.bar->Min, 0);
    EXPECT_EQ(b.bar->Max, 100);
    EXPECT_EQ(b.bar->Position, 0);
    EXPECT_EQ(b.bar->Kind, sbHorizontal);
    EXPECT_EQ(b.bar->scroll_bar()->orientation(), Qt::Horizontal);
    b.bar->Kind = sbVertical;
    EXPECT_EQ(b.bar->scroll_bar()->orientation(), Qt::Vertical);
}

TEST(ScrollBar, PositionIsClampedAndEachChangeRunsOnChangeOnce) {
    Bar b;
    b.bar->Max = 255;
    const struct {
        int set;
        int position;
    } cases[] = {{100, 100}, {100, 100}, {255, 255}, {300, 255}, {-5, 0}, {0, 0}, {7, 7}};
    // Built from the clamped values, not from those set. Setting 100, 100, 255, 300, -5, 0, 7
    // gives 100, 100, 255, 255, 0, 0, 7, so just 100, 255, 0 and 7 are expected.
    std::vector<int> expected;
    int last = 0;
    for (const auto& c : cases) {
        b.bar->Position = c.set;
        EXPECT_EQ(b.bar->Position, c.position) << c.set;
        if (c.position != last) expected.push_back(c.position);
        last = c.position;
    }
    EXPECT_EQ(b.changes, expected);
}

TEST(ScrollBar, NarrowingTheRangeMovesThePositionAndRunsOnChange) {
    Bar b;
    b.bar->Position = 80;
    b.changes.clear();
    b.bar->Max = 50;
    EXPECT_EQ(b.bar->Position, 50);
    // This minimum lies above the current maximum of 50. It is accepted, and the position follows
    // it up to 60.
    b.bar->Min = 60;
    EXPECT_EQ(b.bar->Position, 60);
    EXPECT_EQ(b.changes, (std::vector<int>{50, 60}));
}

TEST(ScrollBar, TheUsersStepMovesBySmallAndLargeChange) {
    Bar b;
    b.bar->SmallChange = 3;
    b.bar->LargeChange = 20;
    // Qt's slider actions stand for the arrow and page steps of a user: 0 + 3 = 3, then 3 + 20 =
    // 23, with one event for each step.
    b.bar->scroll_bar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(b.bar->Position, 3);
    b.bar->scroll_bar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(b.bar->Position, 23);
    EXPECT_EQ(b.changes, (std::vector<int>{3, 23}));
}
