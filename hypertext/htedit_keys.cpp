// The page editor's keys, typed characters and mouse: caret moves, typing, Backspace and
// Delete, selections by drag and by Shift, and the repaint of a selected range.
#include <algorithm>

#include "hypertext/edit_positions.h"
#include "hypertext/htedit.h"
#include "platform/user/caret.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"

namespace gdi = platform::gdi;
namespace user = platform::user;
using hypertext::position_before;
using hypertext::row_start;
using platform::mfc::CBrush;
using platform::mfc::CClientDC;

namespace {

// Turns keyboard and mouse input into moves of m_Caret and of the selection between m_SelAnchor
// and m_SelEnd. A handler takes the caret down, changes the page or the caret, lays out or
// scrolls, repaints what changed, and puts the caret back through place_caret. While a selection
// is being made its end may lie before its anchor; releasing Shift or the mouse button puts the
// two in page order. Drags and Shift moves repaint only the ranges that change, through
// ReShowPartSelected.
constexpr int kCaretWidth = 2;
constexpr UINT kKeyShift = 16;

bool key_down(int vk) { return user::GetKeyState(vk) < 0; }

}  // namespace

// The caret stands on the bottom of its row, so small text beside a tall picture gets a caret at
// its foot. With top 40, row height 30, caret height 16 and viewport -20 it goes to y = 40 + 30 -
// 16 - 20 = 34. The viewport is added by hand because SetCaretPos takes client coordinates and
// knows nothing of a DC's origin.
void CHTEdit::place_caret() {
    if (!m_hWnd) return;
    int x = 0, top = 0, height = 0;
    RePostitionCaret(x, top, height);
    const int h = GetProperCharHeight();
    CreateSolidCaret(kCaretWidth, h);
    SetCaretPos(CPoint(x, top + height - h + m_nViewportY));
    ShowCaret();
}

void CHTEdit::refresh_after_edit(bool invalidate) {
    user::DestroyCaret();
    if (!m_hWnd) {
        // Without a window the rows are still laid out again, so the model stays in step with the
        // edit.
        SetRow();
        return;
    }
    CClientDC dc(this);
    SetRow();
    if (invalidate) {
        Invalidate(platform::mfc::TRUE);
    } else {
        // The direct draw must leave out the child windows first, or it would paint over them.
        ExcludeChildWndClip(this, &dc, nullptr);
        DrawMyList(&dc, m_pList, m_Row, CRect(m_rcClient));
    }
    place_caret();
}

void CHTEdit::refresh_after_typing() {
    user::DestroyCaret();
    SetRow();
    if (!m_hWnd) return;
    // Invalidate only marks the window; the paint comes once this handler has returned, so it
    // already sees the viewport set below.
    Invalidate(platform::mfc::TRUE);
    CClientDC dc(this);
    SetMyViewPort(&dc);
    place_caret();
    m_SelAnchor = m_SelEnd = m_Caret;
}

void CHTEdit::after_caret_move(bool scroll, bool shift_selection, const EDITPOS& old_end) {
    user::DestroyCaret();
    if (!m_hWnd) return;
    CClientDC dc(this);
    if (scroll && SetMyViewPort(&dc)) Invalidate(platform::mfc::TRUE);
    if (shift_selection) {
        // First the stretch between the new caret and the old end goes back to normal, then anchor
        // to caret is drawn selected. With anchor 5, old end 8 and new caret 2, it clears 2 to 8
        // and then selects 2 to 5, so growing, shrinking and crossing the anchor need no cases of
        // their own.
        ReShowPartSelected(&dc, m_Caret.nLink, m_Caret.nWord, m_Caret.nChar, old_end.nLink,
                           old_end.nWord, old_end.nChar, 0);
        m_SelEnd = m_Caret;
        ReShowPartSelected(&dc, m_SelAnchor.nLink, m_SelAnchor.nWord, m_SelAnchor.nChar,
                           m_SelEnd.nLink, m_SelEnd.nWord, m_SelEnd.nChar, 1);
    } else if (m_bSelShown) {
        m_bSelShown = 0;
        m_SelAnchor = m_SelEnd = {0, 0, 0};
        Invalidate(platform::mfc::TRUE);
    }
    place_caret();
}

void CHTEdit::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!m_pList) return;
    const bool shift = key_down(user::VK_SHIFT);
    const bool ctrl = key_down(user::VK_CONTROL);
    // End, Home, Left, Up, Right and Down have the consecutive codes 35 to 40, so one range test
    // covers them.
    const bool navigation = nChar >= user::VK_END && nChar <= user::VK_DOWN;
    // The anchor is set by the first Shift move alone; m_bShiftSel then holds it in place until
    // OnKeyUp sees Shift released.
    if (navigation && shift && !m_bShiftSel) {
        m_SelAnchor = m_Caret;
        m_bShiftSel = 1;
    }
    // Taken before the move, because after_caret_move needs the end as it was last drawn.
    const EDITPOS old_end = m_SelEnd;
    switch (nChar) {
        case user::VK_BACK:
            OnBack();
            refresh_after_edit(true);
            break;
        case user::VK_DELETE:
            OnDelete();
            refresh_after_edit(true);
            break;
        case user::VK_END:
            EndObject();
            break;
        case user::VK_HOME:
            HomeObject();
            break;
        case user::VK_LEFT:
            PrevObject();
            break;
        case user::VK_UP:
            UpObject();
            break;
        case user::VK_RIGHT:
            NextObject();
            break;
        case user::VK_DOWN:
            DownObject();
            break;
        default:
            CWnd::OnKeyDown(nChar, nRepCnt, nFlags);
            // Returning here leaves the selection alone for other keys, among them the press of
            // Shift or Ctrl itself.
            return;
    }
    if (navigation) {
        // The four arrows may scroll the page to the caret; End (35) and Home (36) fall below
        // VK_LEFT (37) and do not.
        const bool scroll = nChar >= user::VK_LEFT;
        after_caret_move(scroll, m_bShiftSel != 0, old_end);
    }
    if (!shift && !ctrl) m_SelEnd = m_SelAnchor = m_Caret;
    ResetToolBar();
}

void CHTEdit::OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (nChar != kKeyShift) {
        CWnd::OnKeyUp(nChar, nRepCnt, nFlags);
        return;
    }
    m_SelEnd = m_Caret;
    m_bShiftSel = 0;
    m_bSelShown = 1;
    // After a backward selection, anchor 9 and caret 4 become anchor 4 and end 9.
    if (position_before(m_SelEnd, m_SelAnchor)) std::swap(m_SelAnchor, m_SelEnd);
}

void CHTEdit::OnChar(UINT nChar, UINT, UINT) {
    if (!m_pList) return;
    const std::string text = text_for_char(nChar);
    if (text.empty()) return;
    AddStringInCur(text);
    refresh_after_typing();
}

void CHTEdit::OnLButtonDown(UINT, CPoint point) {
    SetCapture();
    SetFocus();
    g_nActiveEditID = m_nEditID;
    // Set before the test for a page, so that the release gives the capture back even when there
    // is no page.
    dragging_ = true;
    user::DestroyCaret();
    if (!m_pList) return;
    if (m_bSelShown) {
        m_bSelShown = 0;
        m_SelAnchor = m_SelEnd = m_Caret;
        Invalidate(platform::mfc::TRUE);
    }
    // Mouse points are client coordinates and the rows are page coordinates: with the viewport at
    // -200, a click at y 50 looks up y 250.
    GetLinkWordChar(point.x, point.y - m_nViewportY);
    ResetToolBar();
    CClientDC dc(this);
    if (SetMyViewPort(&dc)) Invalidate(platform::mfc::TRUE);
    m_SelAnchor = m_SelEnd = m_Caret;
}

void CHTEdit::OnMouseMove(UINT nFlags, CPoint point) {
    // The flags must equal the left button alone, so a move with Ctrl or Shift also held does not
    // extend the drag.
    if (nFlags != user::MK_LBUTTON || !dragging_ || !m_pList) return;
    GetLinkWordChar(point.x, point.y - m_nViewportY);
    CClientDC dc(this);
    ReShowPartSelected(&dc, m_Caret.nLink, m_Caret.nWord, m_Caret.nChar, m_SelEnd.nLink,
                       m_SelEnd.nWord, m_SelEnd.nChar, 0);
    // The clearing above uses the old end and the old viewport; only then may the end move and the
    // page scroll. ReShowPartSelected sets the DC's origin anew on each call, so the selected draw
    // below lands at the scrolled place.
    m_SelEnd = m_Caret;
    if (SetMyViewPort(&dc)) Invalidate(platform::mfc::TRUE);
    ReShowPartSelected(&dc, m_SelAnchor.nLink, m_SelAnchor.nWord, m_SelAnchor.nChar, m_SelEnd.nLink,
                       m_SelEnd.nWord, m_SelEnd.nChar, 1);
}

void CHTEdit::OnLButtonUp(UINT, CPoint point) {
    // A release without its press (a dialog closed by a double click) selects nothing.
    if (!dragging_) return;
    dragging_ = false;
    user::ReleaseCapture();
    if (!m_pList) return;
    m_bSelShown = 1;
    GetLinkWordChar(point.x, point.y - m_nViewportY);
    CClientDC dc(this);
    if (SetMyViewPort(&dc)) Invalidate(platform::mfc::TRUE);
    ReShowPartSelected(&dc, m_SelAnchor.nLink, m_SelAnchor.nWord, m_SelAnchor.nChar, m_Caret.nLink,
                       m_Caret.nWord, m_Caret.nChar, 1);
    m_SelEnd = m_Caret;
    if (position_before(m_SelEnd, m_SelAnchor)) std::swap(m_SelAnchor, m_SelEnd);
    place_caret();
}

// Draws the text between two positions, given in either order, as selected or normal, one row at a
// time. If rows start at characters 0, 20 and 40 of a word, the range 5 to 25 is drawn as 5 to 20
// on the first row and 20 to 25 on the second. Equal positions draw nothing.
void CHTEdit::ReShowPartSelected(CDC* pDC, int nLink1, int nWord1, int nChar1, int nLink2,
                                 int nWord2, int nChar2, int bSelected) {
    if (!pDC || !m_pList) return;
    pDC->SetViewportOrg(0, m_nViewportY);
    m_bSelShown = 1;
    EDITPOS p{nLink1, nWord1, nChar1};
    EDITPOS q{nLink2, nWord2, nChar2};
    if (position_before(q, p)) std::swap(p, q);
    if (p == q) return;
    int y = 0;
    int r = row_of(p, &y);
    int x = m_rcClient.left;
    // A range that starts inside a row begins at the width of the text before it; one at the row's
    // start keeps the left edge.
    if (!(row_start(m_Row[r]) == p)) GetProperX(x, row_start(m_Row[r]), p);
    // One row's piece; the normal style first clears what a selected style left.
    auto draw = [&](const EDITPOS& from, const EDITPOS& to, int row) {
        int height = m_Row[row].nHeight;
        if (!bSelected) {
            int right = m_rcClient.left;
            GetProperX(right, row_start(m_Row[row]), to);
            if (to.nLink == hypertext::kPastEnd || right <= x) right = m_rcClient.right;
            CBrush white(gdi::RGB(255, 255, 255));
            const CRect piece(x, y, right, y + height);
            pDC->FillRect(&piece, &white);
        }
        ShowMyListOneLine(pDC, m_pList, x, y, height, from.nLink, from.nWord, from.nChar, to.nLink,
                          to.nWord, to.nChar, bSelected);
    };
    while (r + 1 < hypertext::kRowCount && m_Row[r + 1].nLink != hypertext::kPastEnd &&
           !position_before(q, row_start(m_Row[r + 1]))) {
        const EDITPOS next = row_start(m_Row[r + 1]);
        draw(p, next, r);
        p = next;
        // The height added is that of the row just drawn, so this must come before r moves on.
        y += m_Row[r].nHeight;
        x = m_rcClient.left;
        ++r;
    }
    draw(p, q, r);
}

void CHTEdit::EditMyList(CDC* pDC, CMyList*, ROW* pRow, CRect rc) {
    if (!m_hWnd) return;
    CreateSolidCaret(kCaretWidth, GetProperCharHeight());
    // Scrolling may change m_nViewportY, which the caret position below reads.
    SetMyViewPort(pDC);
    const int h = GetProperCharHeight();
    const int row_height = pRow && pRow[0].nLink != hypertext::kPastEnd ? pRow[0].nHeight : 0;
    SetCaretPos(CPoint(rc.left, row_height - h + m_nViewportY));
    ShowCaret();
}

int CHTEdit::CreateCaretBmp(CDC* pDC, int nHeight, CBitmap* pBitmap) {
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC)) return 0;
    if (!pBitmap) return 0;
    // Frees any bitmap the object still holds, so the caller can pass the same one again for a new
    // height.
    pBitmap->DeleteObject();
    if (!pBitmap->CreateCompatibleBitmap(pDC, 3, std::max(nHeight, 1))) return 0;
    CBitmap* old = mem.SelectObject(pBitmap);
    mem.PatBlt(0, 0, 3, nHeight, gdi::BLACKNESS);
    // A 3-pixel pen down the left edge: its right third falls outside the bitmap's left half.
    CBrush white(gdi::RGB(255, 255, 255));
    const CRect line(0, 0, 2, nHeight);
    mem.FillRect(&line, &white);
    // A bitmap cannot be used in another DC while it is selected here, so the old one goes back
    // before the caller gets it.
    mem.SelectObject(old);
    return 1;
}
