/*
 * Turns a formatted text into positioned lines, runs and underlines without drawing. The text is
 * cut into paragraphs, each paragraph has its prefix marks resolved, the result is broken into
 * lines, and each line gets its horizontal place while a running y stacks them. Breaking and
 * placing work on shown bytes, and a map back to source bytes supplies each line's range in the
 * original text. Vertical alignment comes last because it needs the total height. Sums of
 * coordinates use 64 bits and are narrowed when stored.
 */
#include "platform/gdi/draw_text.h"

#include <algorithm>

namespace platform::gdi {

namespace {

// A paragraph as it shows: prefix marks taken out, each shown byte tied to its source byte.
struct Shown {
    // The three members grow together: source stays one entry longer than text, so the end of a
    // line can be looked up even when it is the end of the paragraph.
    std::string text;
    std::vector<std::size_t> source;  // one per byte of text, and one for its end
    std::vector<bool> underlined;     // per byte: a prefixed character starts here
};

// Adds offset to each position so that source refers to the whole text, not the paragraph. With
// offset 0, "a&bc" gives the text "abc", source 0, 2, 3, 4 and an underline at b.
Shown resolve_prefixes(std::string_view para, std::size_t offset, bool prefixes) {
    Shown s;
    for (std::size_t i = 0; i < para.size();) {
        bool mark = false;
        if (prefixes && para[i] == '&') {
            ++i;
            if (i == para.size()) break;  // a mark with nothing after it shows nothing
            // After "&&" the second ampersand is shown as an ordinary character, without an
            // underline.
            mark = para[i] != '&';
        }
        const std::size_t n = gbk_char_length(para, i);
        for (std::size_t k = 0; k < n; ++k) {
            s.text.push_back(para[i + k]);
            s.source.push_back(offset + i + k);
            // Just the first byte of a two-byte character carries the mark, so one character gets
            // one underline.
            s.underlined.push_back(mark && k == 0);
        }
        i += n;
    }
    s.source.push_back(offset + para.size());
    return s;
}

// Holds what stays the same for all lines of one layout: rectangle, format, font and the measures
// taken from it. The font and the measurer are kept by reference, so both must outlive the object.
class Layouter {
public:
    Layouter(const RECT& rect, unsigned format, const LogFont& font, const TextMeasurer& m)
        : rect_(rect), format_(format), font_(font), m_(m), tm_(m.metrics(font)) {
        line_height_ = tm_.height + (format & DT_EXTERNALLEADING ? tm_.external_leading : 0);
        // Zero means that tabs are not expanded; they are then measured and put out like other
        // bytes, and no division by tab_ takes place.
        tab_ = format & DT_EXPANDTABS ? 8 * tm_.ave_char_width : 0;
    }

    int line_height() const { return line_height_; }

    // Where the pen stands after shown bytes a..b-1 laid from x, x measured from the line's
    // start (tab stops count from there).
    long long advance(long long x, const std::string& t, std::size_t a, std::size_t b) const {
        while (a < b) {
            if (tab_ > 0 && t[a] == '\t') {
                // Goes to the next stop strictly to the right. With tab_ 48, x 50 moves to 96, and
                // x 48, already on a stop, moves to 96 too.
                x = (x / tab_ + 1) * tab_;
                ++a;
                continue;
            }
            std::size_t e = a;
            while (e < b && !(tab_ > 0 && t[e] == '\t')) e += gbk_char_length(t, e);
            // Keeps a character length from carrying the stretch past b, which would measure bytes
            // outside the range.
            e = std::min(e, b);
            x += m_.extent(font_, std::string_view(t).substr(a, e - a)).cx;
            a = e;
        }
        return x;
    }

    // Width of shown bytes a..b-1 of a line starting at a.
    int width(const std::string& t, std::size_t a, std::size_t b) const {
        // The 64-bit sum is held to 0 through 2 to the power 30 so that it fits an int.
        return static_cast<int>(std::clamp<long long>(advance(0, t, a, b), 0, 1 << 30));
    }

    // The lines of one paragraph as shown-byte ranges.
    std::vector<std::pair<std::size_t, std::size_t>> breaks(const std::string& t) const {
        // Without word breaking, or in single-line mode, the paragraph is one line however wide it
        // is.
        if (!(format_ & DT_WORDBREAK) || (format_ & DT_SINGLELINE)) return {{0, t.size()}};
        const long long room = static_cast<long long>(rect_.right) - rect_.left;
        std::vector<std::pair<std::size_t, std::size_t>> out;
        std::size_t pos = 0;
        // Fills each line greedily with pieces made of spaces and the word after them. At 10
        // pixels a character and room for 50, "aaa bbb cc" gives the ranges 0-3, 4-7 and 8-10.
        // Spaces at the start of the paragraph stay, since the first pass skips none, and an empty
        // paragraph still yields one empty line.
        for (bool first = true;; first = false) {
            if (!first) {
                while (pos < t.size() && t[pos] == ' ') ++pos;  // spaces at a break vanish
                if (pos >= t.size()) break;
            }
            std::size_t end = pos;
            long long x = 0;  // the width up to end
            for (std::size_t i = pos; i < t.size();) {
                std::size_t k = i;
                while (k < t.size() && t[k] == ' ') ++k;
                while (k < t.size() && t[k] != ' ') k += gbk_char_length(t, k);
                k = std::min(k, t.size());
                // Measures on from the width already reached, so tabs in the new piece land on
                // stops counted from the line's start.
                const long long to_k = advance(x, t, end, k);
                if (to_k <= room) {
                    end = i = k;
                    x = to_k;
                    continue;
                }
                // Reached when not even the first piece fits; otherwise the line ends before the
                // piece that passed the edge.
                if (end == pos) {
                    // A word wider than the line: as many characters as fit, at least one.
                    std::size_t c = pos;
                    while (c < k) {
                        const std::size_t next = std::min(c + gbk_char_length(t, c), k);
                        const long long to_next = advance(x, t, c, next);
                        // The test on c lets the first character through whatever its width.
                        // Without it a very narrow rectangle would give empty ranges and the outer
                        // loop would make no progress.
                        if (c > pos && to_next > room) break;
                        c = next;
                        x = to_next;
                    }
                    end = c;
                }
                break;
            }
            out.emplace_back(pos, end);
            pos = end;
            if (pos >= t.size()) break;
        }
        return out;
    }

    DrawTextLine line(const Shown& s, std::size_t a, std::size_t b, int y) const {
        DrawTextLine l;
        l.begin = s.source[a];
        l.end = s.source[b];
        l.y = y;
        l.width = width(s.text, a, b);
        const long long w = l.width;
        if (format_ & DT_CENTER)
            l.x = static_cast<int>((static_cast<long long>(rect_.left) + rect_.right - w) / 2);
        else if (format_ & DT_RIGHT)
            l.x = static_cast<int>(rect_.right - w);
        else
            l.x = rect_.left;
        for (std::size_t r = a; r < b;) {
            if (tab_ > 0 && s.text[r] == '\t') {
                ++r;
                continue;
            }
            std::size_t e = r;
            while (e < b && !(tab_ > 0 && s.text[e] == '\t')) ++e;
            // The offset is measured from a, not from the previous run, so skipped tabs count
            // towards it.
            l.runs.push_back({l.x + width(s.text, a, r), s.text.substr(r, e - r)});
            r = e;
        }
        for (std::size_t i = a; i < b; i += gbk_char_length(s.text, i)) {
            if (!s.underlined[i]) continue;
            const std::size_t next = std::min(i + gbk_char_length(s.text, i), b);
            // One row below the baseline, as wide as the character.
            l.underlines.push_back(
                {l.x + width(s.text, a, i), l.x + width(s.text, a, next), y + tm_.ascent + 1});
        }
        return l;
    }

private:
    RECT rect_;
    unsigned format_;
    const LogFont& font_;
    const TextMeasurer& m_;
    TextMetric tm_;
    int line_height_ = 0;
    int tab_ = 0;
};

// The paragraphs: byte ranges between line breaks. A break at the very end starts none.
std::vector<std::pair<std::size_t, std::size_t>> paragraphs(std::string_view t, bool single) {
    // In single-line mode line break characters stay in the text as ordinary bytes.
    if (single) return {{0, t.size()}};
    std::vector<std::pair<std::size_t, std::size_t>> out;
    std::size_t start = 0;
    for (std::size_t i = 0; i < t.size();) {
        if (t[i] == '\r' || t[i] == '\n') {
            out.emplace_back(start, i);
            // A carriage return with a line feed counts as one break: "a\r\nb\n" gives the ranges
            // 0-1 and 3-4.
            i += t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n' ? 2 : 1;
            start = i;
            continue;
        }
        i += gbk_char_length(t, i);
    }
    // The test for an empty list makes sure that at least one paragraph comes back.
    if (start < t.size() || out.empty()) out.emplace_back(start, t.size());
    return out;
}

}  // namespace

DrawTextLayout layout_draw_text(std::string_view gbk, const RECT& rect, unsigned format,
                                const LogFont& font, const TextMeasurer& measurer) {
    DrawTextLayout out;
    out.rect = rect;
    out.clip = !(format & DT_NOCLIP);
    // Empty text has no lines and height 0; when measuring, the rectangle shrinks to its top-left
    // corner.
    if (gbk.empty()) {
        if (format & DT_CALCRECT) out.rect = {rect.left, rect.top, rect.left, rect.top};
        return out;
    }
    const Layouter lay(rect, format, font, measurer);
    const bool single = format & DT_SINGLELINE;
    std::vector<DrawTextLine> lines;
    long long y = rect.top;
    for (const auto& [pb, pe] : paragraphs(gbk, single)) {
        const Shown s = resolve_prefixes(gbk.substr(pb, pe - pb), pb, !(format & DT_NOPREFIX));
        for (const auto& [a, b] : lay.breaks(s.text)) {
            lines.push_back(lay.line(s, a, b, static_cast<int>(y)));
            y += lay.line_height();
        }
    }
    const long long total = y - rect.top;
    long long shift = 0;
    // In a rectangle 20 high, a line of 14 shifts by 3 when centred and by 6 at the bottom, giving
    // heights of 17 and 20. A line taller than the rectangle gets a negative shift. DT_VCENTER
    // wins if both bits are set.
    if (single && (format & DT_VCENTER))
        shift = (static_cast<long long>(rect.bottom) - rect.top - total) / 2;
    else if (single && (format & DT_BOTTOM))
        shift = static_cast<long long>(rect.bottom) - rect.top - total;
    out.height = static_cast<int>(std::clamp<long long>(total + shift, -(1LL << 30), 1LL << 30));
    // Measuring ignores the shift: it reports the plain height and returns before any lines are
    // handed over.
    if (format & DT_CALCRECT) {
        int widest = 0;
        for (const DrawTextLine& l : lines) widest = std::max(widest, l.width);
        out.rect.right = static_cast<int>(static_cast<long long>(rect.left) + widest);
        out.rect.bottom = static_cast<int>(static_cast<long long>(rect.top) + total);
        out.height = static_cast<int>(total);
        return out;
    }
    for (DrawTextLine& l : lines) {
        l.y = static_cast<int>(l.y + shift);
        // Underline rows were computed from the unshifted line top, so they must move by the same
        // amount to stay under their characters.
        for (DrawTextUnderline& u : l.underlines) u.y = static_cast<int>(u.y + shift);
    }
    out.lines = std::move(lines);
    return out;
}

}  // namespace platform::gdi
