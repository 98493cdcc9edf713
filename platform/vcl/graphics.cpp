/*
 * Turns the pen, brush and font objects of this library into the plain structures that
 * platform::gdi draws with. Pens and brushes are open fields, converted by gdi_pen and gdi_brush
 * when a caller asks, so a change to them shows up at the next conversion. A font keeps its fields
 * private: its setters store a value and then call changed, which runs OnChange for the owner.
 * System colours of pens and brushes are resolved through ColorToRGB during the conversion, while
 * a font's colour is not part of its LogFont.
 */
#include "platform/vcl/graphics.h"

#include <cstdint>

#include "platform/gdi/dc.h"

namespace platform::vcl {

// The switch names each TPenMode value, so a new mode needs its own case here. A value outside the
// enum falls through to R2_COPYPEN, the code for plain drawing.
int pen_mode_rop2(TPenMode mode) {
    switch (mode) {
        case pmBlack:
            return platform::gdi::R2_BLACK;
        case pmWhite:
            return platform::gdi::R2_WHITE;
        case pmNop:
            return platform::gdi::R2_NOP;
        case pmNot:
            return platform::gdi::R2_NOT;
        case pmCopy:
            return platform::gdi::R2_COPYPEN;
        case pmNotCopy:
            return platform::gdi::R2_NOTCOPYPEN;
        case pmMergePenNot:
            return platform::gdi::R2_MERGEPENNOT;
        case pmMaskPenNot:
            return platform::gdi::R2_MASKPENNOT;
        case pmMergeNotPen:
            return platform::gdi::R2_MERGENOTPEN;
        case pmMaskNotPen:
            return platform::gdi::R2_MASKNOTPEN;
        case pmMerge:
            return platform::gdi::R2_MERGEPEN;
        case pmNotMerge:
            return platform::gdi::R2_NOTMERGEPEN;
        case pmMask:
            return platform::gdi::R2_MASKPEN;
        case pmNotMask:
            return platform::gdi::R2_NOTMASKPEN;
        case pmXor:
            return platform::gdi::R2_XORPEN;
        case pmNotXor:
            return platform::gdi::R2_NOTXORPEN;
    }
    return platform::gdi::R2_COPYPEN;
}

// The cast yields null both for a null Source and for an object that is not a TPen; either goes to
// the base class instead of being copied.
void TPen::Assign(const TPersistent* Source) {
    const auto* pen = dynamic_cast<const TPen*>(Source);
    if (pen == nullptr) return TPersistent::Assign(Source);
    Color = pen->Color;
    Width = pen->Width;
    Style = pen->Style;
    Mode = pen->Mode;
}

// Mode is not part of the result; a caller that needs it gets the raster code from pen_mode_rop2.
// psInsideFrame comes out as an ordinary solid pen.
platform::gdi::Pen TPen::gdi_pen() const {
    platform::gdi::Pen pen;
    switch (Style) {
        case psSolid:
        case psInsideFrame:
            pen.style = platform::gdi::PS_SOLID;
            break;
        case psDash:
            pen.style = platform::gdi::PS_DASH;
            break;
        case psDot:
            pen.style = platform::gdi::PS_DOT;
            break;
        case psDashDot:
            pen.style = platform::gdi::PS_DASHDOT;
            break;
        case psDashDotDot:
            pen.style = platform::gdi::PS_DASHDOTDOT;
            break;
        case psClear:
            pen.style = platform::gdi::PS_NULL;
            break;
    }
    pen.width = Width;
    pen.color = ColorToRGB(Color);
    return pen;
}

void TBrush::Assign(const TPersistent* Source) {
    const auto* brush = dynamic_cast<const TBrush*>(Source);
    if (brush == nullptr) return TPersistent::Assign(Source);
    Color = brush->Color;
    Style = brush->Style;
}

platform::gdi::Brush TBrush::gdi_brush() const {
    platform::gdi::Brush brush;
    // Hatched brushes draw solid; the program uses only solid and clear ones.
    brush.style = Style == bsClear ? platform::gdi::BS_NULL : platform::gdi::BS_SOLID;
    brush.color = ColorToRGB(Color);
    return brush;
}

// Setting the value already held returns early, so OnChange does not fire for it. The other
// setters keep the same rule.
void TFont::SetName(const std::string& v) {
    if (v == name_) return;
    name_ = v;
    changed();
}

void TFont::SetHeight(int v) {
    if (v == height_) return;
    height_ = v;
    changed();
}

void TFont::SetColor(TColor v) {
    if (v == color_) return;
    color_ = v;
    changed();
}

void TFont::SetStyle(TFontStyles v) {
    if (v == style_) return;
    style_ = v;
    changed();
}

void TFont::SetCharset(TFontCharset v) {
    if (v == charset_) return;
    charset_ = v;
    changed();
}

void TFont::SetPitch(TFontPitch v) {
    if (v == pitch_) return;
    pitch_ = v;
    changed();
}

// Copies the private fields directly instead of using the setters, so OnChange fires once for the
// whole font and not once per attribute. The target keeps its own OnChange handler.
void TFont::Assign(const TPersistent* Source) {
    const auto* font = dynamic_cast<const TFont*>(Source);
    if (font == nullptr) return TPersistent::Assign(Source);
    if (font == this) return;
    name_ = font->name_;
    height_ = font->height_;
    color_ = font->color_;
    style_ = font->style_;
    charset_ = font->charset_;
    pitch_ = font->pitch_;
    changed();
}

// Height passes through with its sign. The default of -11 matches 8 points: 8 * 96 / 72 is 10.67,
// rounded to 11 and negated by SetSize.
platform::gdi::LogFont TFont::log_font() const {
    platform::gdi::LogFont lf;
    lf.height = height_;
    lf.weight = style_.Contains(fsBold) ? platform::gdi::FW_BOLD : platform::gdi::FW_NORMAL;
    lf.italic = style_.Contains(fsItalic);
    lf.underline = style_.Contains(fsUnderline);
    lf.strike_out = style_.Contains(fsStrikeOut);
    lf.charset = charset_;
    // DEFAULT_PITCH 0, FIXED_PITCH 1, VARIABLE_PITCH 2.
    lf.pitch_and_family = pitch_ == fpFixed ? 1 : pitch_ == fpVariable ? 2 : 0;
    lf.face_name = name_;
    return lf;
}

// Runs after the new values are stored, so a handler that reads the font sees them. Without a
// handler nothing happens.
void TFont::changed() {
    if (OnChange) OnChange(this);
}

}  // namespace platform::vcl
