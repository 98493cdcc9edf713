// Frame drawing of the three builds: Quillon32 asks the stop predicate and maps the logical
// screen onto the destination; hypertext and directory draw the older way.
#include <string>
#include <vector>

#include "imaging/gif_animation.h"
#include "imaging/page_services.h"
#include "imaging/stop_predicate.h"
#include "platform/user/paint.h"
#include "tests/imaging/imaging_fixture.h"
#include "tests/support/gif_writer.h"

namespace {

using namespace imaging;
namespace gdi = platform::gdi;
namespace user = platform::user;
using gdi::COLORREF;
using imaging_test::Canvas;
using test_support::GifFrameSpec;
using test_support::GifSpec;
using test_support::write_gif;

// Equal to none of the palette's colours, so a pixel that no draw touched can be told from a drawn
// one.
constexpr COLORREF kBack = gdi::RGB(9, 9, 9);

// Red, green, blue, white.
const std::vector<std::uint32_t> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
// Palette index 0 reads as r, 1 as g, 2 as b and 3 as w, the order of kColours. Canvas::row writes
// a question mark for a colour outside this key, so a blended or foreign colour fails the
// comparison too.
const std::vector<std::pair<COLORREF, char>> kLetters = {{gdi::RGB(255, 0, 0), 'r'},
                                                         {gdi::RGB(0, 255, 0), 'g'},
                                                         {gdi::RGB(0, 0, 255), 'b'},
                                                         {gdi::RGB(255, 255, 255), 'w'},
                                                         {kBack, '.'}};

GifFrameSpec frame_of(int left, int top, int w, int h, std::vector<std::uint8_t> pixels) {
    GifFrameSpec f;
    f.left = left;
    f.top = top;
    f.width = w;
    f.height = h;
    f.pixels = std::move(pixels);
    return f;
}

// One frame on a 4 x 2 screen: r g b w over g g b b.
GifSpec two_rows() {
    return {true, 4, 2, kColours, 0, {frame_of(0, 0, 4, 2, {0, 1, 2, 3, 1, 1, 2, 2})}};
}

// A transparent 2 x 2 frame (r w over g r, white the key) at 1, 1 of a 4 x 4 screen.
GifSpec small_transparent() {
    GifSpec spec{true, 4, 4, kColours, 0, {frame_of(1, 1, 2, 2, {0, 3, 1, 0})}};
    spec.frames[0].control = true;
    spec.frames[0].transparent = 3;
    return spec;
}

// Frame 0 red all over a 4 x 4 screen, frame 1 a blue 2 x 1 at 2, 1.
GifSpec offset_second() {
    GifSpec spec{true, 4, 4, kColours, 0, {frame_of(0, 0, 4, 4, std::vector<std::uint8_t>(16, 0))}};
    spec.frames.push_back(frame_of(2, 1, 2, 1, {2, 2}));
    return spec;
}

std::vector<std::string> rows_of(const Canvas& c) {
    std::vector<std::string> rows;
    for (int y = 0; y < c.height; ++y) rows.push_back(c.row(y, kLetters));
    return rows;
}

// quillon holds the rows expected from Quillon32, older those shared by the other two builds. Both
// need height strings of width letters, since whole vectors are compared.
struct Case {
    const char* what;
    GifSpec (*spec)();
    int frame;
    CRect destination, source;
    int transparent;
    int width, height;
    std::vector<std::string> quillon, older;
};

// The expected rows follow from the scales. In the first case Quillon32 doubles the 4 x 2 screen,
// so two source columns fill four of eight; the older way stretches 2 x 2 over 8 x 4, four times
// across and twice down. In the second, a source one row high gives Quillon32 the bottom row g g b
// b, while the older origin 1, counted from the bottom, reaches the top row. In the third the
// older way starts at column 2 and spreads b and w four pixels each.
const Case kCases[] = {
    {"frame 0 at 0,0 with part of its source: scaled, or stretched over the destination",
     two_rows,
     0,
     CRect(0, 0, 8, 4),
     CRect(0, 0, 2, 2),
     0,
     8,
     4,
     {"rrgg....", "rrgg....", "gggg....", "gggg...."},
     {"rrrrgggg", "rrrrgggg", "gggggggg", "gggggggg"}},
    {"the source origin: ignored, or counted from the bottom row",
     two_rows,
     0,
     CRect(0, 0, 4, 2),
     CRect(0, 1, 4, 2),
     0,
     4,
     2,
     {"ggbb", "...."},
     {"rgbw", "rgbw"}},
    {"an empty source: the frame, or its own origin to the frame's size",
     two_rows,
     0,
     CRect(0, 0, 8, 2),
     CRect(2, 0, 2, 0),
     0,
     8,
     2,
     {"rrggbbww", "ggggbbbb"},
     {"bbbbwwww", "bbbbbbbb"}},
    {"a transparent frame: placed on the scaled screen, or moved by its offset and stretched",
     small_transparent,
     0,
     CRect(0, 0, 4, 4),
     CRect(),
     1,
     6,
     6,
     {"......", ".r....", ".gr...", "......", "......", "......"},
     {"......", ".rr...", ".rr...", ".ggrr.", ".ggrr.", "......"}},
    {"a later frame of an opaque animation is scaled by every build",
     offset_second,
     1,
     CRect(0, 0, 8, 8),
     CRect(),
     0,
     8,
     6,
     {"........", "........", "....bbbb", "....bbbb", "........", "........"},
     {"........", "........", "....bbbb", "....bbbb", "........", "........"}},
};

TEST(GifFlavour, FrameDrawingOfEachBuild) {
    for (const Case& c : kCases) {
        for (const Flavour flavour :
             {Flavour::kQuillon32, Flavour::kHypertext, Flavour::kDirectory}) {
            CGifAnimation gif(flavour);
            ASSERT_EQ(gif.LoadBytes(write_gif(c.spec()), nullptr), 1) << c.what;
            Canvas canvas(c.width, c.height, kBack);
            // In the transparent case the older builds shift the 4 x 4 destination by the frame's
            // 1, 1 and double its 2 x 2 pixels, filling 1 to 4 both ways; the 6 x 6 canvas leaves
            // a border that must stay untouched.
            gif.DrawFrame(&canvas.dc, c.frame, c.destination, c.source, c.transparent);
            EXPECT_EQ(rows_of(canvas), flavour == Flavour::kQuillon32 ? c.quillon : c.older)
                << c.what << ", flavour " << flavour_index(flavour);
        }
    }
}

// Draws into a window's DC while that same DC is the stopping context, once plain and once
// transparent for each build. Quillon32 must leave the background; the other two must draw.
TEST(GifFlavour, OnlyQuillon32AsksTheStopPredicate) {
    const user::HWND page = imaging_test::recording_window();
    platform::mfc::CDC dc;
    dc.Attach(user::GetDC(page));
    for (const Flavour flavour : {Flavour::kQuillon32, Flavour::kHypertext, Flavour::kDirectory}) {
        for (const int transparent : {0, 1}) {
            CGifAnimation gif(flavour);
            ASSERT_EQ(gif.LoadBytes(write_gif(small_transparent()), nullptr), 1);
            // One DC serves all six rounds, so red left by an earlier round has to be painted over
            // first.
            dc.FillSolidRect(0, 0, 8, 8, kBack);
            set_stopping_context(&dc);
            const int drawn = gif.Draw(&dc, CRect(0, 0, 4, 4), CRect(), transparent);
            // The context is kept outside the animation, so it is cleared before the checks and
            // the next round's repaint.
            set_stopping_context(nullptr);
            const bool stops = flavour == Flavour::kQuillon32;
            // 1, 1 holds the frame's red in every build's placement.
            EXPECT_EQ(dc.GetPixel(1, 1), stops ? kBack : gdi::RGB(255, 0, 0))
                << flavour_index(flavour) << " " << transparent;
            if (transparent) {
                EXPECT_EQ(drawn, stops ? 0 : 1) << flavour_index(flavour);
            }
        }
    }
    user::ReleaseDC(page, dc.Detach());
    user::DestroyWindow(page);
}

}  // namespace
