// The fast paths of the JPEG and TIFF readers: the DIB rows and the painted copy are made in
// one pass, so both must show exactly the pixels the plain decode gives, at every width (the
// row conversions work in groups of four pixels).
#include "platform/imagekit/kit_rows.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/gdi/jpeg.h"
#include "platform/imagekit/kit.h"
#include "tests/support/kit_picture_writer.h"

namespace {

namespace kit = platform::imagekit;
using platform::gdi::COLORREF;
using test_support::KitPixels;
using test_support::TiffKind;
using Bytes = std::vector<std::uint8_t>;

TEST(KitRows, ConversionsMatchByteByByteAtEveryWidth) {
    // Every width up to 11 for the groups of four and their rest; around 16 and its multiples
    // for the groups of sixteen.
    std::vector<int> widths;
    for (int w = 0; w <= 11; ++w) widths.push_back(w);
    for (int w : {15, 16, 17, 19, 31, 32, 33, 47, 48, 50}) widths.push_back(w);
    for (int w : widths) {
        SCOPED_TRACE(w);
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w));
        Bytes rgba(static_cast<std::size_t>(w) * 4), rgb(static_cast<std::size_t>(w) * 3);
        for (int x = 0; x < w; ++x) {
            const std::uint8_t r = static_cast<std::uint8_t>(17 * x + 1),
                               g = static_cast<std::uint8_t>(250 - 29 * x),
                               b = static_cast<std::uint8_t>(91 * x + 7);
            argb[x] = 0xFF000000u | r << 16 | g << 8 | b;
            rgb[3 * x] = r, rgb[3 * x + 1] = g, rgb[3 * x + 2] = b;
            rgba[4 * x] = r, rgba[4 * x + 1] = g, rgba[4 * x + 2] = b, rgba[4 * x + 3] = 0x5A;
        }
        Bytes want_bgr(static_cast<std::size_t>(w) * 3 + 1, 0xEE);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c) want_bgr[3 * x + c] = rgb[3 * x + 2 - c];

        Bytes bgr(want_bgr.size(), 0xEE);
        std::vector<std::uint32_t> copy(static_cast<std::size_t>(w) + 1, 7);
        kit::bgr24_from_argb(argb.data(), bgr.data(), w, copy.data());
        EXPECT_EQ(bgr, want_bgr);  // the byte past the row untouched
        EXPECT_EQ(std::vector<std::uint32_t>(copy.begin(), copy.begin() + w), argb);
        EXPECT_EQ(copy.back(), 7u);

        std::vector<std::uint32_t> words(static_cast<std::size_t>(w) + 1, 7);
        kit::argb_from_bgr24(want_bgr.data(), words.data(), w);
        EXPECT_EQ(std::vector<std::uint32_t>(words.begin(), words.begin() + w), argb);
        EXPECT_EQ(words.back(), 7u);

        for (int samples : {3, 4}) {
            SCOPED_TRACE(samples);
            std::fill(bgr.begin(), bgr.end(), 0xEE);
            std::fill(words.begin(), words.end(), 7);
            kit::argb_and_bgr24_from_rgb(samples == 3 ? rgb.data() : rgba.data(), samples,
                                         words.data(), bgr.data(), w);
            EXPECT_EQ(bgr, want_bgr);
            EXPECT_EQ(std::vector<std::uint32_t>(words.begin(), words.begin() + w), argb);
            EXPECT_EQ(words.back(), 7u);
        }
    }
}

struct Case {
    std::string name;
    Bytes bytes;
    bool jpeg;
};

std::vector<Case> cases() {
    using test_support::grey_pixels;
    using test_support::rgb_pixels;
    std::vector<Case> c;
    // Widths around a group of four, heights around a batch of rows and a strip of four.
    for (int w : {1, 5, 38, 41})
        for (int h : {1, 17, 35}) {
            const std::string size = " " + std::to_string(w) + "x" + std::to_string(h);
            c.push_back(
                {"jpeg" + size, test_support::jpeg_bytes(rgb_pixels(w, h), false, 80), true});
            c.push_back({"tiff lzw" + size,
                         test_support::tiff_bytes(rgb_pixels(w, h), TiffKind::kRgb, 5), false});
        }
    c.push_back({"jpeg grey", test_support::jpeg_bytes(grey_pixels(23, 9), true, 80), true});
    c.push_back({"jpeg cmyk", test_support::jpeg_cmyk_bytes(rgb_pixels(21, 11), 90), true});
    c.push_back(
        {"tiff rgba", test_support::tiff_bytes(rgb_pixels(13, 7), TiffKind::kRgba, 1), false});
    c.push_back(
        {"tiff rgba lzw", test_support::tiff_bytes(rgb_pixels(13, 7), TiffKind::kRgba, 5), false});
    return c;
}

// The painted copy shows the rows, and a JPEG's rows are the plain decoder's pixels.
TEST(KitRows, PaintedCopyAndRowsAreThePlainDecode) {
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.name);
        kit::BITMAPHANDLE b;
        ASSERT_EQ(kit::L_LoadMemory(c.bytes, &b, 0, kit::ORDER_BGR, 0), kit::SUCCESS);
        ASSERT_TRUE(b.Display);
        platform::gdi::Surface plain;
        if (c.jpeg) {
            std::string error;
            ASSERT_TRUE(platform::gdi::decode_jpeg(c.bytes.data(), c.bytes.size(), plain, &error))
                << error;
            ASSERT_EQ(plain.width(), b.Width);
            ASSERT_EQ(plain.height(), b.Height);
        }
        int wrong = 0;
        for (int y = 0; y < b.Height; ++y)
            for (int x = 0; x < b.Width; ++x) {
                const COLORREF row = kit::kit_pixel(b, x, y);
                const COLORREF shown = b.Display->pixel(x, y);
                const COLORREF want = c.jpeg ? plain.pixel(x, y) : row;
                if ((row != want || shown != want) && ++wrong < 4)
                    ADD_FAILURE() << x << "," << y << std::hex << ": rows " << row << ", painted "
                                  << shown << ", decoded " << want;
            }
        EXPECT_EQ(wrong, 0);
        kit::L_FreeBitmap(&b);
    }
}

// The RGBA TIFF keeps its colours and leaves its alpha out.
TEST(KitRows, TiffAlphaIsLeftOut) {
    const KitPixels px = test_support::rgb_pixels(13, 7);
    const Bytes bytes = test_support::tiff_bytes(px, TiffKind::kRgba, 5);
    kit::BITMAPHANDLE b;
    ASSERT_EQ(kit::L_LoadMemory(bytes, &b, 0, kit::ORDER_BGR, 0), kit::SUCCESS);
    EXPECT_EQ(b.BitsPerPixel, 24);
    for (int y = 0; y < px.height; ++y)
        for (int x = 0; x < px.width; ++x) ASSERT_EQ(kit::kit_pixel(b, x, y), px.at(x, y));
    kit::L_FreeBitmap(&b);
}

}  // namespace
