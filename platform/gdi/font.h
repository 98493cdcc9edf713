#pragma once
// Logical fonts: the face-name substitution table, QFont construction and text metrics.

#include <QFont>
#include <QString>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/gdi/types.h"

namespace platform::gdi {

constexpr int FW_DONTCARE = 0;
constexpr int FW_NORMAL = 400;
constexpr int FW_BOLD = 700;

constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t GB2312_CHARSET = 134;

struct LogFont {
    // Negative: character (em) height in pixels; positive: cell height (ascent + descent);
    // 0: the default size.
    int height = 0;
    int width = 0;       // average character width; 0 keeps the face's proportions
    int escapement = 0;  // tenths of a degree, counter-clockwise
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    bool strike_out = false;
    std::uint8_t charset = DEFAULT_CHARSET;
    std::uint8_t pitch_and_family = 0;
    std::string face_name;  // GBK

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

// Cell height of a font whose height is 0.
constexpr int kDefaultCellHeight = 16;

// Heights beyond this, either way, draw as this: no screen shows more of a taller glyph, and
// the sums of positions and metrics stay within int.
constexpr int kMaxFontHeight = 1 << 14;

// The installed families that stand for a Windows face: one for Latin text and one for
// Chinese text (equal for the Chinese faces that carry their own Latin glyphs).
struct FontFamilies {
    QString latin;
    QString cjk;
    friend bool operator==(const FontFamilies&, const FontFamilies&) = default;
};

// The substitution table; unknown faces get Liberation Sans with AR PL UMing CN.
FontFamilies substitute_face(std::string_view gbk_face);

// A non-antialiased QFont for the logical font, its families set to the substitutes.
QFont make_qfont(const LogFont& lf);

struct TextMetric {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int ave_char_width = 0;
    int max_char_width = 0;
    int weight = FW_NORMAL;
    bool italic = false;
};

TextMetric text_metrics(const QFont& font);
// Advance width and cell height of the GBK text.
SIZE text_extent(const QFont& font, std::string_view gbk);

}  // namespace platform::gdi
