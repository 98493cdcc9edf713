// The caret: steps over characters, ASCII words' bytes and objects, row moves, the caret's
// place on screen and the position under a point.
#include <algorithm>

#include "hypertext/edit_model.h"
#include "hypertext/edit_positions.h"
#include "hypertext/edit_words.h"
#include "platform/gdi/text_measurer.h"

namespace hypertext {

namespace {

constexpr int kDefaultCaretHeight = 17;

}  // namespace

// Moves one caret stop on. An object is a single step, an alphanumeric word has a stop before each
// of its bytes, and other words have one stop. With the word "ab" followed by an object the stops
// are {0,0,0}, {0,0,1}, {1,0,0}: the end of a run is written as the start of the next element.
// After the last run it becomes {link, count, 0}, the same value document_end gives, and further
// calls leave it there.
void PageEditModel::NextObject(EDITPOS& pos) const {
    const CLink* link = element_at(pos.nLink);
    if (!link) return;
    if (link->m_nKind != kLinkText) {
        pos = {pos.nLink + 1, 0, 0};
        return;
    }
    const std::string& text = link->m_Param[0].strText;
    const int count = word_count(text);
    if (pos.nWord < count) {
        const int start = word_offset(text, pos.nWord);
        const int length = word_length_at(text, start);
        if (is_alnum_word(text, start) && pos.nChar + 1 < length) {
            ++pos.nChar;
            return;
        }
        ++pos.nWord;
        pos.nChar = 0;
    }
    if (pos.nWord >= count) {
        if (element_at(pos.nLink + 1))
            pos = {pos.nLink + 1, 0, 0};
        else
            pos = {pos.nLink, count, 0};
    }
}

// The reverse of NextObject. Stepping back into a text run lands before its last byte or word, not
// after it, because the place after it is the start of the element just left.
void PageEditModel::PrevObject(EDITPOS& pos) const {
    if (pos == EDITPOS{0, 0, 0} || pos.nLink < 0) return;
    if (pos.nChar > 0) {
        --pos.nChar;
        return;
    }
    auto last_step_of = [](const std::string& text, int word) {
        const int start = word_offset(text, word);
        return is_alnum_word(text, start) ? word_length_at(text, start) - 1 : 0;
    };
    if (pos.nWord > 0) {
        const CLink* link = element_at(pos.nLink);
        --pos.nWord;
        pos.nChar = link && link->m_nKind == kLinkText
                        ? last_step_of(link->m_Param[0].strText, pos.nWord)
                        : 0;
        return;
    }
    const CLink* before = element_at(pos.nLink - 1);
    // The empty test matters: an empty run has no last word to look up, so it is stepped over like
    // an object.
    if (before && before->m_nKind == kLinkText && !before->m_Param[0].strText.empty()) {
        const std::string& text = before->m_Param[0].strText;
        const int word = word_count(text) - 1;
        pos = {pos.nLink - 1, word, last_step_of(text, word)};
        return;
    }
    pos = {pos.nLink - 1, 0, 0};
}

// After a text run the end lies inside that element, one past its last word; after an object it is
// one past the last element, where element_at finds nothing.
EDITPOS PageEditModel::document_end() const {
    const int n = element_count();
    if (!n) return {0, 0, 0};
    const CLink* last = element_at(n - 1);
    if (last->m_nKind == kLinkText) return {n - 1, GetLinkWordNum(last), 0};
    return {n, 0, 0};
}

// Finds the last row that starts at or before pos, so a position equal to a row's start belongs to
// that row and not to the end of the one above. top receives the summed heights of the rows above.
int PageEditModel::row_of(const EDITPOS& pos, int* top) const {
    int r = 0;
    int y = 0;
    while (r + 1 < kRowCount && m_Row[r + 1].nLink != kPastEnd &&
           !position_before(pos, row_start(m_Row[r + 1]))) {
        y += m_Row[r].nHeight;
        ++r;
    }
    if (top) *top = y;
    return r;
}

void PageEditModel::HomeObject() {
    if (!m_pList || m_pList->IsEmpty()) return;
    m_Caret = row_start(m_Row[row_of(m_Caret)]);
}

void PageEditModel::EndObject() {
    if (!m_pList || m_pList->IsEmpty()) return;
    const int r = row_of(m_Caret);
    if (r + 1 >= kRowCount || m_Row[r + 1].nLink == kPastEnd) {
        m_Caret = document_end();
        return;
    }
    m_Caret = row_start(m_Row[r + 1]);
    // The end of a row has no position of its own, being the start of the next row, so the caret
    // goes one step back and stands before the row's last stop.
    PrevObject(m_Caret);
}

int PageEditModel::UpObject() {
    int x = 0, y = 0, height = 0;
    RePostitionCaret(x, y, height);
    const int r = row_of(m_Caret);
    if (r == 0) return 0;
    // y is the top of the caret's row, so taking off the height above gives the top of the
    // previous row; x is kept and GetLinkWordChar picks the stop there.
    GetLinkWordChar(x, y - m_Row[r - 1].nHeight);
    return 1;
}

int PageEditModel::DownObject() {
    int x = 0, y = 0, height = 0;
    RePostitionCaret(x, y, height);
    const int r = row_of(m_Caret);
    if (r + 1 >= kRowCount || m_Row[r + 1].nLink == kPastEnd) return 0;
    GetLinkWordChar(x, y + height);
    return 1;
}

int PageEditModel::GetTextLength(const CLink* pLink, int from_word, int from_char, int to_word,
                                 int to_char) const {
    if (!pLink || (from_word == to_word && from_char == to_char)) return 0;
    const std::string& text = pLink->m_Param[0].strText;
    const int from = byte_offset(text, from_word, from_char);
    const int to = byte_offset(text, to_word, to_char);
    if (to <= from) return 0;
    std::string_view piece(text.data() + from, static_cast<std::size_t>(to - from));
    // A closing line break is cut off before measuring, so a range that holds nothing else is 0
    // wide.
    if (piece.back() == '\n') piece.remove_suffix(1);
    if (piece.empty()) return 0;
    return platform::gdi::current_text_measurer()->extent(run_font(*pLink), piece).cx;
}

// Adds to x the width between a row's start and pos; the caller sets x to the left edge first. The
// first element counts from the row's starting word, those between count whole, and the last
// counts up to pos. From {0,2,0} to {2,1,0} with a choice box between, that is run 0 from word 2
// on, 18 for the box, and word 0 of run 2.
void PageEditModel::GetProperX(int& x, const EDITPOS& row_start_pos, const EDITPOS& pos) {
    int index = row_start_pos.nLink;
    CLink* link = element_at(index);
    for (; link && index < pos.nLink; link = link->m_pNext, ++index) {
        const bool first = index == row_start_pos.nLink;
        if (link->m_nKind == kLinkText) {
            x += GetTextLength(link, first ? row_start_pos.nWord : 0,
                               first ? row_start_pos.nChar : 0, kPastEnd, kPastEnd);
            continue;
        }
        x += caret_width_of(*link);
    }
    if (!link || link->m_nKind != kLinkText || (pos.nWord == 0 && pos.nChar == 0)) return;
    if (index == row_start_pos.nLink)
        x += GetTextLength(link, row_start_pos.nWord, row_start_pos.nChar, pos.nWord, pos.nChar);
    else
        x += GetTextLength(link, 0, 0, pos.nWord, pos.nChar);
}

int PageEditModel::caret_width_of(CLink& link) {
    switch (link.m_nKind) {
        case kLinkImage:
        case kLinkFormula:
        case kLinkEdit:
        case kLinkPageTotalScore:
        case kLinkPageScore:
        case kLinkTotalScore: {
            int w = 0, h = 0;
            object_size(link, w, h);
            return w;
        }
        case kLinkCheck:
            // As drawn, so the caret stands where the box ends.
            return box_bitmap_for_drawing(link) == kBitmapOption ? kOptionSize : kBoxWidth;
        case kLinkChoice:
            return kBoxWidth;
        default:
            return 0;
    }
}

// The height comes from what stands left of the caret. At the start of the document PrevObject
// does not move, so the first element itself is used. A run of size 16 at scale 1.5 gives 24.
int PageEditModel::GetProperCharHeight() {
    EDITPOS left = m_Caret;
    PrevObject(left);
    CLink* link = element_at(left.nLink);
    if (!link) return kDefaultCaretHeight;
    if (link->m_nKind == kLinkText)
        return static_cast<int>(link->m_Font[1].nValue * m_dScale + 0.5);
    if (link->m_nKind == kLinkImage && link->m_pPicture) {
        int w = 0, h = 0;
        if (object_size(*link, w, h)) return h;
    }
    return kDefaultCaretHeight;
}

// Reports where the caret is without moving it. y counts from the first row and leaves
// m_nViewportY out; height is that of the whole row.
void PageEditModel::RePostitionCaret(int& x, int& y, int& height) {
    const int r = row_of(m_Caret, &y);
    x = m_rcClient.left;
    const EDITPOS start = row_start(m_Row[r]);
    if (!(start == m_Caret)) GetProperX(x, start, m_Caret);
    height = m_Row[r].nLink == kPastEnd ? kEmptyRowHeight : m_Row[r].nHeight;
}

// Puts the caret on the last stop at or left of x in the row that contains y; with stops at 0, 8
// and 16, x = 12 gives 8. A point below the last row goes to the document's end.
void PageEditModel::GetLinkWordChar(int x, int y) {
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (!m_pList || m_pList->IsEmpty()) {
        m_Caret = {0, 0, 0};
        return;
    }
    const EDITPOS end = document_end();
    int r = 0, top = 0;
    for (; r < kRowCount && m_Row[r].nLink != kPastEnd; ++r) {
        if (y < top + m_Row[r].nHeight) break;
        top += m_Row[r].nHeight;
    }
    if (r >= kRowCount || m_Row[r].nLink == kPastEnd) {
        m_Caret = end;
        return;
    }
    const EDITPOS start = row_start(m_Row[r]);
    const bool has_next = r + 1 < kRowCount && m_Row[r + 1].nLink != kPastEnd;
    const EDITPOS next_row = has_next ? row_start(m_Row[r + 1]) : end;
    EDITPOS pos = start;
    EDITPOS last = start;
    while (!(pos == end)) {
        int px = m_rcClient.left;
        if (!(pos == start)) GetProperX(px, start, pos);
        if (px == x) break;
        if (px > x) {
            pos = last;
            break;
        }
        EDITPOS step = pos;
        NextObject(step);
        // A step that does not move would loop for ever, and one that reaches the next row would
        // put the caret a row too low.
        if (step == pos) break;
        if (has_next && !position_before(step, next_row)) break;
        last = pos;
        pos = step;
    }
    m_Caret = pos;
}

}  // namespace hypertext
