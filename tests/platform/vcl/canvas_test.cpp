// The canvas on a bitmap: pen modes, pixels, copying, transparent drawing, text.

#include "platform/vcl/canvas.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/vcl/bitmap.h"

using namespace platform::vcl;

namespace {

// A bitmap whose every pixel differs from its neighbours.
void fill_pattern(TBitmap& b) {
    for (int y = 0; y < b.Height; ++y) {
        for (int x = 0; x < b.Width; ++x)
            b.surface().set_pixel(x, y,
                                  platform::gdi::RGB(x * 11 + y, 255 - y * 7, (x * y) & 0xFF));
    }
}

// Reads row by row from the top, so two snapshots of one bitmap compare equal only when no pixel
// has changed.
std::vector<platform::gdi::COLORREF> pixels(const TBitmap& b) {
    std::vector<platform::gdi::COLORREF> out;
    for (int y = 0; y < b.Height; ++y) {
        for (int x = 0; x < b.Width; ++x) out.push_back(b.surface().pixel(x, y));
    }
    return out;
}

// The caller owns the result; the tests put it straight into a unique_ptr.
TBitmap* make_bitmap(int w, int h) {
    auto* b = new TBitmap();
    b->SetSize(w, h);
    return b;
}

}  // namespace

// XOR with white flips the 24 colour bits, and a second flip brings them back. The patterned
// background matters: on a plain one, a pixel restored from the wrong place would go unnoticed.
TEST(Canvas, XorLineDrawnTwiceRestoresEveryPixel) {
    std::unique_ptr<TBitmap> b(make_bitmap(40, 30));
    fill_pattern(*b);
    const auto before = pixels(*b);
    TCanvas* c = b->Canvas;
    c->Pen->Mode = pmXor;
    c->Pen->Color = clWhite;
    // Where the two lines share a pixel it is flipped twice within one pass and four times in the
    // end, so crossings come back as well.
    for (int pass = 0; pass < 2; ++pass) {
        c->MoveTo(2, 3);
        c->LineTo(37, 25);
        c->MoveTo(5, 28);
        c->LineTo(30, 1);
        // Without this check the test would also pass if the lines drew nothing at all.
        if (pass == 0) {
            EXPECT_NE(pixels(*b), before);
        }
    }
    EXPECT_EQ(pixels(*b), before);
}

TEST(Canvas, EveryPenModeCombinesPenAndDestinationAsItsOperation) {
    // The low bytes C3 and 96 already hold the four possible pairs of pen and destination bit (1
    // and 1, 1 and 0, 0 and 1, 0 and 0). No two of the sixteen modes therefore give the same
    // result, and a mix-up between modes shows.
    const std::uint32_t P = 0x00A5C3;  // pen colour, as COLORREF bits
    const std::uint32_t D = 0x3C0F96;  // destination
    // Keeps the 24 colour bits after a complement: ~D is 0xFFC3F069 in 32 bits, and the mask
    // leaves 0xC3F069.
    const std::uint32_t M = 0xFFFFFF;
    struct Case {
        TPenMode mode;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {pmBlack, 0},
        {pmWhite, M},
        {pmNop, D},
        {pmNot, ~D & M},
        {pmCopy, P},
        {pmNotCopy, ~P & M},
        {pmMergePenNot, (P | ~D) & M},
        {pmMaskPenNot, P & ~D & M},
        {pmMergeNotPen, (~P | D) & M},
        {pmMaskNotPen, ~P & D & M},
        {pmMerge, P | D},
        {pmNotMerge, ~(P | D) & M},
        {pmMask, P & D},
        {pmNotMask, ~(P & D) & M},
        {pmXor, P ^ D},
        {pmNotXor, ~(P ^ D) & M},
    };
    for (const Case& k : cases) {
        // A new bitmap for each mode, so that no result becomes the destination of the next one.
        std::unique_ptr<TBitmap> b(make_bitmap(8, 3));
        b->Canvas->Brush->Color = static_cast<TColor>(D);
        // Lays down the destination colour with the brush, so the pen and its mode act only in the
        // LineTo below.
        b->Canvas->FillRect(Rect(0, 0, 8, 3));
        b->Canvas->Pen->Color = static_cast<TColor>(P);
        b->Canvas->Pen->Mode = k.mode;
        b->Canvas->MoveTo(1, 1);
        b->Canvas->LineTo(6, 1);
        // A pixel in the middle of the line. For pmXor, 0x00A5C3 ^ 0x3C0F96 gives 0x3CAA55.
        EXPECT_EQ(b->surface().pixel(3, 1), k.expected) << "mode " << k.mode;
        // The row above the line must keep the destination colour, since the pen is one pixel
        // wide.
        EXPECT_EQ(b->surface().pixel(3, 0), D) << "mode " << k.mode;
        // LineTo leaves out the last pixel.
        EXPECT_EQ(b->surface().pixel(6, 1), D) << "mode " << k.mode;
    }
}

TEST(Canvas, PixelsReadAndWriteColours) {
    std::unique_ptr<TBitmap> b(make_bitmap(10, 10));
    TCanvas* c = b->Canvas;
    // The first index is the column and the second the row, as the read through surface().pixel(3,
    // 4) confirms further down.
    c->Pixels[3][4] = clRed;
    c->Pixels[9][9] = clBtnFace;  // system colours become their RGB
    EXPECT_EQ(static_cast<TColor>(c->Pixels[3][4]), clRed);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[9][9]), 0xC0C0C0);
    EXPECT_EQ(b->surface().pixel(3, 4), platform::gdi::RGB(255, 0, 0));
    // A new bitmap is white; off the bitmap reads CLR_INVALID.
    EXPECT_EQ(static_cast<TColor>(c->Pixels[0][0]), clWhite);
    // Columns run from 0 to 9, so 10 is the first one outside. CLR_INVALID has its 32 bits set,
    // which is -1 as a signed TColor.
    EXPECT_EQ(static_cast<TColor>(c->Pixels[10][0]), -1);
    c->Pixels[-1][2] = clBlack;  // ignored
    // Both sides are pixel references, so this has to copy the colour from one pixel to the other
    // and not merely make the left side refer to another place.
    c->Pixels[1][1] = c->Pixels[3][4];
    EXPECT_EQ(static_cast<TColor>(c->Pixels[1][1]), clRed);
}

TEST(Canvas, CopyRectCombinesThroughCopyModeInsideTheDestinationOnly) {
    // As with the pen modes, the low bytes 0F and A5 hold the four pairs of source and destination
    // bits, so the ten copy modes have ten different results. For cmSrcErase, S & ~D gives
    // 0x500C0A.
    const std::uint32_t S = 0x5A3C0F;
    const std::uint32_t D = 0x0FF0A5;
    const std::uint32_t M = 0xFFFFFF;
    struct Case {
        TCopyMode mode;
        std::uint32_t expected;
    };
    const Case cases[] = {
        {cmSrcCopy, S},
        {cmSrcInvert, S ^ D},
        {cmSrcAnd, S & D},
        {cmSrcPaint, S | D},
        {cmNotSrcCopy, ~S & M},
        {cmSrcErase, S & ~D & M},
        {cmMergePaint, (~S | D) & M},
        {cmWhiteness, M},
        {cmBlackness, 0},
        {cmDstInvert, ~D & M},
    };
    std::unique_ptr<TBitmap> src(make_bitmap(6, 6));
    src->Canvas->Brush->Color = static_cast<TColor>(S);
    src->Canvas->FillRect(Rect(0, 0, 6, 6));
    for (const Case& k : cases) {
        std::unique_ptr<TBitmap> dst(make_bitmap(10, 10));
        dst->Canvas->Brush->Color = static_cast<TColor>(D);
        dst->Canvas->FillRect(Rect(0, 0, 10, 10));
        dst->Canvas->CopyMode = k.mode;
        // Both rectangles are 3 wide and 4 high, so nothing is stretched. Right and bottom are
        // exclusive: the copy covers columns 2 to 4 and rows 3 to 6.
        dst->Canvas->CopyRect(Rect(2, 3, 5, 7), src->Canvas, Rect(1, 1, 4, 5));
        // The first and last pixels inside the rectangle are checked here, then the neighbours
        // just beyond its right, bottom and left edges, which must keep D.
        EXPECT_EQ(dst->surface().pixel(2, 3), k.expected) << std::hex << k.mode;
        EXPECT_EQ(dst->surface().pixel(4, 6), k.expected) << std::hex << k.mode;
        EXPECT_EQ(dst->surface().pixel(5, 6), D) << std::hex << k.mode;
        EXPECT_EQ(dst->surface().pixel(2, 7), D) << std::hex << k.mode;
        EXPECT_EQ(dst->surface().pixel(1, 3), D) << std::hex << k.mode;
    }
}

TEST(Canvas, CopyRectStretchesWhenTheRectanglesDiffer) {
    std::unique_ptr<TBitmap> src(make_bitmap(2, 1));
    src->Canvas->Pixels[0][0] = clRed;
    src->Canvas->Pixels[1][0] = clBlue;
    std::unique_ptr<TBitmap> dst(make_bitmap(4, 2));
    // Doubles the bitmap in both directions: source column 0 fills columns 0 and 1, column 1 fills
    // columns 2 and 3, and the single source row fills both rows.
    dst->Canvas->CopyRect(Rect(0, 0, 4, 2), src->Canvas, Rect(0, 0, 2, 1));
    EXPECT_EQ(static_cast<TColor>(dst->Canvas->Pixels[1][1]), clRed);
    EXPECT_EQ(static_cast<TColor>(dst->Canvas->Pixels[2][0]), clBlue);
    EXPECT_EQ(static_cast<TColor>(dst->Canvas->Pixels[3][1]), clBlue);
}

TEST(Canvas, DrawLeavesOutTheTransparentColourOfATransparentBitmap) {
    // A 3x3 sprite: bottom-left (the transparent colour) fuchsia, a green cross.
    std::unique_ptr<TBitmap> sprite(make_bitmap(3, 3));
    sprite->Canvas->Brush->Color = clFuchsia;
    sprite->Canvas->FillRect(Rect(0, 0, 3, 3));
    sprite->Canvas->Pixels[1][0] = clGreen;
    sprite->Canvas->Pixels[1][1] = clGreen;
    sprite->Canvas->Pixels[0][1] = clGreen;
    // No transparent colour has been assigned yet, so it is read from the bottom-left pixel,
    // column 0 of row 2, which the green pixels leave alone.
    EXPECT_EQ(sprite->TransparentColor, clFuchsia);

    struct Case {
        bool transparent;
        TColor corner;
    };
    // The same sprite is drawn both ways. Its pixel 0,0 is fuchsia and lands on 2,2 of the
    // background: left out it shows navy, painted it shows fuchsia.
    for (const Case c : {Case{true, clNavy}, Case{false, clFuchsia}}) {
        std::unique_ptr<TBitmap> back(make_bitmap(6, 6));
        back->Canvas->Brush->Color = clNavy;
        back->Canvas->FillRect(Rect(0, 0, 6, 6));
        sprite->Transparent = c.transparent;
        back->Canvas->Draw(2, 2, sprite.get());
        EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[2][2]), c.corner);
        EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[3][3]), clGreen);
        EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[3][2]), clGreen);
        // Just outside the sprite, so it stays navy in both cases.
        EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[1][1]), clNavy);
    }

    // A fixed transparent colour replaces the corner's.
    sprite->Transparent = true;
    // Assigning a colour also switches TransparentMode to tmFixed; from then on the bottom-left
    // pixel no longer decides.
    sprite->TransparentColor = clGreen;
    EXPECT_EQ(sprite->TransparentMode, tmFixed);
    std::unique_ptr<TBitmap> back(make_bitmap(6, 6));
    back->Canvas->Brush->Color = clNavy;
    back->Canvas->FillRect(Rect(0, 0, 6, 6));
    back->Canvas->Draw(0, 0, sprite.get());
    // Now the green centre is left out and the fuchsia corner is painted, the reverse of the
    // transparent case above.
    EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[1][1]), clNavy);
    EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[0][0]), clFuchsia);
}

TEST(Canvas, StretchDrawScalesTheBitmapThroughCopyMode) {
    std::unique_ptr<TBitmap> tile(make_bitmap(1, 1));
    tile->Canvas->Pixels[0][0] = clRed;
    std::unique_ptr<TBitmap> back(make_bitmap(5, 5));
    back->Canvas->Brush->Color = clLime;
    back->Canvas->FillRect(Rect(0, 0, 5, 5));
    // cmSrcPaint ORs source and destination: red 0x0000FF with lime 0x00FF00 gives yellow
    // 0x00FFFF. A plain copy would leave red and fail.
    back->Canvas->CopyMode = cmSrcPaint;
    // One pixel is spread over columns and rows 1 to 3, so 4,4 is the first pixel past the corner
    // and stays lime.
    back->Canvas->StretchDraw(Rect(1, 1, 4, 4), tile.get());
    EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[1][1]), clYellow);
    EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[3][3]), clYellow);
    EXPECT_EQ(static_cast<TColor>(back->Canvas->Pixels[4][4]), clLime);
}

TEST(Canvas, ShapesUsePenOutlineAndBrushInsideFillRectAndFrameRectTheBrushOnly) {
    std::unique_ptr<TBitmap> b(make_bitmap(12, 12));
    TCanvas* c = b->Canvas;
    c->Pen->Color = clRed;
    c->Pen->Mode = pmXor;  // FillRect and FrameRect take no notice of it
    c->Brush->Color = clBlue;
    c->FillRect(Rect(0, 0, 12, 12));
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clBlue);
    c->Brush->Color = clLime;
    // Draws a border one pixel thick in the brush colour. The exclusive edge 11 puts its last
    // column and row at 10, and 2,2 inside it keeps the blue fill.
    c->FrameRect(Rect(1, 1, 11, 11));
    EXPECT_EQ(static_cast<TColor>(c->Pixels[1][1]), clLime);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[10][10]), clLime);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[2][2]), clBlue);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[11][11]), clBlue);

    c->Pen->Mode = pmCopy;
    c->Brush->Color = clYellow;
    // The outline runs through 3 and 8, because 9 is exclusive; the inside takes the brush colour.
    c->Rectangle(3, 3, 9, 9);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[3][3]), clRed);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[8][8]), clRed);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clYellow);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[9][9]), clBlue);

    c->Brush->Style = bsClear;
    // Changing Color after Style must not make the brush solid again, or the fill below would turn
    // the bitmap black.
    c->Brush->Color = clBlack;
    c->FillRect(Rect(0, 0, 12, 12));  // a clear brush fills nothing
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clYellow);
}

TEST(Canvas, PolygonTakesTheIndexOfItsLastPoint) {
    std::unique_ptr<TBitmap> b(make_bitmap(12, 12));
    TCanvas* c = b->Canvas;
    c->Pen->Color = clBlack;
    c->Brush->Color = clRed;
    const TPoint square[] = {Point(2, 2), Point(9, 2), Point(9, 9), Point(2, 9)};
    // Four points, so 3 is the index of the last. Read as a count, it would give a triangle
    // without the left side, and the check at column 2, row 5 would fail. That side also shows
    // that the outline closes itself from the last point to the first.
    c->Polygon(square, 3);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clRed);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[2][5]), clBlack);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[10][10]), clWhite);
}

TEST(Canvas, TextOutPaintsTheBrushBehindTheTextAndMovesThePen) {
    std::unique_ptr<TBitmap> b(make_bitmap(60, 30));
    TCanvas* c = b->Canvas;
    c->Brush->Color = clBlack;
    c->FillRect(Rect(0, 0, 60, 30));
    c->Font->Name = "Arial";
    c->Font->Size = 10;
    // A space leaves no ink, so the pixels of its cell show nothing but the background that
    // TextOut did or did not paint.
    const int w = c->TextWidth(" ");
    const int h = c->TextHeight(" ");
    // Stops the test here on a zero size, because the pixel positions below are worked out from w
    // and h.
    ASSERT_GT(w, 0);
    ASSERT_GT(h, 0);

    c->Brush->Style = bsClear;
    c->TextOut(5, 5, " ");
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clBlack);
    // The pen ends at the right of the text and at the same height, ready for text that follows on
    // the line.
    EXPECT_EQ(c->PenPos.get(), Point(5 + w, 5));

    c->Brush->Style = bsSolid;
    c->Brush->Color = clWhite;
    c->TextOut(5, 5, " ");
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5][5]), clWhite);
    // The painted cell runs from 5,5 to 5 + w - 1, 5 + h - 1; column 5 + w is the first one left
    // black.
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5 + w - 1][5 + h - 1]), clWhite);
    EXPECT_EQ(static_cast<TColor>(c->Pixels[5 + w][5]), clBlack);
}

TEST(Canvas, TextRectFillsAndClipsToItsRectangle) {
    std::unique_ptr<TBitmap> b(make_bitmap(80, 30));
    TCanvas* c = b->Canvas;
    c->Brush->Color = clBlack;
    c->FillRect(Rect(0, 0, 80, 30));
    c->Font->Color = clWhite;
    c->Font->Size = 12;
    c->Brush->Color = clBlue;
    // Eight wide letters starting at the left edge of a rectangle 10 pixels wide must run past it,
    // so the clipping is put to work.
    c->TextRect(Rect(10, 5, 20, 25), 10, 5, "WWWWWWWW");
    bool inked = false;
    for (int y = 0; y < 30; ++y) {
        for (int x = 0; x < 80; ++x) {
            const TColor p = c->Pixels[x][y];
            const bool inside = x >= 10 && x < 20 && y >= 5 && y < 25;
            if (!inside) {
                EXPECT_EQ(p, clBlack) << x << "," << y;
            }
            // Counts only the full font colour; a blended edge pixel is not enough to show that
            // text was drawn.
            if (inside && p == clWhite) inked = true;
        }
    }
    EXPECT_TRUE(inked);
    // The last pixel inside the exclusive corner 20,25, showing that the brush fills the rectangle
    // right to its end.
    EXPECT_EQ(static_cast<TColor>(c->Pixels[19][24]), clBlue);
}

TEST(Canvas, OnChangeFiresAfterEveryDrawingCall) {
    std::unique_ptr<TBitmap> b(make_bitmap(5, 5));
    int changes = 0;
    b->Canvas->OnChange = [&](TObject*) { ++changes; };
    b->Canvas->MoveTo(0, 0);
    b->Canvas->LineTo(4, 4);
    b->Canvas->Pixels[1][1] = clRed;
    b->Canvas->FillRect(Rect(0, 0, 2, 2));
    // LineTo, the pixel write and FillRect count one each. MoveTo only moves the pen and adds
    // nothing.
    EXPECT_EQ(changes, 3);
}
