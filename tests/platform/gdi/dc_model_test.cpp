// The DC's model: mapping, clipping, objects by handle, memory DCs, monochrome conversion,
// hatch brushes, and one DC shared by two threads.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/gdi/api.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/metafile.h"
#include "platform/gdi/objects.h"

namespace platform::gdi {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

// The surface as rows of characters: '#' where the pixel is c, '.' elsewhere.
std::vector<std::string> picture(const Surface& s, COLORREF c) {
    // Rows run from top to bottom with one character per pixel, so a failed comparison prints both
    // pictures as text and the wrong pixel can be found by eye.
    std::vector<std::string> rows;
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) row += s.pixel(x, y) == c ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

TEST(DCMapping, AnisotropicViewportOriginMovesAndScalesALine) {
    Surface s(12, 6);
    s.fill(kWhite);
    DC dc(s);
    dc.SelectPen(Pen{PS_SOLID, 1, kBlack});
    // SetMapMode returns the mode it replaces, which also shows that a new DC starts in MM_TEXT.
    // The mode has to change first, because text mode refuses the extents set next.
    EXPECT_EQ(dc.SetMapMode(MM_ANISOTROPIC), MM_TEXT);
    ASSERT_TRUE(dc.SetWindowExt(1, 1));
    ASSERT_TRUE(dc.SetViewportExt(2, 2));
    dc.SetViewportOrg(3, 1);
    // Logical (0, 1) - (4, 1) is device (3, 3) - (11, 3), the last pixel left out.
    dc.MoveTo(0, 1);
    // With a scale of 2 and the origin at (3, 1), x = 4 becomes 4 * 2 + 3 = 11 and y = 1 becomes 1
    // * 2 + 1 = 3. Eight pixels are drawn, columns 3 to 10, and the pen of width 1 stays one row
    // thick although the units are doubled.
    dc.LineTo(4, 1);
    const std::vector<std::string> want = {"............", "............", "............",
                                           "...########.", "............", "............"};
    EXPECT_EQ(picture(s, kBlack), want);

    POINT p[2] = {{0, 1}, {4, 1}};
    dc.LPtoDP(p, 2);
    EXPECT_EQ(p[0], (POINT{3, 3}));
    EXPECT_EQ(p[1], (POINT{11, 3}));
    // The way back must undo the scale and the origin exactly: (11 - 3) / 2 = 4 and (3 - 1) / 2 =
    // 1.
    dc.DPtoLP(p, 2);
    EXPECT_EQ(p[0], (POINT{0, 1}));
    EXPECT_EQ(p[1], (POINT{4, 1}));
}

TEST(DCMapping, OriginsMoveTextModeToo) {
    Surface s(20, 10);
    s.fill(kWhite);
    DC dc(s);
    dc.SetViewportOrg(10, 0);
    dc.SetPixel(1, 1, kRed);
    EXPECT_EQ(s.pixel(11, 1), kRed);
    // The window origin is subtracted and the viewport origin added, so logical (5, 5) lands on
    // device (5 - 5 + 10, 5 - 5 + 0) = (10, 0). No extents are involved in text mode.
    dc.SetWindowOrg(5, 5);
    dc.SetPixel(5, 5, kBlue);
    EXPECT_EQ(s.pixel(10, 0), kBlue);
    POINT p{5, 5};
    dc.LPtoDP(&p, 1);
    EXPECT_EQ(p, (POINT{10, 0}));
    dc.DPtoLP(&p, 1);
    EXPECT_EQ(p, (POINT{5, 5}));
}

TEST(DCMapping, TextModeRefusesExtentsAndIsotropicKeepsOneScale) {
    Surface s(4, 4);
    DC dc(s);
    EXPECT_FALSE(dc.SetWindowExt(10, 10));
    dc.SetMapMode(MM_ISOTROPIC);
    // The window extent goes in before the viewport extent, since the viewport is what gets fitted
    // to it: 50 / 100 and 20 / 100 are the two scales to choose from.
    dc.SetWindowExt(100, 100);
    dc.SetViewportExt(50, 20);
    // The larger scale shrinks to the smaller one: 20 / 100 on both axes.
    EXPECT_EQ(dc.GetViewportExt(), (SIZE{20, 20}));
    // Returning to text mode drops the extents of 100 and 20; both read 1 x 1 again, so no scale
    // lingers from the earlier mode.
    dc.SetMapMode(MM_TEXT);
    EXPECT_EQ(dc.GetWindowExt(), (SIZE{1, 1}));
    EXPECT_EQ(dc.GetViewportExt(), (SIZE{1, 1}));
}

TEST(DCClip, EllipseRegionClipsAFilledRectangle) {
    Surface s(8, 8);
    s.fill(kWhite);
    DC dc(s);
    // The region serves twice, as the clip and as the expected picture, so the test asks only that
    // drawing follows the region's own pixels and not how an 8 x 8 ellipse is rounded.
    const Region ellipse = ellipse_region(0, 0, 8, 8);
    EXPECT_EQ(dc.SelectClipRgn(&ellipse), COMPLEXREGION);
    dc.FillRect(RECT{0, 0, 8, 8}, kRed);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(s.pixel(x, y), ellipse.pixels().contains(x, y) ? kRed : kWhite)
                << x << "," << y;
    // Blits and text pass the same clip.
    s.fill(kWhite);
    // The corner (0, 0) lies outside the ellipse and (4, 4) inside it, so these two pixels are
    // enough to tell a clipped blit from an unclipped one.
    dc.SelectBrush(Brush{BS_SOLID, kBlue});
    dc.PatBlt(0, 0, 8, 8, PATCOPY);
    EXPECT_EQ(s.pixel(0, 0), kWhite);
    EXPECT_EQ(s.pixel(4, 4), kBlue);
    // A null region removes the clip. What is left is the whole surface, a single rectangle, hence
    // SIMPLEREGION, and the corner can be painted again.
    EXPECT_EQ(dc.SelectClipRgn(nullptr), SIMPLEREGION);
    dc.PatBlt(0, 0, 8, 8, PATCOPY);
    EXPECT_EQ(s.pixel(0, 0), kBlue);
}

TEST(DCClip, RectanglesCombineAndTheBoxIsLogical) {
    Surface s(20, 10);
    DC dc(s);
    RECT box;
    EXPECT_EQ(dc.GetClipBox(&box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 20, 10}));
    EXPECT_EQ(dc.IntersectClipRect(2, 2, 12, 8), SIMPLEREGION);
    // Taking columns 4 and 5 out of the full height splits the clip into columns 2 to 3 and 6 to
    // 11. That is no longer one rectangle, but the box around both parts is still the one from
    // before the cut.
    EXPECT_EQ(dc.ExcludeClipRect(4, 2, 6, 8), COMPLEXREGION);
    dc.GetClipBox(&box);
    EXPECT_EQ(box, (RECT{2, 2, 12, 8}));
    EXPECT_TRUE(dc.PtVisible(3, 3));
    EXPECT_FALSE(dc.PtVisible(5, 3));
    // This rectangle covers nothing but the removed columns, so it is invisible although it lies
    // within the clip box.
    EXPECT_FALSE(dc.RectVisible(RECT{4, 0, 6, 10}));
    // Under a mapping the box comes back in logical units.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    // The clip itself stays in device pixels when the mapping changes; only the answer is
    // converted. Device (2, 2)-(12, 8) divided by 2 gives (1, 1)-(6, 4).
    dc.GetClipBox(&box);
    EXPECT_EQ(box, (RECT{1, 1, 6, 4}));
    // The clip is kept by SaveDC and comes back with RestoreDC.
    const int level = dc.SaveDC();
    dc.SelectClipRgn(nullptr);
    EXPECT_TRUE(dc.PtVisible(0, 0));
    dc.RestoreDC(level);
    EXPECT_FALSE(dc.PtVisible(0, 0));
}

TEST(DCClip, TheSystemClipBoundsTheDCs) {
    Surface s(6, 1);
    s.fill(kWhite);
    DC dc(s);
    // The system clip is held apart from the region a caller selects, and drawing is limited to
    // what both allow: columns 2 and 3 here, even after a region of all six columns is selected.
    dc.set_system_clip(SpanSet::rect(2, 0, 4, 1));
    const Region all = rect_region(0, 0, 6, 1);
    dc.SelectClipRgn(&all);  // cannot widen what the window may draw
    dc.FillRect(RECT{0, 0, 6, 1}, kRed);
    EXPECT_EQ(picture(s, kRed), std::vector<std::string>{"..##.."});
}

TEST(GdiObjects, StockObjectsStayAndHandlesGoStaleOnDelete) {
    const HGDIOBJ black = GetStockObject(BLACK_BRUSH);
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(GetObjectType(black), OBJ_BRUSH);
    // Deleting a stock object reports success but leaves it in place, so code that deletes
    // whatever it had selected does no harm to the shared brush.
    EXPECT_TRUE(DeleteObject(black));
    EXPECT_EQ(GetObjectType(black), OBJ_BRUSH);
    LOGBRUSH lb;
    ASSERT_EQ(GetObject(black, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbColor, kBlack);

    const HPEN pen = CreatePen(PS_DASH, 1, kRed);
    LOGPEN lp;
    ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<unsigned>(PS_DASH));
    EXPECT_EQ(lp.lopnColor, kRed);
    EXPECT_TRUE(DeleteObject(pen));
    // After deletion the handle has no type, reads back nothing and cannot be deleted a second
    // time; each of these is reported as 0 or false.
    EXPECT_EQ(GetObjectType(pen), 0);
    EXPECT_EQ(GetObject(pen, sizeof lp, &lp), 0);
    EXPECT_FALSE(DeleteObject(pen));

    const HBRUSH hatch = CreateHatchBrush(HS_CROSS, kBlue);
    ASSERT_EQ(GetObject(hatch, sizeof lb, &lb), static_cast<int>(sizeof lb));
    EXPECT_EQ(lb.lbStyle, static_cast<unsigned>(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, static_cast<std::uintptr_t>(HS_CROSS));
    DeleteObject(hatch);
}

// Objects are made and deleted by the hundred while drawing: a deleted handle never comes
// back, and a new object is only what it was made with, whatever was deleted before it.
TEST(GdiObjects, NewObjectsAfterDeletedOnesAreTheirOwn) {
    // The count is taken before anything is made and compared at the end, so an object that
    // outlives its DeleteObject shows up as a difference.
    const std::size_t before = gdi_object_count();
    std::vector<HGDIOBJ> gone;
    for (int round = 0; round < 300; ++round) {
        const HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(round % 256, 0, 0));
        LogFont lf;
        lf.height = -(round % 40 + 1);
        lf.face_name = round % 2 ? "宋体" : "Arial";
        const HFONT font = CreateFontIndirect(lf);
        gone.push_back(hatch);
        gone.push_back(font);
        EXPECT_TRUE(DeleteObject(hatch));
        // The pen is made straight after the brush is deleted and while the font is still alive.
        // Anything left over from the brush would show in the pen's style or colour, and damage to
        // a living neighbour would show in the font read back below.
        const HPEN pen = CreatePen(PS_DOT, round % 3, RGB(0, round % 256, 0));
        LOGPEN lp;
        ASSERT_EQ(GetObject(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
        EXPECT_EQ(lp.lopnStyle, static_cast<unsigned>(PS_DOT));
        EXPECT_EQ(lp.lopnColor, RGB(0, round % 256, 0));
        LogFont back;
        ASSERT_TRUE(font_of(font, &back));
        EXPECT_EQ(back, lf);
        EXPECT_TRUE(DeleteObject(font));
        EXPECT_TRUE(DeleteObject(pen));
        gone.push_back(pen);
    }
    // The handles are looked up only after all 300 rounds, when many newer objects have come and
    // gone, so a handle that was given out again has had its chance to appear.
    for (const HGDIOBJ h : gone) EXPECT_EQ(GetObjectType(h), 0);
    // Sorting brings equal handles together, so one pass over neighbours finds a repeat among all
    // 900.
    std::sort(gone.begin(), gone.end());
    EXPECT_EQ(std::adjacent_find(gone.begin(), gone.end()), gone.end()) << "a handle came back";
    EXPECT_EQ(gdi_object_count(), before);
}

TEST(GdiObjects, LogFontComesBackAsCreatedWithTheFaceCut) {
    LOGFONT in{};
    in.lfHeight = -21;
    in.lfWidth = 7;
    in.lfEscapement = 900;
    in.lfOrientation = 700;
    in.lfWeight = 600;
    in.lfItalic = 1;
    in.lfUnderline = 1;
    in.lfStrikeOut = 1;
    in.lfCharSet = 134;
    in.lfOutPrecision = 3;
    in.lfClipPrecision = 2;
    in.lfQuality = 1;
    in.lfPitchAndFamily = 0x22;
    std::strcpy(in.lfFaceName, "楷体");
    const HFONT font = CreateFontIndirect(from_LOGFONT(in));
    LOGFONT out;
    // A value that differs from the font's height is put in first, so a call that reports success
    // without writing the record cannot pass.
    out.lfHeight = 0x5555;
    ASSERT_EQ(GetObject(font, sizeof out, &out), static_cast<int>(sizeof out));
    // The numeric fields are compared as one block up to the face name. The name is compared as a
    // string, because the bytes after its terminator carry no meaning.
    EXPECT_EQ(std::memcmp(&in, &out, offsetof(LOGFONT, lfFaceName)), 0);
    EXPECT_STREQ(out.lfFaceName, "楷体");

    // A face longer than the record holds is cut to 31 bytes.
    LogFont lf;
    lf.face_name = std::string(40, 'A');
    const HFONT longer = CreateFontIndirect(lf);
    GetObject(longer, sizeof out, &out);
    EXPECT_EQ(std::string(out.lfFaceName), std::string(31, 'A'));
    DeleteObject(font);
    DeleteObject(longer);
}

TEST(MemoryDC, StartsMonochromeAndIsRetargetedBySelectingABitmap) {
    const HDC mem = CreateCompatibleDC(nullptr);
    DC* dc = dc_of(mem);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->surface().format(), PixelFormat::Mono);
    EXPECT_EQ(dc->surface().width(), 1);
    // A compatible bitmap of a memory DC with its stock bitmap is monochrome.
    const HBITMAP mono = CreateCompatibleBitmap(mem, 4, 2);
    BITMAP bm;
    ASSERT_EQ(GetObject(mono, sizeof bm, &bm), static_cast<int>(sizeof bm));
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // Four pixels at one bit each would fit in one byte, but bitmap rows are padded to 16-bit
    // words, hence 2.
    EXPECT_EQ(bm.bmWidthBytes, 2);

    const HBITMAP colour = CreateBitmap(3, 2, 1, 32, nullptr);
    // SelectObject hands back the bitmap it replaces. The rest of the test follows that chain:
    // stock, colour, mono and stock again.
    EXPECT_EQ(SelectObject(mem, colour), default_bitmap());
    EXPECT_EQ(dc->surface().width(), 3);
    SetPixel(mem, 1, 1, kRed);
    // Drawing through the DC reaches the bitmap's own surface, not a copy, so the pixel is there
    // without any step to write it back.
    EXPECT_EQ(bitmap_of(colour)->surface->pixel(1, 1), kRed);
    EXPECT_EQ(SelectObject(mem, mono), colour);
    EXPECT_EQ(dc->surface().format(), PixelFormat::Mono);
    // The stock bitmap goes back in as any other, so the old code's restore works.
    EXPECT_EQ(SelectObject(mem, default_bitmap()), mono);
    EXPECT_EQ(dc->surface().width(), 1);

    SIZE dim;
    EXPECT_TRUE(SetBitmapDimensionEx(colour, 300, 200, nullptr));
    EXPECT_TRUE(GetBitmapDimensionEx(colour, &dim));
    // The dimension is a free note kept with the bitmap; 300 x 200 has nothing to do with its 3 x
    // 2 pixels.
    EXPECT_EQ(dim, (SIZE{300, 200}));
    EXPECT_TRUE(DeleteDC(mem));
    EXPECT_EQ(dc_of(mem), nullptr);
    DeleteObject(mono);
    DeleteObject(colour);
}

TEST(MonochromeBlit, ColourAndMonochromeConvertThroughTheDCColours) {
    struct Case {
        COLORREF text, bk;
    };
    // The second case swaps the two colours, so a conversion with fixed colours, or with text and
    // background exchanged, fails in at least one of them.
    for (const Case c : {Case{kRed, kBlue}, Case{kBlue, kRed}}) {
        // Monochrome to colour: black takes the destination's text colour, white its
        // background colour.
        Surface mono(2, 1, PixelFormat::Mono), colour(2, 1);
        mono.set_pixel(0, 0, kBlack);
        mono.set_pixel(1, 0, kWhite);
        DC to_colour(colour);
        to_colour.SetTextColor(c.text);
        to_colour.SetBkColor(c.bk);
        DC from_mono(mono);
        to_colour.BitBlt(0, 0, 2, 1, &from_mono, 0, 0, SRCCOPY);
        EXPECT_EQ(colour.pixel(0, 0), c.text);
        EXPECT_EQ(colour.pixel(1, 0), c.bk);

        // Colour to monochrome: the source's background colour becomes white, every other
        // colour black.
        Surface src(3, 1), dst(3, 1, PixelFormat::Mono);
        src.set_pixel(0, 0, c.bk);
        src.set_pixel(1, 0, c.text);
        src.set_pixel(2, 0, kWhite);
        DC from_colour(src), to_mono_dc(dst);
        // In this direction the background colour is read from the source DC, whereas going from
        // monochrome to colour it was the destination's. The white source pixel turns black here
        // because white is not the background colour in either case.
        from_colour.SetBkColor(c.bk);
        to_mono_dc.BitBlt(0, 0, 3, 1, &from_colour, 0, 0, SRCCOPY);
        EXPECT_EQ(dst.pixel(0, 0), kWhite);
        EXPECT_EQ(dst.pixel(1, 0), kBlack);
        EXPECT_EQ(dst.pixel(2, 0), kBlack);
    }
}

TEST(MonochromeBlit, ColoursDrawnIntoAMonochromeSurfaceBecomeBlackOrWhite) {
    Surface s(2, 1, PixelFormat::Mono);
    DC dc(s);
    // A colour that is neither black nor white still has to end as one of them: the light grey
    // goes to white and the dark blue to black.
    dc.FillRect(RECT{0, 0, 1, 1}, RGB(200, 200, 200));
    dc.FillRect(RECT{1, 0, 2, 1}, RGB(40, 40, 200));
    EXPECT_EQ(s.pixel(0, 0), kWhite);
    EXPECT_EQ(s.pixel(1, 0), kBlack);
}

TEST(HatchBrush, EachStyleAlignsToTheDeviceOrigin) {
    // Two rows of the 8 x 8 tile per style, tile rows 0 and 7, '#' for a hatch pixel.
    struct Case {
        int style;
        const char* row0;
        const char* row7;
    };
    const Case cases[] = {
        {HS_HORIZONTAL, "........", "########"}, {HS_VERTICAL, "....#...", "....#..."},
        {HS_FDIAGONAL, "#.......", ".......#"},  {HS_BDIAGONAL, ".......#", "#......."},
        {HS_CROSS, "....#...", "########"},      {HS_DIAGCROSS, "#......#", "#......#"},
    };
    for (const Case& c : cases) {
        // The same pattern whether the rectangle starts at 0 or at 3: it follows the device
        // origin, not the rectangle.
        for (int at : {0, 3}) {
            // Sixteen pixels hold two tiles each way. Rows 8 and 15 are rows 0 and 7 of the second
            // tile, and both are covered whether the fill starts at 0 or at 3.
            Surface s(16, 16);
            s.fill(kWhite);
            DC dc(s);
            const HBRUSH brush = CreateHatchBrush(c.style, kBlack);
            dc.SelectObject(brush);
            dc.SetBkColor(kBlue);
            dc.PatBlt(at, at, 16 - at, 16 - at, PATCOPY);
            for (int x = at; x < 16; ++x) {
                // The tile column comes from the surface's x. With the fill starting at 3, its
                // first pixel is tile column 3 and not column 0. The gaps between hatch lines take
                // the DC's background colour.
                EXPECT_EQ(s.pixel(x, 8), c.row0[x % 8] == '#' ? kBlack : kBlue)
                    << c.style << " at " << at << " x " << x;
                EXPECT_EQ(s.pixel(x, 15), c.row7[x % 8] == '#' ? kBlack : kBlue)
                    << c.style << " at " << at << " x " << x;
            }
            // Shapes with TRANSPARENT leave the pixels between the hatch lines.
            s.fill(kWhite);
            dc.SetBkMode(TRANSPARENT);
            dc.SelectObject(GetStockObject(NULL_PEN));
            // With a null pen a rectangle stops one pixel short at the right and bottom, so 17 is
            // needed to reach row and column 15.
            dc.Rectangle(at, at, 17, 17);
            for (int x = at; x < 16; ++x)
                EXPECT_EQ(s.pixel(x, 15), c.row7[x % 8] == '#' ? kBlack : kWhite)
                    << c.style << " at " << at << " x " << x;
            DeleteObject(brush);
        }
    }
}

TEST(DCThreads, TwoThreadsShareOneDC) {
    Surface s(64, 64);
    s.fill(kWhite);
    DC dc(s);
    auto draw = [&dc](int row0, COLORREF c) {
        for (int i = 0; i < 200; ++i) {
            // State and drawing of one thread interleave with the other's; each call is whole.
            const std::lock_guard lock(dc.mutex());
            // The pen and the current position belong to the DC and not to the thread. The lock
            // therefore spans all three calls; without it a line could start at the other thread's
            // position or take its colour.
            dc.SelectPen(Pen{PS_SOLID, 1, c});
            dc.MoveTo(0, row0 + i % 32);
            dc.LineTo(64, row0 + i % 32);
        }
    };
    std::thread a(draw, 0, kRed);
    std::thread b(draw, 32, kBlue);
    a.join();
    b.join();
    // Column 63 is the last pixel of a line to 64. With 200 rounds over 32 rows each thread has
    // drawn all its rows, so one column tells whether each line was drawn whole and in its own
    // colour.
    for (int y = 0; y < 64; ++y) EXPECT_EQ(s.pixel(63, y), y < 32 ? kRed : kBlue) << y;
}

TEST(DCPens, AnInsideFramePenStaysInsideTheBox) {
    for (int style : {PS_SOLID, PS_INSIDEFRAME}) {
        Surface s(12, 12);
        s.fill(kWhite);
        DC dc(s);
        dc.SelectPen(Pen{style, 3, kBlack});
        dc.SelectBrush(Brush{BS_NULL, 0});
        dc.Rectangle(2, 2, 10, 10);
        int outside = 0;
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (s.pixel(x, y) == kBlack && (x < 2 || y < 2 || x >= 10 || y >= 10)) ++outside;
        // The inside-frame pen of width 3 takes rows 2, 3 and 4, all within the box, and leaves
        // row 5 to the null brush. The solid pen is centred on row 2 and so also paints row 1.
        if (style == PS_INSIDEFRAME) {
            EXPECT_EQ(outside, 0);
            for (int i = 2; i < 5; ++i) EXPECT_EQ(s.pixel(6, i), kBlack) << i;
            EXPECT_EQ(s.pixel(6, 5), kWhite);
        } else {
            EXPECT_GT(outside, 0);  // a plain wide pen straddles the outline
        }
    }
}

TEST(EnhMetafile, PlaysThroughTheTargetMappingAndClip) {
    Surface s(20, 10);
    s.fill(kWhite);
    DC dc(s);
    auto m = std::make_shared<EnhMetafile>();
    m->frame = RECT{0, 0, 100, 100};
    // The callback draws in frame units and knows nothing of the target. Playing maps 100 x 100
    // onto the 10 x 5 rectangle given, so a full-frame fill becomes columns 5 to 14 and rows 2 to
    // 6.
    m->play = [](DC& d) {
        // The whole frame in red, in the metafile's own units.
        d.FillRect(RECT{0, 0, 100, 100}, kRed);
        return true;
    };
    const HENHMETAFILE h = CreateEnhMetafileHandle(m);
    const Region left_half = rect_region(0, 0, 10, 10);
    dc.SelectClipRgn(&left_half);
    ASSERT_TRUE(PlayEnhMetaFile(dc, h, RECT{5, 2, 15, 7}));
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) {
            // The target rectangle ends at column 15 but the clip ends at 10, so what shows is
            // their overlap.
            const bool in = x >= 5 && x < 10 && y >= 2 && y < 7;
            EXPECT_EQ(s.pixel(x, y), in ? kRed : kWhite) << x << "," << y;
        }
    // The DC's own state is back.
    EXPECT_EQ(dc.GetMapMode(), MM_TEXT);
    // Column 12 is inside the target rectangle yet must still be clipped, which shows that playing
    // did not leave a wider clip behind.
    EXPECT_FALSE(dc.PtVisible(12, 3));
    EXPECT_TRUE(DeleteEnhMetaFile(h));
    EXPECT_FALSE(PlayEnhMetaFile(dc, h, RECT{0, 0, 5, 5}));
}

}  // namespace
}  // namespace platform::gdi
