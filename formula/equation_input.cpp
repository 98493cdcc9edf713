// Typing and editing keys inside the current run of a node.
#include <algorithm>

#include "formula/equation.h"
#include "platform/user/beep.h"
#include "platform/user/input.h"
#include "platform/user/keys.h"

namespace formula {

namespace {

std::function<bool()>& shift_query() {
    static std::function<bool()> query;
    return query;
}

// An installed query wins over the keyboard. GetKeyState sets the high bit of its short result
// while the key is down, so a held key reads as negative.
bool shift_down() {
    if (shift_query()) return shift_query()();
    return platform::user::GetKeyState(platform::user::VK_SHIFT) < 0;
}

// Extent of the first n bytes of the text in the font selected into the DC.
int extent(CDC* pDC, const CString& text, int n) {
    // Without a DC every width is 0: OnChar and OnKeyDown still change the text and caret but pass
    // 0 to Widen.
    if (!pDC || n <= 0) return 0;
    n = std::min(n, text.GetLength());
    return pDC->GetTextExtent(static_cast<LPCTSTR>(text), n).cx;
}

// The cast matters where char is signed, since bytes from 0x80 up would then compare as negative.
// OnKeyDown takes such a byte at the caret as the first of a two-byte character.
bool is_high(const CString& text, int i) {
    return i >= 0 && i < text.GetLength() && static_cast<unsigned char>(text.GetAt(i)) >= 0x80;
}

}  // namespace

void set_shift_query(std::function<bool()> query) { shift_query() = std::move(query); }

// The caller must have the run's font selected into pDC, as both widths are measured here, before
// the text changes. The difference is zero or negative: with 10-pixel letters, cutting bytes 1 to
// 3 of "abcd" passes 10 - 30 = -20 to Widen. Clamping keeps start <= end <= length even when the
// stored bounds are stale.
void CEquation::cut_selection(CDC* pDC, CEquText* run) {
    const int start = std::clamp(run->m_nSelStart, 0, run->m_strText.GetLength());
    const int end = std::clamp(run->m_nSelEnd, start, run->m_strText.GetLength());
    const int dx = extent(pDC, run->m_strText, start) - extent(pDC, run->m_strText, end);
    run->m_strText = run->m_strText.Left(start) + run->m_strText.Mid(end);
    run->m_nCaret = start;
    Widen(dx);
    run->m_bSel = FALSE;
}

void CEquation::OnChar(CDC* pDC, UINT nChar, UINT, UINT) {
    if (nChar < 32) {
        platform::user::MessageBeep(0xFFFFFFFF);
        return;
    }
    CEquText* run = Run(m_nCurText);
    if (!run || !run->m_bFrame) return;
    CFont* old = pDC ? pDC->SelectObject(run->m_pFont) : nullptr;
    // The selection goes first, since cutting it moves the caret to its start, which is where the
    // new byte belongs.
    if (run->m_bSel) cut_selection(pDC, run);
    const int caret = std::clamp(run->m_nCaret, 0, run->m_strText.GetLength());
    run->m_strText.Insert(caret, static_cast<char>(nChar & 0xFF));
    run->m_nCaret = caret + 1;
    // The new byte's width is the growth of the text up to the caret, measured after the insert:
    // 30 up to byte 3 less 20 up to byte 2 widens the node by 10.
    Widen(extent(pDC, run->m_strText, run->m_nCaret) -
          extent(pDC, run->m_strText, run->m_nCaret - 1));
    if (pDC && old) pDC->SelectObject(old);
}

int CEquation::OnKeyDown(CDC* pDC, UINT nChar, UINT, UINT) {
    namespace vk = platform::user;
    CEquText* r = Run(m_nCurText);
    if (!r) return 0;
    CFont* old = pDC ? pDC->SelectObject(r->m_pFont) : nullptr;
    const bool shift = shift_down();
    CString& text = r->m_strText;
    const int n = text.GetLength();
    const int c = std::clamp(r->m_nCaret, 0, n);
    int result = 0;

    switch (nChar) {
        case vk::VK_BACK:
            if (c > 0) {
                // A caret behind a two-byte character removes both bytes: with c = 5 and
                // IsTrailByte giving 1, bytes 3 and 4 go and the caret lands on 3.
                const int b = 1 + IsTrailByte(text, c - 1);
                const int dx = extent(pDC, text, c - b) - extent(pDC, text, c);
                text.Delete(c - b, b);
                r->m_nCaret = c - b;
                Widen(dx);
            }
            break;
        case vk::VK_END:
            if (shift) {
                if (r->m_bSel) {
                    if (c >= r->m_nSelStart) {
                        r->m_nSelEnd = n;
                    } else {
                        r->m_nSelStart = r->m_nSelEnd;
                        r->m_nSelEnd = n;
                    }
                } else {
                    r->m_nSelStart = c;
                    r->m_nSelEnd = n;
                    r->m_bSel = TRUE;
                }
            } else {
                r->m_bSel = FALSE;
                ClearSelection();
            }
            r->m_nCaret = n;
            break;
        case vk::VK_HOME:
            if (shift) {
                if (r->m_bSel) {
                    if (c <= r->m_nSelStart) {
                        r->m_nSelStart = 0;
                    } else {
                        // The caret is past the start, so the start is the end that stays fixed: a
                        // selection from 3 to 6 with the caret at 6 becomes 0 to 3.
                        r->m_nSelEnd = r->m_nSelStart;
                        r->m_nSelStart = 0;
                    }
                } else {
                    ClearSelection();
                    r->m_nSelStart = 0;
                    r->m_nSelEnd = c;
                    r->m_bSel = TRUE;
                }
            } else {
                r->m_bSel = FALSE;
            }
            r->m_nCaret = 0;
            break;
        case vk::VK_LEFT:
            if (c < 1) {
                if (shift) {
                    SelectNeighbour(m_nCurText, 0);
                } else {
                    r->m_bSel = FALSE;
                    result = 1;
                }
                break;
            }
            {
                const int nc = c - 1 - IsTrailByte(text, c - 1);
                const int stepped = c - nc;
                if (shift && r->m_bSel) {
                    if (nc <= r->m_nSelStart) {
                        r->m_nSelStart -= stepped;
                    } else {
                        r->m_nSelEnd -= stepped;
                        ClearSelection();
                    }
                } else if (shift) {
                    r->m_nSelStart = nc;
                    r->m_nSelEnd = c;
                    r->m_bSel = TRUE;
                } else {
                    r->m_bSel = FALSE;
                }
                r->m_nCaret = nc;
            }
            break;
        case vk::VK_RIGHT:
            if (c >= n) {
                if (shift) {
                    SelectNeighbour(m_nCurText, 1);
                } else {
                    r->m_bSel = FALSE;
                    result = 2;
                }
                break;
            }
            {
                // A high byte at the caret steps over two bytes, but not past the text: a lone
                // high byte at the very end steps one.
                const int step = std::min(is_high(text, c) ? 2 : 1, n - c);
                const int nc = c + step;
                if (shift && r->m_bSel) {
                    if (nc <= r->m_nSelStart) {
                        r->m_nSelStart += step;
                        ClearSelection();
                    } else {
                        r->m_nSelEnd += step;
                    }
                } else if (shift) {
                    ClearSelection();
                    r->m_nSelStart = c;
                    r->m_nSelEnd = nc;
                    r->m_bSel = TRUE;
                } else {
                    r->m_bSel = FALSE;
                }
                r->m_nCaret = nc;
            }
            break;
        case vk::VK_DELETE:
            result = 3;
            // This cuts the selected bytes in the node's runs but leaves their m_bSel set. The
            // test further down relies on that: a set flag means the key has done its work, so the
            // character after the caret stays.
            DeleteSelection(pDC);
            // The selection may have taken the run with it.
            if (m_Texts.m_Runs.GetSize() == 0) break;
            {
                // The run is looked up by address without being read, as it may be gone from the
                // table. A null r then also skips the rectangle update after the switch.
                bool alive = false;
                for (int i = 0; i < RunCount(); ++i) alive = alive || Run(i) == r;
                if (!alive) {
                    r = nullptr;
                    break;
                }
            }
            if (r->m_bSel) {
                r->m_bSel = FALSE;
                r->m_nCaret = std::clamp(r->m_nSelStart, 0, r->m_strText.GetLength());
            } else if (c < r->m_strText.GetLength()) {
                const int len = std::min(is_high(text, c) ? 2 : 1, text.GetLength() - c);
                const int dx = extent(pDC, text, c) - extent(pDC, text, c + len);
                text.Delete(c, len);
                Widen(dx);
            }
            break;
        default:
            break;
    }
    // Plain caret moves come through here too. The measurement needs the run's font, so the old
    // font goes back into the DC only afterwards.
    if (r) r->m_rect.right = r->m_rect.left + extent(pDC, r->m_strText, r->m_strText.GetLength());
    if (pDC && old) pDC->SelectObject(old);
    return result;
}

}  // namespace formula
