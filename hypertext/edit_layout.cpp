// Row layout: the document cut into rows of words and objects at the editor's width, each row
// as tall as its tallest piece plus the line spacing.
#include <algorithm>
#include <cstdlib>

#include "hypertext/edit_model.h"
#include "hypertext/edit_words.h"
#include "platform/gdi/text_measurer.h"

namespace hypertext {

namespace {

using platform::gdi::LogFont;
using platform::gdi::RECT;

int width_of(const RECT& rc) { return rc.right - rc.left; }

// Sizes from outside stay within what the drawing can take.
int bounded(long long v) { return static_cast<int>(std::clamp(v, 0LL, 32767LL)); }

// Scales by a percentage, so 300 at 50 gives 150. The product is taken in 64 bits before it is
// bounded, and a negative result becomes 0.
int zoomed(int size, int zoom) { return bounded(static_cast<long long>(size) * zoom / 100); }

}  // namespace

// The height is negative, which in a LogFont asks for character height rather than cell height.
// The 0.5 rounds the scaled size, and a foot note value of 0 or 1 halves it towards zero: size 21
// at scale 1.0 gives -21, then -10. Bold needs exactly 1, while italic and underline take any
// value but 0.
LogFont PageEditModel::run_font(const CLink& link) const {
    LogFont font;
    const double size = link.m_Font[1].nValue * m_dScale + 0.5;
    font.height = -static_cast<int>(std::clamp(size, -32767.0, 32767.0));
    const int foot = link.m_FootNote.nValue;
    if (foot == 0 || foot == 1) font.height /= 2;
    font.weight = link.m_Font[3].nValue == 1 ? 700 : 100;
    font.italic = static_cast<std::uint8_t>(link.m_Font[2].nValue ? 1 : 0);
    font.underline = static_cast<std::uint8_t>(link.m_Font[4].nValue ? 1 : 0);
    font.out_precision = 5;
    font.face_name = link.m_Font[0].strText;
    return font;
}

int PageEditModel::font_pixel_height(const LogFont& font) { return std::abs(font.height); }

// Measures a word once per font and keeps the result until the next layout. The key holds the font
// fields that run_font varies; a further varying field must be added, or fonts that differ in it
// would share widths. The zero byte keeps the face name apart from the numbers.
int PageEditModel::GetWordWidth(const LogFont& font, std::string_view word) const {
    if (!word.empty() && is_lead_byte(word[0])) word = word.substr(0, 2);
    std::string key = font.face_name;
    key += '\0';
    key += std::to_string(font.height) + ',' + std::to_string(font.weight) + ',' +
           std::to_string(font.italic) + ',' + std::to_string(font.underline) + ',';
    key += word;
    const auto it = word_widths_.find(key);
    if (it != word_widths_.end()) return it->second;
    const int width = platform::gdi::current_text_measurer()->extent(font, word).cx;
    word_widths_.emplace(std::move(key), width);
    return width;
}

int PageEditModel::GetLinkWordNum(const CLink* pLink) const {
    if (!pLink || pLink->m_nKind != kLinkText) return 0;
    return word_count(pLink->m_Param[0].strText);
}

unsigned PageEditModel::box_bitmap_for_layout(const CLink& link) {
    const int v = link.m_Param[0].nValue;
    return v == 1 ? kBitmapTrue : v == 0 ? kBitmapFalse : kBitmapOption;
}

// Differs from the layout's choice for value 101, which is laid out as an option, 19 wide, but
// drawn with the true box, 18 wide.
unsigned PageEditModel::box_bitmap_for_drawing(const CLink& link) {
    const int v = link.m_Param[0].nValue;
    return v == 1 || v == 101 ? kBitmapTrue : v == 0 ? kBitmapFalse : kBitmapOption;
}

int PageEditModel::group_height(const CLink& group) const {
    int height = 0;
    for (const PageEditModel* column : columns_of(group))
        height = std::max(height, column->GetWinHeight());
    return height;
}

// Gives the room an object takes in a row. False means the kind has no size here, and the row
// layout then passes over it. Pictures are zoomed by slot 2, formulas by slot 1.
bool PageEditModel::object_size(CLink& link, int& w, int& h) {
    const LINKVALUE* p = link.m_Param;
    switch (link.m_nKind) {
        case kLinkImage: {
            int pw = 0, ph = 0;
            if (!picture_size(link, pw, ph)) {
                w = h = kMissingObjectSize;
            } else {
                w = zoomed(pw, p[2].nValue);
                h = zoomed(ph, p[2].nValue);
            }
            return true;
        }
        case kLinkFormula: {
            int fw = 0, fh = 0;
            if (!formula_size(link, fw, fh)) {
                w = h = kMissingObjectSize;
            } else {
                w = zoomed(fw, p[1].nValue);
                h = zoomed(fh, p[1].nValue);
            }
            return true;
        }
        case kLinkEdit:
            w = bounded(p[0].nValue);
            h = bounded(p[1].nValue);
            return true;
        case kLinkCheck:
            w = box_bitmap_for_layout(link) == kBitmapOption ? kOptionSize : kBoxWidth;
            h = box_bitmap_for_layout(link) == kBitmapOption ? kOptionSize : kBoxHeight;
            return true;
        case kLinkChoice:
            w = kBoxWidth;
            h = kBoxHeight;
            return true;
        case kLinkPageTotalScore:
        case kLinkPageScore:
        case kLinkTotalScore:
            w = bounded(p[2].nValue);
            h = bounded(p[3].nValue);
            return true;
        default:
            return false;
    }
}

int PageEditModel::GetObjectLineMaxHeight(const RECT& rc, int w, int h, int& x, int& height) {
    const int W = width_of(rc);
    // With W = 200 and x = 150, a width of 50 ends the row before the object and 49 still fits. An
    // object as wide as the row or wider is accepted wherever it comes; refused, it would be
    // refused again on each new row and the layout could not move on.
    if (w < W && x + w >= W) return 0;
    height = std::max(height, h + m_nLineSpace);
    x += w;
    return 1;
}

// Fills the row from word and chr on. 1 means the run is used up and the row has room left; 0
// means the row ends, with word and chr telling where. A chr of kPastEnd means that word is
// already taken, any other chr is the byte the next row starts with, and a word of kPastEnd means
// the whole run is done.
int PageEditModel::GetTextLineMaxHeight(const RECT& rc, CLink* pLink, int& x, int& height,
                                        int& word, int& chr) {
    const int W = width_of(rc);
    const LogFont font = run_font(*pLink);
    const int h = font_pixel_height(font);
    height = std::max(height, h + m_nLineSpace);
    const std::string& text = pLink->m_Param[0].strText;
    const int last = static_cast<int>(text.size()) - 1;
    const int start_word = word;
    const int start_char = chr;
    int pos = word_offset(text, start_word);
    char buffer[kWordBufferSize];
    const auto measurer = platform::gdi::current_text_measurer();
    for (int index = start_word;; ++index) {
        const int n = GetWord(text, buffer, pos, last);
        if (!n) {
            word = chr = kPastEnd;
            return 1;
        }
        const std::string_view piece(buffer, static_cast<std::size_t>(n));
        if (n == 1 && buffer[0] == '\n') {
            word = pos > last ? kPastEnd : index;
            chr = kPastEnd;
            return 0;
        }
        const int from = index == start_word ? start_char : 0;
        if (is_lead_byte(buffer[0]) && n == 2 && from == 0) {
            // A two-byte character counts as wide as the font is high, without measuring. The one
            // that crosses the edge stays on this row: with W = 100, h = 16 and no spacing, the
            // seventh ends at 112 and closes the row, and the next row starts with the eighth.
            x += h + m_nCharSpace;
            if (x > W) {
                word = index;
                chr = kPastEnd;
                return 0;
            }
            continue;
        }
        // A word resumed in the middle is given the full width, which sends it to the byte loop
        // below. Other words wrap whole up to W - 10: at W = 200 a word of 190 moves to the next
        // row, one of 191 is broken.
        const int w = from == 0 ? GetWordWidth(font, piece) : W;
        if (from == 0 && w <= W - 10) {
            x += w;
            if (x <= W) continue;
            word = index;
            chr = 0;
            return 0;
        }
        // Too wide for any row: broken between its bytes.
        const int row_start_x = x;
        for (int b = 0; b < n && x <= W; ++b) {
            if (b < from) continue;
            int cw = 0;
            const auto code = static_cast<unsigned char>(buffer[b]);
            measurer->char_widths(font, code, code, &cw);
            x += cw + m_nCharSpace;
            if (x > W) {
                // A byte wider than the whole row stays on a row of its own.
                const bool alone =
                    b == from && x - cw - m_nCharSpace == row_start_x && row_start_x == 0;
                word = index;
                // Stopping at b would start the next row with the same too wide byte and never get
                // past it, so a lone byte is counted as taken.
                chr = alone ? b + 1 : b;
                if (chr >= n) chr = kPastEnd;
                return 0;
            }
        }
    }
}

// Lays out one row from link, word and chr, and leaves in them where it stopped. Just the first
// element can start midway; the loop sets word and chr back to 0 for those after it. 1 means the
// document is used up.
int PageEditModel::GetLineMaxHeight(CMyList* pList, const RECT& rc, int& x, int& height, int& link,
                                    int& word, int& chr) {
    int index = 0;
    CLink* element = pList->m_pHead->m_pNext;
    for (; element && index < link; ++index) element = element->m_pNext;
    for (; element; element = element->m_pNext, ++index, word = chr = 0) {
        link = index;
        if (element->m_nKind == kLinkText) {
            if (!GetTextLineMaxHeight(rc, element, x, height, word, chr)) return 0;
            continue;
        }
        word = chr = 0;
        if (element->m_nKind == kLinkColumnGroup) {
            // A column group has a row to itself, so a row already begun ends before it and the
            // group opens the next one.
            if (x != 0) return 0;
            height = std::max(height, group_height(*element));
            word = chr = kPastEnd;
            return 0;
        }
        int w = 0, h = 0;
        if (!object_size(*element, w, h)) continue;
        if (!GetObjectLineMaxHeight(rc, w, h, x, height)) return 0;
    }
    link = word = chr = kPastEnd;
    return 1;
}

namespace {

bool before(const EDITPOS& a, const ROW& b) {
    if (a.nLink != b.nLink) return a.nLink < b.nLink;
    if (a.nWord != b.nWord) return a.nWord < b.nWord;
    return a.nChar < b.nChar;
}

}  // namespace

// The end marker's 60000 compares after real positions, so a caret at the document's end stays on
// the last row.
int PageEditModel::caret_row() const {
    int r = 0;
    while (r + 1 < kRowCount && m_Row[r].nLink != kPastEnd && !before(m_Caret, m_Row[r + 1])) ++r;
    return r;
}

// Scrolls just far enough to show the caret's row and tells whether it moved. The viewport offset
// is zero or negative: with -100, a window 300 high and a row ending at 500, it becomes -200.
int PageEditModel::scroll_to_caret() {
    const int r = caret_row();
    int top = 0;
    for (int i = 0; i < r; ++i) top += m_Row[i].nHeight;
    const int bottom = top + (m_Row[r].nLink == kPastEnd ? 0 : m_Row[r].nHeight);
    const int scrolled = std::abs(m_nViewportY);
    const int height = m_rcClient.bottom;
    if (bottom > scrolled + height) {
        m_nViewportY -= bottom - scrolled - height;
        return 1;
    }
    if (top < scrolled) {
        m_nViewportY += scrolled - top;
        return 1;
    }
    return 0;
}

// Cuts the document into rows, turning each stop into the next row's start. What does not fit in
// 127 rows gets none, as the last entry is kept for the end marker.
void PageEditModel::lay_out_rows() {
    // A test may put in other metrics between two layouts.
    word_widths_.clear();
    if (m_pList->IsEmpty()) {
        m_Row[0] = {kEmptyRowHeight, 0, 0, 0};
        m_Row[1] = {kPastEnd, kPastEnd, kPastEnd, kPastEnd};
        return;
    }
    int link = 0, word = 0, chr = 0;
    int r = 0;
    while (r < kRowCount - 1) {
        int x = 0, height = 0;
        int stop_link = link, stop_word = word, stop_char = chr;
        const int ended =
            GetLineMaxHeight(m_pList, m_rcClient, x, height, stop_link, stop_word, stop_char);
        // A stop at the very end, as after a closing line break or group, leads to one more pass
        // that finds no element and adds an empty row.
        m_Row[r++] = {height ? height : kEmptyRowHeight, link, word, chr};
        if (ended || stop_link == kPastEnd) break;
        link = stop_link;
        word = stop_word;
        chr = stop_char;
        if (word == kPastEnd) {
            ++link;
            word = chr = 0;
        } else if (chr == kPastEnd) {
            if (word >= GetLinkWordNum(element_at(link)) - 1) {
                ++link;
                word = 0;
            } else {
                ++word;
            }
            chr = 0;
        }
    }
    m_Row[r] = {kPastEnd, kPastEnd, kPastEnd, kPastEnd};
}

}  // namespace hypertext
