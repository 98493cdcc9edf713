/*
 * Converts between a live font and the plain record that is stored, packing the style set into
 * four bits; reading copies both height and size, but applying sets the size through Height alone.
 */
#include "kinemo/render/font_fields.h"

using namespace platform::vcl;

std::uint8_t font_style_bits(TFontStyles style) {
    std::uint8_t bits = 0;
    if (style.Contains(fsBold)) bits |= 1;
    // Each style has its own bit, so bold with underline gives 1 + 4 = 5.
    if (style.Contains(fsItalic)) bits |= 2;
    if (style.Contains(fsUnderline)) bits |= 4;
    if (style.Contains(fsStrikeOut)) bits |= 8;
    return bits;
}

TFontStyles font_styles_from_bits(std::uint8_t bits) {
    TFontStyles s;
    if (bits & 1) s << fsBold;
    if (bits & 2) s << fsItalic;
    if (bits & 4) s << fsUnderline;
    if (bits & 8) s << fsStrikeOut;
    // Bits above 8 are ignored.
    return s;
}

FontFields font_fields(const TFont& font) {
    FontFields f;
    f.charset = font.Charset;
    f.color = font.Color;
    f.height = font.Height;
    f.pitch = static_cast<std::uint8_t>(static_cast<TFontPitch>(font.Pitch));
    f.size = font.Size;
    f.style = font_style_bits(font.Style);
    f.name = font.Name;
    return f;
}

void apply_font_fields(const FontFields& f, TFont& font) {
    font.Charset = f.charset;
    font.Color = f.color;
    // Height holds the size in pixels; Size follows from it.
    font.Height = f.height;
    // A stored pitch beyond the last enumerator falls back to the default.
    font.Pitch = f.pitch <= fpFixed ? static_cast<TFontPitch>(f.pitch) : fpDefault;
    font.Style = font_styles_from_bits(f.style);
    font.Name = f.name;
}
