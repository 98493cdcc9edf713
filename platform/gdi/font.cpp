/*
 * Builds Qt fonts from Windows-style font descriptions and reports their sizes in Windows terms. A
 * face name is mapped to a Latin and a Chinese family, a base font is made from them, and the
 * requested height is turned into a pixel size before any width stretch is applied. Metrics and
 * extents are then read from the finished font. Other functions convert between the internal
 * structures and the Windows ones, and turn bytes into the string to draw, with a separate path
 * for the symbol face.
 */
#include "platform/gdi/font.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/base/letter_case.h"
#include "platform/gdi/font_qt.h"
#include "platform/gdi/symbol_font.h"
#include "platform/text/qtext.h"

namespace platform::gdi {

namespace {

constexpr const char* kMing = "AR PL UMing CN";
constexpr const char* kKai = "AR PL UKai CN";
constexpr const char* kZenHei = "WenQuanYi Zen Hei";
constexpr const char* kSans = "Liberation Sans";
constexpr const char* kSerif = "Liberation Serif";
constexpr const char* kMono = "Liberation Mono";
constexpr const char* kGothic = "URW Gothic";
constexpr const char* kSymbol = "Standard Symbols PS";

// One row of the lookup. The face is compared with a case-folded name, so an entry with capital
// ASCII letters would not be found.
struct Substitute {
    const char* face;  // GBK, ASCII letters in lower case
    const char* latin;
    const char* cjk;
};

// Windows face -> installed families. The Chinese faces carry Latin glyphs of their own.
constexpr Substitute kTable[] = {
    {"宋体", kMing, kMing},
    {"新宋体", kMing, kMing},
    {"仿宋", kMing, kMing},
    {"仿宋_gb2312", kMing, kMing},
    {"simsun", kMing, kMing},
    {"nsimsun", kMing, kMing},
    {"fangsong", kMing, kMing},
    {"fangsong_gb2312", kMing, kMing},
    {"ms song", kMing, kMing},
    {"楷体", kKai, kMing},
    {"楷体_gb2312", kKai, kMing},
    {"kaiti", kKai, kMing},
    {"kaiti_gb2312", kKai, kMing},
    {"黑体", kZenHei, kZenHei},
    {"simhei", kZenHei, kZenHei},
    {"arial", kSans, kMing},
    {"ms sans serif", kSans, kMing},
    {"system", kSans, kMing},
    {"times new roman", kSerif, kMing},
    {"courier new", kMono, kMing},
    {"century gothic", kGothic, kMing},
    {"symbol", kSymbol, kMing},
};

// Sets everything but the size, which make_qfont adds once it knows the height. The Latin family
// comes first, so Qt turns to the Chinese one for characters the first lacks.
QFont base_font(const LogFont& lf) {
    const FontFamilies fam = substitute_face(lf.face_name);
    QStringList families{QString::fromUtf8(fam.latin)};
    if (fam.cjk != fam.latin) families.append(QString::fromUtf8(fam.cjk));
    QFont f;
    f.setFamilies(families);
    // Without antialiasing and with full hinting, glyphs sit on whole pixels. With kerning off,
    // letter pairs get no adjustment of their own.
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    f.setWeight(static_cast<QFont::Weight>(drawn_weight(lf.weight)));
    f.setItalic(lf.italic != 0);
    f.setUnderline(lf.underline != 0);
    f.setStrikeOut(lf.strike_out != 0);
    return f;
}

// Takes the font by value, so trying a size leaves the caller's font as it was.
int cell_at(QFont f, int pixel_size) {
    f.setPixelSize(pixel_size);
    const QFontMetrics fm(f);
    return fm.ascent() + fm.descent();
}

// The largest pixel size whose ascent + descent does not exceed the cell height. Searched
// once per family, style and height: hinting makes the ratio vary with size.
int pixel_size_for_cell(const QFont& base, int cell) {
    using Key = std::tuple<QString, int, bool, int>;
    // The cache is shared by all threads, and the mutex guards just the lookup and the insertion.
    // Two threads may search for the same key at once; both reach the same size, and emplace keeps
    // the first entry.
    static std::mutex mutex;
    static std::map<Key, int> cache;
    // Whatever changes ascent or descent has to be part of the key. Underline and strike-out are
    // left out, as they do not alter the height.
    const Key key{base.families().join(QLatin1Char(',')), base.weight(), base.italic(), cell};
    {
        const std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    // A size of 100 gives the ratio for a first guess. If its cell measures 117, a wanted cell of
    // 16 gives 1600 / 117, rounded to 14.
    constexpr int kReference = 100;
    const int ref_cell = std::max(1, cell_at(base, kReference));
    int px = std::max(1, static_cast<int>(std::lround(double(cell) * kReference / ref_cell)));
    // Corrects the guess by measuring: down while the cell is too high, then up while the next
    // size still fits. If 14 pixels measure 17 for a cell of 16, the result is 13. Each loop stops
    // after 64 steps, and the size does not fall below 1.
    for (int i = 0; i < 64 && px > 1 && cell_at(base, px) > cell; ++i) --px;
    for (int i = 0; i < 64 && cell_at(base, px + 1) <= cell; ++i) ++px;
    const std::lock_guard lock(mutex);
    cache.emplace(key, px);
    return px;
}

// Chinese faces report a full-width average; Windows means the half-width one.
int average_width(const QFontMetrics& fm, int pixel_size) {
    // At 16 pixels the limit is 12: an average of 8 is returned as it is, while 16 is taken as
    // full width and replaced by the advance of "x".
    const int avg = fm.averageCharWidth();
    if (avg > pixel_size * 3 / 4) return fm.horizontalAdvance(QLatin1Char('x'));
    return avg;
}

}  // namespace

// The folded name must match an entry in full. A face outside the table gets the sans-serif family
// with the Chinese fallback, so callers get a usable pair for any name.
FontFamilies substitute_face(std::string_view gbk_face) {
    const std::string folded = platform::base::fold_case(gbk_face);
    for (const Substitute& s : kTable) {
        if (folded == s.face) return {s.latin, s.cjk};
    }
    return {kSans, kMing};
}

// Light weights, and 0 for an unspecified one, are drawn as normal: 0 and 300 both give 400, while
// 350 stays. The cap of 1000 is the highest weight Qt accepts.
int drawn_weight(int lf_weight) {
    if (lf_weight <= FW_LIGHT) return FW_NORMAL;
    return std::min(lf_weight, 1000);
}

// Returns the length of the longest prefix of whole characters within max_bytes, so a cut does not
// leave half a character. Sixteen two-byte characters with a limit of 31 give 30. A lead byte at
// the very end of the text counts as one byte.
std::size_t gbk_prefix_length(std::string_view gbk, std::size_t max_bytes) {
    std::size_t i = 0;
    while (i < gbk.size()) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        const std::size_t len = lead >= 0x81 && lead <= 0xFE && i + 1 < gbk.size() ? 2 : 1;
        if (i + len > max_bytes) break;
        i += len;
    }
    return i;
}

// Copies the fields one to one; the face name alone needs care, because it must fit a fixed array.
LOGFONT to_LOGFONT(const LogFont& lf) {
    LOGFONT out;
    out.lfHeight = lf.height;
    out.lfWidth = lf.width;
    out.lfEscapement = lf.escapement;
    out.lfOrientation = lf.orientation;
    out.lfWeight = lf.weight;
    out.lfItalic = lf.italic;
    out.lfUnderline = lf.underline;
    out.lfStrikeOut = lf.strike_out;
    out.lfCharSet = lf.charset;
    out.lfOutPrecision = lf.out_precision;
    out.lfClipPrecision = lf.clip_precision;
    out.lfQuality = lf.quality;
    out.lfPitchAndFamily = lf.pitch_and_family;
    // A NUL inside the name ends it, as it would in the array.
    const std::string_view face(lf.face_name.c_str());
    // Reserves the last array element for the terminating NUL, so n is at most LF_FACESIZE - 1 and
    // the write after the copy stays inside.
    const std::size_t n = gbk_prefix_length(face, LF_FACESIZE - 1);
    std::memcpy(out.lfFaceName, face.data(), n);
    out.lfFaceName[n] = '\0';
    return out;
}

// The reverse of to_LOGFONT; a name that had to be shortened there comes back short.
LogFont from_LOGFONT(const LOGFONT& lf) {
    LogFont out;
    out.height = lf.lfHeight;
    out.width = lf.lfWidth;
    out.escapement = lf.lfEscapement;
    out.orientation = lf.lfOrientation;
    out.weight = lf.lfWeight;
    out.italic = lf.lfItalic;
    out.underline = lf.lfUnderline;
    out.strike_out = lf.lfStrikeOut;
    out.charset = lf.lfCharSet;
    out.out_precision = lf.lfOutPrecision;
    out.clip_precision = lf.lfClipPrecision;
    out.quality = lf.lfQuality;
    out.pitch_and_family = lf.lfPitchAndFamily;
    // The search is bounded by the array, so a name that fills it without a NUL is taken at its
    // full LF_FACESIZE bytes rather than read past the end.
    const char* end = static_cast<const char*>(std::memchr(lf.lfFaceName, 0, LF_FACESIZE));
    out.face_name.assign(lf.lfFaceName, end ? end : lf.lfFaceName + LF_FACESIZE);
    return out;
}

TEXTMETRIC to_TEXTMETRIC(const TextMetric& tm) {
    TEXTMETRIC out;
    out.tmHeight = tm.height;
    out.tmAscent = tm.ascent;
    out.tmDescent = tm.descent;
    out.tmInternalLeading = tm.internal_leading;
    out.tmExternalLeading = tm.external_leading;
    out.tmAveCharWidth = tm.ave_char_width;
    out.tmMaxCharWidth = tm.max_char_width;
    out.tmWeight = tm.weight;
    out.tmOverhang = tm.overhang;
    out.tmFirstChar = tm.first_char;
    out.tmLastChar = tm.last_char;
    out.tmDefaultChar = tm.default_char;
    out.tmBreakChar = tm.break_char;
    out.tmItalic = tm.italic ? 1 : 0;
    out.tmUnderlined = tm.underlined ? 1 : 0;
    out.tmStruckOut = tm.struck_out ? 1 : 0;
    out.tmPitchAndFamily = tm.pitch_and_family;
    out.tmCharSet = tm.charset;
    return out;
}

namespace {

// Whether the Symbol substitute is reached through Unicode. The URW font Qt opens by its own
// built-in encoding, which is the Symbol encoding itself: there the byte is the code.
bool symbol_face_takes_unicode() {
    // Tested on the first call and kept for the life of the process; the static's initialization
    // is thread-safe. QFont needs the application object, so the first call has to come after that
    // exists.
    static const bool unicode = [] {
        QFont f(QString::fromUtf8(kSymbol));
        // Without this, Qt could answer for a glyph borrowed from another font, and the test would
        // say nothing about the symbol font itself.
        f.setStyleStrategy(QFont::NoFontMerging);
        return QFontMetrics(f).inFont(QChar(symbol_to_unicode(0xE5)));
    }();
    return unicode;
}

}  // namespace

// Ordinary faces go through the text decoder. For a symbol face each byte becomes exactly one
// character, so the string is as long as the input.
QString font_text(const LogFont& lf, std::string_view bytes) {
    if (!is_symbol_face(lf.face_name)) return platform::text::to_qstring(bytes);
    const bool unicode = symbol_face_takes_unicode();
    QString out;
    out.reserve(static_cast<qsizetype>(bytes.size()));
    // Codes the face has no glyph for show as its blank default character.
    for (const char c : bytes) {
        const auto b = static_cast<std::uint8_t>(c);
        const char16_t u = symbol_to_unicode(b);
        // Bytes without a mapping become a space under either encoding. Otherwise the character is
        // the mapped code, or the byte value itself when the font is addressed by its own
        // encoding.
        out.append(QChar(u == 0 ? u' ' : unicode ? u : char16_t{b}));
    }
    return out;
}

// A negative height gives the character size in pixels directly, a positive one is a cell height
// to be searched for, and 0 stands for the default cell. Both signs are capped at kMaxFontHeight.
// The negation is done in 64 bits because the lowest int has no positive counterpart.
QFont make_qfont(const LogFont& lf) {
    QFont f = base_font(lf);
    int px;
    if (lf.height < 0)
        px = static_cast<int>(
            std::min(-static_cast<long long>(lf.height), static_cast<long long>(kMaxFontHeight)));
    else
        px = pixel_size_for_cell(
            f, lf.height == 0 ? kDefaultCellHeight : std::min(lf.height, kMaxFontHeight));
    f.setPixelSize(std::max(1, px));
    // The average has to be measured after the pixel size is set and before any stretch, as the
    // stretch is a percentage of the natural width. A width of 10 over an average of 8 gives 125.
    // Zero or a negative width keeps the natural shape, and 1 to 4000 is the range Qt accepts.
    if (lf.width > 0) {
        const int avg = average_width(QFontMetrics(f), f.pixelSize());
        if (avg > 0)
            f.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * lf.width / avg)), 1, 4000));
    }
    return f;
}

// Expects a font sized in pixels, as make_qfont returns, since pixelSize is read directly. Fields
// not set here keep the defaults of TextMetric.
TextMetric text_metrics(const QFont& font) {
    const QFontMetrics fm(font);
    TextMetric tm;
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.height = tm.ascent + tm.descent;
    // The part of the cell beyond the character size: a height of 16 for a 13-pixel font leaves 3.
    // It is held at 0 when the font's cell is smaller than its pixel size.
    tm.internal_leading = std::max(0, tm.height - font.pixelSize());
    tm.external_leading = std::max(0, fm.leading());
    tm.ave_char_width = average_width(fm, font.pixelSize());
    tm.max_char_width = fm.maxWidth();
    tm.weight = font.weight();
    tm.italic = font.italic();
    tm.underlined = font.underline();
    tm.struck_out = font.strikeOut();
    // TMPF_FIXED_PITCH (set for a variable pitch), TMPF_VECTOR and TMPF_TRUETYPE.
    tm.pitch_and_family = static_cast<std::uint8_t>((QFontInfo(font).fixedPitch() ? 0 : 1) | 6);
    return tm;
}

// The height is the font's ascent plus descent, the same as in text_metrics, so it does not depend
// on the characters and is not 0 for empty text.
SIZE text_extent(const QFont& font, std::string_view gbk) {
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(platform::text::to_qstring(gbk)), fm.ascent() + fm.descent()};
}

}  // namespace platform::gdi
