// Kit pictures through CLeadPicture: load flags, the wait cursor, palettes, plain and
// transparent paints.
#include "imaging/lead_picture.h"

#include <gtest/gtest.h>

#include "platform/user/icons.h"
#include "platform/user/input.h"
#include "tests/imaging/picture_canvas.h"
#include "tests/support/kit_picture_writer.h"
#include "tests/support/picture_files.h"

namespace {

namespace kit = platform::imagekit;
using imaging::CLeadPicture;
using imaging_test::PictureCanvas;
using platform::gdi::COLORREF;
using platform::gdi::RGB;
using platform::mfc::CPalette;
using platform::mfc::CRect;
using test_support::KitPixels;
using test_support::PcxDepth;

constexpr COLORREF kBackground = RGB(3, 250, 7);

// Written by the probe during a load and read by the test afterwards. It is set to null before
// each load checked, so a cursor in it means the probe ran during that load.
platform::user::HCURSOR g_seen = nullptr;
void remember_cursor() { g_seen = platform::user::GetCursor(); }

TEST(LeadPicture, FourBitsAndFewerLoadWithFlags7OthersWith3) {
    test_support::PictureFolder dir;
    struct Case {
        PcxDepth depth;
        int colours;
        int bits;
        int flags;
    };
    // Each row is depth, colour count, bits and flags. A count of 0 marks the true-colour case,
    // which takes its pixels from rgb_pixels.
    const Case cases[] = {{PcxDepth::k1, 2, 1, 7},
                          {PcxDepth::k4Planar, 16, 4, 7},
                          {PcxDepth::k8, 256, 8, 3},
                          {PcxDepth::k24, 0, 24, 3}};
    for (const Case& c : cases) {
        const KitPixels px = c.colours ? test_support::indexed_pixels(9, 5, c.colours)
                                       : test_support::rgb_pixels(9, 5);
        CLeadPicture pic;
        ASSERT_EQ(
            pic.Load(dir.write("p.pcx", test_support::pcx_bytes(px, c.depth)).c_str(), nullptr), 1);
        EXPECT_EQ(pic.m_Bitmap.BitsPerPixel, c.bits);
        EXPECT_EQ(pic.m_Bitmap.LoadFlags, c.flags) << c.bits;
        EXPECT_EQ(pic.m_Bitmap.ViewPerspective, kit::VIEW_BOTTOM_UP);
        EXPECT_EQ(pic.GetWidth(), 9);
        EXPECT_EQ(pic.GetHeight(), 5);
        pic.Free();
    }
}

TEST(LeadPicture, WaitCursorWhileLoadingAndTheOldOneAfterEvenOnFailure) {
    test_support::PictureFolder dir;
    auto good = test_support::pcx_bytes(test_support::indexed_pixels(9, 5, 256), PcxDepth::k8);
    auto damaged = good;
    damaged.resize(130);  // the head describes it; the pixels are missing
    // A cross is set first so that the cursor put back can be told from the wait cursor and from a
    // default arrow.
    const auto before = platform::user::SetCursor(platform::user::LoadCursor(
        nullptr, platform::user::MAKEINTRESOURCE(platform::user::IDC_CROSS)));
    const auto cross = platform::user::GetCursor();
    const auto wait = platform::user::LoadCursor(
        nullptr, platform::user::MAKEINTRESOURCE(platform::user::IDC_WAIT));
    CLeadPicture::load_probe = remember_cursor;
    // Both files get past the description, so both show the wait cursor; the damaged one fails
    // later, and the old cursor has to come back on that path as well.
    for (const auto* bytes : {&good, &damaged}) {
        g_seen = nullptr;
        CLeadPicture pic;
        const int loaded = pic.Load(dir.write("w.pcx", *bytes).c_str(), nullptr);
        EXPECT_EQ(loaded, bytes == &good ? 1 : 0);
        EXPECT_EQ(g_seen, wait);
        EXPECT_EQ(platform::user::GetCursor(), cross);
        pic.Free();
    }
    // A file the kit cannot describe never shows it.
    g_seen = nullptr;
    CLeadPicture pic;
    // Three bytes fail before the probe is reached, so g_seen stays null.
    EXPECT_EQ(pic.Load(dir.write("n.pcx", {1, 2, 3}).c_str(), nullptr), 0);
    EXPECT_EQ(g_seen, nullptr);
    // load_probe is shared by all pictures, so it must not stay set for later tests.
    CLeadPicture::load_probe = nullptr;
    platform::user::SetCursor(before);
}

TEST(LeadPicture, PaletteForIndexedPicturesAndASecondLoadLetsTheFirstGo) {
    test_support::PictureFolder dir;
    const KitPixels px = test_support::indexed_pixels(9, 5, 256);
    const std::string path = dir.write("p.pcx", test_support::pcx_bytes(px, PcxDepth::k8));
    CPalette pal;
    CLeadPicture pic;
    ASSERT_EQ(pic.Load(path.c_str(), &pal), 1);
    EXPECT_EQ(pic.GetColorCount(), 256);
    ASSERT_NE(pal.m_hObject, nullptr);
    EXPECT_EQ(pal.GetEntryCount(), 256);
    // Counted with the first bitmap and palette in place. The second load sets up both again, so
    // an equal count shows that the earlier objects were let go rather than left behind.
    const std::size_t objects = platform::gdi::gdi_object_count();
    ASSERT_EQ(pic.Load(path.c_str(), &pal), 1);
    EXPECT_EQ(platform::gdi::gdi_object_count(), objects);
    pic.Free();
    EXPECT_FALSE(pic.holds());
}

TEST(LeadPicture, PaintWithEmptyRectanglesIsTheWholePictureAtItsOwnSize) {
    test_support::PictureFolder dir;
    const KitPixels px = test_support::rgb_pixels(9, 5);
    CLeadPicture pic;
    ASSERT_EQ(
        pic.Load(dir.write("p.tga", test_support::tga_bytes(px, 2, 24, false)).c_str(), nullptr),
        1);
    PictureCanvas c(20, 12, kBackground);
    // The destination has no area, but its corner still places the picture. At 9 x 5 it covers 4
    // to 12 across and 3 to 7 down, so 13, 3 and 4, 8 are the first pixels outside.
    pic.Paint(&c.dc, CRect(4, 3, 4, 3), CRect());
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(c.at(4 + x, 3 + y), px.at(x, y)) << x << "," << y;
    EXPECT_EQ(c.at(13, 3), kBackground);
    EXPECT_EQ(c.at(4, 8), kBackground);
    pic.Free();
}

// Every pixel of the key colour (the source's bottom-left one) leaves the background; every
// other is the picture's. Pictures of 16 and 32 bits and CMYK are held at 24 and draw too.
TEST(LeadPicture, TransparentPaintLeavesTheKeyColourOut) {
    test_support::PictureFolder dir;
    // px holds the colours expected on the surface, bytes the file made from them.
    struct Case {
        const char* name;
        KitPixels px;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases;
    auto indexed = test_support::indexed_pixels(9, 5, 16);
    cases.push_back({"p.pcx", indexed, test_support::pcx_bytes(indexed, PcxDepth::k4Packed)});
    auto i8 = test_support::indexed_pixels(9, 5, 256);
    cases.push_back({"p8.pcx", i8, test_support::pcx_bytes(i8, PcxDepth::k8)});
    auto five = test_support::rgb_pixels(9, 5, true);
    cases.push_back({"p16.tga", five, test_support::tga_bytes(five, 10, 16, false)});
    auto rgb = test_support::rgb_pixels(9, 5);
    cases.push_back({"p32.tga", rgb, test_support::tga_bytes(rgb, 2, 32, true)});
    cases.push_back(
        {"cmyk.psd", rgb, test_support::psd_bytes(rgb, test_support::PsdMode::kCmyk, true)});
    for (Case& k : cases) {
        SCOPED_TRACE(k.name);
        CLeadPicture pic;
        ASSERT_EQ(pic.Load(dir.write(k.name, k.bytes).c_str(), nullptr), 1);
        // Row 4 is the bottom one of five, as px counts its rows from the top.
        const COLORREF key = k.px.at(0, 4);
        PictureCanvas c(20, 12, kBackground);
        // Destination and source are both 9 x 5, so pixels map one to one, moved by 2, 2.
        pic.PaintTransparent(&c.dc, CRect(2, 2, 11, 7), nullptr, CRect(0, 0, 9, 5));
        int keyed = 0;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 9; ++x) {
                // A pixel equal to the key drops out wherever it lies, not just in the corner.
                const COLORREF want = k.px.at(x, y) == key ? kBackground : k.px.at(x, y);
                keyed += k.px.at(x, y) == key;
                ASSERT_EQ(c.at(2 + x, 2 + y), want) << x << "," << y;
            }
        EXPECT_GT(keyed, 0);
        pic.Free();
    }
}

TEST(LeadPicture, ContentDecidesNotTheName) {
    test_support::PictureFolder dir;
    const auto jpeg = test_support::jpeg_bytes(test_support::rgb_pixels(16, 8), false);
    CLeadPicture pic;
    // JPEG data under a .pcx name: the format has to come from the bytes, or the load would fail
    // or report the wrong kind.
    ASSERT_EQ(pic.Load(dir.write("photo.pcx", jpeg).c_str(), nullptr), 1);
    EXPECT_EQ(pic.m_FileInfo.Format, kit::FileFormat::kJpeg);
    EXPECT_EQ(pic.GetWidth(), 16);
    pic.Free();
    // From the bytes alone, the same.
    ASSERT_EQ(pic.LoadBytes(jpeg, nullptr), 1);
    EXPECT_EQ(pic.m_FileInfo.Format, kit::FileFormat::kJpeg);
    EXPECT_EQ(pic.GetHeight(), 8);
    pic.Free();
    // Half a JPEG is refused, and after the Free above nothing may be held.
    EXPECT_EQ(pic.LoadBytes(std::span(jpeg).first(jpeg.size() / 2), nullptr), 0);
    EXPECT_FALSE(pic.holds());
    const auto tga = test_support::tga_bytes(test_support::rgb_pixels(5, 4), 10, 24, false);
    ASSERT_EQ(pic.Load(dir.write("noext", tga).c_str(), nullptr), 1);
    EXPECT_EQ(pic.m_FileInfo.Format, kit::FileFormat::kTga);
    pic.Free();
    PictureCanvas c(4, 4, kBackground);
    // With the picture freed, both paints must return without touching the surface, even though
    // empty rectangles otherwise stand for the whole picture.
    pic.Paint(&c.dc, CRect(), CRect());
    pic.PaintTransparent(&c.dc, CRect(), nullptr, CRect());
    EXPECT_EQ(c.at(0, 0), kBackground);
}

}  // namespace
