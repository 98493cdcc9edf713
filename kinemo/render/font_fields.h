#pragma once
// A font as the world's records store it: charset, colour, height, pitch, size, style bits
// (bold 1, italic 2, underline 4, strike-out 8) and face name.

#include <cstdint>
#include <string>

#include "platform/vcl/graphics.h"

struct FontFields {
    std::uint8_t charset = 0;
    std::int32_t color = 0;
    std::int32_t height = 0;
    std::uint8_t pitch = 0;
    std::int32_t size = 0;
    std::uint8_t style = 0;
    std::string name;
};

FontFields font_fields(const platform::vcl::TFont& font);
void apply_font_fields(const FontFields& fields, platform::vcl::TFont& font);

std::uint8_t font_style_bits(platform::vcl::TFontStyles style);
platform::vcl::TFontStyles font_styles_from_bits(std::uint8_t bits);

// Any record with the font_* fields: labels, text blocks, fixed points.
template <class Record>
void apply_font_fields(const FontFields& f, Record& r) {
    r.font_charset = f.charset;
    r.font_color = f.color;
    r.font_height = f.height;
    r.font_pitch = f.pitch;
    r.font_size = f.size;
    r.font_style = f.style;
    r.font_name = f.name;
}

template <class Record>
FontFields record_font_fields(const Record& r) {
    return FontFields{r.font_charset, r.font_color, r.font_height, r.font_pitch,
                      r.font_size,    r.font_style, r.font_name};
}
