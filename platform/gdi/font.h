#pragma once
// Logical fonts: their description, the Windows LOGFONT layout, the face-name substitution
// table and text metrics. No Qt here; font_qt.h builds Qt fonts from these.

#include <cstdint>
#include <string>
#include <string_view>

namespace platform::gdi {

constexpr int FW_DONTCARE = 0;
constexpr int FW_THIN = 100;
constexpr int FW_EXTRALIGHT = 200;
constexpr int FW_LIGHT = 300;
constexpr int FW_NORMAL = 400;
constexpr int FW_MEDIUM = 500;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr int FW_EXTRABOLD = 800;
constexpr int FW_HEAVY = 900;

constexpr std::uint8_t ANSI_CHARSET = 0;
constexpr std::uint8_t DEFAULT_CHARSET = 1;
constexpr std::uint8_t SYMBOL_CHARSET = 2;
constexpr std::uint8_t SHIFTJIS_CHARSET = 128;
constexpr std::uint8_t HANGUL_CHARSET = 129;
constexpr std::uint8_t GB2312_CHARSET = 134;
constexpr std::uint8_t CHINESEBIG5_CHARSET = 136;
constexpr std::uint8_t GREEK_CHARSET = 161;
constexpr std::uint8_t TURKISH_CHARSET = 162;
constexpr std::uint8_t VIETNAMESE_CHARSET = 163;
constexpr std::uint8_t HEBREW_CHARSET = 177;
constexpr std::uint8_t ARABIC_CHARSET = 178;
constexpr std::uint8_t BALTIC_CHARSET = 186;
constexpr std::uint8_t RUSSIAN_CHARSET = 204;
constexpr std::uint8_t THAI_CHARSET = 222;
constexpr std::uint8_t EASTEUROPE_CHARSET = 238;
constexpr std::uint8_t OEM_CHARSET = 255;

constexpr std::uint8_t OUT_DEFAULT_PRECIS = 0;
constexpr std::uint8_t OUT_STRING_PRECIS = 1;
constexpr std::uint8_t OUT_CHARACTER_PRECIS = 2;
constexpr std::uint8_t OUT_STROKE_PRECIS = 3;
constexpr std::uint8_t OUT_TT_PRECIS = 4;
constexpr std::uint8_t OUT_DEVICE_PRECIS = 5;
constexpr std::uint8_t OUT_RASTER_PRECIS = 6;
constexpr std::uint8_t OUT_TT_ONLY_PRECIS = 7;
constexpr std::uint8_t OUT_OUTLINE_PRECIS = 8;

constexpr std::uint8_t CLIP_DEFAULT_PRECIS = 0;
constexpr std::uint8_t CLIP_CHARACTER_PRECIS = 1;
constexpr std::uint8_t CLIP_STROKE_PRECIS = 2;
constexpr std::uint8_t CLIP_LH_ANGLES = 0x10;

constexpr std::uint8_t DEFAULT_QUALITY = 0;
constexpr std::uint8_t DRAFT_QUALITY = 1;
constexpr std::uint8_t PROOF_QUALITY = 2;
constexpr std::uint8_t NONANTIALIASED_QUALITY = 3;
constexpr std::uint8_t ANTIALIASED_QUALITY = 4;

constexpr std::uint8_t DEFAULT_PITCH = 0;
constexpr std::uint8_t FIXED_PITCH = 1;
constexpr std::uint8_t VARIABLE_PITCH = 2;
constexpr std::uint8_t FF_DONTCARE = 0x00;
constexpr std::uint8_t FF_ROMAN = 0x10;
constexpr std::uint8_t FF_SWISS = 0x20;
constexpr std::uint8_t FF_MODERN = 0x30;
constexpr std::uint8_t FF_SCRIPT = 0x40;
constexpr std::uint8_t FF_DECORATIVE = 0x50;

// The description of a font, every LOGFONT field, the face as a GBK string of any length.
struct LogFont {
    // Negative: character (em) height in pixels; positive: cell height (ascent + descent);
    // 0: the default size.
    int height = 0;
    int width = 0;        // average character width; 0 keeps the face's proportions
    int escapement = 0;   // tenths of a degree, counter-clockwise; rotates the text
    int orientation = 0;  // kept, never drawn: the compatible graphics mode ignored it
    int weight = FW_NORMAL;
    // Bytes, not flags: a stored description gives back what it was made with.
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strike_out = 0;
    std::uint8_t charset = DEFAULT_CHARSET;
    std::uint8_t out_precision = OUT_DEFAULT_PRECIS;
    std::uint8_t clip_precision = CLIP_DEFAULT_PRECIS;
    std::uint8_t quality = DEFAULT_QUALITY;
    std::uint8_t pitch_and_family = DEFAULT_PITCH;
    std::string face_name;  // GBK

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

constexpr int LF_FACESIZE = 32;

// The Windows layout, as GetObject gives it and formula files store it.
struct LOGFONT {
    std::int32_t lfHeight = 0;
    std::int32_t lfWidth = 0;
    std::int32_t lfEscapement = 0;
    std::int32_t lfOrientation = 0;
    std::int32_t lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfOutPrecision = 0;
    std::uint8_t lfClipPrecision = 0;
    std::uint8_t lfQuality = 0;
    std::uint8_t lfPitchAndFamily = 0;
    char lfFaceName[LF_FACESIZE] = {};  // NUL-terminated GBK
};

// The face is cut to at most LF_FACESIZE - 1 bytes, never inside a GBK character.
LOGFONT to_LOGFONT(const LogFont& lf);
// Reads the face up to its NUL or the end of the array, whichever comes first.
LogFont from_LOGFONT(const LOGFONT& lf);

// The longest prefix of the GBK text of at most max_bytes that ends on a character boundary.
std::size_t gbk_prefix_length(std::string_view gbk, std::size_t max_bytes);

// Cell height of a font whose height is 0.
constexpr int kDefaultCellHeight = 16;

// Heights beyond this, either way, draw as this: no screen shows more of a taller glyph, and
// the sums of positions and metrics stay within int.
constexpr int kMaxFontHeight = 1 << 14;

// The installed families that stand for a Windows face: one for Latin text and one for
// Chinese text (equal for the Chinese faces that carry their own Latin glyphs). UTF-8.
struct FontFamilies {
    std::string latin;
    std::string cjk;
    friend bool operator==(const FontFamilies&, const FontFamilies&) = default;
};

// The substitution table; unknown faces get Liberation Sans with AR PL UMing CN.
FontFamilies substitute_face(std::string_view gbk_face);

// The weight a font is drawn with: FW_DONTCARE and the thin weights up to FW_LIGHT draw as
// FW_NORMAL (the substitutes have no thin faces, and the old ones drew regular).
int drawn_weight(int lf_weight);

// What GetTextMetrics reports, in pixels.
struct TextMetric {
    int height = 0;  // ascent + descent
    int ascent = 0;
    int descent = 0;
    int internal_leading = 0;
    int external_leading = 0;
    int ave_char_width = 0;
    int max_char_width = 0;
    int weight = FW_NORMAL;
    int overhang = 0;
    bool italic = false;
    bool underlined = false;
    bool struck_out = false;
    std::uint8_t first_char = 0x20;
    std::uint8_t last_char = 0xFF;
    std::uint8_t default_char = 0x20;
    std::uint8_t break_char = 0x20;
    std::uint8_t pitch_and_family = 0;
    std::uint8_t charset = DEFAULT_CHARSET;

    friend bool operator==(const TextMetric&, const TextMetric&) = default;
};

// The Windows layout of the metrics, for code that reads tmHeight and friends.
struct TEXTMETRIC {
    std::int32_t tmHeight = 0;
    std::int32_t tmAscent = 0;
    std::int32_t tmDescent = 0;
    std::int32_t tmInternalLeading = 0;
    std::int32_t tmExternalLeading = 0;
    std::int32_t tmAveCharWidth = 0;
    std::int32_t tmMaxCharWidth = 0;
    std::int32_t tmWeight = 0;
    std::int32_t tmOverhang = 0;
    std::int32_t tmDigitizedAspectX = 96;
    std::int32_t tmDigitizedAspectY = 96;
    std::uint8_t tmFirstChar = 0;
    std::uint8_t tmLastChar = 0;
    std::uint8_t tmDefaultChar = 0;
    std::uint8_t tmBreakChar = 0;
    std::uint8_t tmItalic = 0;
    std::uint8_t tmUnderlined = 0;
    std::uint8_t tmStruckOut = 0;
    std::uint8_t tmPitchAndFamily = 0;
    std::uint8_t tmCharSet = 0;
};

TEXTMETRIC to_TEXTMETRIC(const TextMetric& tm);

}  // namespace platform::gdi
