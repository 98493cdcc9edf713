// Page controls: the first sheet becomes active, exactly the active sheet is shown, a tab
// clicked by the user switches and reports the change, the program's switch does not, and a
// destroyed sheet leaves the pages.

#include "platform/vcl/pagectrl.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/button.h"
#include "platform/vcl/forms.h"
#include "tests/platform/vcl/input.h"

using namespace platform::vcl;

namespace {

// Builds a form with a page control and two sheets, and counts OnChange calls in changes. The
// handler is set before the sheets are added, so a report caused by adding them or by activating
// the first one would be counted as well. Tests switch pages either through the properties or by
// clicking a point that on_tab finds, and then compare the active page, the visibility and the
// count. The sheets name the form as owner and join the control through their PageControl
// property.
struct Pages {
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr);
    TPageControl* pages;
    TTabSheet* ball;
    TTabSheet* picture;
    int changes = 0;

    Pages() {
        form->AfterConstruction();
        form->SetBounds(0, 0, 400, 300);
        pages = new TPageControl(form.get());
        pages->Parent = form.get();
        pages->SetBounds(10, 10, 216, 300);
        pages->OnChange = [this](TObject*) { ++changes; };
        ball = sheet("使用小球");
        picture = sheet("使用贴图");
        form->Show();
    }
    TTabSheet* sheet(const char* caption) {
        auto* s = new TTabSheet(form.get());
        s->PageControl = pages;
        s->Caption = caption;
        return s;
    }
    // A point on the tab of the given page, found through the control's own hit test.
    QPoint on_tab(int index) const {
        // Walks along y 8 from the left until the hit test names the wanted tab, then goes 2
        // pixels further to be clear of the tab's edge. The result is (-1, -1) if no point
        // matches, so callers can test x before clicking.
        for (int x = 0; x < pages->GetWidth(); ++x)
            if (pages->IndexOfTabAt(x, 8) == index) return {x + 2, 8};
        return {-1, -1};
    }
};

}  // namespace

TEST(PageControl, TheFirstSheetIsActiveAndOnlyTheActiveSheetShows) {
    Pages p;
    EXPECT_EQ(p.pages->PageCount, 2);
    EXPECT_EQ(p.pages->Pages[0], p.ball);
    EXPECT_EQ(p.pages->Pages[1], p.picture);
    // An index past the last page gives null and does not throw.
    EXPECT_EQ(p.pages->Pages[2], nullptr);
    EXPECT_EQ(p.picture->PageIndex, 1);
    EXPECT_EQ(p.ball->GetParent(), p.pages);
    EXPECT_EQ(p.pages->ActivePage, p.ball);
    auto* button = new TButton(p.form.get());
    button->Parent = p.picture;
    EXPECT_TRUE(p.ball->Showing());
    EXPECT_FALSE(p.picture->Showing());
    // The button itself is not hidden; it does not show because the sheet it sits on is not the
    // active one.
    EXPECT_FALSE(button->Showing());

    p.pages->ActivePage = p.picture;
    EXPECT_EQ(p.pages->ActivePageIndex, 1);
    EXPECT_FALSE(p.ball->Showing());
    EXPECT_TRUE(button->Showing());
    p.pages->ActivePageIndex = 0;
    EXPECT_EQ(p.pages->ActivePage, p.ball);
    EXPECT_FALSE(button->Showing());
    // The program's switches are no user's choice.
    EXPECT_EQ(p.changes, 0);
}

TEST(PageControl, TheSheetsFillTheAreaBelowTheTabs) {
    Pages p;
    // The hidden sheet is measured too: it must already have its place under the tabs before it is
    // first activated.
    for (TTabSheet* s : {p.ball, p.picture}) {
        EXPECT_GT(s->GetTop(), 10);
        EXPECT_LT(s->GetTop() + s->GetHeight(), p.pages->GetHeight());
        EXPECT_GT(s->GetWidth(), 200);
        EXPECT_EQ(p.pages->IndexOfTabAt(5, s->GetTop() + 5), -1);
    }
    // Resizing the control must reach the inactive sheet at once, so it is checked without being
    // activated.
    p.pages->SetBounds(10, 10, 300, 200);
    EXPECT_GT(p.picture->GetWidth(), 280);
    EXPECT_LT(p.picture->GetTop() + p.picture->GetHeight(), 200);
}

TEST(PageControl, AClickedTabBecomesActiveAndReportsTheChangeOnce) {
    Pages p;
    const QPoint second = p.on_tab(1);
    ASSERT_GE(second.x(), 0);
    // Makes sure that the 2 pixel shift has not ended on the first tab.
    EXPECT_NE(p.pages->IndexOfTabAt(second.x(), second.y()), 0);
    vcl_test::click(p.pages->widget(), second);
    EXPECT_EQ(p.pages->ActivePage, p.picture);
    EXPECT_TRUE(p.picture->Showing());
    EXPECT_FALSE(p.ball->Showing());
    EXPECT_EQ(p.changes, 1);
    // The active tab again changes nothing.
    vcl_test::click(p.pages->widget(), second);
    EXPECT_EQ(p.changes, 1);
    vcl_test::click(p.pages->widget(), p.on_tab(0));
    EXPECT_EQ(p.pages->ActivePage, p.ball);
    EXPECT_EQ(p.changes, 2);
}

TEST(PageControl, ADestroyedActiveSheetLeavesThePagesAndTheFirstBecomesActive) {
    Pages p;
    auto* third = p.sheet("third");
    p.pages->ActivePage = third;
    // The destroyed sheet was active at index 2. The first page takes over, not the neighbour at
    // index 1.
    delete third;
    EXPECT_EQ(p.pages->PageCount, 2);
    EXPECT_EQ(p.pages->ActivePage, p.ball);
    EXPECT_TRUE(p.ball->Showing());
    // Clearing PageControl takes the sheet out of the pages without destroying it, so it can still
    // be asked for its index, now -1.
    p.picture->PageControl = nullptr;
    EXPECT_EQ(p.pages->PageCount, 1);
    EXPECT_EQ(p.picture->PageIndex, -1);
}

TEST(PageControl, ASheetOfAnotherControlIsNotActivated) {
    Pages p;
    auto* other = new TPageControl(p.form.get());
    other->Parent = p.form.get();
    auto* foreign = new TTabSheet(p.form.get());
    foreign->PageControl = other;
    // The assignment is ignored without an exception and ball stays active. The foreign sheet is
    // active in its own control because it is the first one there.
    p.pages->ActivePage = foreign;
    EXPECT_EQ(p.pages->ActivePage, p.ball);
    EXPECT_EQ(other->ActivePage, foreign);
}
