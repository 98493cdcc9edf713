// Small fonts for the glyph engine tests.
#pragma once

#include <string>

#include "tests/support/ttf_writer.h"

namespace glyph_test {

// Glyph 1: a square 100..600 in a 1000-unit em; 'A' and 0x41 map to it, ' ' to the empty
// glyph 2.
inline ttf::FontDesc basicFont() {
    ttf::FontDesc s;
    s.glyphs.resize(3);
    s.glyphs[1].contours = {ttf::rectangle(100, 0, 600, 500)};
    s.cmaps.push_back({3, 1, ttf::cmapFormat4({{0x41, 1}, {0x20, 2}})});
    s.names.push_back({3, 1, 0x409, 4, ttf::utf16be("Test Sans")});
    return s;
}

inline std::string writeFont(const ttf::TempDir& dir, const ttf::FontDesc& desc,
                             const std::string& name = "font.ttf") {
    return dir.write(name, ttf::buildFont(desc));
}

}  // namespace glyph_test
