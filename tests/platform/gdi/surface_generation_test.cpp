// The surface's change count: every way of drawing moves it, reading does not.

#include <gtest/gtest.h>

#include <functional>

#include "platform/gdi/dc.h"
#include "platform/gdi/rop2.h"
#include "platform/gdi/rop3.h"

namespace platform::gdi {
namespace {

// One named way of changing a surface. The draw function is handed both the surface and a DC bound
// to that surface, and uses whichever of the two its case is about.
struct Drawing {
    const char* name;
    std::function<void(Surface&, DC&)> draw;
};

TEST(SurfaceGeneration, EveryDrawingMovesItAndReadingDoesNot) {
    // Declared before the table because the BitBlt case captures it by reference, so it has to
    // live for as long as the cases are run.
    Surface source(4, 4);
    const Drawing drawings[] = {
        {"fill", [](Surface& s, DC&) { s.fill(RGB(1, 2, 3)); }},
        {"set_pixel", [](Surface& s, DC&) { s.set_pixel(1, 1, RGB(1, 2, 3)); }},
        {"resize", [](Surface& s, DC&) { s.resize(17, 15); }},
        {"reset", [](Surface& s, DC&) { s.reset(16, 16); }},
        {"set_format", [](Surface& s, DC&) { s.set_format(PixelFormat::Rgb565); }},
        {"rop2_fill",
         [](Surface& s, DC&) {
             rop2_fill(s, SpanSet::rect(0, 0, 4, 4), RGB(9, 9, 9), R2_COPYPEN);
         }},
        {"FillRect",
         [](Surface&, DC& dc) {
             dc.FillRect(RECT{2, 2, 6, 6}, RGB(0, 0, 255));
         }},
        {"SetPixel", [](Surface&, DC& dc) { dc.SetPixel(3, 3, RGB(0, 255, 0)); }},
        {"LineTo",
         [](Surface&, DC& dc) {
             // The count is compared only after both calls, so this case shows that the pair moves
             // it, not which of the two did.
             dc.MoveTo(0, 0);
             dc.LineTo(10, 10);
         }},
        {"Ellipse", [](Surface&, DC& dc) { dc.Ellipse(1, 1, 12, 9); }},
        {"TextOut", [](Surface&, DC& dc) { dc.TextOut(0, 0, "Ab"); }},
        {"BitBlt", [&](Surface&, DC& dc) { dc.BitBlt(0, 0, 4, 4, &source, 0, 0, SRCCOPY); }},
        {"PatBlt", [](Surface&, DC& dc) { dc.PatBlt(0, 0, 5, 5, DSTINVERT); }},
    };
    for (const Drawing& d : drawings) {
        // A fresh surface and DC for each case, so that a resize or a change of format in one
        // cannot reach the next and the order of the table does not matter.
        Surface s(16, 16);
        DC dc(s);
        // Taken after the DC is made, so whatever making it does to the count is left out.
        const std::uint64_t before = s.generation();
        (void)s.pixel(0, 0);
        (void)dc.GetPixel(1, 1);
        EXPECT_EQ(s.generation(), before) << d.name;
        d.draw(s, dc);
        // Growth is all that is asked for, so one drawing call is free to count more than once.
        EXPECT_GT(s.generation(), before) << d.name;
    }
}

}  // namespace
}  // namespace platform::gdi
