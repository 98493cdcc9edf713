// The picture object: its extension table, the reader each type takes, sizes by type whether
// loaded or not, the draws of every family, Free, and the flavour each object is made with.
#include "imaging/multi_picture.h"

#include <gtest/gtest.h>

#include "tests/imaging/picture_canvas.h"
#include "tests/support/gif_writer.h"
#include "tests/support/icon_writer.h"
#include "tests/support/kit_picture_writer.h"
#include "tests/support/metafile_writer.h"
#include "tests/support/picture_files.h"

namespace {

namespace gdi = platform::gdi;
using imaging::CMultiPicture;
using imaging::Flavour;
using imaging_test::PictureCanvas;
using platform::gdi::COLORREF;
using platform::gdi::RGB;
using platform::mfc::CRect;

constexpr COLORREF kBackground = RGB(9, 99, 199);

// The last dot decides the type, so x.y.jpg gives 8. Names without an extension and extensions
// outside the table, such as jpeg and tiff, all share type 12 with png.
TEST(MultiPicture, ExtensionTableInAnyLetterCase) {
    struct Case {
        const char* path;
        int type;
    };
    const Case cases[] = {{"a.ico", 0},       {"A.ICO", 0},   {"b.Cur", 1},   {"c.wmf", 2},
                          {"c.EMF", 3},       {"d.bmp", 4},   {"d.DIB", 5},   {"e.pcx", 6},
                          {"f.GIF", 7},       {"g.jpg", 8},   {"G.JPG", 8},   {"h.tif", 9},
                          {"i.TgA", 10},      {"j.psd", 11},  {"k.png", 12},  {"noext", 12},
                          {"l.jpeg", 12},     {"m.tiff", 12}, {"x.y.jpg", 8}, {"dir.d\\file", 12},
                          {"C:\\P\\a.Bmp", 4}};
    for (const Case& c : cases) EXPECT_EQ(CMultiPicture::type_of(c.path), c.type) << c.path;
}

// One object goes through all the failing loads, so each case also shows that the type left by the
// case before it is replaced.
TEST(MultiPicture, NewAndFailedObjectsReportTheSizesOfTheirType) {
    CMultiPicture pic;
    EXPECT_EQ(pic.GetType(), 5);
    EXPECT_EQ(pic.IsLoaded(), 0);
    EXPECT_EQ(pic.GetWidth(), 0);
    EXPECT_EQ(pic.GetHeight(), 0);
    test_support::PictureFolder dir;
    struct Case {
        const char* name;
        int type, width, height;
    };
    // Types 0 and 1 report 32 by 32 with no picture behind them. The other types tried here report
    // 0 by 0, so a caller can't tell from the width alone whether a load worked.
    const Case cases[] = {{"none.ico", 0, 32, 32}, {"none.cur", 1, 32, 32}, {"none.emf", 3, 0, 0},
                          {"none.bmp", 4, 0, 0},   {"none.gif", 7, 0, 0},   {"none.jpg", 8, 0, 0}};
    for (const Case& c : cases) {
        // The folder holds no such files, so Load returns 0, yet the type is still taken from the
        // name.
        EXPECT_EQ(pic.Load((dir.path() + "/" + c.name).c_str(), nullptr), 0) << c.name;
        EXPECT_EQ(pic.GetType(), c.type) << c.name;
        EXPECT_EQ(pic.GetWidth(), c.width) << c.name;
        EXPECT_EQ(pic.GetHeight(), c.height) << c.name;
        PictureCanvas canvas(40, 40, kBackground);
        pic.Draw(&canvas.dc, CRect(0, 0, 40, 40), nullptr, CRect(), 0);
        pic.DrawAt(&canvas.dc, 0, 0, nullptr, CRect(), 0);
        // Pixel (5, 5) lies inside the 40 by 40 target and inside a 32 by 32 icon drawn at the
        // origin, so a stray draw by either call would show here.
        EXPECT_EQ(canvas.at(5, 5), kBackground) << c.name;
    }
}

// One file of every family, each with its top-left pixel known.
struct Sample {
    const char* name;
    std::vector<std::uint8_t> bytes;
    int width, height;
    COLORREF top_left;
    // What GetColorCount must return: 16 for the icon, cursor and GIF, 256 for the 8-bit PCX, 3
    // for the metafile's palette entries and 0 for the rest.
    int colours;
};

// Builds each file in memory together with the values a load must report. The corner pixel has to
// be opaque and known, since the draw checks look for it on the canvas.
std::vector<Sample> samples() {
    std::vector<Sample> s;
    const auto icon = test_support::sample_icon_pixels();
    test_support::IconPixels opaque = icon;
    // The sample icon's corner is transparent as supplied. With the mask cleared the corner is
    // painted, and its palette colour can be expected on the canvas.
    for (auto& row : opaque.transparent) row.fill(false);
    s.push_back(
        {"a.ico", test_support::ico_bytes(opaque), 32, 32, opaque.colors[opaque.index[0][0]], 16});
    test_support::IconHead cur;
    cur.type = 2;
    cur.image_size = 0x130;
    // The low bit of the corner's palette index picks the expected colour: an odd index such as 5
    // gives white, an even one black.
    s.push_back({"a.CUR", test_support::cur_bytes(opaque, cur), 32, 32,
                 (opaque.index[0][0] & 1) ? RGB(255, 255, 255) : RGB(0, 0, 0), 16});

    gdi::DibPixels px;
    px.width = 12;
    px.height = 8;
    // 12 * 8 = 96 pixels of one colour, then the first gets its own, so a draw that starts from
    // another corner or is mirrored shows the wrong colour.
    px.argb.assign(96, 0xFF204080u);
    px.argb[0] = 0xFFAA0011u;
    gdi::Dib dib;
    gdi::DibEncoding how;
    gdi::encode_dib(px, how, dib);
    s.push_back({"a.bmp", gdi::bmp_file_bytes(dib), 12, 8, RGB(0xAA, 0x00, 0x11), 0});
    test_support::EmfWriter emf({0, 0, 11, 7}, {0, 0, 1200, 800});
    emf.set_palette_entries(3);
    emf.stretch_dibits(0, 0, 12, 8, dib);
    // The expected size is 11 by 7, the differences between the bounds' edges (11 - 0 and 7 - 0),
    // although the bitmap played into it is 12 by 8.
    s.push_back({"a.emf", emf.finish(), 11, 7, RGB(0xAA, 0x00, 0x11), 3});

    test_support::GifSpec gif;
    gif.width = 10;
    gif.height = 6;
    gif.global_colors = {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF};
    // Four colours are given and grey fills the table up to 16, the count the sample expects.
    gif.global_colors.resize(16, 0x808080);
    test_support::GifFrameSpec frame;
    frame.width = 10;
    frame.height = 6;
    // Index 1 everywhere and 2 in the corner, so the corner is blue, 0x0000FF. Index 3 is the
    // transparent one, but no pixel uses it, so the whole frame is opaque.
    frame.pixels.assign(60, 1);
    frame.pixels[0] = 2;
    frame.control = true;
    frame.transparent = 3;
    gif.frames.push_back(frame);
    s.push_back({"a.gif", test_support::write_gif(gif), 10, 6, RGB(0, 0, 255), 16});

    const auto indexed = test_support::indexed_pixels(9, 7, 256);
    s.push_back({"a.pcx", test_support::pcx_bytes(indexed, test_support::PcxDepth::k8), 9, 7,
                 indexed.at(0, 0), 256});
    const auto rgb = test_support::rgb_pixels(9, 7);
    s.push_back({"a.tga", test_support::tga_bytes(rgb, 2, 24, false), 9, 7, rgb.at(0, 0), 0});
    s.push_back({"a.tif", test_support::tiff_bytes(rgb, test_support::TiffKind::kRgb), 9, 7,
                 rgb.at(0, 0), 0});
    s.push_back({"a.psd", test_support::psd_bytes(rgb, test_support::PsdMode::kRgb, true), 9, 7,
                 rgb.at(0, 0), 0});
    // A JPEG under a PCX name: the kit goes by the content.
    test_support::KitPixels flat = test_support::rgb_pixels(16, 16);
    // JPEG is lossy, so the picture is one flat colour. Detail near the corner could move the
    // decoded pixel outside the tolerance of near().
    for (auto& c : flat.rgb) c = RGB(200, 40, 90);
    s.push_back(
        {"photo.pcx", test_support::jpeg_bytes(flat, false, 98), 16, 16, RGB(200, 40, 90), 0});
    return s;
}

// Each channel may differ by at most 7, which leaves room for JPEG rounding: 200 against 207
// passes, 200 against 208 doesn't.
bool near(COLORREF a, COLORREF b) {
    return std::abs(gdi::GetRValue(a) - gdi::GetRValue(b)) < 8 &&
           std::abs(gdi::GetGValue(a) - gdi::GetGValue(b)) < 8 &&
           std::abs(gdi::GetBValue(a) - gdi::GetBValue(b)) < 8;
}

TEST(MultiPicture, EveryFamilyLoadsAndDraws) {
    test_support::PictureFolder dir;
    // The vector returned by samples() lives until the loop ends, so the reference stays valid
    // through each pass.
    for (const Sample& s : samples()) {
        SCOPED_TRACE(s.name);
        CMultiPicture pic;
        ASSERT_NE(pic.Load(dir.write(s.name, s.bytes).c_str(), nullptr), 0);
        EXPECT_EQ(pic.GetWidth(), s.width);
        EXPECT_EQ(pic.GetHeight(), s.height);
        EXPECT_EQ(pic.GetColorCount(), s.colours);
        PictureCanvas at(60, 60, kBackground);
        // The picture's corner must land exactly on (7, 5), while the pixel to its left keeps the
        // background. Together they catch an offset in x.
        pic.DrawAt(&at.dc, 7, 5, nullptr, CRect(), 0);
        EXPECT_TRUE(near(at.at(7, 5), s.top_left)) << std::hex << at.at(7, 5);
        EXPECT_EQ(at.at(6, 5), kBackground);
        PictureCanvas stretched(60, 60, kBackground);
        pic.Draw(&stretched.dc, CRect(0, 0, 2 * s.width, 2 * s.height), nullptr, CRect(), 0);
        // At twice the size the source's corner pixel covers (0, 0) to (1, 1), so (1, 1) must
        // still show its colour.
        EXPECT_TRUE(near(stretched.at(1, 1), s.top_left)) << std::hex << stretched.at(1, 1);
        // Free lets the picture go: nothing draws, loaded keeps its value.
        pic.Free();
        EXPECT_NE(pic.IsLoaded(), 0);
        PictureCanvas after(60, 60, kBackground);
        pic.Draw(&after.dc, CRect(0, 0, 20, 20), nullptr, CRect(), 0);
        pic.DrawAt(&after.dc, 0, 0, nullptr, CRect(), 1);
        pic.DrawMasked(&after.dc, CRect(0, 0, 20, 20), nullptr, CRect());
        // Draw, DrawAt and DrawMasked all share this canvas and would all cover (1, 1), so one
        // untouched pixel clears the three of them.
        EXPECT_EQ(after.at(1, 1), kBackground);
    }
}

TEST(MultiPicture, GifTransparencyAndTheAnimationMember) {
    test_support::PictureFolder dir;
    test_support::GifSpec gif;
    gif.width = 4;
    gif.height = 2;
    gif.global_colors = {0xFF0000, 0x00FF00};
    test_support::GifFrameSpec frame;
    frame.width = 4;
    frame.height = 2;
    // Two rows of four: 0 1 1 0, then 1 1 0 0. Index 0 is red and transparent, index 1 is green,
    // so (0, 0) is a hole and (1, 0) is painted.
    frame.pixels = {0, 1, 1, 0, 1, 1, 0, 0};
    frame.control = true;
    frame.transparent = 0;
    // The same frame twice is enough to make an animation of two frames.
    gif.frames = {frame, frame};
    CMultiPicture pic;
    ASSERT_EQ(pic.Load(dir.write("t.gif", test_support::write_gif(gif)).c_str(), nullptr), 1);
    EXPECT_EQ(pic.GetType(), 7);
    EXPECT_EQ(pic.IsTransparentGif(), 1);
    EXPECT_EQ(pic.HasTransparency(), 1);
    EXPECT_EQ(pic.GetGif()->GetFrameCount(), 2);
    PictureCanvas c(10, 10, kBackground);
    pic.DrawMasked(&c.dc, CRect(0, 0, 4, 2), nullptr, CRect());
    EXPECT_EQ(c.at(0, 0), kBackground);
    EXPECT_EQ(c.at(1, 0), RGB(0, 255, 0));
    pic.DrawTransparent(&c.dc, platform::mfc::CPoint(5, 5), nullptr, CRect());
    EXPECT_EQ(c.at(5, 5), kBackground);
    EXPECT_EQ(c.at(6, 5), RGB(0, 255, 0));
    // A plain Draw ignores the transparent index here: the same corner that the masked draws left
    // alone comes out in its palette colour, red.
    pic.Draw(&c.dc, CRect(0, 4, 4, 6), nullptr, CRect(), 0);
    EXPECT_EQ(c.at(0, 4), RGB(255, 0, 0));

    // Without the control block no index is transparent, though the pixels are unchanged. Loading
    // into the same object must also drop the answer kept from the previous GIF.
    frame.control = false;
    gif.frames = {frame};
    ASSERT_EQ(pic.Load(dir.write("o.gif", test_support::write_gif(gif)).c_str(), nullptr), 1);
    EXPECT_EQ(pic.IsTransparentGif(), 0);
    // Another type is never a transparent GIF.
    test_support::IconPixels px = test_support::sample_icon_pixels();
    // This icon does have transparent pixels, so the 0 that follows comes from the type and not
    // from a lack of transparency.
    ASSERT_EQ(pic.Load(dir.write("i.ico", test_support::ico_bytes(px)).c_str(), nullptr), 1);
    EXPECT_EQ(pic.IsTransparentGif(), 0);
}

TEST(MultiPicture, MaskedIconDrawsAsItsPlainDraw) {
    test_support::PictureFolder dir;
    CMultiPicture pic;
    ASSERT_EQ(
        pic.Load(
            dir.write("i.ico", test_support::ico_bytes(test_support::sample_icon_pixels())).c_str(),
            nullptr),
        1);
    PictureCanvas plain(64, 64, kBackground), masked(64, 64, kBackground);
    pic.Draw(&plain.dc, CRect(0, 0, 64, 64), nullptr, CRect(), 0);
    pic.DrawMasked(&masked.dc, CRect(0, 0, 64, 64), nullptr, CRect());
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) ASSERT_EQ(plain.at(x, y), masked.at(x, y));
    // Equal canvases alone would also pass if both draws ignored the mask. This pixel shows that
    // the mask was applied.
    EXPECT_EQ(plain.at(0, 0), kBackground);  // the icon's transparent corner
}

// Each object draws as its own deliverable does, whatever other objects of the process do.
TEST(MultiPicture, FlavourIsTheObjectsOwn) {
    test_support::PictureFolder dir;
    const std::string path =
        dir.write("i.ico", test_support::ico_bytes(test_support::sample_icon_pixels()));
    // All three objects exist at once, so a flavour held in state shared between them would be
    // overwritten by the last one made.
    CMultiPicture quillon(Flavour::kQuillon32), hypertext(Flavour::kHypertext),
        directory(Flavour::kDirectory);
    for (CMultiPicture* p : {&quillon, &hypertext, &directory})
        ASSERT_EQ(p->Load(path.c_str(), nullptr), 1);
    struct Case {
        CMultiPicture* pic;
        int mode_after;
    };
    // The first object comes round again at the end, after the other two have drawn, to show that
    // their draws did not change its mode.
    const Case cases[] = {{&quillon, gdi::COLORONCOLOR},
                          {&hypertext, gdi::BLACKONWHITE},
                          {&directory, gdi::BLACKONWHITE},
                          {&quillon, gdi::COLORONCOLOR}};
    for (const Case& c : cases) {
        PictureCanvas canvas(40, 40, kBackground);
        // The mode starts at BLACKONWHITE, so COLORONCOLOR afterwards can only come from the draw.
        // For the other two flavours the check shows that the draw leaves this value in place.
        canvas.dc.SetStretchBltMode(gdi::BLACKONWHITE);
        c.pic->Draw(&canvas.dc, CRect(0, 0, 32, 32), nullptr, CRect(), 0);
        EXPECT_EQ(canvas.dc.GetStretchBltMode(), c.mode_after);
        // Even with nothing loaded the mode is set first.
        CMultiPicture empty(c.pic->flavour());
        // Reset again, otherwise the mode left by the loaded object's draw would satisfy the check
        // for the empty one.
        canvas.dc.SetStretchBltMode(gdi::BLACKONWHITE);
        empty.DrawAt(&canvas.dc, 0, 0, nullptr, CRect(), 0);
        EXPECT_EQ(canvas.dc.GetStretchBltMode(), c.mode_after);
    }
}

TEST(MultiPicture, ObjectsMadeAndDeletedAnywhereLetTheirPicturesGo) {
    test_support::PictureFolder dir;
    const auto pcx = test_support::pcx_bytes(test_support::indexed_pixels(9, 7, 256),
                                             test_support::PcxDepth::k8);
    const std::string path = dir.write("p.pcx", pcx);
    // Counted before the object exists, so the final comparison covers everything that its
    // construction, loading and deletion did.
    const std::size_t before = gdi::gdi_object_count();
    auto* pic = new CMultiPicture(Flavour::kQuillon32);
    ASSERT_EQ(pic->Load(path.c_str(), nullptr), 1);
    EXPECT_GT(gdi::gdi_object_count(), before);  // the kit bitmap's palette
    delete pic;
    // Deleting the object without calling Free first must still give back all its GDI objects.
    EXPECT_EQ(gdi::gdi_object_count(), before);
}

}  // namespace
