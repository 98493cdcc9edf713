/*
 * Checks the GDI object wrappers and the device-context class by making objects, querying them and
 * reading single pixels. The object tests create a font, bitmap, pen, brush, palette or region and
 * compare what the query calls return with what went in. The drawing tests create a memory DC,
 * select a bitmap into it, draw shapes or text and let GetPixel show the outcome. Objects replaced
 * by SelectObject are kept and selected again at the end, because a DC must not still hold a pen,
 * brush, font or bitmap when that local is destroyed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/mfc/afx.h"

namespace {

using namespace platform::mfc;

TEST(GdiObjects, FontGivesBackEveryFieldItWasMadeWith) {
    CFont font;
    ASSERT_TRUE(font.CreateFont(-35, 7, 900, 450, FW_BOLD, 0xF4, 1, 1, GB2312_CHARSET,
                                OUT_TT_PRECIS, CLIP_LH_ANGLES, PROOF_QUALITY,
                                VARIABLE_PITCH | FF_ROMAN, "Times New Roman"));
    LOGFONT lf;
    // The return value is a byte count, so a short copy stops the test before the fields are read.
    ASSERT_EQ(font.GetLogFont(&lf), static_cast<int>(sizeof(LOGFONT)));
    EXPECT_EQ(lf.lfHeight, -35);
    EXPECT_EQ(lf.lfWidth, 7);
    EXPECT_EQ(lf.lfEscapement, 900);
    EXPECT_EQ(lf.lfOrientation, 450);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    // The italic byte comes back exactly as passed instead of being reduced to 1, so code that
    // reads it should test for non-zero.
    EXPECT_EQ(lf.lfItalic, 0xF4);
    EXPECT_EQ(lf.lfUnderline, 1);
    EXPECT_EQ(lf.lfStrikeOut, 1);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(lf.lfOutPrecision, OUT_TT_PRECIS);
    EXPECT_EQ(lf.lfClipPrecision, CLIP_LH_ANGLES);
    EXPECT_EQ(lf.lfQuality, PROOF_QUALITY);
    EXPECT_EQ(lf.lfPitchAndFamily, VARIABLE_PITCH | FF_ROMAN);
    EXPECT_STREQ(lf.lfFaceName, "Times New Roman");

    CFont copy;
    ASSERT_TRUE(copy.CreateFontIndirect(&lf));
    LOGFONT again;
    copy.GetLogFont(&again);
    // The comparison is bytewise, so the bytes behind the terminator of lfFaceName must survive
    // the round trip too, not just the visible name.
    EXPECT_EQ(std::memcmp(&lf, &again, sizeof lf), 0);

    CFont point;
    ASSERT_TRUE(point.CreatePointFont(90, "宋体"));
    point.GetLogFont(&lf);
    // CreatePointFont takes tenths of a point: 90 is 9 points, and 9 * 96 / 72 = 12 pixels at 96
    // dpi. The minus sign marks a character height rather than a cell height.
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_STREQ(lf.lfFaceName, "宋体");
}

TEST(GdiObjects, BitmapTellsItsSizeAndDimension) {
    CBitmap colour;
    ASSERT_TRUE(colour.CreateBitmap(10, 7, 1, 32, nullptr));
    BITMAP bm;
    ASSERT_GT(colour.GetBitmap(&bm), 0);
    EXPECT_EQ(bm.bmWidth, 10);
    EXPECT_EQ(bm.bmHeight, 7);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    EXPECT_EQ(bm.bmPlanes, 1);

    CBitmap mono;
    ASSERT_TRUE(mono.CreateBitmap(16, 2, 1, 1, nullptr));
    mono.GetBitmap(&bm);
    EXPECT_EQ(bm.bmBitsPixel, 1);
    // The setter returns the previous dimension, which is zero until one is set. This dimension is
    // separate from the pixel size, so 30 by 40 is fine on a 16 by 2 bitmap.
    EXPECT_EQ(mono.SetBitmapDimension(30, 40), CSize(0, 0));
    EXPECT_EQ(mono.GetBitmapDimension(), CSize(30, 40));
}

TEST(GdiObjects, PenBrushPaletteAndRegion) {
    CPen pen(PS_DOT, 1, RGB(1, 2, 3));
    LOGPEN lp;
    ASSERT_GT(pen.GetLogPen(&lp), 0);
    EXPECT_EQ(lp.lopnStyle, static_cast<unsigned>(PS_DOT));
    EXPECT_EQ(lp.lopnColor, RGB(1, 2, 3));

    CBrush face;
    ASSERT_TRUE(face.CreateSysColorBrush(COLOR_BTNFACE));
    LOGBRUSH lb;
    face.GetLogBrush(&lb);
    EXPECT_EQ(lb.lbColor, GetSysColor(COLOR_BTNFACE));

    // LOGPALETTE ends in an array of one entry, so the two entries placed directly behind it make
    // three in a row. palNumEntries = 3 has CreatePalette read on from head into more, which is
    // why more must stay next to head.
    struct {
        LOGPALETTE head;
        PALETTEENTRY more[2];
    } pal{};
    pal.head.palVersion = 0x300;
    pal.head.palNumEntries = 3;
    pal.head.palPalEntry[0] = {255, 0, 0, 0};
    pal.more[0] = {0, 255, 0, PC_RESERVED};
    pal.more[1] = {0, 0, 255, 0};
    CPalette palette;
    ASSERT_TRUE(palette.CreatePalette(&pal.head));
    EXPECT_EQ(palette.GetEntryCount(), 3);
    // The colour differs from green by 10, 55 and 10, but from red by 245, 200 and 10, so index 1
    // is nearest.
    EXPECT_EQ(palette.GetNearestPaletteIndex(RGB(10, 200, 10)), 1u);
    const PALETTEENTRY grey[2] = {{9, 9, 9, 0}, {9, 9, 9, 0}};
    palette.AnimatePalette(1, 2, grey);  // only the reserved entry changes
    PALETTEENTRY got[3];
    EXPECT_EQ(palette.GetPaletteEntries(0, 3, got), 3u);
    // The new colour is taken but PC_RESERVED stays, although grey carries a flag of 0. Entry 2
    // lacks the flag and keeps its blue.
    EXPECT_EQ(got[1], (PALETTEENTRY{9, 9, 9, PC_RESERVED}));
    EXPECT_EQ(got[2], (PALETTEENTRY{0, 0, 255, 0}));

    CRgn a, b, both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(5, 5, 20, 20));
    // CombineRgn writes into a region that already exists, so the target is first created empty.
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&a, &b, RGN_OR), COMPLEXREGION);
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(box, CRect(0, 0, 20, 20));
    EXPECT_TRUE(both.PtInRegion(15, 15));
    // This point is inside the bounding box but in neither square, which shows that the hit test
    // follows the region's shape and not its box.
    EXPECT_FALSE(both.PtInRegion(15, 2));
    both.OffsetRgn(100, 0);
    EXPECT_TRUE(both.PtInRegion(115, 15));
}

TEST(GdiObjects, FromHandleGivesTheAttachedObjectOrOneTemporary) {
    CPen pen(PS_SOLID, 1, 0);
    // The lookup finds the object that owns the handle and returns it, rather than wrapping the
    // handle a second time.
    EXPECT_EQ(CPen::FromHandle(pen), &pen);
    HGDIOBJ stock = GetStockObject(BLACK_BRUSH);
    CGdiObject* temp = CGdiObject::FromHandle(stock);
    EXPECT_EQ(CGdiObject::FromHandle(stock), temp);
    // The wrapper's class follows the type of the handle: a brush yields a CBrush even when asked
    // for through CGdiObject.
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CBrush)));
    // This ends the life of temp, so only the raw handle may be used from here on.
    CGdiObject::DeleteTempMap();
    // The temporary owned nothing: the stock brush is still there.
    EXPECT_EQ(GetObjectType(stock), OBJ_BRUSH);
}

// Everything drawn into a memory DC lands in the bitmap selected into it.
TEST(CDCDrawing, MemoryDCDrawsIntoItsBitmap) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(20, 20, 1, 32, nullptr));
    CBitmap* old_bitmap = dc.SelectObject(&bitmap);

    // The bitmap was created without initial bits, so a known white ground is laid first; the
    // later checks for untouched pixels depend on it.
    dc.FillSolidRect(0, 0, 20, 20, RGB(255, 255, 255));
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen* old_pen = dc.SelectObject(&red);
    dc.MoveTo(0, 2);
    dc.LineTo(10, 2);
    EXPECT_EQ(dc.GetPixel(0, 2), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(9, 2), RGB(255, 0, 0));
    EXPECT_EQ(dc.GetPixel(10, 2), RGB(255, 255, 255));  // LineTo leaves out its last pixel
    // The position moves to the end point even though that pixel isn't drawn, so a following
    // LineTo would start there without a gap.
    EXPECT_EQ(dc.GetCurrentPosition(), CPoint(10, 2));

    CBrush blue(RGB(0, 0, 255));
    CBrush* old_brush = dc.SelectObject(&blue);
    dc.Rectangle(4, 6, 12, 14);
    EXPECT_EQ(dc.GetPixel(4, 6), RGB(255, 0, 0));   // the pen's frame
    EXPECT_EQ(dc.GetPixel(8, 10), RGB(0, 0, 255));  // the brush inside
    // The right and bottom edges are left out: the shape covers x 4 to 11 and y 6 to 13.
    EXPECT_EQ(dc.GetPixel(12, 14), RGB(255, 255, 255));

    // XOR twice restores the pixels.
    const int old_rop = dc.SetROP2(R2_XORPEN);
    EXPECT_EQ(old_rop, R2_COPYPEN);
    dc.MoveTo(0, 18);
    dc.LineTo(20, 18);
    // The red pen is still selected, and white (255, 255, 255) XOR red (255, 0, 0) gives (0, 255,
    // 255).
    EXPECT_EQ(dc.GetPixel(5, 18), RGB(0, 255, 255));
    dc.MoveTo(0, 18);
    dc.LineTo(20, 18);
    EXPECT_EQ(dc.GetPixel(5, 18), RGB(255, 255, 255));
    dc.SetROP2(old_rop);

    CRect fill(14, 0, 20, 4);
    CBrush green(RGB(0, 255, 0));
    dc.FillRect(&fill, &green);
    EXPECT_EQ(dc.GetPixel(19, 3), RGB(0, 255, 0));

    // A copy between two memory DCs.
    CDC copy;
    ASSERT_TRUE(copy.CreateCompatibleDC(&dc));
    CBitmap target;
    // The bitmap is made from dc, which holds a 32-bit bitmap. In GDI a fresh memory DC such as
    // copy holds a monochrome one, and a bitmap made compatible with that would lose the colours.
    ASSERT_TRUE(target.CreateCompatibleBitmap(&dc, 20, 20));
    CBitmap* old_target = copy.SelectObject(&target);
    EXPECT_TRUE(copy.BitBlt(0, 0, 20, 20, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(copy.GetPixel(8, 10), RGB(0, 0, 255));
    EXPECT_TRUE(copy.PatBlt(0, 0, 20, 20, BLACKNESS));
    EXPECT_EQ(copy.GetPixel(8, 10), RGB(0, 0, 0));
    copy.SelectObject(old_target);

    CGdiObject* previous = dc.SelectStockObject(NULL_PEN);
    // Selection hands back the very object selected earlier, not a temporary wrapper for its
    // handle.
    EXPECT_EQ(previous, &red);
    dc.SelectObject(old_pen);
    dc.SelectObject(old_brush);
    dc.SelectObject(old_bitmap);
}

TEST(CDCDrawing, StateAndText) {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(64, 32, 1, 32, nullptr));
    CBitmap* old_bitmap = dc.SelectObject(&bitmap);
    const int saved = dc.SaveDC();
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetViewportOrg(5, 6);
    // RestoreDC undoes everything set since the matching SaveDC in one step, so the defaults are
    // expected below.
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetViewportOrg(), CPoint(0, 0));

    // The mode has to come first, because GDI ignores changes to the extents while MM_TEXT is in
    // force.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    dc.SetViewportOrg(10, 0);
    CPoint p(1, 1);
    dc.LPtoDP(&p);
    // One logical unit is two device units, then the viewport origin is added: x = 1 * 2 + 10 =
    // 12, y = 1 * 2 + 0 = 2.
    EXPECT_EQ(p, CPoint(12, 2));
    CSize size(3, 4);
    dc.LPtoDP(&size);
    // A size is scaled but not shifted by the origin: 3 * 2 = 6 and 4 * 2 = 8.
    EXPECT_EQ(size, CSize(6, 8));
    dc.DPtoLP(&p);
    EXPECT_EQ(p, CPoint(1, 1));
    // The text checks below address pixels directly, so logical and device units must match again.
    dc.SetMapMode(MM_TEXT);
    dc.SetViewportOrg(0, 0);

    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, "宋体");
    CFont* old_font = dc.SelectObject(&font);
    // The length counts char units, not characters: 4 fits two characters of two bytes each.
    const CSize extent = dc.GetTextExtent("中文", 4);
    EXPECT_GT(extent.cx, 0);
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(extent.cy, tm.tmHeight);
    dc.FillSolidRect(0, 0, 64, 32, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    dc.TextOut(0, 0, CString("中文"));
    // Counts pixels that are not pure white. The low threshold keeps the check independent of how
    // the font is rasterised.
    int dark = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 64; ++x) dark += dc.GetPixel(x, y) != RGB(255, 255, 255);
    }
    EXPECT_GT(dark, 10);
    // ExtTextOut clipped to its rectangle draws nothing outside it.
    dc.FillSolidRect(0, 0, 64, 32, RGB(255, 255, 255));
    const CRect clip(0, 0, 4, 32);
    dc.ExtTextOut(0, 0, ETO_CLIPPED, &clip, "WWWW", 4, nullptr);
    for (int y = 0; y < 32; ++y) {
        // The scan starts at x = 4 because the right edge of the clip rectangle is already outside
        // it.
        for (int x = 4; x < 64; ++x) ASSERT_EQ(dc.GetPixel(x, y), RGB(255, 255, 255));
    }
    dc.SelectObject(old_font);
    dc.SelectObject(old_bitmap);
}

}  // namespace
