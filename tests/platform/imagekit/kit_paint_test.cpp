// Painting the kit's bitmaps: source and destination rectangles, flipped rows, clips.
#include <gtest/gtest.h>

#include "platform/gdi/api.h"
#include "platform/imagekit/kit.h"
#include "tests/support/kit_picture_writer.h"

namespace {

namespace gdi = platform::gdi;
namespace kit = platform::imagekit;
using gdi::COLORREF;
using gdi::RGB;

// A pixel that still has this colour after a paint counts as untouched.
constexpr COLORREF kBackground = RGB(1, 2, 3);

// A small surface with a DC on it, filled before the test paints. The surface has to be declared
// ahead of dc, because members are built in that order and dc is made from it.
struct Target {
    gdi::Surface surface{40, 30};
    gdi::DC dc{surface};
    Target() { surface.fill(kBackground); }
    // Made from the address of the member dc, so the handle is of use only while this Target
    // lives.
    gdi::HDC hdc() { return gdi::hdc_of(&dc); }
    COLORREF at(int x, int y) const { return surface.pixel(x, y); }
};

// Loads an 11 by 9 PCX picture at the depth given as the parameter and keeps the pixels it was
// written from as the expected result. With 11 columns a row ends inside a byte at 1 and 4 bits:
// 11 and 44 bits.
class KitPaint : public testing::TestWithParam<int> {
protected:
    void SetUp() override {
        const int bits = GetParam();
        px_ = bits == 24 ? test_support::rgb_pixels(11, 9)
                         : test_support::indexed_pixels(11, 9,
                                                        bits == 1   ? 2
                                                        : bits == 4 ? 16
                                                                    : 256);
        const auto depth = bits == 1   ? test_support::PcxDepth::k1
                           : bits == 4 ? test_support::PcxDepth::k4Packed
                           : bits == 8 ? test_support::PcxDepth::k8
                                       : test_support::PcxDepth::k24;
        ASSERT_EQ(kit::L_LoadMemory(test_support::pcx_bytes(px_, depth), &b_, bits, 1, 3),
                  kit::SUCCESS);
    }
    // GoogleTest runs this even when the assertion in SetUp has failed, so it may meet a handle
    // that never got a picture.
    void TearDown() override { kit::L_FreeBitmap(&b_); }

    test_support::KitPixels px_;
    kit::BITMAPHANDLE b_;
};

TEST_P(KitPaint, SourceOntoDestinationInEitherRowOrder) {
    // The flip in the second round is not undone, so the unflipped round has to come first.
    for (bool flipped : {false, true}) {
        SCOPED_TRACE(flipped);
        if (flipped) {
            // Loaded bottom up; flipped, the rows run from the top and the perspective says so.
            EXPECT_EQ(b_.ViewPerspective, kit::VIEW_BOTTOM_UP);
            // The flip reorders the rows and leaves ViewPerspective alone. Setting the perspective
            // with it keeps (0, 0) the top left pixel of the picture.
            kit::L_FlipBitmap(&b_);
            b_.ViewPerspective = kit::VIEW_TOP_DOWN;
            EXPECT_EQ(kit::kit_pixel(b_, 0, 0), px_.at(0, 0));
        }
        Target t;
        // Right and bottom edges are excluded, so 2 to 9 and 1 to 8 give 7 by 7 pixels. The
        // destination has the same size, and nothing is scaled.
        const gdi::RECT src{2, 1, 9, 8};
        const gdi::RECT dst{5, 4, 12, 11};
        ASSERT_EQ(kit::L_PaintDC(t.hdc(), &b_, &src, nullptr, &dst, nullptr, gdi::SRCCOPY),
                  kit::SUCCESS);
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x)
                ASSERT_EQ(t.at(5 + x, 4 + y), px_.at(2 + x, 1 + y)) << x << "," << y;
        // The pixel just left of the painted area and the one at its excluded lower right corner
        // have to stay as they were.
        EXPECT_EQ(t.at(4, 4), kBackground);
        EXPECT_EQ(t.at(12, 11), kBackground);

        // Stretched twice as large.
        Target big;
        const gdi::RECT whole{0, 0, 11, 9};
        const gdi::RECT twice{0, 0, 22, 18};
        kit::L_PaintDC(big.hdc(), &b_, &whole, nullptr, &twice, nullptr, gdi::SRCCOPY);
        // Each source pixel covers a block of 2 by 2, and the last pixel of the block is the one
        // checked: (10, 8) is looked for at (21, 17).
        for (int y = 0; y < 9; ++y)
            for (int x = 0; x < 11; ++x) ASSERT_EQ(big.at(2 * x + 1, 2 * y + 1), px_.at(x, y));
    }
}

// A flip the perspective does not follow turns the picture upside down, paint included.
TEST_P(KitPaint, FlipWithoutItsPerspectiveShowsThePictureUpsideDown) {
    kit::L_FlipBitmap(&b_);
    const int h = px_.height;
    // The perspective still says bottom up, so what reads as row 0 is now the old bottom row, 8.
    EXPECT_EQ(kit::kit_pixel(b_, 3, 0), px_.at(3, h - 1));
    Target t;
    const gdi::RECT whole{0, 0, 11, 9};
    kit::L_PaintDC(t.hdc(), &b_, &whole, nullptr, &whole, nullptr, gdi::SRCCOPY);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < 11; ++x) ASSERT_EQ(t.at(x, y), px_.at(x, h - 1 - y)) << x << "," << y;
    // Flipped back, the picture paints the right way up again.
    kit::L_FlipBitmap(&b_);
    Target t2;
    kit::L_PaintDC(t2.hdc(), &b_, &whole, nullptr, &whole, nullptr, gdi::SRCCOPY);
    EXPECT_EQ(t2.at(3, 0), px_.at(3, 0));
}

TEST_P(KitPaint, ClipRectanglesCutSourceAndDestination) {
    Target t;
    const gdi::RECT whole{0, 0, 11, 9};
    const gdi::RECT dst{0, 0, 11, 9};
    // This clip reaches past the destination on the right and at the bottom, so only its left and
    // top edges cut anything.
    const gdi::RECT dst_clip{3, 3, 20, 20};
    kit::L_PaintDC(t.hdc(), &b_, &whole, nullptr, &dst, &dst_clip, gdi::SRCCOPY);
    EXPECT_EQ(t.at(2, 2), kBackground);
    EXPECT_EQ(t.at(3, 3), px_.at(3, 3));
    const gdi::RECT src_clip{0, 0, 5, 9};
    Target t2;
    kit::L_PaintDC(t2.hdc(), &b_, &whole, &src_clip, &dst, nullptr, gdi::SRCCOPY);
    // The source clip keeps columns 0 to 4, so 4 is the last one painted. It trims the area
    // without stretching what is left, which is why the pixel stays at its own place.
    EXPECT_EQ(t2.at(4, 4), px_.at(4, 4));
    EXPECT_EQ(t2.at(6, 4), kBackground);
}

INSTANTIATE_TEST_SUITE_P(Depths, KitPaint, testing::Values(1, 4, 8, 24));

TEST(KitPaintEmpty, NothingHeldPaintsNothing) {
    kit::BITMAPHANDLE b;
    Target t;
    // A handle without a picture has to be reported as a failure, and the target must be left as
    // it was.
    EXPECT_NE(kit::L_PaintDC(t.hdc(), &b, nullptr, nullptr, nullptr, nullptr, gdi::SRCCOPY),
              kit::SUCCESS);
    EXPECT_EQ(t.at(0, 0), kBackground);
    EXPECT_NE(kit::L_FlipBitmap(&b), kit::SUCCESS);
}

}  // namespace
