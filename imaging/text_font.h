#pragma once
// The page windows' shared font description and font, and text laid out unit by unit: a
// double-byte character, a run of ASCII letters and digits, or any other single byte.
// Each build (flavour) has its own description and font.

#include <string_view>

#include "imaging/flavour.h"
#include "platform/gdi/font.h"
#include "platform/mfc/dc.h"
#include "platform/mfc/gdi_objects.h"
#include "platform/mfc/geometry.h"

namespace imaging {

using platform::mfc::CDC;
using platform::mfc::CFont;
using platform::mfc::CPoint;
using platform::mfc::CRect;

// The defaults: height 16, weight 100, DEFAULT_CHARSET, OUT_DEVICE_PRECIS, the flavour's face
// ("Times new roman" in Quillon32, "Times New Roman" in the others).
platform::gdi::LOGFONT default_text_font(Flavour flavour);
const char* default_face(Flavour flavour);

// The flavour's global description and font object.
platform::gdi::LOGFONT& global_text_font(Flavour flavour);
CFont& global_font_object(Flavour flavour);

// Making one resets the flavour's description; destroying one deletes its font object.
class TextFontHolder {
public:
    explicit TextFontHolder(Flavour flavour = Flavour::kQuillon32);
    ~TextFontHolder();
    TextFontHolder(const TextFontHolder&) = delete;
    TextFontHolder& operator=(const TextFontHolder&) = delete;
    Flavour text_flavour() const { return flavour_; }

private:
    Flavour flavour_;
};

// Resets the description, then face (when given), height -size, weight 700 for bold 1 and 100
// otherwise, italic and underline; recreates the font object from it.
CFont* MakeFont(Flavour flavour, CFont* font, const char* face, int size, unsigned char italic,
                int bold, unsigned char underline);
// The same on the global font object, without the reset: a null face keeps the one before.
CFont* MakeGlobalFont(Flavour flavour, const char* face, int size, unsigned char italic, int bold,
                      unsigned char underline);

// The longest unit there is room for, its terminator not counted.
constexpr int kMaxTextUnit = 127;

// Copies the unit at text[position] into unit (room for kMaxTextUnit + 1 bytes, terminated),
// moves position past it and returns its length. end is the text's length: no unit reaches
// past it, so a lead byte at the end is a unit of one byte. 0 at the end.
int NextTextUnit(std::string_view text, char* unit, int& position, int end);

// True for a double-byte unit.
inline bool is_double_byte_unit(std::string_view unit) {
    return unit.size() == 2 && (static_cast<unsigned char>(unit[0]) & 0x80);
}

// Draws one unit at the pen and moves it: line feed, carriage return and tab move the pen and
// give an empty rectangle; a unit that does not fit starts a new line first. line_height is
// the running height of the line.
CRect DrawSpacedText(CDC* pDC, const CRect& box, CPoint& pen, int font_height, int& line_height,
                     std::string_view unit, int char_spacing, int line_spacing);
// As DrawSpacedText with a fixed line advance, except that a unit that does not fit only moves
// the pen to the next line and gives an empty rectangle: the caller offers it again.
CRect LayoutTextUnit(CDC* pDC, const CRect& box, CPoint& pen, int font_height,
                     std::string_view unit, int char_spacing, int line_spacing);
// Moves the pen past the unit without drawing; only a line feed is a control unit.
CPoint MeasureTextUnit(CDC* pDC, const CRect& box, CPoint& pen, int line_advance,
                       std::string_view unit, int char_spacing);

}  // namespace imaging
