// Icons and cursors read from their files and drawn through their masks.
#include "imaging/icon_picture.h"

#include <gtest/gtest.h>

#include "imaging/icon_file.h"
#include "tests/imaging/picture_canvas.h"
#include "tests/support/icon_writer.h"
#include "tests/support/picture_files.h"

namespace {

using imaging::CIconPicture;
using imaging_test::PictureCanvas;
using platform::gdi::COLORREF;
using platform::gdi::RGB;
using test_support::IconHead;
using test_support::IconPixels;

constexpr COLORREF kBackground = RGB(10, 200, 30);

// Every pixel of the 32 x 32 picture drawn at (dx, dy) scaled by s: its colour where opaque,
// the background where transparent.
void expect_drawn(const PictureCanvas& c, const IconPixels& px, bool mono, int dx = 0, int dy = 0,
                  int s = 1) {
    int wrong = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            COLORREF want = kBackground;
            // A monochrome picture keeps the lowest bit of the index: odd is white, even is black.
            if (!px.transparent[y][x])
                want = mono ? ((px.index[y][x] & 1) ? RGB(255, 255, 255) : RGB(0, 0, 0))
                            : px.colors[px.index[y][x]];
            // Reads the top-left pixel of each s x s block. The count rises on a mismatch alone,
            // and the first four are named; the rest show up in the total.
            if (c.at(dx + x * s, dy + y * s) != want && ++wrong < 5)
                ADD_FAILURE() << "pixel " << x << "," << y;
        }
    EXPECT_EQ(wrong, 0);
}

TEST(IconPicture, IconDecodesToTheWrittenPixelsAndMask) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    CIconPicture icon;
    ASSERT_EQ(icon.LoadIcon(dir.write("a.ico", test_support::ico_bytes(px))), 1);
    EXPECT_EQ(icon.GetWidth(), 32);
    EXPECT_EQ(icon.GetColorCount(), 16);

    // The picture covers 3 to 34 across and 5 to 36 down; the two single pixels checked below lie
    // just beyond its left edge and its bottom-right corner.
    PictureCanvas at(40, 40, kBackground);
    icon.DrawAt(&at.dc, 3, 5);
    expect_drawn(at, px, false, 3, 5);
    EXPECT_EQ(at.at(2, 5), kBackground);
    EXPECT_EQ(at.at(35, 37), kBackground);

    PictureCanvas big(64, 64, kBackground);
    icon.Draw(&big.dc, {0, 0, 64, 64});
    expect_drawn(big, px, false, 0, 0, 2);
}

TEST(IconPicture, IconWithItsImageFurtherOnReadsFromTheOffset) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    IconHead head;
    // Leaves a gap between the directory, which ends at byte 22 in a file of one image, and the
    // image, so a reader with a fixed start would decode the gap.
    head.image_offset = 100;
    CIconPicture icon;
    ASSERT_EQ(icon.LoadIcon(dir.write("far.ico", test_support::ico_bytes(px, head))), 1);
    PictureCanvas c(32, 32, kBackground);
    icon.DrawAt(&c.dc, 0, 0);
    expect_drawn(c, px, false);
}

TEST(IconPicture, RefusedIconsYieldZeroAndKeepThePicture) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    CIconPicture icon;
    ASSERT_EQ(icon.LoadIcon(dir.write("good.ico", test_support::ico_bytes(px))), 1);

    struct Case {
        const char* name;
        IconHead head;
        std::size_t cut;  // bytes cut from the end
    };
    // Each head spoils one field, so a refusal can be put down to that field.
    IconHead w16, h48, reserved, offset_far, offset_wraps;
    w16.width = 16;
    h48.height = 48;
    reserved.reserved = 1;
    offset_far.image_offset = 5000;
    offset_wraps.image_offset = 0xFFFFFF00u;  // offset + 744 wraps in 32 bits
    const Case cases[] = {{"w16", w16, 0},           {"h48", h48, 0},
                          {"reserved", reserved, 0}, {"short", IconHead{}, 1},
                          {"far", offset_far, 0},    {"wraps", offset_wraps, 0}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = test_support::ico_bytes(px, c.head);
        // For the two far offsets the file is held to 800 bytes. 5000 then lies past the end,
        // while the wrapped sum 0xFFFFFF00 + 744 = 488 lies inside, so a bounds check done in 32
        // bits would let the file through.
        if (c.head.image_offset > 1000) bytes.resize(bytes.size() > 800 ? 800 : bytes.size());
        bytes.resize(bytes.size() - c.cut);
        EXPECT_EQ(icon.LoadIcon(dir.write(std::string(c.name) + ".ico", bytes)), 0) << c.name;
    }
    EXPECT_EQ(icon.LoadIcon(dir.path() + "/missing.ico"), 0);
    // The first picture is still there.
    PictureCanvas c(32, 32, kBackground);
    // None of the refused loads may have touched the held pixels or mask, so a load has to check
    // its file before it replaces anything.
    icon.DrawAt(&c.dc, 0, 0);
    expect_drawn(c, px, false);
}

TEST(IconPicture, MonochromeCursorDecodesBlackAndWhiteThroughItsMask) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    IconHead head;
    head.type = 2;
    // The second-lowest byte of 0x130 is 1, so this file goes to the monochrome reader.
    head.image_size = 0x130;
    CIconPicture cursor;
    ASSERT_EQ(cursor.LoadCursor(dir.write("a.cur", test_support::cur_bytes(px, head))), 1);
    PictureCanvas c(32, 32, kBackground);
    cursor.DrawAt(&c.dc, 0, 0);
    expect_drawn(c, px, true);
}

// The image-size field decides the reader: 2 as its second-lowest byte sends the file to
// the icon reader, whatever its type word.
TEST(IconPicture, CursorImageSizeChoosesTheReader) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    struct Case {
        std::uint32_t image_size;
        bool colour;
    };
    // 744 is 0x2E8, with 2 in the byte that decides. 0x200 and 0x2FF are the ends of that range,
    // 0x1FF and 0x300 their neighbours; 0x10230 shows that higher bytes play no part.
    const Case cases[] = {{744, true},    {0x200, true},  {0x2FF, true},
                          {0x300, false}, {0x1FF, false}, {0x10230, true}};
    for (const Case& k : cases) {
        IconHead head;
        head.type = 2;
        head.image_size = k.image_size;
        // The body has to match the reader that the size selects, since the type word is 2 in all
        // these cases.
        const auto bytes =
            k.colour ? test_support::ico_bytes(px, head) : test_support::cur_bytes(px, head);
        CIconPicture cursor;
        ASSERT_EQ(cursor.LoadCursor(dir.write("c.cur", bytes)), 1) << k.image_size;
        EXPECT_EQ(imaging::cursor_is_colour_icon(bytes), k.colour);
        PictureCanvas c(32, 32, kBackground);
        cursor.DrawAt(&c.dc, 0, 0);
        SCOPED_TRACE(k.image_size);
        expect_drawn(c, px, !k.colour);
    }
}

TEST(IconPicture, CursorRefusalsAndItsOffset) {
    test_support::PictureFolder dir;
    const IconPixels px = test_support::sample_icon_pixels();
    IconHead icon_type;  // type 1 with a cursor's image size
    icon_type.image_size = 0x130;
    IconHead far;
    far.type = 2;
    far.image_size = 0x130;
    far.image_offset = 60;
    // Keeps the type and image size of far, so the offset is the one thing wrong. 0xFFFFFFF0 +
    // 0x130 wraps to 288, inside the 400 bytes the file is cut to below.
    IconHead wraps = far;
    wraps.image_offset = 0xFFFFFFF0u;
    CIconPicture cursor;
    // Unlike the icon reader, which takes type 2 in the test above, the monochrome one refuses
    // type 1.
    EXPECT_EQ(cursor.LoadCursor(dir.write("t1.cur", test_support::cur_bytes(px, icon_type))), 0);
    std::vector<std::uint8_t> cut = test_support::cur_bytes(px, far);
    ASSERT_EQ(cursor.LoadCursor(dir.write("far.cur", cut)), 1);
    PictureCanvas c(32, 32, kBackground);
    cursor.DrawAt(&c.dc, 0, 0);
    expect_drawn(c, px, true);
    // The image runs to the last byte of the file, so one byte less is refused.
    cut.pop_back();
    EXPECT_EQ(cursor.LoadCursor(dir.write("short.cur", cut)), 0);
    std::vector<std::uint8_t> wrapping = test_support::cur_bytes(px, wraps);
    wrapping.resize(400);
    EXPECT_EQ(cursor.LoadCursor(dir.write("wraps.cur", wrapping)), 0);
}

TEST(IconPicture, FreeLeavesNothingToDraw) {
    test_support::PictureFolder dir;
    CIconPicture icon;
    ASSERT_EQ(icon.LoadIcon(
                  dir.write("a.ico", test_support::ico_bytes(test_support::sample_icon_pixels()))),
              1);
    icon.Free();
    // An emptied picture can still be asked to draw; it then leaves the surface as it was.
    EXPECT_TRUE(icon.empty());
    PictureCanvas c(32, 32, kBackground);
    icon.DrawAt(&c.dc, 0, 0);
    EXPECT_EQ(c.at(16, 16), kBackground);
}

}  // namespace
