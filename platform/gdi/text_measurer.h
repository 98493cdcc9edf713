#pragma once
// Text measuring for a logical font: its metrics, the extent of GBK text and the widths of
// characters. One measurer serves the whole process; tests put in one with fixed metrics so
// that layouts come out the same on every machine.

#include <memory>
#include <string_view>

#include "platform/gdi/font.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual TextMetric metrics(const LogFont& font) const = 0;
    // GetTextExtentPoint32: cx the sum of the advances, cy the cell height (tmHeight).
    virtual SIZE extent(const LogFont& font, std::string_view gbk) const = 0;
    // GetCharWidth for the codes first..last into out[0..last-first]: codes up to 0xFF are
    // single bytes, larger ones a lead byte (high) and trail byte (low) of a GBK character.
    // Nothing is written and false returned when last < first.
    virtual bool char_widths(const LogFont& font, unsigned first, unsigned last, int* out) const;
};

// Every single-byte character `width` pixels, every GBK character twice that; cells of
// `height` with `ascent` above the baseline.
class FixedTextMeasurer final : public TextMeasurer {
public:
    FixedTextMeasurer(int width, int height, int ascent);
    TextMetric metrics(const LogFont& font) const override;
    SIZE extent(const LogFont& font, std::string_view gbk) const override;

private:
    int width_, height_, ascent_;
};

// The measurer over the installed fonts, as the DC draws them.
std::shared_ptr<const TextMeasurer> qt_text_measurer();

// The process's measurer: the Qt one unless a test set another.
std::shared_ptr<const TextMeasurer> current_text_measurer();
// Null puts the Qt one back. Returns the one that was current.
std::shared_ptr<const TextMeasurer> set_current_text_measurer(
    std::shared_ptr<const TextMeasurer> measurer);

// Bytes of the GBK character starting at gbk[i]: 2 for a lead byte with a byte after it.
inline std::size_t gbk_char_length(std::string_view gbk, std::size_t i) {
    const auto b = static_cast<unsigned char>(gbk[i]);
    return b >= 0x81 && b <= 0xFE && i + 1 < gbk.size() ? 2 : 1;
}

}  // namespace platform::gdi
