/*
 * Measures text for logical fonts in two ways: from three fixed numbers, or through Qt's font
 * metrics with caches of fonts and text widths. The base class builds its character widths on the
 * virtual extent, so they follow whichever measurer is in use. The process's choice is one shared
 * pointer behind its own mutex, where null stands for the Qt measurer, built on first use. Callers
 * receive shared ownership, so a measurer that is replaced stays alive until its last holder lets
 * go.
 */
#include "platform/gdi/text_measurer.h"

#include <QFont>
#include <QFontMetrics>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/gdi/font_qt.h"

namespace platform::gdi {

bool TextMeasurer::char_widths(const LogFont& font, unsigned first, unsigned last, int* out) const {
    if (last < first) return false;
    for (unsigned code = first; code <= last; ++code) {
        std::string bytes;
        // The lead byte has to go in first: code 0xB0A1 becomes the bytes B0 A1, which extent then
        // sees as one character.
        if (code > 0xFF) bytes.push_back(static_cast<char>((code >> 8) & 0xFF));
        bytes.push_back(static_cast<char>(code & 0xFF));
        *out++ = extent(font, bytes).cx;
        if (code == last) break;  // last may be the largest unsigned
    }
    return true;
}

FixedTextMeasurer::FixedTextMeasurer(int width, int height, int ascent)
    : width_(width), height_(height), ascent_(ascent) {}

TextMetric FixedTextMeasurer::metrics(const LogFont& font) const {
    TextMetric tm;
    tm.height = height_;
    tm.ascent = ascent_;
    tm.descent = height_ - ascent_;
    tm.ave_char_width = width_;
    tm.max_char_width = 2 * width_;
    // A font that leaves its weight open is reported as normal weight.
    tm.weight = font.weight == FW_DONTCARE ? FW_NORMAL : font.weight;
    tm.italic = font.italic != 0;
    tm.underlined = font.underline != 0;
    tm.struck_out = font.strike_out != 0;
    tm.charset = font.charset;
    return tm;
}

SIZE FixedTextMeasurer::extent(const LogFont&, std::string_view gbk) const {
    long long cx = 0;
    for (std::size_t i = 0; i < gbk.size();) {
        // The byte count doubles as the width in cells: at width 6, a letter and a GBK character
        // give 6 + 12 = 18. A lead byte with nothing after it counts as one cell.
        const std::size_t n = gbk_char_length(gbk, i);
        cx += static_cast<long long>(n) * width_;
        i += n;
    }
    return {static_cast<int>(cx), height_};
}

namespace {

struct LogFontHash {
    std::size_t operator()(const LogFont& f) const {
        std::size_t h = std::hash<std::string>()(f.face_name);
        for (const int v :
             {f.height, f.width, f.escapement, f.orientation, f.weight,
              f.italic | f.underline << 8 | f.strike_out << 16 | f.charset << 24,
              f.out_precision | f.clip_precision << 8 | f.quality << 16 | f.pitch_and_family << 24})
            h = h * 1000003u ^ std::hash<int>()(v);
        return h;
    }
};

// Together with std::equal_to<> this lets the width table be searched by string_view, without
// building a string per lookup. It works because a string and a view of the same characters hash
// alike.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
};

// Building a QFont and its metrics is the costly part of measuring; layouts ask for the same
// few fonts again and again.
class QtTextMeasurer final : public TextMeasurer {
public:
    TextMetric metrics(const LogFont& font) const override {
        const std::lock_guard lock(mutex_);
        return entry(font).metric;
    }

    SIZE extent(const LogFont& font, std::string_view gbk) const override {
        const std::lock_guard lock(mutex_);
        const Entry& e = entry(font);
        // Shaping is the costly part of a width; layouts measure the same texts again and
        // again (every rescale measures every run).
        if (const auto it = e.widths.find(gbk); it != e.widths.end()) {
            return {it->second, e.metric.height};
        }
        const int cx = e.fm.horizontalAdvance(font_text(font, gbk));
        // Longer texts are measured afresh each time. With the limits below, the kept texts come
        // to at most 256 fonts x 1024 texts x 256 bytes, or 64 MiB.
        if (gbk.size() <= kMaxKeptText) {
            if (e.widths.size() >= kMaxWidths) e.widths.clear();
            e.widths.emplace(std::string(gbk), cx);
        }
        return {cx, e.metric.height};
    }

private:
    struct Entry {
        explicit Entry(const LogFont& lf)
            : font(make_qfont(lf)), fm(font), metric(text_metrics(font)) {
            metric.charset = lf.charset;
            // The family, in the high four bits, comes from the requested font.
            metric.pitch_and_family |= static_cast<std::uint8_t>(lf.pitch_and_family & 0xF0);
        }
        // The order of these members matters: fm and metric are both initialised from font.
        QFont font;
        QFontMetrics fm;
        TextMetric metric;
        // Widths of texts measured in this font.
        mutable std::unordered_map<std::string, int, TextHash, std::equal_to<>> widths;
    };

    static constexpr std::size_t kMaxEntries = 256;
    static constexpr std::size_t kMaxWidths = 1024;
    static constexpr std::size_t kMaxKeptText = 256;

    // Call with mutex_ held. The reference lasts until the cache is cleared, which a later call
    // for a new font may do, so finish with it before unlocking.
    const Entry& entry(const LogFont& lf) const {
        if (auto it = cache_.find(lf); it != cache_.end()) return it->second;
        if (cache_.size() >= kMaxEntries) cache_.clear();
        return cache_.try_emplace(lf, lf).first->second;
    }

    mutable std::mutex mutex_;
    mutable std::unordered_map<LogFont, Entry, LogFontHash> cache_;
};

std::mutex current_mutex;
std::shared_ptr<const TextMeasurer> current;  // null: the Qt one

}  // namespace

std::shared_ptr<const TextMeasurer> qt_text_measurer() {
    static const std::shared_ptr<const TextMeasurer> measurer = std::make_shared<QtTextMeasurer>();
    return measurer;
}

std::shared_ptr<const TextMeasurer> current_text_measurer() {
    {
        const std::lock_guard lock(current_mutex);
        if (current) return current;
    }
    return qt_text_measurer();
}

std::shared_ptr<const TextMeasurer> set_current_text_measurer(
    std::shared_ptr<const TextMeasurer> measurer) {
    std::shared_ptr<const TextMeasurer> previous;
    {
        const std::lock_guard lock(current_mutex);
        // The old pointer moves out under the lock, so two threads setting at once each get a
        // different predecessor.
        previous = std::exchange(current, std::move(measurer));
    }
    // A null predecessor is returned as the Qt measurer, so the result can be passed back to
    // restore the earlier behaviour.
    return previous ? previous : qt_text_measurer();
}

}  // namespace platform::gdi
