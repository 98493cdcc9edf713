#pragma once
// What the formula tests share: fixed text metrics for the layout and a canvas to draw on.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/gdi/text_measurer.h"
#include "tests/support/formula_fixtures.h"

namespace formula_test {

using namespace formula_fixtures;  // NOLINT

// Every character 7 px wide, cells 16 px high: layouts come out the same everywhere.
class FixedMetrics : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::gdi::set_current_text_measurer(
            std::make_shared<platform::gdi::FixedTextMeasurer>(7, 16, 12));
    }
    void TearDown() override { platform::gdi::set_current_text_measurer(previous_); }

    FormulaCanvas canvas{400, 300};
    CDC* dc() { return canvas.dc(); }

private:
    std::shared_ptr<const platform::gdi::TextMeasurer> previous_;
};

inline CRect rect_of(const CRect& r) { return r; }

#define EXPECT_RECT(r, l, t, rr, b)                                                       \
    do {                                                                                  \
        const CRect rect_ = (r);                                                          \
        EXPECT_EQ((std::array<int, 4>{rect_.left, rect_.top, rect_.right, rect_.bottom}), \
                  (std::array<int, 4>{l, t, rr, b}));                                     \
    } while (0)

#define EXPECT_POINT(p, px, py) \
    EXPECT_EQ((std::array<int, 2>{(p).x, (p).y}), (std::array<int, 2>{px, py}))

}  // namespace formula_test
