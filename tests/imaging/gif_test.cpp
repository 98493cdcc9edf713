/*
 * Builds small GIFs in memory and checks them at two levels: read_gif must return the pixel
 * indexes and control values that went in, and CGifAnimation must put the right colours on a
 * surface. Small helpers make palettes, pixel patterns and frames, and expect_pixels compares a
 * decoded frame with its input. The drawing tests read single pixels back from a Canvas filled
 * with a colour outside the palette. The last test plays an animation on a worker thread, which
 * shares a step counter with the test thread.
 */
#include <atomic>

#include "imaging/gif_animation.h"
#include "imaging/page_services.h"
#include "imaging/stop_predicate.h"
#include "platform/user/paint.h"
#include "platform/user/threads.h"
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

// Entries are 0xRRGGBB; entry 1 is 0x255BFE. The blue byte 255 - i differs for each i below 256,
// so no two entries of a table up to that size are equal.
std::vector<std::uint32_t> palette(int n) {
    std::vector<std::uint32_t> c;
    for (int i = 0; i < n; ++i)
        c.push_back(static_cast<std::uint32_t>(((i * 37) & 255) << 16 | ((i * 91) & 255) << 8 |
                                               ((255 - i) & 255)));
    return c;
}

// Mixes short runs with changing values and keeps each index below colors. With w 3, h 2, colors 4
// and seed 1 it gives 0 1 2 0 1 1: at i = 4 the sum is 1 + 4 = 5, which wraps to 1.
std::vector<std::uint8_t> pattern(int w, int h, int colors, int seed = 1) {
    std::vector<std::uint8_t> p;
    for (int i = 0; i < w * h; ++i)
        p.push_back(static_cast<std::uint8_t>(((i / 3) * seed + i % 5) % colors));
    return p;
}

GifFrameSpec frame_of(int w, int h, std::vector<std::uint8_t> pixels) {
    GifFrameSpec f;
    f.width = w;
    f.height = h;
    f.pixels = std::move(pixels);
    return f;
}

// Compares the first w * h values of want, row by row from the top, so want may be longer than the
// frame. A failed ASSERT leaves just this helper; the calling test goes on.
void expect_pixels(const GifFrame& f, const std::vector<std::uint8_t>& want, int w, int h) {
    ASSERT_FALSE(f.empty());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            ASSERT_EQ(f.index_at(x, y), want[static_cast<std::size_t>(y * w + x)]) << x << "," << y;
}

// The expected depth is the smallest of 1, 4 and 8 bits that holds the palette: 2 colours give 1,
// 4 and 16 give 4, 32 and 200 give 8. color_count follows the depth, so a 4-colour GIF reports 16.
TEST(GifDecode, PixelsEqualTheEncodersInput) {
    struct Case {
        bool v89a;
        int w, h, colors;
        bool interlaced, local;
        int depth;
    } cases[] = {
        {false, 7, 5, 4, false, false, 4}, {true, 7, 5, 2, false, false, 1},
        {true, 9, 3, 16, true, false, 4},  {true, 13, 17, 200, true, true, 8},
        {true, 1, 1, 2, false, true, 1},   {true, 200, 100, 256, false, false, 8},
        {false, 31, 9, 32, true, true, 8},
    };
    for (const Case& c : cases) {
        GifSpec spec;
        spec.version89a = c.v89a;
        spec.width = c.w;
        spec.height = c.h;
        auto f = frame_of(c.w, c.h, pattern(c.w, c.h, c.colors, c.w));
        f.interlaced = c.interlaced;
        (c.local ? f.local_colors : spec.global_colors) = palette(c.colors);
        spec.frames.push_back(f);
        GifImage image;
        ASSERT_TRUE(read_gif(write_gif(spec), image)) << c.w;
        ASSERT_EQ(image.frame_count, 1);
        expect_pixels(image.frames[0], f.pixels, c.w, c.h);
        EXPECT_EQ(image.frames[0].header().biBitCount, c.depth) << c.w;
        EXPECT_EQ(image.frames[0].color_count(), 1 << c.depth);
        EXPECT_EQ(image.frames[0].row_bytes % 4, 0);
    }
}

TEST(GifDecode, RunsTakeTheCodeNotYetInTheTable) {
    // "aaaa...": the second code is the one the decoder is about to add (KwKwK).
    const std::vector<std::uint8_t> run(50, 3);
    const auto codes = test_support::gif_lzw_codes(run, 2);
    ASSERT_GE(codes.size(), 3u);
    // With a code size of 2, codes 0 to 3 are colours, 4 clears the table, 5 ends the data and 6
    // is the first free entry. The 6 arrives straight after the first 3, before the decoder has
    // added it, and must yield 3 3.
    EXPECT_EQ(codes[0], 4);
    EXPECT_EQ(codes[1], 3);
    EXPECT_EQ(codes[2], 6);
    GifSpec spec{true, 10, 5, palette(4), 0, {frame_of(10, 5, run)}};
    GifImage image;
    ASSERT_TRUE(read_gif(write_gif(spec), image));
    expect_pixels(image.frames[0], run, 10, 5);
}

// The interlace passes start at rows 0, 4, 2 and 1. With three rows the second pass is empty, so
// the stored order is 0, 2, 1, and a decoder that wrote row 4 would leave the frame.
TEST(GifDecode, InterlacedRowsOfAThreeRowImage) {
    GifSpec spec{true, 2, 3, palette(4), 0, {frame_of(2, 3, {0, 0, 1, 1, 2, 2})}};
    spec.frames[0].interlaced = true;
    GifImage image;
    ASSERT_TRUE(read_gif(write_gif(spec), image));
    expect_pixels(image.frames[0], {0, 0, 1, 1, 2, 2}, 2, 3);
}

TEST(GifDecode, ExtraPixelsAreDroppedAndTruncationKeepsEarlierFrames) {
    GifSpec spec{true, 3, 2, palette(4), 0, {frame_of(3, 2, pattern(3, 4, 4))}};
    spec.frames.push_back(frame_of(3, 2, pattern(3, 2, 4, 3)));
    auto bytes = write_gif(spec);
    GifImage image;
    ASSERT_TRUE(read_gif(bytes, image));
    expect_pixels(image.frames[0], pattern(3, 4, 4), 3, 2);
    // The shortened file still reads as two frames; the first, whose data is complete, is the one
    // compared.
    bytes.resize(bytes.size() - 6);
    ASSERT_TRUE(read_gif(bytes, image));
    EXPECT_EQ(image.frame_count, 2);
    expect_pixels(image.frames[0], pattern(3, 4, 4), 3, 2);
}

TEST(GifDecode, SignatureAndFrameLimit) {
    GifSpec spec{true, 2, 2, palette(2), 0, {}};
    // One frame more than is kept. The last index alternates, so frame 127, the last one kept,
    // ends in 1.
    for (int i = 0; i < 129; ++i)
        spec.frames.push_back(frame_of(2, 2, {0, 1, 1, static_cast<std::uint8_t>(i % 2)}));
    auto bytes = write_gif(spec);
    GifImage image;
    ASSERT_TRUE(read_gif(bytes, image));
    EXPECT_EQ(image.frame_count, 128);
    expect_pixels(image.frames[127], {0, 1, 1, 1}, 2, 2);
    // Turns GIF89a into GIF88a. The image still holds 128 frames from the read before, so the
    // count of 0 shows that a refused file clears it.
    bytes[4] = '8';
    EXPECT_FALSE(read_gif(bytes, image));
    EXPECT_EQ(image.frame_count, 0);
    EXPECT_FALSE(read_gif({}, image));
}

TEST(GifDecode, ControlBlockOfItsOwnSize) {
    GifSpec spec{true, 2, 1, palette(2), 0, {frame_of(2, 1, {1, 0})}};
    auto bytes = write_gif(spec);
    // A control block of 5 bytes before the image: flags, delay 300, index 1, one spare byte.
    const std::uint8_t block[] = {'!', 0xF9, 5, 0x09, 0x2C, 0x01, 1, 0x77, 0};
    // Past the signature (6 bytes), the screen descriptor (7) and a palette of two entries at 3
    // bytes each (6), which is where the image begins.
    const std::size_t at = 6 + 7 + 6;
    bytes.insert(bytes.begin() + at, std::begin(block), std::end(block));
    GifImage image;
    ASSERT_TRUE(read_gif(bytes, image));
    ASSERT_EQ(image.frame_count, 1);
    // The block's own length byte must be followed, or the spare byte would be taken for the
    // terminator. Flags 0x09 hold disposal 2 in bits 2 to 4 and the transparent flag in bit 0;
    // 0x2C, 0x01 is 300 with the low byte first.
    EXPECT_EQ(image.controls[0].size, 5);
    EXPECT_EQ(image.controls[0].delay, 300);
    EXPECT_EQ(image.controls[0].disposal(), 2);
    EXPECT_TRUE(image.controls[0].has_transparent());
    expect_pixels(image.frames[0], {1, 0}, 2, 1);
}

// Delays of 0 and 1 wait 100 ms; the larger ones tried here wait 8 ms a unit, so 10 gives 80.
TEST(GifAnimationTiming, WaitRule) {
    const int table[][2] = {{0, 100}, {1, 100}, {2, 16}, {10, 80}, {1000, 8000}};
    for (const auto& t : table) EXPECT_EQ(CGifAnimation::wait_of(t[0]), t[1]) << t[0];
}

constexpr COLORREF kBack = gdi::RGB(9, 9, 9);

std::vector<std::uint32_t> three() { return {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}; }
// Takes a palette index from 0 to 3. Palette entries carry red in the high byte while COLORREF
// carries it in the low one, so the parts are reordered through RGB.
COLORREF colour(int i) {
    const std::uint32_t c = three()[static_cast<std::size_t>(i)];
    return gdi::RGB(c >> 16 & 255, c >> 8 & 255, c & 255);
}

TEST(GifDraw, StillAndTransparent) {
    GifSpec spec{true, 4, 2, three(), 0, {frame_of(4, 2, {0, 1, 2, 1, 1, 1, 0, 2})}};
    spec.frames[0].control = true;
    spec.frames[0].transparent = 1;
    CGifAnimation gif;
    CPalette pal;
    ASSERT_EQ(gif.LoadBytes(write_gif(spec), &pal), 1);
    EXPECT_EQ(pal.GetEntryCount(), gif.GetPaletteSize(0));
    EXPECT_EQ(gif.GetPaletteSize(0), 16);
    EXPECT_EQ(gif.IsTransparent(), 1);
    Canvas plain(8, 4, kBack);
    gif.Draw(&plain.dc, CRect(0, 0, 8, 4), CRect(), 0);
    // The 4 x 2 picture is doubled, so 2, 0 shows source pixel 1, 0 and 7, 3 shows 3, 1.
    EXPECT_EQ(plain.at(2, 0), colour(1));
    EXPECT_EQ(plain.at(7, 3), colour(2));
    Canvas clear(8, 4, kBack);
    EXPECT_EQ(gif.Draw(&clear.dc, CRect(0, 0, 8, 4), CRect(), 1), 1);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x) {
            const int i = spec.frames[0].pixels[static_cast<std::size_t>((y / 2) * 4 + x / 2)];
            EXPECT_EQ(clear.at(x, y), i == 1 ? kBack : colour(i)) << x << "," << y;
        }
    // A logical screen without size draws nothing.
    spec.width = 0;
    ASSERT_EQ(gif.LoadBytes(write_gif(spec), nullptr), 1);
    Canvas none(8, 4, kBack);
    gif.Draw(&none.dc, CRect(0, 0, 8, 4), CRect(), 0);
    EXPECT_EQ(none.at(0, 0), kBack);
}

// Free lets every frame go; each draw of a frame then finds none and draws nothing, in every
// build's drawing.
TEST(GifDraw, NothingDrawsAfterFree) {
    GifSpec spec{true, 4, 2, three(), 0, {frame_of(4, 2, {0, 1, 2, 1, 1, 1, 0, 2})}};
    spec.frames[0].control = true;
    spec.frames[0].transparent = 1;
    spec.frames[0].disposal = 2;
    spec.frames.push_back(frame_of(4, 2, std::vector<std::uint8_t>(8, 2)));
    for (Flavour flavour : {Flavour::kQuillon32, Flavour::kHypertext, Flavour::kDirectory}) {
        CGifAnimation gif(flavour);
        ASSERT_EQ(gif.LoadBytes(write_gif(spec), nullptr), 1);
        gif.Free();
        EXPECT_EQ(gif.GetFrameCount(), 0);
        EXPECT_EQ(gif.IsTransparent(), 0);
        EXPECT_EQ(gif.GetFrameWidth(0), 0);
        Canvas c(8, 4, kBack);
        const CRect all(0, 0, 8, 4);
        EXPECT_EQ(gif.Draw(&c.dc, all, CRect(), 0), 0);
        EXPECT_EQ(gif.Draw(&c.dc, all, CRect(), 1), 0);
        gif.DrawFrame(&c.dc, 0, all, CRect(), 1);
        EXPECT_EQ(gif.DrawTransparent(&c.dc, 0, all, CRect()), 0);
        gif.SaveBackground(&c.dc, all);
        EXPECT_EQ(gif.DrawNextFrame(&c.dc, all, CRect(), 1), 0);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x) ASSERT_EQ(c.at(x, y), kBack) << x << "," << y;
    }
}

TEST(GifDraw, FramePlacedOnTheScaledScreen) {
    GifSpec spec{true, 4, 4, three(), 0, {frame_of(4, 4, std::vector<std::uint8_t>(16, 0))}};
    auto second = frame_of(2, 1, {2, 2});
    second.left = 2;
    second.top = 1;
    spec.frames.push_back(second);
    CGifAnimation gif;
    ASSERT_EQ(gif.LoadBytes(write_gif(spec), nullptr), 1);
    Canvas c(8, 8, kBack);
    gif.DrawFrame(&c.dc, 1, CRect(0, 0, 8, 8), CRect(), 0);
    // At scale 2 the 2 x 1 frame at 2, 1 covers 4 to 7 across and 2 to 3 down. The two blue checks
    // are its opposite corners; the other two lie just outside, where frame 0's red would show if
    // it were drawn as well.
    EXPECT_EQ(c.at(4, 2), colour(2));
    EXPECT_EQ(c.at(7, 3), colour(2));
    EXPECT_EQ(c.at(3, 2), kBack);
    EXPECT_EQ(c.at(4, 4), kBack);
}

TEST(GifAnimate, StepsComposeOnTheSavedBackgroundAndWrapAround) {
    GifSpec spec{true, 2, 1, three(), 0, {}};
    for (int i = 0; i < 3; ++i) {
        auto f = frame_of(2, 1, {static_cast<std::uint8_t>(i), 3});
        f.control = true;
        f.disposal = 2;
        f.transparent = 3;
        f.delay = i;  // 0 -> 100 ms, 1 -> 100, 2 -> 16
        spec.frames.push_back(f);
    }
    CGifAnimation gif;
    ASSERT_EQ(gif.LoadBytes(write_gif(spec), nullptr), 1);
    Canvas page(2, 1, kBack);
    // The background has to be saved before the first step, while the page still shows it; the
    // steps compose on this copy.
    ASSERT_EQ(gif.SaveBackground(&page.dc, CRect(0, 0, 2, 1)), 1);
    const int waits[] = {100, 100, 16, 100};
    for (int step = 0; step < 4; ++step) {
        page.dc.FillSolidRect(0, 0, 2, 1, gdi::RGB(1, 1, 1));  // what is drawn over goes
        EXPECT_EQ(gif.DrawNextFrame(&page.dc, CRect(0, 0, 2, 1), CRect(), 1), waits[step]);
        EXPECT_EQ(page.at(0, 0), colour(step % 3)) << step;
        EXPECT_EQ(page.at(1, 0), kBack) << step;  // transparent: the saved background
    }
    // Four steps over three frames wrap once, and current_frame names the next one to draw.
    EXPECT_EQ(gif.current_frame(), 1);
}

std::atomic<int> g_steps{0};

// Borrowed pointers: both objects must live until the worker has ended.
struct Player {
    CGifAnimation* gif;
    CDC* dc;
};

user::DWORD play(void* p) {
    auto* player = static_cast<Player*>(p);
    // PlayLoop hands its waits to this callback in slices of at most 100 ms. Sleeping 1 ms for
    // each keeps the test short, and the count tells the test thread that the worker is waiting.
    player->gif->PlayLoop(player->dc, CRect(0, 0, 4, 4), 0, [](unsigned ms) {
        EXPECT_LE(ms, 100u);
        ++g_steps;
        user::Sleep(1);
    });
    return 0;
}

TEST(GifAnimate, WorkerStopsWithinOneFrameOfTheFlag) {
    // Frames that wait about nine minutes each.
    GifSpec spec{true, 4, 4, three(), 0, {}};
    for (int i = 0; i < 2; ++i) {
        auto f = frame_of(4, 4, std::vector<std::uint8_t>(16, static_cast<std::uint8_t>(i)));
        f.control = true;
        // 65535 units of 8 ms make 524,280 ms, over 5,000 slices, so a worker that looked at the
        // flag just between frames would hold up the test.
        f.delay = 65535;
        spec.frames.push_back(f);
    }
    CGifAnimation gif;
    ASSERT_EQ(gif.LoadBytes(write_gif(spec), nullptr), 1);
    const user::HWND page = imaging_test::recording_window();
    PageWindowThreads threads(PageWindowKind::kMainWnd);
    threads.attach(page);
    CDC dc;
    dc.Attach(user::GetDC(page));
    // Reset before the thread starts, or steps already counted could be lost.
    g_steps = 0;
    Player player{&gif, &dc};
    threads.add_thread(user::CreateThread(nullptr, 0, play, &player, 0, nullptr));
    while (g_steps < 3) user::Sleep(1);
    // Once the worker is gone, this thread alone uses gif and dc, so the state can be read and the
    // DC released.
    threads.StopThreads(&dc);
    EXPECT_EQ(threads.thread_count(), 0u);
    // Still inside the first frame's wait when it stopped.
    EXPECT_EQ(gif.current_frame(), 1);
    EXPECT_EQ(dc.GetPixel(1, 1), colour(0));
    user::ReleaseDC(page, dc.Detach());
    threads.detach();
    user::DestroyWindow(page);
}

}  // namespace
