/*
 * Draws the toolbar pictures with canvas calls instead of loading images. paint_toolbar_glyph
 * sizes the bitmap, floods it with a key colour and hands its canvas to the one helper chosen by
 * the glyph. The helpers share nothing but that canvas and set their own pen and brush before
 * drawing, with coordinates fixed for a 20 x 20 square.
 */
#include "kinemo/ui/toolbar_glyphs.h"

#include <vector>

using namespace platform::vcl;

namespace {

constexpr int kSize = 20;
// Background colour that becomes transparent; a glyph must not draw in it, or those pixels would
// vanish too.
constexpr TColor kKey = clFuchsia;

// Sets all four pen properties, so a width of 2 from an earlier call doesn't carry over.
void pen(TCanvas* c, TColor color, int width = 1) {
    c->Pen->Color = color;
    c->Pen->Width = width;
    c->Pen->Style = psSolid;
    c->Pen->Mode = pmCopy;
}

void brush(TCanvas* c, TColor color) {
    c->Brush->Color = color;
    c->Brush->Style = bsSolid;
}

void line(TCanvas* c, int x1, int y1, int x2, int y2) {
    c->MoveTo(x1, y1);
    c->LineTo(x2, y2);
}

// A panel with three sliders.
void settings(TCanvas* c) {
    pen(c, clGray);
    brush(c, clWhite);
    c->Rectangle(2, 2, 18, 18);
    for (int i = 0; i < 3; ++i) {
        int y = 6 + 4 * i;
        pen(c, clBlack);
        line(c, 5, y, 15, y);
        pen(c, clNavy);
        brush(c, clBlue);
        // Staggers the knobs: i = 0, 1, 2 gives x = 6, 12, 9.
        int x = 6 + 3 * ((i * 2) % 3);
        c->Rectangle(x, y - 1, x + 3, y + 2);
    }
}

// A table of values.
void live_data(TCanvas* c) {
    pen(c, clGray);
    brush(c, clWhite);
    c->Rectangle(2, 3, 18, 17);
    pen(c, clSilver);
    for (int y = 7; y < 17; y += 3) line(c, 3, y, 17, y);
    line(c, 8, 4, 8, 16);
    pen(c, clGreen);
    // Value strokes at y = 9, 12 and 15, between the grid lines at 7, 10, 13 and 16.
    for (int y = 8; y < 17; y += 3) line(c, 10, y + 1, 16, y + 1);
    // Drawn last, so the header bar covers the top of the column line.
    brush(c, clNavy);
    c->FillRect(Rect(3, 4, 17, 7));
}

// Axes with a curve.
void curves(TCanvas* c) {
    pen(c, clBlack);
    line(c, 3, 2, 3, 17);
    line(c, 3, 16, 18, 16);
    pen(c, clRed, 2);
    const std::vector<TPoint> pts = {Point(4, 14), Point(7, 9),  Point(10, 7),
                                     Point(13, 9), Point(16, 5), Point(17, 4)};
    c->Polyline(pts);
}

void run(TCanvas* c) {
    pen(c, clGreen);
    brush(c, clLime);
    c->Polygon(std::vector<TPoint>{Point(5, 3), Point(16, 10), Point(5, 17)});
}

void stop(TCanvas* c) {
    pen(c, clMaroon);
    brush(c, clRed);
    c->Rectangle(4, 4, 16, 16);
}

void pause(TCanvas* c) {
    pen(c, clNavy);
    brush(c, clBlue);
    c->Rectangle(4, 4, 8, 16);
    c->Rectangle(12, 4, 16, 16);
}

// An open door with an arrow leaving it.
void exit_door(TCanvas* c) {
    pen(c, clMaroon);
    brush(c, clOlive);
    c->Rectangle(3, 2, 11, 18);
    pen(c, clRed, 2);
    line(c, 8, 10, 17, 10);
    line(c, 14, 7, 17, 10);
    line(c, 14, 13, 17, 10);
}

}  // namespace

void paint_toolbar_glyph(ToolbarGlyph glyph, TBitmap* bitmap) {
    bitmap->PixelFormat = pf32bit;
    bitmap->Width = kSize;
    bitmap->Height = kSize;
    TCanvas* c = bitmap->Canvas;
    // The fill comes after sizing, so it reaches the whole square, and before the glyph, which it
    // would otherwise erase.
    brush(c, kKey);
    c->FillRect(Rect(0, 0, kSize, kSize));
    switch (glyph) {
        case ToolbarGlyph::Settings:
            settings(c);
            break;
        case ToolbarGlyph::LiveData:
            live_data(c);
            break;
        case ToolbarGlyph::Curves:
            curves(c);
            break;
        case ToolbarGlyph::Run:
            run(c);
            break;
        case ToolbarGlyph::Stop:
            stop(c);
            break;
        case ToolbarGlyph::Pause:
            pause(c);
            break;
        case ToolbarGlyph::Exit:
            exit_door(c);
            break;
    }
    bitmap->TransparentColor = kKey;
    bitmap->Transparent = true;
}
