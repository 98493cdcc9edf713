#include "platform/gdi/font.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <tuple>

#include "platform/base/letter_case.h"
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
};

QFont base_font(const LogFont& lf) {
    const FontFamilies fam = substitute_face(lf.face_name);
    QStringList families{fam.latin};
    if (fam.cjk != fam.latin) families.append(fam.cjk);
    QFont f;
    f.setFamilies(families);
    f.setStyleStrategy(QFont::NoAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    const int weight = lf.weight <= FW_DONTCARE ? FW_NORMAL : std::min(lf.weight, 1000);
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setItalic(lf.italic);
    f.setUnderline(lf.underline);
    f.setStrikeOut(lf.strike_out);
    return f;
}

int cell_at(QFont f, int pixel_size) {
    f.setPixelSize(pixel_size);
    const QFontMetrics fm(f);
    return fm.ascent() + fm.descent();
}

// The largest pixel size whose ascent + descent does not exceed the cell height. Searched
// once per family, style and height: hinting makes the ratio vary with size.
int pixel_size_for_cell(const QFont& base, int cell) {
    using Key = std::tuple<QString, int, bool, int>;
    static std::mutex mutex;
    static std::map<Key, int> cache;
    const Key key{base.families().join(QLatin1Char(',')), base.weight(), base.italic(), cell};
    {
        const std::lock_guard lock(mutex);
        if (auto it = cache.find(key); it != cache.end()) return it->second;
    }
    constexpr int kReference = 100;
    const int ref_cell = std::max(1, cell_at(base, kReference));
    int px = std::max(1, static_cast<int>(std::lround(double(cell) * kReference / ref_cell)));
    for (int i = 0; i < 64 && px > 1 && cell_at(base, px) > cell; ++i) --px;
    for (int i = 0; i < 64 && cell_at(base, px + 1) <= cell; ++i) ++px;
    const std::lock_guard lock(mutex);
    cache.emplace(key, px);
    return px;
}

// Chinese faces report a full-width average; Windows means the half-width one.
int average_width(const QFontMetrics& fm, int pixel_size) {
    const int avg = fm.averageCharWidth();
    if (avg > pixel_size * 3 / 4) return fm.horizontalAdvance(QLatin1Char('x'));
    return avg;
}

}  // namespace

FontFamilies substitute_face(std::string_view gbk_face) {
    const std::string folded = platform::base::fold_case(gbk_face);
    for (const Substitute& s : kTable) {
        if (folded == s.face) return {QLatin1String(s.latin), QLatin1String(s.cjk)};
    }
    return {QLatin1String(kSans), QLatin1String(kMing)};
}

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
    if (lf.width > 0) {
        const int avg = average_width(QFontMetrics(f), f.pixelSize());
        if (avg > 0)
            f.setStretch(
                std::clamp(static_cast<int>(std::lround(100.0 * lf.width / avg)), 1, 4000));
    }
    return f;
}

TextMetric text_metrics(const QFont& font) {
    const QFontMetrics fm(font);
    TextMetric tm;
    tm.ascent = fm.ascent();
    tm.descent = fm.descent();
    tm.height = tm.ascent + tm.descent;
    tm.internal_leading = std::max(0, tm.height - font.pixelSize());
    tm.external_leading = std::max(0, fm.leading());
    tm.ave_char_width = average_width(fm, font.pixelSize());
    tm.max_char_width = fm.maxWidth();
    tm.weight = font.weight();
    tm.italic = font.italic();
    return tm;
}

SIZE text_extent(const QFont& font, std::string_view gbk) {
    const QFontMetrics fm(font);
    return {fm.horizontalAdvance(platform::text::to_qstring(gbk)), fm.ascent() + fm.descent()};
}

}  // namespace platform::gdi
