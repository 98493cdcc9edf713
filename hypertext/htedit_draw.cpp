// Drawing the laid-out rows: text pieces, pictures, formulas, edit boxes, box bitmaps, score
// captions and column groups, each with its bottom on its row's bottom, normal or selected.
#include <algorithm>

#include "hypertext/edit_words.h"
#include "hypertext/htedit.h"
#include "platform/user/resources.h"

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CBrush;
using platform::mfc::CFont;
using platform::mfc::CGdiObject;
using platform::mfc::COLORREF;
using platform::mfc::CSize;

namespace {

// DrawMyList renders the page into a white memory bitmap and copies it out in one step. Under it
// ShowMyList walks the row table, ShowMyListOneLine walks the links of one row, and a drawer for
// the link's kind paints each element. Most drawers take x by reference and move it on by the
// width they used, which places the next element. Selected pictures, formulas, box bitmaps and
// captions are inverted by the raster operation, while selected text is drawn white on black.
// Column groups are not painted into the DC: their columns are child editor windows that get
// placed here.
constexpr COLORREF kWhite = gdi::RGB(255, 255, 255);
constexpr COLORREF kBlack = gdi::RGB(0, 0, 0);

// The byte offset of a position within a run's text.
int offset_of(const std::string& text, int word, int chr) {
    // kPastEnd as the word means the end of the run; as the character it means the end of that
    // word.
    if (word == hypertext::kPastEnd) return static_cast<int>(text.size());
    const int start = hypertext::word_offset(text, word);
    if (chr == hypertext::kPastEnd) return start + hypertext::word_length_at(text, start);
    // A negative character counts as 0 and the result never passes the text's end: with a word
    // starting at byte 6, character 3 gives 9, but 8 if the text has only 8 bytes.
    return std::min(start + std::max(chr, 0), static_cast<int>(text.size()));
}

const char* score_caption(int kind) {
    switch (kind) {
        case kLinkPageTotalScore:
            return "页总分";
        case kLinkPageScore:
            return "页分";
        default:
            return "总分";
    }
}

// A white memory bitmap of w x h on the DC's kind of surface, drawn into by draw and copied
// onto the row at (x, y).
template <typename Draw>
void blit_through_memory(CDC* pDC, int x, int y, int w, int h, DWORD rop, Draw draw) {
    // A caption without extent needs no bitmap; nothing is drawn.
    if (w <= 0 || h <= 0) return;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    CBitmap bitmap;
    if (!bitmap.CreateCompatibleBitmap(pDC, w, h)) return;
    CBitmap* old = mem.SelectObject(&bitmap);
    // The white ground matters for selection too: under NOTSRCCOPY white turns black and black
    // text turns white.
    mem.PatBlt(0, 0, w, h, gdi::WHITENESS);
    draw(mem);
    pDC->BitBlt(x, y, w, h, &mem, 0, 0, rop);
    // The bitmap is destroyed before the DC, being declared after it, so it has to be selected out
    // first.
    mem.SelectObject(old);
}

}  // namespace

// Returns 1 after painting and 0 if the memory DC or bitmap cannot be made; in that case pDC is
// left as it was. On success pDC comes back with its origin at the scroll position.
int CHTEdit::DrawMyList(CDC* pDC, CMyList* pList, ROW* pRow, CRect rc) {
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return 0;
    // Frees a bitmap still held by the member; each path below that ends the drawing sets it back
    // to null.
    delete m_pMemBitmap;
    m_pMemBitmap = new CBitmap;
    // An empty rectangle still asks for a bitmap of 1 x 1, so a zero size does not reach the call.
    if (!m_pMemBitmap->CreateCompatibleBitmap(pDC, std::max(rc.Width(), 1),
                                              std::max(rc.Height(), 1))) {
        delete m_pMemBitmap;
        m_pMemBitmap = nullptr;
        return 0;
    }
    CBitmap* old = mem.SelectObject(m_pMemBitmap);
    mem.PatBlt(0, 0, rc.Width(), rc.Height(), gdi::WHITENESS);
    // Rows are counted from the top of the page, and the origin shifts them into view: with
    // m_nViewportY at -200 the row at y = 200 lands on the bitmap's top line.
    mem.SetViewportOrg(0, m_nViewportY);
    ShowMyList(&mem, pList, pRow, rc, 0);
    // Both origins go back to zero before the copy because the bitmap already contains the
    // scrolled image; otherwise the scroll would be applied again.
    mem.SetViewportOrg(0, 0);
    pDC->SetViewportOrg(0, 0);
    pDC->BitBlt(rc.left, rc.top, rc.Width(), rc.Height(), &mem, 0, 0, gdi::SRCCOPY);
    mem.SelectObject(old);
    delete m_pMemBitmap;
    m_pMemBitmap = nullptr;
    pDC->SetViewportOrg(0, m_nViewportY);
    return 1;
}

void CHTEdit::ShowMyList(CDC* pDC, CMyList* pList, ROW* pRow, CRect rc, int bSelected) {
    int y = 0;
    // A row ends where the next one starts, so the loop needs entry r + 1 and uses the last table
    // entry only as an end. A row whose nLink is kPastEnd closes the table.
    for (int r = 0; r + 1 < hypertext::kRowCount && pRow[r].nLink != hypertext::kPastEnd; ++r) {
        int x = rc.left;
        // A copy, because ShowMyListOneLine takes the height by reference and the row table must
        // not change.
        int height = pRow[r].nHeight;
        const ROW& next = pRow[r + 1];
        ShowMyListOneLine(pDC, pList, x, y, height, pRow[r].nLink, pRow[r].nWord, pRow[r].nChar,
                          next.nLink, next.nWord, next.nChar, bSelected);
        y += pRow[r].nHeight;
    }
}

void CHTEdit::ShowMyListOneLine(CDC* pDC, CMyList* pList, int& x, int nTop, int& nHeight,
                                int nFromLink, int nFromWord, int nFromChar, int nToLink,
                                int nToWord, int nToChar, int bSelected) {
    if (!pList) return;
    // An open end becomes the index one past the last link. With three links, numbered 0 to 2,
    // nToLink is 3, so no link counts as the last one and each is drawn to its end.
    if (nToLink == hypertext::kPastEnd) {
        nToLink = 0;
        for (const CLink* l = pList->m_pHead->m_pNext; l; l = l->m_pNext) ++nToLink;
        nToWord = nToChar = 0;
    }
    CLink* link = pList->m_pHead->m_pNext;
    int index = 0;
    for (; link && index < nFromLink; ++index) link = link->m_pNext;
    for (; link && index <= nToLink; link = link->m_pNext, ++index) {
        const bool first = index == nFromLink;
        const bool last = index == nToLink;
        // Only text can be split between rows. The first link starts at the from position, the
        // last stops at the to position, and those between are drawn whole.
        if (link->m_nKind == kLinkText) {
            ShowTextOneLink(pDC, link, x, nTop, nHeight, first ? nFromWord : 0,
                            first ? nFromChar : 0, last ? nToWord : hypertext::kPastEnd,
                            last ? nToChar : hypertext::kPastEnd, bSelected);
            continue;
        }
        // The end position is exclusive: an object standing there belongs to what follows, so it
        // is not drawn.
        if (last) break;
        switch (link->m_nKind) {
            case kLinkImage:
                ShowImageOneLink(pDC, link, x, nTop, nHeight, bSelected);
                break;
            case kLinkFormula:
                ShowFormulaOneLink(pDC, link, x, nTop, nHeight, bSelected);
                break;
            case kLinkEdit:
                ShowEditOneLink(pDC, link, x, nTop, nHeight, bSelected);
                break;
            case kLinkCheck:
                ShowBmpOneLink(pDC, box_bitmap_for_drawing(*link), x, nTop, nHeight, bSelected);
                break;
            case kLinkChoice:
                ShowBmpOneLink(pDC, hypertext::kBitmapChoice, x, nTop, nHeight, bSelected);
                break;
            case kLinkPageTotalScore:
            case kLinkPageScore:
            case kLinkTotalScore:
                ShowScoreOneLink(pDC, link, x, nTop, nHeight, bSelected);
                break;
            case kLinkColumnGroup:
                ShowMColumnOneLink(pDC, link, x, nTop, nHeight, bSelected);
                break;
            default:
                break;
        }
    }
}

void CHTEdit::ShowTextOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int nFromWord,
                              int nFromChar, int nToWord, int nToChar, int bSelected) {
    const std::string& text = pLink->m_Param[0].strText;
    const int from = offset_of(text, nFromWord, nFromChar);
    const int to = offset_of(text, nToWord, nToChar);
    // An empty range draws nothing and leaves x where it is.
    if (to <= from) return;
    std::string piece =
        text.substr(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    // The line break closing a piece is neither drawn nor measured. A piece that was only a line
    // break becomes empty and adds no width.
    if (!piece.empty() && piece.back() == '\n') piece.pop_back();
    const gdi::LogFont lf = run_font(*pLink);
    const int h = font_pixel_height(lf);
    int top = nTop + nHeight - h;
    // A footnote value of 0 is superscript and lifts the text by one height of its own font. In a
    // row 40 high with a 16 high font, the top moves from nTop + 24 to nTop + 8.
    if (pLink->m_FootNote.nValue == 0) top -= h;
    CFont font;
    const gdi::LOGFONT logfont = gdi::to_LOGFONT(lf);
    font.CreateFontIndirect(&logfont);
    CFont* old_font = pDC->SelectObject(&font);
    // The hot-link colour takes precedence over the run's own colour.
    COLORREF colour = pLink->m_HotLink[0].nValue != kNoHotLink
                          ? static_cast<COLORREF>(m_crHotLink)
                          : gdi::RGB(static_cast<std::uint8_t>(pLink->m_Color[0].nValue),
                                     static_cast<std::uint8_t>(pLink->m_Color[1].nValue),
                                     static_cast<std::uint8_t>(pLink->m_Color[2].nValue));
    const COLORREF old_text = pDC->SetTextColor(bSelected ? kWhite : colour);
    const COLORREF old_back = pDC->SetBkColor(kBlack);
    // The black background shows only in OPAQUE mode, so normal text leaves what is beneath it
    // visible.
    const int old_mode = pDC->SetBkMode(bSelected ? gdi::OPAQUE : gdi::TRANSPARENT);
    pDC->TextOut(x, top, piece.c_str(), static_cast<int>(piece.size()));
    // Measured while the run's font is still selected; after the restore below the width would
    // come from another font.
    x += pDC->GetTextExtent(piece.c_str(), static_cast<int>(piece.size())).cx;
    pDC->SetBkMode(old_mode);
    pDC->SetBkColor(old_back);
    pDC->SetTextColor(old_text);
    pDC->SelectObject(old_font);
}

// Stands in for a picture or formula that is not there. There is no image to invert, so selection
// changes the frame from grey to black, and x still moves on by the frame's size.
void CHTEdit::draw_missing_frame(CDC* pDC, int& x, int nTop, int nHeight, int bSelected) {
    const int size = hypertext::kMissingObjectSize;
    const CRect frame(x, nTop + nHeight - size, x + size, nTop + nHeight);
    CBrush brush(bSelected ? kBlack : gdi::RGB(128, 128, 128));
    pDC->FrameRect(&frame, &brush);
    x += size;
}

void CHTEdit::ShowImageOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight,
                               int bSelected) {
    // Drawing changes the link here: a zero is replaced by 100 for good, before object_size and
    // draw_picture are given the link.
    if (pLink->m_Param[2].nValue == 0) pLink->m_Param[2].nValue = 100;
    int w = 0, h = 0;
    object_size(*pLink, w, h);
    if (!pLink->m_pPicture) {
        draw_missing_frame(pDC, x, nTop, nHeight, bSelected);
        return;
    }
    draw_picture(pDC, *pLink, x, nTop + nHeight - h, w, h,
                 bSelected ? gdi::NOTSRCCOPY : gdi::SRCCOPY);
    x += w;
}

void CHTEdit::ShowFormulaOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight,
                                 int bSelected) {
    int w = 0, h = 0;
    object_size(*pLink, w, h);
    if (!pLink->m_pFormula) {
        draw_missing_frame(pDC, x, nTop, nHeight, bSelected);
        return;
    }
    // A formula without width or height takes no room, so x stays.
    if (!w || !h) return;
    draw_formula(pDC, *pLink, x, nTop + nHeight - h, w, h,
                 bSelected ? gdi::NOTSRCCOPY : gdi::SRCCOPY);
    x += w;
}

// The last parameter is unnamed because an edit box looks the same whether selected or not.
void CHTEdit::ShowEditOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight, int) {
    int w = 0, h = 0;
    object_size(*pLink, w, h);
    const int bottom = nTop + nHeight;
    // The box stops 2 short on the right and at the bottom while x moves by the full width. A box
    // of width 50 at x = 10 is drawn to 58 and the next element starts at 60.
    pDC->Rectangle(x, bottom - h, x + w - 2, bottom - 2);
    x += w;
}

void CHTEdit::ShowBmpOneLink(CDC* pDC, unsigned nBitmapID, int& x, int nTop, int nHeight,
                             int bSelected) {
    CBitmap bitmap;
    // If the bitmap cannot be loaded, nothing is drawn and x does not move.
    if (!bitmap.Attach(user::LoadBitmap(hypertext::edit_resource_module(), nBitmapID))) return;
    gdi::BITMAP info{};
    bitmap.GetBitmap(&info);
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return;
    CBitmap* old = mem.SelectObject(&bitmap);
    pDC->BitBlt(x, nTop + nHeight - info.bmHeight, info.bmWidth, info.bmHeight, &mem, 0, 0,
                bSelected ? gdi::NOTSRCCOPY : gdi::SRCCOPY);
    mem.SelectObject(old);
    x += info.bmWidth;
}

void CHTEdit::ShowScoreOneLink(CDC* pDC, CLink* pLink, int& x, int nTop, int nHeight,
                               int bSelected) {
    gdi::LogFont lf = run_font(*pLink);
    // A negative height asks GDI for character height rather than cell height. Adding 0.5 rounds
    // to nearest: size 11 at scale 1.25 is 13.75 and gives -14.
    lf.height = -static_cast<int>(pLink->m_Font[1].nValue * m_dScale + 0.5);
    CFont font;
    const gdi::LOGFONT logfont = gdi::to_LOGFONT(lf);
    font.CreateFontIndirect(&logfont);
    const char* caption = score_caption(pLink->m_nKind);
    CFont* old_font = pDC->SelectObject(&font);
    const CSize size = pDC->GetTextExtent(caption, -1);
    pDC->SelectObject(old_font);
    // The measured caption size is stored in the link, so drawing also updates these two
    // parameters.
    pLink->m_Param[2].nValue = size.cx;
    pLink->m_Param[3].nValue = size.cy;
    const COLORREF colour = gdi::RGB(static_cast<std::uint8_t>(pLink->m_Color[0].nValue),
                                     static_cast<std::uint8_t>(pLink->m_Color[1].nValue),
                                     static_cast<std::uint8_t>(pLink->m_Color[2].nValue));
    // Drawing through memory lets the selected caption be inverted as an image. The copy covers
    // the whole caption rectangle, so its white ground is painted as well.
    blit_through_memory(pDC, x, nTop + nHeight - size.cy, size.cx, size.cy,
                        bSelected ? gdi::NOTSRCCOPY : gdi::SRCCOPY, [&](CDC& mem) {
                            CFont* old = mem.SelectObject(&font);
                            mem.SetBkMode(gdi::TRANSPARENT);
                            mem.SetTextColor(colour);
                            mem.TextOut(0, 0, caption, -1);
                            mem.SelectObject(old);
                        });
    x += size.cx;
}

// x is taken by value, so the caller's position does not move past the group. Creating, showing
// and moving the column windows is a side effect of drawing.
void CHTEdit::ShowMColumnOneLink(CDC* pDC, CLink* pGroup, int x, int nTop, int nHeight,
                                 int bSelected) {
    const std::vector<PageEditModel*> columns = columns_of(*pGroup);
    int left = x;
    for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
        auto* editor = dynamic_cast<CHTEdit*>(columns[c]);
        // Column widths start at m_Param[2], so column 0 uses entry 2 and column 1 entry 3; entry
        // 1 is the gap. A negative width counts as 0.
        const int width = std::max(pGroup->m_Param[c + 2].nValue, 0);
        if (!editor) break;
        // Column windows are made when first drawn, with this editor as parent. Without a parent
        // window, or if creation fails, the remaining columns are skipped.
        if (!editor->m_hWnd) {
            if (!m_hWnd ||
                !editor->CreateEx(user::WS_EX_TRANSPARENT,
                                  platform::mfc::AfxRegisterWndClass(
                                      user::CS_VREDRAW | user::CS_HREDRAW | user::CS_DBLCLKS,
                                      m_hCursorIBeam, nullptr, nullptr),
                                  "", user::WS_CHILD | user::WS_BORDER, 0, 0, width, 0, m_hWnd, 0))
                break;
        }
        // A column that moves uncovers the part of this editor it stood on, which then
        // needs painting: it was left out of the paint that is under way.
        CRect before;
        editor->GetWindowRect(&before);
        ScreenToClient(&before);
        // Windows are placed in client coordinates, which the DC's origin does not affect, so the
        // scroll is added by hand: nTop 300 with m_nViewportY -100 gives 200.
        const CRect after(left, nTop + m_nViewportY, left + width, nTop + m_nViewportY + nHeight);
        // Has to be read before ShowWindow. A column that was hidden covered nothing, so its old
        // place needs no repaint.
        const bool was_shown = editor->IsWindowVisible() != 0;
        editor->ShowWindow(user::SW_SHOW);
        // A column already in place is not moved, which avoids needless repainting.
        if (!before.EqualRect(&after)) {
            editor->MoveWindow(after.left, after.top, width, nHeight);
            if (was_shown && !before.IsRectEmpty()) InvalidateRect(&before, platform::mfc::FALSE);
        }
        editor->m_rcClient = CRect(0, 0, width, nHeight);
        editor->m_nViewportY = 0;
        // A selected column is drawn at once in its own window; a normal one is only marked for
        // its own later paint.
        if (bSelected) {
            platform::mfc::CClientDC dc(editor);
            editor->ShowMyList(&dc, editor->m_pList, editor->m_Row, CRect(editor->m_rcClient), 1);
        } else {
            editor->Invalidate();
        }
        // With width 200 and gap 10 a column at 0 puts the next one at 210.
        left += width + pGroup->m_Param[1].nValue;
    }
    (void)pDC;
}
