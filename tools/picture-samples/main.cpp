// picture-samples: one recognisable scene (sky, sun, house, tree, meadow) written in every
// format the picture object reads and at the depths each format holds, for picconv and for a
// person to look at. The writers are the fixture writers of the tests.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"
#include "tests/support/gif_writer.h"
#include "tests/support/icon_writer.h"
#include "tests/support/kit_picture_writer.h"
#include "tests/support/metafile_writer.h"
#include "tools/common/cli.h"

namespace {

namespace gdi = platform::gdi;
using gdi::COLORREF;
using gdi::RGB;
using test_support::KitPixels;

// The list of formats is kept by hand beside the files table in main; a new sample needs an entry
// in both.
const tools::ToolHelp kHelp{
    "picture-samples", "usage: picture-samples OUT-FOLDER\n",
    "Writes one scene as BMP, GIF (still, transparent, animated), ICO, CUR (monochrome and\n"
    "colour), EMF, placeable WMF, PCX (1, 4, 8, 24 bits), JPEG (colour, grey, CMYK), TIFF\n"
    "(colour, palette, bilevel), TGA (8, 16, 24, 32 bits) and PSD (colour, CMYK, indexed)\n"
    "into OUT-FOLDER.\n"
    "\n"
    "Exit status: 0 written, 1 a file cannot be written, 2 bad arguments.\n"};

// The scene's colours, as indices of a 16-entry table.
enum Ink { kBlack, kWhite, kSky, kSkyLow, kGrass, kLeaf, kSun, kWall, kRoof, kDoor, kPane };
// The first eleven entries follow the order of Ink, so an ink is used directly as an index. Entry
// 12, an orange, has no name but is used by number for the sun's outline in the metafiles and for
// the last step of the sunset.
const COLORREF kTable[16] = {
    RGB(0, 0, 0),     RGB(255, 255, 255), RGB(70, 130, 220),  RGB(150, 200, 250),
    RGB(80, 170, 60), RGB(20, 100, 30),   RGB(255, 210, 0),   RGB(200, 40, 40),
    RGB(110, 30, 20), RGB(120, 70, 30),   RGB(190, 230, 255), RGB(128, 128, 128),
    RGB(255, 140, 0), RGB(150, 60, 170),  RGB(0, 200, 200),   RGB(255, 150, 190)};

// The ink at (x, y) of a w x h scene whose sun has sunk by sun_drop of the height.
int ink_at(int x, int y, int w, int h, double sun_drop = 0) {
    // Pixel centres as fractions of the scene, so the same shapes fit the 240 x 180 files, the 32
    // x 32 icon and the tiny window panes.
    const double u = (x + 0.5) / w, v = (y + 0.5) / h;
    // Distances are taken in pixels and the radius as a share of the height, which keeps circles
    // round when the scene is not square: 0.11 at 180 high is 19.8 pixels.
    auto in_circle = [&](double cx, double cy, double r) {
        const double dx = (u - cx) * w, dy = (v - cy) * h;
        return dx * dx + dy * dy <= r * r * h * h;
    };
    // The tests run from front to back and the first hit wins, so the sun lies over whatever it
    // meets and the house over the tree.
    if (in_circle(0.82, 0.2 + sun_drop, 0.11)) return kSun;
    // The house: walls, a door, two panes and the roof above.
    if (u >= 0.18 && u < 0.52 && v >= 0.45 && v < 0.82) {
        // Door and panes are tested before the wall that surrounds them; after kWall is returned
        // they could not show.
        if (u >= 0.31 && u < 0.39 && v >= 0.6) return kDoor;
        if ((u >= 0.22 && u < 0.29) || (u >= 0.42 && u < 0.49))
            if (v >= 0.52 && v < 0.64) return kPane;
        return kWall;
    }
    // A triangle whose half-width grows from 0 at v = 0.22 to 0.2 at v = 0.45. Its base spans u
    // from 0.15 to 0.55, which overhangs the walls by 0.03 on both sides.
    if (v >= 0.22 && v < 0.45 && std::abs(u - 0.35) <= 0.2 * (v - 0.22) / 0.23) return kRoof;
    // The tree: a trunk and a round crown.
    if (in_circle(0.7, 0.45, 0.13)) return kLeaf;
    // Comes after the crown, which hides the trunk's top, and before the grass, which would
    // otherwise cover its foot from v = 0.72 down.
    if (u >= 0.68 && u < 0.72 && v >= 0.5 && v < 0.8) return kDoor;
    if (v >= 0.72) return kGrass;
    return v < 0.4 ? kSky : kSkyLow;
}

// Indexed: the 16 inks (padded to `colours` entries). Colours below 16 take the inks'
// darkness: 2 colours give black and white.
KitPixels indexed_scene(int w, int h, int colours) {
    KitPixels px;
    px.width = w;
    px.height = h;
    if (colours == 2) {
        px.palette = {RGB(0, 0, 0), RGB(255, 255, 255)};
    } else {
        px.palette.assign(kTable, kTable + 16);
        // Padding with black leaves the ink indices unchanged. The table has to keep at least 11
        // entries, since ink_at returns up to kPane, which is 10.
        px.palette.resize(static_cast<std::size_t>(colours), RGB(0, 0, 0));
    }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int i = ink_at(x, y, w, h);
            if (colours == 2) {
                const COLORREF c = kTable[i];
                // Brightness with weights 3, 6 and 1, so white is 2550 and the cut lies a little
                // above half. The upper sky (70, 130, 220) gives 1210 and turns black; the lower
                // sky (150, 200, 250) gives 1900 and turns white.
                i = gdi::GetRValue(c) * 3 + gdi::GetGValue(c) * 6 + gdi::GetBValue(c) > 1400;
            }
            // Index and colour are stored together, row by row from the top, and the colour is
            // read back from the palette, so the two agree for writers that use either.
            px.index.push_back(static_cast<std::uint8_t>(i));
            px.rgb.push_back(px.palette[static_cast<std::size_t>(i)]);
        }
    return px;
}

// True colour: the inks with the sky and the meadow shaded from top to bottom; with
// five_bits, only the colours 5 bits a channel keep.
KitPixels rgb_scene(int w, int h, bool five_bits = false) {
    // Fills rgb and leaves palette and index empty, so the result suits writers that take true
    // colour.
    KitPixels px;
    px.width = w;
    px.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int i = ink_at(x, y, w, h);
            COLORREF c = kTable[i];
            if (i == kSky || i == kSkyLow || i == kGrass) {
                // Runs from 0 in the top row to 79 in the bottom one of 180. The clamp matters in
                // the lower sky: at y = 100, d is 44 and blue would be 250 + 22 = 272, which does
                // not fit a byte.
                const int d = y * 80 / h;
                c = RGB(std::min(255, gdi::GetRValue(c) + d), std::min(255, gdi::GetGValue(c) + d),
                        std::min(255, gdi::GetBValue(c) + d / 2));
            }
            // Clears the low three bits of each channel, 150 becoming 144, so a 16-bit file can
            // hold the colours without further loss.
            if (five_bits)
                c = RGB(gdi::GetRValue(c) & 0xF8, gdi::GetGValue(c) & 0xF8,
                        gdi::GetBValue(c) & 0xF8);
            px.rgb.push_back(c);
        }
    return px;
}

// Palette entry i is the grey i, so a pixel's index is also its brightness. The weights add up to
// 10, which keeps the result within 0 to 255: the sun (255, 210, 0) gives 2025 / 10 = 202. Colour,
// index and palette all describe the same grey picture afterwards.
KitPixels grey_scene(int w, int h) {
    KitPixels px = rgb_scene(w, h);
    for (int i = 0; i < 256; ++i) px.palette.push_back(RGB(i, i, i));
    for (COLORREF& c : px.rgb) {
        const int g = (gdi::GetRValue(c) * 3 + gdi::GetGValue(c) * 6 + gdi::GetBValue(c)) / 10;
        px.index.push_back(static_cast<std::uint8_t>(g));
        c = RGB(g, g, g);
    }
    return px;
}

// The icon: the scene at 32 x 32 inside a round frame; outside it is transparent.
test_support::IconPixels icon_scene(bool monochrome) {
    test_support::IconPixels px;
    const KitPixels scene = indexed_scene(32, 32, monochrome ? 2 : 16);
    // The full table also serves the monochrome case: its entries 0 and 1 are black and white, in
    // the order the two-colour scene uses.
    for (int i = 0; i < 16; ++i) px.colors[static_cast<std::size_t>(i)] = kTable[i];
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const double dx = x - 15.5, dy = y - 15.5;
            px.index[y][x] = scene.index[static_cast<std::size_t>(y) * 32 + x];
            // Measured from the middle of the 32 x 32 grid, which lies between pixels 15 and 16.
            // The outermost rows and columns fall just outside the circle: (0, 15) gives 240.5
            // against 240.25, so the disc spans pixels 1 to 30.
            px.transparent[y][x] = dx * dx + dy * dy > 15.5 * 15.5;
        }
    return px;
}

// Reads the rgb list alone, so an indexed scene would come out as 24-bit true colour too.
gdi::Dib dib_of(const KitPixels& px) {
    gdi::DibPixels d;
    d.width = px.width;
    d.height = px.height;
    for (COLORREF c : px.rgb) d.argb.push_back(gdi::to_argb(c));
    gdi::Dib dib;
    gdi::DibEncoding how;
    how.bit_count = 24;
    gdi::encode_dib(d, how, dib);
    return dib;
}

test_support::GifSpec gif_scene(int w, int h, bool transparent_sky, bool animated) {
    const KitPixels px = indexed_scene(w, h, 16);
    test_support::GifSpec gif;
    gif.width = w;
    gif.height = h;
    // COLORREF keeps red in its low byte while the GIF colours here have it on top, so red and
    // blue change places: the sun goes from 0x00D2FF to 0xFFD200.
    for (COLORREF c : px.palette)
        gif.global_colors.push_back(static_cast<std::uint32_t>(c & 0xFF) << 16 | (c & 0xFF00) |
                                    ((c >> 16) & 0xFF));
    test_support::GifFrameSpec frame;
    frame.width = w;
    frame.height = h;
    frame.pixels = px.index;
    // GIF keeps the transparent index and the delay in a control block, so a plain still picture
    // goes without one.
    frame.control = transparent_sky || animated;
    frame.delay = 25;
    // Only the upper sky becomes transparent; the lower band has an index of its own and stays
    // opaque.
    if (transparent_sky) frame.transparent = kSky;
    gif.frames.push_back(frame);
    if (animated) {
        // The sun sets in three steps: a frame of the sun's corner each.
        for (int step = 1; step <= 3; ++step) {
            test_support::GifFrameSpec f;
            // At 240 x 180 the patch starts at x = 144 and is 96 x 90. It holds the sun's first
            // place, and each step repaints it whole, so a step drawn straight over the first
            // frame leaves no second sun.
            f.left = w * 3 / 5;
            f.top = 0;
            f.width = w - f.left;
            f.height = h / 2;
            f.control = true;
            f.delay = 25;
            for (int y = 0; y < f.height; ++y)
                for (int x = 0; x < f.width; ++x) {
                    // The patch's x is moved to scene coordinates; y needs no shift because top is
                    // 0. Dividing by 12.0 keeps the fraction, so the sun sinks by 15, 30 and 45
                    // pixels at 180 high. In the last step it turns to the orange of entry 12.
                    const int ink = ink_at(f.left + x, y, w, h, step / 12.0);
                    f.pixels.push_back(
                        static_cast<std::uint8_t>(ink == kSun && step == 3 ? 12 : ink));
                }
            gif.frames.push_back(f);
        }
    }
    return gif;
}

// Casts for the record parameters below, which are unsigned words in brace lists, where a plain
// int variable would be a narrowing error.
std::uint32_t u(int v) { return static_cast<std::uint32_t>(v); }
std::uint16_t w16(int v) { return static_cast<std::uint16_t>(v); }

// The scene drawn by records: brushes and pens made, selected and deleted, boxes, ellipses,
// a polygon, text, and a picture of the window panes.
std::vector<std::uint8_t> emf_scene(int w, int h) {
    // Reference device: a pixel a millimetre, so bounds in pixels and frame in 0.01 mm agree.
    test_support::EmfWriter e({0, 0, w - 1, h - 1}, {0, 0, w * 100, h * 100}, {w, h}, {w, h});
    constexpr std::uint32_t EMR_SELECTOBJECT = 37, EMR_CREATEPEN = 38, EMR_CREATEBRUSHINDIRECT = 39,
                            EMR_DELETEOBJECT = 40, EMR_ELLIPSE = 42, EMR_RECTANGLE = 43,
                            EMR_POLYGON16 = 86, EMR_SETBKMODE = 18;
    // The brush lives under handle 1 and the pen under handle 2, so changing one leaves the other
    // alone. The old object is deleted before the new one is made because both use the same
    // handle.
    auto brush = [&](COLORREF c) {
        e.record(EMR_DELETEOBJECT, {1});
        e.record(EMR_CREATEBRUSHINDIRECT, {1, 0, c, 0});
        e.record(EMR_SELECTOBJECT, {1});
    };
    auto pen = [&](COLORREF c, int width) {
        e.record(EMR_DELETEOBJECT, {2});
        e.record(EMR_CREATEPEN, {2, 0, u(width), 0, c});
        e.record(EMR_SELECTOBJECT, {2});
    };
    // Records paint over one another, so the order is from back to front, the reverse of the tests
    // in ink_at: sky, meadow, sun, walls, then what lies on the walls.
    pen(kTable[kSky], 1);
    brush(kTable[kSky]);
    e.record(EMR_RECTANGLE, {0, 0, u(w), u(h * 3 / 4)});
    brush(kTable[kGrass]);
    pen(kTable[kLeaf], 1);
    e.record(EMR_RECTANGLE, {0, u(h * 3 / 4), u(w), u(h)});
    brush(kTable[kSun]);
    pen(kTable[12], 2);
    // Positions are percentages in whole numbers, multiplied before the division so that they do
    // not collapse to 0: 240 * 72 / 100 is 172.
    e.record(EMR_ELLIPSE, {u(w * 72 / 100), u(h * 8 / 100), u(w * 92 / 100), u(h * 32 / 100)});
    pen(kTable[kBlack], 1);
    brush(kTable[kWall]);
    e.record(EMR_RECTANGLE, {u(w * 18 / 100), u(h * 45 / 100), u(w * 52 / 100), u(h * 82 / 100)});
    brush(kTable[kRoof]);
    e.points(
        EMR_POLYGON16,
        {{w * 15 / 100, h * 45 / 100}, {w * 35 / 100, h * 20 / 100}, {w * 55 / 100, h * 45 / 100}});
    brush(kTable[kLeaf]);
    e.record(EMR_ELLIPSE, {u(w * 58 / 100), u(h * 30 / 100), u(w * 82 / 100), u(h * 62 / 100)});
    brush(kTable[kDoor]);
    e.record(EMR_RECTANGLE, {u(w * 31 / 100), u(h * 60 / 100), u(w * 39 / 100), u(h * 82 / 100)});
    // Each pane shows the entire scene in miniature, 16 x 21 pixels at 240 x 180, which puts a
    // bitmap record into the file. It must follow the walls, which would cover it.
    const KitPixels pane = rgb_scene(w * 7 / 100, h * 12 / 100);
    e.stretch_dibits(w * 22 / 100, h * 52 / 100, pane.width, pane.height, dib_of(pane));
    e.stretch_dibits(w * 42 / 100, h * 52 / 100, pane.width, pane.height, dib_of(pane));
    // Mode 1 is transparent, set before the text so that the meadow shows between the letters.
    e.record(EMR_SETBKMODE, {1});
    e.ext_text_out_w(w * 4 / 100, h * 86 / 100, u"Enhanced metafile");
    e.record(EMR_DELETEOBJECT, {1});
    e.record(EMR_DELETEOBJECT, {2});
    return e.finish();
}

std::vector<std::uint8_t> wmf_scene(int w, int h) {
    test_support::WmfWriter m;
    constexpr std::uint16_t META_SETBKMODE = 0x0102, META_SETWINDOWORG = 0x020B,
                            META_SETWINDOWEXT = 0x020C, META_SELECTOBJECT = 0x012D,
                            META_DELETEOBJECT = 0x01F0, META_CREATEPENINDIRECT = 0x02FA,
                            META_CREATEBRUSHINDIRECT = 0x02FC, META_RECTANGLE = 0x041B,
                            META_ELLIPSE = 0x0418, META_POLYGON = 0x0324;
    // WMF parameters are 16-bit, so a colour takes two words, the low one first: the wall's
    // 0x2828C8 is written as 0x28C8 and 0x0028.
    auto lo = [](COLORREF c) { return w16(c & 0xFFFF); };
    auto hi = [](COLORREF c) { return w16(c >> 16); };
    // Two slots: brush 0, pen 1, each deleted before the next is made.
    auto brush = [&](COLORREF c) {
        m.record(META_DELETEOBJECT, {0});
        m.record(META_CREATEBRUSHINDIRECT, {0, lo(c), hi(c), 0});
        m.record(META_SELECTOBJECT, {0});
    };
    auto pen = [&](COLORREF c) {
        m.record(META_DELETEOBJECT, {1});
        m.record(META_CREATEPENINDIRECT, {0, 1, 0, lo(c), hi(c)});
        m.record(META_SELECTOBJECT, {1});
    };
    // WMF stores these arguments in reverse, bottom and right before top and left. Callers pass
    // them in the usual order and the swap stays in this one place.
    auto box = [&](std::uint16_t f, int l, int t, int r, int b) {
        m.record(f, {w16(b), w16(r), w16(t), w16(l)});
    };
    m.objects(2);
    m.record(META_SETWINDOWORG, {0, 0});
    // Height comes before width here as well. The window is measured in scene pixels, so the
    // records below use them directly, while the placeable box at the end sets the physical size:
    // 240 pixels become 3600 units, or 2.5 inches.
    m.record(META_SETWINDOWEXT, {w16(h), w16(w)});
    // The brush has to be made before the pen. A WMF create record names no slot and takes the
    // lowest free one, so this order gives the brush slot 0 and the pen slot 1, as the select
    // records expect. Later changes free a slot first and get the same one back.
    brush(kTable[kSky]);
    pen(kTable[kSky]);
    box(META_RECTANGLE, 0, 0, w, h * 3 / 4);
    brush(kTable[kGrass]);
    pen(kTable[kLeaf]);
    box(META_RECTANGLE, 0, h * 3 / 4, w, h);
    brush(kTable[kSun]);
    pen(kTable[12]);
    box(META_ELLIPSE, w * 72 / 100, h * 8 / 100, w * 92 / 100, h * 32 / 100);
    pen(kTable[kBlack]);
    brush(kTable[kWall]);
    box(META_RECTANGLE, w * 18 / 100, h * 45 / 100, w * 52 / 100, h * 82 / 100);
    brush(kTable[kRoof]);
    // Unlike the boxes, a polygon lists its point count and then x before y, in forward order.
    m.record(META_POLYGON, {3, w16(w * 15 / 100), w16(h * 45 / 100), w16(w * 35 / 100),
                            w16(h * 20 / 100), w16(w * 55 / 100), w16(h * 45 / 100)});
    brush(kTable[kLeaf]);
    box(META_ELLIPSE, w * 58 / 100, h * 30 / 100, w * 82 / 100, h * 62 / 100);
    // The panes are plain boxes in this file, with the same edges as in ink_at.
    brush(kTable[kPane]);
    box(META_RECTANGLE, w * 22 / 100, h * 52 / 100, w * 29 / 100, h * 64 / 100);
    box(META_RECTANGLE, w * 42 / 100, h * 52 / 100, w * 49 / 100, h * 64 / 100);
    brush(kTable[kDoor]);
    box(META_RECTANGLE, w * 31 / 100, h * 60 / 100, w * 39 / 100, h * 82 / 100);
    m.record(META_SETBKMODE, {1});
    m.ext_text_out(w * 4 / 100, h * 86 / 100, "Windows metafile");
    // An inch of 1440 units: the box is the scene's size in twips of a 96-dpi screen.
    return m.finish_placeable(0, 0, w16(w * 15), w16(h * 15));
}

}  // namespace

int main(int argc, char** argv) {
    if (tools::wants_help(argc, argv)) return tools::print_help(kHelp);
    // The count is tested first, so argv[1] is read only when it exists. A name that begins with a
    // dash is refused as a mistyped option.
    if (argc != 2 || argv[1][0] == '-')
        return tools::usage_error(kHelp, "one OUT-FOLDER is needed");
    const std::string dir = argv[1];
    using namespace test_support;
    constexpr int W = 240, H = 180;
    // The sources shared by the writers: rgb for true colour, rgb5 for the 16-bit TGA, and the
    // indexed scenes with a table of the size the format's depth holds.
    const KitPixels rgb = rgb_scene(W, H), rgb5 = rgb_scene(W, H, true);
    const KitPixels i2 = indexed_scene(W, H, 2), i16 = indexed_scene(W, H, 16),
                    i256 = indexed_scene(W, H, 256), grey = grey_scene(W, H);
    // Type 2 in the header marks a cursor, so the colour cursor can go through the same ico_bytes
    // as the icon.
    IconHead colour_cursor;
    colour_cursor.type = 2;
    IconHead mono_cursor;
    mono_cursor.type = 2;
    mono_cursor.image_size = 0x130;
    // The initialisers build each file in memory before the loop below opens the first one.
    const struct {
        const char* name;
        std::vector<std::uint8_t> bytes;
    } files[] = {
        {"scene.bmp", gdi::bmp_file_bytes(dib_of(rgb))},
        {"scene.gif", write_gif(gif_scene(W, H, false, false))},
        {"scene-transparent.gif", write_gif(gif_scene(W, H, true, false))},
        {"scene-animated.gif", write_gif(gif_scene(W, H, false, true))},
        {"scene.ico", ico_bytes(icon_scene(false))},
        {"scene.cur", cur_bytes(icon_scene(true), mono_cursor)},
        {"scene-colour.cur", ico_bytes(icon_scene(false), colour_cursor)},
        {"scene.emf", emf_scene(W, H)},
        {"scene.wmf", wmf_scene(W, H)},
        {"scene-1.pcx", pcx_bytes(i2, PcxDepth::k1)},
        {"scene-4.pcx", pcx_bytes(i16, PcxDepth::k4Planar)},
        {"scene-8.pcx", pcx_bytes(i256, PcxDepth::k8)},
        {"scene-24.pcx", pcx_bytes(rgb, PcxDepth::k24)},
        {"scene.jpg", jpeg_bytes(rgb, false, 90)},
        {"scene-grey.jpg", jpeg_bytes(grey, true, 90)},
        {"scene-cmyk.jpg", jpeg_cmyk_bytes(rgb, 90)},
        {"scene.tif", tiff_bytes(rgb, TiffKind::kRgb, 5)},
        {"scene-palette.tif", tiff_bytes(i256, TiffKind::kPalette, 32773)},
        {"scene-bilevel.tif", tiff_bytes(i2, TiffKind::kBilevel)},
        {"scene-8.tga", tga_bytes(i256, 9, 8, false)},
        {"scene-16.tga", tga_bytes(rgb5, 10, 16, false)},
        {"scene-24.tga", tga_bytes(rgb, 2, 24, true)},
        {"scene-32.tga", tga_bytes(rgb, 10, 32, false)},
        {"scene.psd", psd_bytes(rgb, PsdMode::kRgb, true)},
        {"scene-cmyk.psd", psd_bytes(rgb, PsdMode::kCmyk, false)},
        {"scene-indexed.psd", psd_bytes(i256, PsdMode::kIndexed, true)},
        // A JPEG under a PCX name: the kit reads by content.
        {"photo-named.pcx", jpeg_bytes(rgb, false, 90)},
    };
    for (const auto& f : files) {
        const std::string path = dir + "/" + f.name;
        // Binary mode keeps bytes equal to a newline from being translated on Windows. The stream
        // does not create folders, so OUT-FOLDER has to exist already.
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(f.bytes.data()),
                  static_cast<std::streamsize>(f.bytes.size()));
        // A failed open leaves the stream in its failed state and the write then does nothing, so
        // this one test also reports a missing folder. The run stops here and files written
        // earlier remain.
        if (!out) {
            std::fprintf(stderr, "picture-samples: cannot write %s\n", path.c_str());
            return tools::kExitFailed;
        }
    }
    return tools::kExitOk;
}
