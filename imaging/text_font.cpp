/*
 * Makes the text fonts and splits, measures and draws text unit by unit. Each flavour has one
 * shared font description and one shared font object, which the Make functions rewrite. A caller
 * takes units from NextTextUnit and passes them with a pen to a drawing or measuring function,
 * which moves the pen and wraps at the box's right edge. The font must be selected into the DC
 * beforehand, as widths come from the DC.
 */
#include "imaging/text_font.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace imaging {

namespace gdi = platform::gdi;

namespace {

// Built on first use. The entries are looked up by flavour_index, so their order must match it.
std::array<gdi::LOGFONT, kFlavourCount>& descriptions() {
    static std::array<gdi::LOGFONT, kFlavourCount> d = {default_text_font(Flavour::kQuillon32),
                                                        default_text_font(Flavour::kHypertext),
                                                        default_text_font(Flavour::kDirectory)};
    return d;
}

void set_face(gdi::LOGFONT& lf, const char* face) {
    // Clearing the whole field supplies the terminating NUL and removes the rest of a longer
    // earlier name.
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    const std::size_t n = gdi::gbk_prefix_length(face, gdi::LF_FACESIZE - 1);
    std::memcpy(lf.lfFaceName, face, n);
}

// A null face keeps the name already in lf. The negative height asks for a character height rather
// than a cell height. Only bold equal to 1 gives a bold font; other values give FW_THIN.
void apply(gdi::LOGFONT& lf, const char* face, int size, unsigned char italic, int bold,
           unsigned char underline) {
    if (face) set_face(lf, face);
    lf.lfHeight = -size;
    lf.lfWeight = bold == 1 ? gdi::FW_BOLD : gdi::FW_THIN;
    lf.lfItalic = italic;
    lf.lfUnderline = underline;
}

bool is_word_byte(unsigned char b) {
    return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9');
}

int extent(CDC* pDC, std::string_view s) {
    return pDC->GetTextExtent(s.data(), static_cast<int>(s.size())).cx;
}

// A double-byte unit takes the character spacing; an ASCII word does not.
int unit_width(CDC* pDC, std::string_view unit, int char_spacing, bool sum_bytes) {
    // The two bytes are measured together, as neither is a character alone.
    if (is_double_byte_unit(unit)) return extent(pDC, unit) + char_spacing;
    // DrawSpacedText asks for the sum of bytes measured singly; the other two functions measure
    // the word in one call.
    if (!sum_bytes) return extent(pDC, unit);
    int w = 0;
    for (std::size_t i = 0; i < unit.size(); ++i) w += extent(pDC, unit.substr(i, 1));
    return w;
}

}  // namespace

const char* default_face(Flavour flavour) {
    return flavour == Flavour::kQuillon32 ? "Times new roman" : "Times New Roman";
}

gdi::LOGFONT default_text_font(Flavour flavour) {
    gdi::LOGFONT lf;
    lf.lfHeight = 16;
    lf.lfWeight = gdi::FW_THIN;
    lf.lfCharSet = gdi::DEFAULT_CHARSET;
    lf.lfOutPrecision = gdi::OUT_DEVICE_PRECIS;
    set_face(lf, default_face(flavour));
    return lf;
}

gdi::LOGFONT& global_text_font(Flavour flavour) {
    return descriptions()[static_cast<std::size_t>(flavour_index(flavour))];
}

CFont& global_font_object(Flavour flavour) {
    static std::array<CFont, kFlavourCount> fonts;
    return fonts[static_cast<std::size_t>(flavour_index(flavour))];
}

// The holder brackets the use of a flavour's shared font: it resets the description at the start
// and deletes the GDI font at the end, after which a pointer from MakeGlobalFont has no font
// behind it.
TextFontHolder::TextFontHolder(Flavour flavour) : flavour_(flavour) {
    global_text_font(flavour) = default_text_font(flavour);
}

TextFontHolder::~TextFontHolder() { global_font_object(flavour_).DeleteObject(); }

// Starts from the defaults, so a null face means the default face. The description is the shared
// one, so a later MakeGlobalFont with a null face takes over the face set here.
CFont* MakeFont(Flavour flavour, CFont* font, const char* face, int size, unsigned char italic,
                int bold, unsigned char underline) {
    gdi::LOGFONT& lf = global_text_font(flavour);
    lf = default_text_font(flavour);
    apply(lf, face, size, italic, bold, underline);
    font->DeleteObject();
    font->CreateFontIndirect(&lf);
    return font;
}

// Does not reset the description, so a null face repeats the last one used for this flavour. Each
// call returns the same object and replaces the font behind earlier pointers to it.
CFont* MakeGlobalFont(Flavour flavour, const char* face, int size, unsigned char italic, int bold,
                      unsigned char underline) {
    gdi::LOGFONT& lf = global_text_font(flavour);
    apply(lf, face, size, italic, bold, underline);
    CFont& font = global_font_object(flavour);
    font.DeleteObject();
    font.CreateFontIndirect(&lf);
    return &font;
}

// Units are a double-byte character, a run of ASCII letters and digits, or a single other byte:
// "Go, 7" gives "Go", ",", " " and "7". The buffer needs room for kMaxTextUnit bytes and the NUL.
// At the end of the range, or for a position outside it, the result is 0 and an empty unit.
int NextTextUnit(std::string_view text, char* unit, int& position, int end) {
    end = std::min(end, static_cast<int>(text.size()));
    if (position < 0 || position >= end) {
        unit[0] = '\0';
        return 0;
    }
    const auto at = [&](int i) {
        return static_cast<unsigned char>(text[static_cast<std::size_t>(i)]);
    };
    int n = 0;
    if (at(position) & 0x80) {
        unit[n++] = text[static_cast<std::size_t>(position++)];
        // A lead byte that is last in the range becomes a unit of one byte.
        if (position < end) unit[n++] = text[static_cast<std::size_t>(position++)];
    } else if (is_word_byte(at(position))) {
        // A word longer than kMaxTextUnit is split, and the next call goes on where this one
        // stopped.
        while (position < end && n < kMaxTextUnit && is_word_byte(at(position)))
            unit[n++] = text[static_cast<std::size_t>(position++)];
    } else {
        unit[n++] = text[static_cast<std::size_t>(position++)];
    }
    unit[n] = '\0';
    return n;
}

// The caller keeps line_height between calls, as it holds the largest advance on the current line.
// With advances of 20 and 28 on one line, the next break moves the pen down by 28. The result is
// the unit's rectangle, empty for control characters.
CRect DrawSpacedText(CDC* pDC, const CRect& box, CPoint& pen, int font_height, int& line_height,
                     std::string_view unit, int char_spacing, int line_spacing) {
    const int advance = font_height + line_spacing;
    if (unit == "\n") {
        pen.x = box.left;
        pen.y += line_height;
        line_height = advance;
        return CRect();
    }
    if (unit == "\r") return CRect();
    if (unit == "\t") {
        pen.x = box.left + 4 * font_height;
        return CRect();
    }
    const int width = unit_width(pDC, unit, char_spacing, true);
    // A unit wider than the box is still drawn when it starts a line; wrapping it would gain no
    // room.
    if (pen.x + width > box.right && pen.x > box.left) {
        pen.x = box.left;
        pen.y += line_height;
        line_height = advance;
    } else {
        line_height = std::max(line_height, advance);
    }
    pDC->TextOut(pen.x, pen.y, unit.data(),
                 is_double_byte_unit(unit) ? 2 : static_cast<int>(unit.size()));
    pen.x += width;
    return CRect(pen.x - width, pen.y, pen.x, pen.y + advance);
}

CRect LayoutTextUnit(CDC* pDC, const CRect& box, CPoint& pen, int font_height,
                     std::string_view unit, int char_spacing, int line_spacing) {
    const int advance = font_height + line_spacing;
    if (unit == "\n") {
        pen.x = box.left;
        pen.y += advance;
        return CRect();
    }
    if (unit == "\r") return CRect();
    if (unit == "\t") {
        pen.x = box.left + 4 * font_height;
        return CRect();
    }
    const int width = unit_width(pDC, unit, char_spacing, false);
    // The call that wraps draws nothing and returns an empty rectangle. A second call with the
    // same unit draws it, since the pen is then at the left edge.
    if (pen.x + width > box.right && pen.x > box.left + 1) {
        pen.x = box.left;
        pen.y += advance;
        return CRect();
    }
    pDC->TextOut(pen.x, pen.y, unit.data(), static_cast<int>(unit.size()));
    pen.x += width;
    return CRect(pen.x - width, pen.y, pen.x, pen.y + advance);
}

// Uses the same width and wrap test as LayoutTextUnit, but wraps and advances in one call and
// draws nothing. For matching line breaks, both need the same font, box and character spacing.
CPoint MeasureTextUnit(CDC* pDC, const CRect& box, CPoint& pen, int line_advance,
                       std::string_view unit, int char_spacing) {
    if (unit == "\n") {
        pen.x = box.left;
        pen.y += line_advance;
        return pen;
    }
    const int width = unit_width(pDC, unit, char_spacing, false);
    if (pen.x + width > box.right && pen.x > box.left + 1) {
        pen.x = box.left;
        pen.y += line_advance;
    }
    pen.x += width;
    return pen;
}

}  // namespace imaging
