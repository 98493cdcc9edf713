// The metafile records of curves, closed arcs, rounded rectangles, paths, SetDIBitsToDevice
// and spaced text, played through the DC: each family draws the pixels the DC's own call
// draws, and a Windows metafile draws what the enhanced one does under the same mapping.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "imaging/metafile_file.h"
#include "platform/gdi/dc.h"
#include "tests/support/metafile_writer.h"

namespace {

namespace gdi = platform::gdi;
using gdi::COLORREF;
using gdi::POINT;
using gdi::RGB;
using test_support::EmfWriter;
using test_support::WmfWriter;

constexpr int kSize = 64;
constexpr COLORREF kBackground = RGB(250, 250, 240);
constexpr COLORREF kPen = RGB(20, 40, 160);
constexpr COLORREF kBrush = RGB(230, 60, 30);

// The DC draws on the surface, so the surface is declared first: members are built in this order
// and destroyed in the reverse one.
struct Canvas {
    gdi::Surface surface{kSize, kSize};
    gdi::DC dc{surface};
    Canvas() { surface.fill(kBackground); }
    COLORREF at(int x, int y) const { return surface.pixel(x, y); }
    // Counts the pixels that differ. Both canvases are kSize square, so 0 means identical
    // drawings; compared with a blank canvas it is the number of pixels that were painted in
    // another colour.
    int differing(const Canvas& o) const {
        int n = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) n += at(x, y) != o.at(x, y);
        return n;
    }
};

// The pen and brush both the records and the reference draw with.
void select_tools(gdi::DC& dc) {
    dc.SelectPen(gdi::Pen{gdi::PS_SOLID, 1, kPen});
    dc.SelectBrush(gdi::Brush(gdi::BS_SOLID, kBrush));
}

// Gives the records the same pen and brush as select_tools, as handles 1 and 2. It has to run
// before a family's own records, which draw with whatever is selected.
void emf_tools(EmfWriter& w) {
    w.record(38, {1, gdi::PS_SOLID, 1, 0, kPen});  // EMR_CREATEPEN
    w.record(37, {1});                             // EMR_SELECTOBJECT
    w.record(39, {2, gdi::BS_SOLID, kBrush, 0});   // EMR_CREATEBRUSHINDIRECT
    w.record(37, {2});
}

std::uint32_t u(int v) { return static_cast<std::uint32_t>(v); }
std::uint16_t w16(int v) { return static_cast<std::uint16_t>(v); }

// Red grows by 20 a row and green by 12 a column, so in a 12 by 9 bitmap no two pixels are alike
// and a swapped or shifted row is seen.
gdi::Dib stripes(int w, int h) {
    gdi::DibPixels px;
    px.width = w;
    px.height = h;
    px.argb.resize(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            px.row(y)[x] = 0xFF000000u | static_cast<std::uint32_t>(y * 20) << 16 |
                           static_cast<std::uint32_t>(x * 12) << 8 | 0x40;
    gdi::Dib dib;
    gdi::DibEncoding how;
    how.bit_count = 24;
    EXPECT_TRUE(gdi::encode_dib(px, how, dib));
    return dib;
}

// A 24-bit DIB drawn whole at (x, y), as the reference for SetDIBitsToDevice.
void draw_dib(gdi::DC& dc, const gdi::Dib& d, int x, int y) {
    // A 24-bit bitmap has no colour table, so the header with an empty table describes it fully.
    const gdi::BITMAPINFO bmi{d.info.header, {}};
    const int w = d.info.header.biWidth, h = static_cast<int>(gdi::dib_height(d.info.header));
    dc.StretchDIBits(x, y, w, h, 0, 0, w, h, d.bits.data(), &bmi, gdi::DIB_RGB_COLORS,
                     gdi::SRCCOPY);
}

// An ASSERT that fails here leaves only this function; the caller goes on and compares a canvas
// that was not fully drawn. The metafile belongs to the local data and lives until its play is
// over.
void play_emf(const std::vector<std::uint8_t>& bytes, gdi::DC& dc) {
    imaging::MetaPictureData data;
    ASSERT_TRUE(imaging::read_emf(bytes, data));
    ASSERT_TRUE(data.metafile->play(dc));
}

gdi::Path path_of(const std::function<void(gdi::Path&)>& build) {
    gdi::Path p;
    build(p);
    return p;
}

// One drawing told twice: as metafile records and as direct calls on a DC. Both start from the
// same tools and must end in the same pixels. The name matters too: one containing "nothing" is
// expected to leave the canvas blank.
struct Family {
    std::string name;
    std::function<void(EmfWriter&)> records;
    std::function<void(gdi::DC&)> reference;
};

std::vector<Family> families() {
    // Seven points make two joined Bezier segments: one start, then three points for each segment.
    const std::vector<POINT> curve{{4, 50},  {10, 4},  {50, 4}, {58, 50},
                                   {60, 60}, {30, 62}, {8, 58}};
    return {
        {"arc",
         [](EmfWriter& w) {
             // The box comes first, then the point that sets the start and the one that sets the
             // end, in the order of the DC's arguments.
             w.record(45, {8, 8, 56, 48, 56, 28, 8, 8});
         },
         [](gdi::DC& dc) { dc.Arc(8, 8, 56, 48, 56, 28, 8, 8); }},
        {"chord",
         [](EmfWriter& w) {
             w.record(46, {8, 8, 56, 48, 56, 28, 8, 8});
         },
         [](gdi::DC& dc) { dc.Chord(8, 8, 56, 48, 56, 28, 8, 8); }},
        {"pie",
         [](EmfWriter& w) {
             w.record(47, {8, 8, 56, 48, 8, 48, 56, 40});
         },
         [](gdi::DC& dc) { dc.Pie(8, 8, 56, 48, 8, 48, 56, 40); }},
        {"round rect",
         [](EmfWriter& w) {
             w.record(44, {6, 10, 58, 54, 20, 12});
         },
         [](gdi::DC& dc) { dc.RoundRect(6, 10, 58, 54, 20, 12); }},
        {"poly bezier", [=](EmfWriter& w) { w.points(2, curve); },
         [=](gdi::DC& dc) { dc.PolyBezier(curve.data(), 7); }},
        {"poly bezier 16", [=](EmfWriter& w) { w.points(85, curve); },
         [=](gdi::DC& dc) { dc.PolyBezier(curve.data(), 7); }},
        {"poly bezier to 16",
         [=](EmfWriter& w) {
             w.record(27, {4, 50});  // EMR_MOVETOEX
             // The "to" form starts at the current position, so the first point is given by
             // MOVETOEX and only the remaining six are passed.
             w.points(88, {curve.begin() + 1, curve.end()});
             // This line starts at (8, 58) only if the curve moved the current position to its
             // last point.
             w.record(54, {2, 2});  // EMR_LINETO from where the curve ended
         },
         [=](gdi::DC& dc) {
             dc.MoveTo(4, 50);
             dc.PolyBezierTo(curve.data() + 1, 6);
             dc.LineTo(2, 2);
         }},
        {"poly line to",
         [](EmfWriter& w) {
             w.record(27, {4, 4});
             // The 32-bit form and then the 16-bit one, joined by the current position: the second
             // record's line must start at (30, 60).
             w.points(6, {{60, 10}, {30, 60}});
             w.points(89, {{4, 30}});
         },
         [](gdi::DC& dc) {
             dc.MoveTo(4, 4);
             dc.LineTo(60, 10);
             dc.LineTo(30, 60);
             dc.LineTo(4, 30);
         }},
        {"fill path",
         [](EmfWriter& w) {
             // Up to ENDPATH the drawing records are gathered into the path and paint nothing; the
             // fill record afterwards paints it.
             w.record(59, {});  // EMR_BEGINPATH
             w.record(27, {6, 6});
             w.points(89, {{58, 6}, {58, 58}});
             w.record(61, {});  // EMR_CLOSEFIGURE
             w.record(60, {});  // EMR_ENDPATH
             // The bounds given are the empty rectangle 0, 0, -1, -1, and the path must be filled
             // all the same.
             w.record(62, {0, 0, u(-1), u(-1)});
         },
         [](gdi::DC& dc) {
             dc.FillPath(path_of([](gdi::Path& p) {
                 const POINT tri[] = {{6, 6}, {58, 6}, {58, 58}};
                 p.add_polygon(tri, 3);
             }));
         }},
        {"stroke and fill path with a curve and an ellipse",
         [](EmfWriter& w) {
             // In WINDING mode the direction of each figure counts. The curve runs clockwise as
             // seen and the ellipse counter-clockwise, so where they overlap, as at (32, 35), the
             // windings cancel and the area stays unfilled. A reference that went round the other
             // way would fill it.
             w.record(19, {gdi::WINDING});  // EMR_SETPOLYFILLMODE
             w.record(59, {});
             w.record(27, {6, 40});
             w.points(88, {{6, 0}, {58, 0}, {58, 40}});
             w.record(61, {});
             w.record(42, {20, 30, 44, 60});  // EMR_ELLIPSE, recorded as curves
             w.record(60, {});
             w.record(63, {0, 0, u(-1), u(-1)});
         },
         [](gdi::DC& dc) {
             dc.SetPolyFillMode(gdi::WINDING);
             dc.StrokeAndFillPath(path_of([](gdi::Path& p) {
                 p.move_to({6, 40});
                 p.bezier_to({6, 0}, {58, 0}, {58, 40}, {});
                 p.close_figure();
                 // The ellipse starts at its rightmost point. Its centre is (32, 45) and its radii
                 // are 12 and 15, so the control points lie 6.6 and 8.3 from the axes: 32 + 6.6
                 // rounds to 39 and 45 - 8.3 to 37.
                 p.move_to({44, 45});
                 // The quarters as the player writes them: 0.5523 of the radius out.
                 p.bezier_to({44, 37}, {39, 30}, {32, 30}, {});
                 p.bezier_to({25, 30}, {20, 37}, {20, 45}, {});
                 p.bezier_to({20, 53}, {25, 60}, {32, 60}, {});
                 p.bezier_to({39, 60}, {44, 53}, {44, 45}, {});
                 p.close_figure();
             }));
         }},
        {"stroke path, open",
         [](EmfWriter& w) {
             // No CLOSEFIGURE here, so the stroke must not add a line from (60, 60) back to (4,
             // 4); the reference draws just the two sides.
             w.record(59, {});
             w.record(27, {4, 4});
             w.points(6, {{60, 4}, {60, 60}});
             w.record(60, {});
             w.record(64, {0, 0, u(-1), u(-1)});
         },
         [](gdi::DC& dc) {
             dc.MoveTo(4, 4);
             dc.LineTo(60, 4);
             dc.LineTo(60, 60);
         }},
        {"aborted path draws nothing",
         [](EmfWriter& w) {
             w.record(59, {});
             w.record(43, {4, 4, 40, 40});  // EMR_RECTANGLE, recorded
             w.record(68, {});              // EMR_ABORTPATH
             // The path was thrown away by ABORTPATH, so this fill has nothing to work on, and the
             // recorded rectangle must not have been painted either.
             w.record(62, {0, 0, u(-1), u(-1)});
         },
         [](gdi::DC&) {}},
        {"set dibits to device",
         [](EmfWriter& w) { w.set_dibits_to_device(5, 7, stripes(12, 9), 0, 9); },
         [](gdi::DC& dc) {
             const gdi::Dib d = stripes(12, 9);
             draw_dib(dc, d, 5, 7);
         }},
        {"ext text out with widths",
         [](EmfWriter& w) {
             // Each width is the step to the next character: A at 4, b at 4 + 14 = 18, C at 18 + 3
             // = 21. The last width, 11, moves nothing that is drawn.
             w.ext_text_out_w(4, 20, u"AbC", {14, 3, 11});
         },
         [](gdi::DC& dc) {
             dc.TextOut(4, 20, "A");
             dc.TextOut(18, 20, "b");
             dc.TextOut(21, 20, "C");
         }},
        {"ext text out, ANSI, centred, with a double-byte character",
         [](EmfWriter& w) {
             w.record(22, {gdi::TA_CENTER});  // EMR_SETTEXTALIGN
             // ANSI text has one width for each byte, so the double-byte character owns two of
             // them, 9 and 9, and both count towards the total that is centred.
             w.ext_text_out_a(32, 20, "x\xC4\xE3y", {10, 9, 9, 7});
         },
         [](gdi::DC& dc) {
             // 35 wide in all, from 32 - 17: the double-byte character takes 18.
             dc.TextOut(15, 20, "x");
             dc.TextOut(25, 20, "\xC4\xE3");
             dc.TextOut(43, 20, "y");
         }},
        {"ext text out opaque and clipped",
         [](EmfWriter& w) {
             w.record(25, {RGB(0, 200, 0)});  // EMR_SETBKCOLOR
             // Options 0x0006 are opaque (2) and clipped (4): the rectangle is filled with the
             // background colour, then the text is cut off at its edges.
             w.ext_text_out_w(4, 20, u"WWWW", {}, 0x0006, {2, 18, 20, 40});
         },
         [](gdi::DC& dc) {
             dc.SetBkColor(RGB(0, 200, 0));
             dc.FillRect({2, 18, 20, 40}, RGB(0, 200, 0));
             dc.IntersectClipRect(2, 18, 20, 40);
             dc.TextOut(4, 20, "WWWW");
         }},
    };
}

TEST(MetaRecords, EachFamilyDrawsWhatTheDcDraws) {
    for (const Family& f : families()) {
        SCOPED_TRACE(f.name);
        // 64 pixels on 64 mm and a frame of 64 mm make one logical unit one pixel, so records and
        // DC calls can share their coordinates.
        EmfWriter w({0, 0, kSize - 1, kSize - 1}, {0, 0, 6400, 6400}, {kSize, kSize}, {64, 64});
        emf_tools(w);
        f.records(w);
        Canvas played, reference;
        play_emf(w.finish(), played.dc);
        select_tools(reference.dc);
        f.reference(reference.dc);
        EXPECT_EQ(played.differing(reference), 0);
        // Something drew, except where the records say nothing should.
        Canvas blank;
        // Two blank canvases are also equal, so a family must paint more than 10 pixels for its
        // match to count.
        if (f.name.find("nothing") == std::string::npos) {
            EXPECT_GT(played.differing(blank), 10);
        } else {
            EXPECT_EQ(played.differing(blank), 0);
        }
    }
}

TEST(MetaRecords, SetDibitsToDeviceDrawsOnlyTheRowsItHolds) {
    const gdi::Dib d = stripes(12, 9);
    EmfWriter w({0, 0, kSize - 1, kSize - 1}, {0, 0, 6400, 6400}, {kSize, kSize}, {64, 64});
    // The arguments after the bitmap are the first row held and the number of rows. In a bitmap of
    // 9 rows, row r from the bottom is row 8 - r from the top, so 2 to 4 become 6 to 4.
    w.set_dibits_to_device(5, 7, d, 2, 3);  // rows 2..4 from the bottom: 4..6 from the top
    Canvas played, full;
    play_emf(w.finish(), played.dc);
    draw_dib(full.dc, d, 5, 7);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) {
            // The rows held keep the place they have in the whole bitmap, canvas rows 11 to 13;
            // they do not move up to y = 7.
            const bool held = y >= 4 && y <= 6;
            ASSERT_EQ(played.at(5 + x, 7 + y), held ? full.at(5 + x, 7 + y) : kBackground)
                << x << "," << y;
        }
}

// The same drawing as a placeable Windows metafile and as an enhanced one whose window and
// viewport give the conversion's mapping: box 0..2540 onto 96 pixels.
struct WmfFamily {
    std::string name;
    std::function<void(WmfWriter&)> wmf;
    std::function<void(EmfWriter&)> emf;
};

std::vector<WmfFamily> wmf_families() {
    return {
        {"arc",
         [](WmfWriter& w) {
             // Windows records list their parameters in the reverse of the enhanced order: end y
             // and x, start y and x, then bottom, right, top, left.
             w.record(0x0817, {100, 300, 1200, 2400, 2000, 2300, 200, 200});
         },
         [](EmfWriter& w) {
             w.record(45, {200, 200, 2300, 2000, 2400, 1200, 300, 100});
         }},
        {"pie",
         [](WmfWriter& w) {
             w.record(0x081A, {100, 300, 1200, 2400, 2000, 2300, 200, 200});
         },
         [](EmfWriter& w) {
             w.record(47, {200, 200, 2300, 2000, 2400, 1200, 300, 100});
         }},
        {"chord",
         [](WmfWriter& w) {
             w.record(0x0830, {100, 300, 1200, 2400, 2000, 2300, 200, 200});
         },
         [](EmfWriter& w) {
             w.record(46, {200, 200, 2300, 2000, 2400, 1200, 300, 100});
         }},
        {"round rect",
         [](WmfWriter& w) {
             // Reversed as well: corner height and width, then bottom, right, top, left.
             w.record(0x061C, {400, 700, 2200, 2400, 300, 100});
         },
         [](EmfWriter& w) {
             w.record(44, {100, 300, 2400, 2200, 700, 400});
         }},
        // Drawn in its own size in the box's units: large, to show at 96 pixels in 2540.
        {"set dib to dev",
         [](WmfWriter& w) { w.set_dib_to_dev(100, 200, stripes(260, 150), 10, 100); },
         [](EmfWriter& w) { w.set_dibits_to_device(100, 200, stripes(260, 150), 10, 100); }},
        {"ext text out with widths",
         [](WmfWriter& w) {
             // The widths are in the box's units and scale by 96 / 2540: the text starts at about
             // pixel 7.6 and 400 units advance it by about 15.1, so i stands near 22.7.
             w.ext_text_out(200, 800, "Hi!", {400, 300, 500});
         },
         [](EmfWriter& w) {
             w.ext_text_out_a(200, 800, "Hi!", {400, 300, 500});
         }},
    };
}

TEST(MetaRecords, WindowsMetafileDrawsAsTheEnhancedOne) {
    for (const WmfFamily& f : wmf_families()) {
        SCOPED_TRACE(f.name);
        WmfWriter wmf;
        // Parameters are 16 bits wide, so the colour is split: kPen is 0x00A02814, giving 0x2814
        // and 0x00A0. The pen takes slot 0 and the brush slot 1 by order of creation, which the
        // two selects rely on; a family's records come after them.
        wmf.record(0x02FA, {gdi::PS_SOLID, 1, 0, w16(kPen & 0xFFFF), w16(kPen >> 16)});
        wmf.record(0x012D, {0});
        wmf.record(0x02FC, {gdi::BS_SOLID, w16(kBrush & 0xFFFF), w16(kBrush >> 16), 0});
        wmf.record(0x012D, {1});
        f.wmf(wmf);
        imaging::MetaPictureData converted;
        ASSERT_TRUE(imaging::convert_wmf(wmf.finish_placeable(0, 0, 2540, 2540), converted));
        // The 2540 unit box becomes 96 pixels while the canvas has 64, so only what lies within
        // about 1693 units from the top left is compared.
        EXPECT_EQ(converted.metafile->frame.right, 96);

        EmfWriter emf({0, 0, kSize - 1, kSize - 1}, {0, 0, 6400, 6400}, {kSize, kSize}, {64, 64});
        emf_tools(emf);
        // These three records set up the mapping that the conversion gives the Windows file, 2540
        // units on 96 pixels. They must come before the family's records, whose coordinates they
        // scale.
        emf.record(17, {gdi::MM_ANISOTROPIC});  // EMR_SETMAPMODE
        emf.record(9, {2540, 2540});            // EMR_SETWINDOWEXTEX
        emf.record(11, {96, 96});               // EMR_SETVIEWPORTEXTEX
        f.emf(emf);
        Canvas from_wmf, from_emf, blank;
        ASSERT_TRUE(converted.metafile->play(from_wmf.dc));
        play_emf(emf.finish(), from_emf.dc);
        EXPECT_EQ(from_wmf.differing(from_emf), 0);
        EXPECT_GT(from_wmf.differing(blank), 10);
        // The converted header's bounds take in what the new records drew.
        EXPECT_LT(converted.bounds.left, converted.bounds.right);
    }
}

// Each new record cut short after its head draws nothing and stops nothing after it.
TEST(MetaRecords, RecordsCutShortAreSkipped) {
    // The types are those of the curve, arc, rounded rectangle, bitmap and text records. Four
    // words are too few for each: an arc needs eight, a rounded rectangle six, and a point list
    // has its count only after four words of bounds.
    for (std::uint32_t type : {2u, 5u, 6u, 44u, 45u, 46u, 47u, 80u, 83u, 84u, 85u, 88u, 89u}) {
        SCOPED_TRACE(type);
        EmfWriter w({0, 0, kSize - 1, kSize - 1}, {0, 0, 6400, 6400}, {kSize, kSize}, {64, 64});
        emf_tools(w);
        w.record(type, {0, 0, 9, 9});
        // Drawn with the pen and brush chosen before the short record, so a match shows that the
        // play went on and the selected tools were kept.
        w.record(43, {10, 10, 30, 30});  // EMR_RECTANGLE after it still draws
        Canvas played, reference;
        play_emf(w.finish(), played.dc);
        select_tools(reference.dc);
        reference.dc.Rectangle(10, 10, 30, 30);
        EXPECT_EQ(played.differing(reference), 0);
    }
    for (std::uint16_t function : {0x061C, 0x0817, 0x081A, 0x0830, 0x0D33, 0x0A32}) {
        SCOPED_TRACE(function);
        WmfWriter w;
        // Without a placeable box, this window extent is the only size the file states.
        w.record(0x020C, {64, 64});  // META_SETWINDOWEXT
        w.record(function, {5, 5});
        imaging::MetaPictureData converted;
        // A short record must not make the conversion fail; it yields a metafile that plays and
        // paints nothing.
        ASSERT_TRUE(imaging::convert_wmf(w.finish(), converted));
        Canvas played, blank;
        ASSERT_TRUE(converted.metafile->play(played.dc));
        EXPECT_EQ(played.differing(blank), 0);
    }
}

}  // namespace
