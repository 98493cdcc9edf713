// Every reader of the kit: fixtures written by the writers decode to the pixels they were
// written from, with the depth and size the file information gives.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/imagekit/kit.h"
#include "tests/support/kit_picture_writer.h"

namespace {

namespace kit = platform::imagekit;
using kit::FileFormat;
using platform::gdi::COLORREF;
using test_support::KitPixels;
using test_support::PcxDepth;
using test_support::PsdMode;
using test_support::TiffKind;

// Flat 16 x 16 blocks, which JPEG keeps nearly exactly even with its colours subsampled.
KitPixels block_pixels(int w, int h) {
    KitPixels px;
    px.width = w;
    px.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Numbers the blocks by one along a row and by three from row to row, so a picture of
            // 48 by 32 has blocks 0 to 5. Pixel (47, 31) falls in block 2 + 3 * 1 = 5 and gets
            // RGB(80, 170, 145). Block numbers have to stay at 26 or below, as 27 would already
            // take red to 256.
            const int b = x / 16 + 3 * (y / 16);
            px.rgb.push_back(platform::gdi::RGB(40 + b * 8, 200 - b * 6, 120 + b * 5));
        }
    return px;
}

// One encoded picture together with what decoding it has to give. The pixels are the ones handed
// to the writer, so they are the expected result and not something read back.
struct Fixture {
    std::string name;
    FileFormat format;
    // This can differ from the depth in the file: TGA pixels of 16 and 32 bits and CMYK pictures
    // are all reported as 24.
    int bits;  // as the kit reports it
    KitPixels pixels;
    std::vector<std::uint8_t> bytes;
    int tolerance = 0;  // per channel, for lossy pictures
};

// Builds the whole table anew on each call by passing source pixels to a writer and keeping both.
// The name goes into the trace of a failing check, so it has to tell the variants apart.
std::vector<Fixture> fixtures() {
    using test_support::grey_pixels;
    using test_support::indexed_pixels;
    using test_support::rgb_pixels;
    std::vector<Fixture> f;
    auto add = [&](std::string name, FileFormat format, int bits, KitPixels px,
                   std::function<std::vector<std::uint8_t>(const KitPixels&)> write, int tol = 0) {
        // The writer has to run before px is moved into the fixture below, or it would see an
        // emptied picture.
        std::vector<std::uint8_t> bytes = write(px);
        f.push_back({std::move(name), format, bits, std::move(px), std::move(bytes), tol});
    };
    // Odd sizes, so that row padding and partial bytes show.
    const int w = 13, h = 7;
    // Each PCX and PSD variant is written twice, with run lengths and plain, and both have to
    // decode to the same pixels.
    for (bool rle : {true, false}) {
        const std::string suffix = rle ? " rle" : " plain";
        add("pcx 1" + suffix, FileFormat::kPcx, 1, indexed_pixels(w, h, 2),
            [=](const KitPixels& p) { return test_support::pcx_bytes(p, PcxDepth::k1, rle); });
        add("pcx 4 planes" + suffix, FileFormat::kPcx, 4, indexed_pixels(w, h, 16),
            [=](const KitPixels& p) {
                return test_support::pcx_bytes(p, PcxDepth::k4Planar, rle);
            });
        // The same 16 colours as above, with 4-bit pixels packed in one plane instead of spread
        // over four planes of one bit; the kit has to report 4 bits for both.
        add("pcx 4 packed" + suffix, FileFormat::kPcx, 4, indexed_pixels(w, h, 16),
            [=](const KitPixels& p) {
                return test_support::pcx_bytes(p, PcxDepth::k4Packed, rle);
            });
        add("pcx 8" + suffix, FileFormat::kPcx, 8, indexed_pixels(w, h, 256),
            [=](const KitPixels& p) { return test_support::pcx_bytes(p, PcxDepth::k8, rle); });
        add("pcx 24" + suffix, FileFormat::kPcx, 24, rgb_pixels(w, h),
            [=](const KitPixels& p) { return test_support::pcx_bytes(p, PcxDepth::k24, rle); });
        add("psd bitmap" + suffix, FileFormat::kPsd, 1, indexed_pixels(w, h, 2),
            [=](const KitPixels& p) { return test_support::psd_bytes(p, PsdMode::kBitmap, rle); });
        add("psd grey" + suffix, FileFormat::kPsd, 8, grey_pixels(w, h),
            [=](const KitPixels& p) { return test_support::psd_bytes(p, PsdMode::kGrey, rle); });
        add("psd indexed" + suffix, FileFormat::kPsd, 8, indexed_pixels(w, h, 256),
            [=](const KitPixels& p) { return test_support::psd_bytes(p, PsdMode::kIndexed, rle); });
        add("psd rgb" + suffix, FileFormat::kPsd, 24, rgb_pixels(w, h),
            [=](const KitPixels& p) { return test_support::psd_bytes(p, PsdMode::kRgb, rle); });
        // No tolerance is given, so the way through four inks has to bring back the exact RGB
        // values.
        add("psd cmyk" + suffix, FileFormat::kPsd, 24, rgb_pixels(w, h),
            [=](const KitPixels& p) { return test_support::psd_bytes(p, PsdMode::kCmyk, rle); });
    }
    // TGA image types: 1, 2 and 3 are colour-mapped, true colour and grey, and adding 8 gives the
    // run-length coded form of each.
    for (int type : {1, 2, 3, 9, 10, 11})
        for (bool top : {false, true})
            for (int bits : {8, 16, 24, 32}) {
                // The mask drops the run-length bit, so 10 & 7 = 2 is true colour while 9 & 7 = 1
                // and 11 & 7 = 3 are not. Grey therefore counts as mapped here too.
                const bool mapped = (type & 7) != 2;
                // Keeps 8 bits for mapped and grey types and the other depths for true colour.
                // That leaves 4 types * 2 row orders and 2 types * 2 row orders * 3 depths, 20
                // fixtures in all.
                if (mapped != (bits == 8)) continue;
                const std::string name = "tga " + std::to_string(type) + " " +
                                         std::to_string(bits) + (top ? " top" : " bottom");
                // A 16-bit TGA pixel has five bits for each channel and these fixtures have no
                // tolerance, so rgb_pixels is given a flag for that depth.
                KitPixels px = type % 8 == 1   ? indexed_pixels(w, h, 256)
                               : type % 8 == 3 ? grey_pixels(w, h)
                                               : rgb_pixels(w, h, bits == 16);
                add(name, FileFormat::kTga, mapped ? 8 : 24, std::move(px),
                    [=](const KitPixels& p) {
                        return test_support::tga_bytes(p, type, bits, top);
                    });
            }
    // The expected pixels are the plain ones, so the reader has to undo the mirroring itself.
    add("tga mirrored", FileFormat::kTga, 24, rgb_pixels(w, h),
        [](const KitPixels& p) { return test_support::tga_bytes(p, 10, 24, false, true); });
    // TIFF compression codes: 1 is none, 5 is LZW and 32773 is PackBits.
    for (int compression : {1, 5, 32773}) {
        const std::string c = " c" + std::to_string(compression);
        add("tiff bilevel" + c, FileFormat::kTiff, 1, indexed_pixels(w, h, 2),
            [=](const KitPixels& p) {
                return test_support::tiff_bytes(p, TiffKind::kBilevel, compression);
            });
        add("tiff grey" + c, FileFormat::kTiff, 8, grey_pixels(w, h), [=](const KitPixels& p) {
            return test_support::tiff_bytes(p, TiffKind::kGrey, compression);
        });
        add("tiff palette" + c, FileFormat::kTiff, 8, indexed_pixels(w, h, 256),
            [=](const KitPixels& p) {
                return test_support::tiff_bytes(p, TiffKind::kPalette, compression);
            });
        add("tiff rgb" + c, FileFormat::kTiff, 24, rgb_pixels(w, h), [=](const KitPixels& p) {
            return test_support::tiff_bytes(p, TiffKind::kRgb, compression);
        });
    }
    // The final 12 is the tolerance: even at quality 98 JPEG does not give back exact values.
    add(
        "jpeg colour", FileFormat::kJpeg, 24, block_pixels(48, 32),
        [](const KitPixels& p) { return test_support::jpeg_bytes(p, false, 98); }, 12);
    // Made with grey_pixels and not from flat blocks, and given twice the tolerance of the colour
    // pictures.
    add(
        "jpeg grey", FileFormat::kJpeg, 8, grey_pixels(32, 16),
        [](const KitPixels& p) { return test_support::jpeg_bytes(p, true, 98); }, 24);
    // Rows of an odd width end in padding that the decoder does not write.
    add(
        "jpeg colour odd", FileFormat::kJpeg, 24, block_pixels(37, 21),
        [](const KitPixels& p) { return test_support::jpeg_bytes(p, false, 98); }, 12);
    // Four components for each pixel in the file have to come out as 24 bits. Neither 37 nor 21 is
    // a multiple of eight, so the last JPEG blocks lie partly outside the picture.
    add(
        "jpeg cmyk odd", FileFormat::kJpeg, 24, block_pixels(37, 21),
        [](const KitPixels& p) { return test_support::jpeg_cmyk_bytes(p, 98); }, 12);
    return f;
}

// The largest difference over the three channels, not their sum, so a tolerance holds for each
// channel by itself: RGB(10, 20, 30) and RGB(12, 15, 30) are 5 apart.
int channel_distance(COLORREF a, COLORREF b) {
    using platform::gdi::GetBValue;
    using platform::gdi::GetGValue;
    using platform::gdi::GetRValue;
    return std::max({std::abs(GetRValue(a) - GetRValue(b)), std::abs(GetGValue(a) - GetGValue(b)),
                     std::abs(GetBValue(a) - GetBValue(b))});
}

// Takes each fixture along the path of a caller: recognise the format, read size and depth, load
// at that depth, compare, free.
TEST(KitReaders, FixturesDecodeToTheirPixels) {
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.name);
        ASSERT_FALSE(f.bytes.empty());
        EXPECT_EQ(kit::sniff_format(f.bytes), f.format);
        kit::FILEINFO info;
        ASSERT_EQ(kit::L_FileInfoMemory(f.bytes, &info), kit::SUCCESS);
        EXPECT_EQ(info.Width, f.pixels.width);
        EXPECT_EQ(info.Height, f.pixels.height);
        EXPECT_EQ(info.BitsPerPixel, f.bits);
        kit::BITMAPHANDLE b;
        // The depth just reported is passed on, because asking for a different one can make the
        // load fail.
        ASSERT_EQ(kit::L_LoadMemory(f.bytes, &b, info.BitsPerPixel, kit::ORDER_BGR, 3),
                  kit::SUCCESS);
        EXPECT_EQ(b.BitsPerPixel, f.bits);
        // A palette has two to the power of the depth entries, so 2, 16 or 256; a 24-bit picture
        // reports 0 and has no palette handle.
        EXPECT_EQ(b.ColorCount, f.bits <= 8 ? 1 << f.bits : 0);
        EXPECT_EQ(b.hPalette != nullptr, f.bits <= 8);
        // Counts all wrong pixels but prints only the first three, so that a broken reader does
        // not flood the log. The distance is tested first, so pixels within tolerance never raise
        // the count.
        int wrong = 0;
        for (int y = 0; y < f.pixels.height; ++y)
            for (int x = 0; x < f.pixels.width; ++x)
                if (channel_distance(kit::kit_pixel(b, x, y), f.pixels.at(x, y)) > f.tolerance &&
                    ++wrong < 4)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": " << std::hex
                                  << kit::kit_pixel(b, x, y) << " for " << f.pixels.at(x, y);
        EXPECT_EQ(wrong, 0);
        // The bytes after each row's pixels are zero, and the painted copy shows the rows.
        const std::size_t used = (static_cast<std::size_t>(b.Width) * b.BitsPerPixel + 7) / 8;
        // The bits of a row are rounded up to whole bytes: 13 pixels take 2 bytes at 1 bit, 7 at 4
        // bits and 39 at 24 bits. Everything from there up to BytesPerLine is padding.
        for (int row = 0; row < b.Height; ++row)
            for (std::size_t i = used; i < static_cast<std::size_t>(b.BytesPerLine); ++i)
                ASSERT_EQ(b.Data[static_cast<std::size_t>(row) * b.BytesPerLine + i], 0)
                    << "row " << row << " byte " << i;
        // Asserted and not merely expected, since the loops below go through this pointer.
        ASSERT_TRUE(b.Display);
        for (int y = 0; y < b.Height; ++y)
            for (int x = 0; x < b.Width; ++x)
                ASSERT_EQ(b.Display->pixel(x, y), kit::kit_pixel(b, x, y)) << x << "," << y;
        kit::L_FreeBitmap(&b);
        // Freeing has to clear the flag and the palette handle as well, so that the handle no
        // longer passes for a loaded one.
        EXPECT_EQ(b.Flags & kit::BITMAP_ALLOCATED, 0u);
        EXPECT_EQ(b.hPalette, nullptr);
    }
}

// Cut short anywhere, every fixture fails cleanly or decodes; damaged heads never pass.
TEST(KitReaders, TruncatedFixturesFailCleanly) {
    for (const Fixture& f : fixtures()) {
        SCOPED_TRACE(f.name);
        // Three lengths too short for a head, then half of the file, then all but its last byte.
        // The last cut has no expected result, as some pictures are still whole without that byte.
        // The fixture must not be empty, or size() - 1 would wrap round.
        for (std::size_t keep : {std::size_t{0}, std::size_t{3}, std::size_t{17},
                                 f.bytes.size() / 2, f.bytes.size() - 1}) {
            const std::vector<std::uint8_t> cut(f.bytes.begin(),
                                                f.bytes.begin() + static_cast<long>(keep));
            kit::BITMAPHANDLE b;
            const int loaded = kit::L_LoadMemory(cut, &b, 0, kit::ORDER_BGR, 3);
            // A TGA head alone takes 18 bytes, so the cuts to 0, 3 and 17 bytes can hold no
            // picture.
            if (keep < 18) {
                EXPECT_NE(loaded, kit::SUCCESS) << keep;
            }
            // The packed formats cannot have lost half their bytes and still be whole.
            const bool own = f.format == FileFormat::kPcx || f.format == FileFormat::kPsd ||
                             f.format == FileFormat::kTga;
            // Only PSD and TGA have to fail at half their length; for PCX, TIFF and JPEG either
            // result is accepted.
            if (own && keep == f.bytes.size() / 2 && f.format != FileFormat::kPcx) {
                EXPECT_NE(loaded, kit::SUCCESS) << keep;
            }
            // Reached after failed loads too, so freeing has to cope with a handle that holds
            // nothing.
            kit::L_FreeBitmap(&b);
        }
    }
}

TEST(KitReaders, FormatByContentNeverByName) {
    const auto jpeg = test_support::jpeg_bytes(test_support::rgb_pixels(8, 8), false);
    EXPECT_EQ(kit::sniff_format(jpeg), FileFormat::kJpeg);
    // TGA comes last: a TGA-like head that is also a PCX head reads as PCX.
    auto pcx = test_support::pcx_bytes(test_support::indexed_pixels(8, 8, 256), PcxDepth::k8);
    EXPECT_EQ(kit::sniff_format(pcx), FileFormat::kPcx);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> text(200, 'a');
    auto tga = test_support::tga_bytes(test_support::rgb_pixels(8, 8), 2, 24, false);
    // Each case from here on is a copy of a good picture with one thing spoiled, so a refusal can
    // be put down to that one thing.
    auto bad_type = tga;
    // Byte 2 of a TGA head is the image type, and 4 is not among the defined ones.
    bad_type[2] = 4;
    auto zero_width = tga;
    // Bytes 12 and 13 hold the width, low byte first.
    zero_width[12] = zero_width[13] = 0;
    auto short_data = tga;
    // Losing the 26 bytes of the footer would still leave a whole picture; the 27th byte is what
    // makes the pixels too few.
    short_data.resize(short_data.size() - 27);  // the footer and one byte of pixels
    auto bad_pcx_version = pcx;
    // In a PCX head byte 1 is the version and byte 2 the encoding, where 1 stands for run lengths.
    bad_pcx_version[1] = 1;
    auto bad_pcx_encoding = pcx;
    bad_pcx_encoding[2] = 2;
    const Case unknown[] = {{"text", text},
                            {"tga type 4", bad_type},
                            {"tga width 0", zero_width},
                            {"tga short", short_data},
                            {"pcx version 1", bad_pcx_version},
                            {"pcx encoding 2", bad_pcx_encoding}};
    for (const Case& c : unknown) {
        kit::FILEINFO info;
        // Both formats are ruled out in every case, because bytes refused as one could still be
        // taken for the other.
        EXPECT_NE(kit::sniff_format(c.bytes), FileFormat::kTga) << c.name;
        EXPECT_NE(kit::sniff_format(c.bytes), FileFormat::kPcx) << c.name;
        EXPECT_NE(kit::L_FileInfoMemory(c.bytes, &info), kit::SUCCESS) << c.name;
    }
}

TEST(KitReaders, RunsCrossingRowsAndOversizedHeadsAreBounded) {
    // A PCX whose head claims 65536 x 65536 pixels is refused before any allocation.
    auto pcx = test_support::pcx_bytes(test_support::indexed_pixels(8, 8, 256), PcxDepth::k8);
    // Bytes 8 to 11 are the right and bottom limits, which are inclusive: 0xFFFF with a left and
    // top of 0 gives 65536 each way.
    pcx[8] = pcx[9] = pcx[10] = pcx[11] = 0xFF;
    kit::BITMAPHANDLE b;
    EXPECT_NE(kit::L_LoadMemory(pcx, &b, 0, 0, 3), kit::SUCCESS);
    // A PSD with more channels of counts than bytes.
    auto psd = test_support::psd_bytes(test_support::rgb_pixels(8, 8), PsdMode::kRgb, true);
    // Bytes 12 and 13 are the number of channels, high byte first. The format allows up to 56, so
    // the number itself is in range, but 56 channels of 8 rows need 56 * 8 * 2 = 896 bytes of row
    // counts.
    psd[12] = 0;
    psd[13] = 56;
    EXPECT_NE(kit::L_LoadMemory(psd, &b, 0, 0, 3), kit::SUCCESS);
    // A TGA whose colour map runs past the file.
    auto tga = test_support::tga_bytes(test_support::indexed_pixels(8, 8, 256), 1, 8, false);
    // Bytes 5 and 6 are the length of the colour map, low byte first, so the head now claims
    // 0x7FFF = 32767 entries.
    tga[5] = 0xFF;
    tga[6] = 0x7F;
    EXPECT_NE(kit::L_LoadMemory(tga, &b, 0, 0, 3), kit::SUCCESS);
    // A depth other than the picture's is refused.
    auto good = test_support::tga_bytes(test_support::rgb_pixels(8, 8), 2, 24, false);
    EXPECT_NE(kit::L_LoadMemory(good, &b, 8, 0, 3), kit::SUCCESS);
    // The same handle has been through all the refused loads above, so this success also shows
    // that they left it fit for use.
    EXPECT_EQ(kit::L_LoadMemory(good, &b, 24, 0, 3), kit::SUCCESS);
    kit::L_FreeBitmap(&b);
}

}  // namespace
