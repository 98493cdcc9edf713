#include "formula/collection.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/rows.h"
#include "formula/sign_font.h"
#include "formula/text.h"

namespace formula {

IMPLEMENT_SERIAL(CCollection, CEquation, 0x0100)

CCollection::CCollection(int left, int top, int /*right*/, int bottom, int kind, int) {
    const int L = left, T = top + 4, B = bottom + 4, H = B - T;
    m_ptOrigin = CPoint(L, B);
    m_nSize = H;
    m_nKind = kind;
    const int s = m_nSize;
    const int q = (per35(30, s) - 8) / 2;
    const CRect upper(L + q, B - per35(60, s), L + q + 8, B - per35(40, s));
    const CRect lower(L + q, B, L + q + 8, B + per35(20, s));
    const CRect operand(L + s, B - s - per35(4, s), L + s + 8, B - per35(4, s));
    for (const CRect& rc : {upper, lower, operand}) {
        AddRun(rc, TRUE, RunCount(), -rc.Height());
        AddBox(rc);
    }
    const CRect& b0 = Box(0)->m_rect;
    m_ptSymbol = CPoint(b0.left + b0.Width() / 2 - per35(15, s), b0.bottom - per35(6, s));
    if (!has_upper()) {
        Run(0)->m_rect.SetRect(0, 0, 0, 0);
        Run(0)->m_bFrame = FALSE;
    }
    if (!has_lower()) {
        const int x = L + q + 8;
        Run(1)->m_bFrame = FALSE;
        Run(1)->m_rect.SetRect(x, B, x, B);
    }
    m_Rect.Set(m_ptSymbol.x, Box(0)->m_rect.top, Box(2)->m_rect.right, Box(1)->m_rect.bottom);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
}

void CCollection::Draw(CDC* pDC) {
    if (!pDC || !has_slots()) return;
    RecalcRect();
    pDC->SetBkMode(TRANSPARENT);
    {
        // The old sign font asked for orientation 700; only the escapement turns text, so the
        // sign stands upright.
        SignText sign(pDC, {-per35(40, m_nSize), 700, 900, 0, 0});
        pDC->SetTextColor(drawn_color(m_crColor));
        sign.draw(m_ptSymbol.x, m_ptSymbol.y, is_sum() ? kSumSign : kProductSign);
    }
    draw_runs(*this, pDC, true);
}

void CCollection::Widen(int dx) {
    if (m_nCurBox == 2) {
        CEquation::Widen(dx);
        return;
    }
    // A limit grows about its centre; an odd step loses a pixel to the halving.
    const int h = dx / 2;
    if (CEquText* run = Run(m_nCurText)) {
        run->m_rect.left -= h;
        run->m_rect.right += h;
    }
    if (CEquBox* box = Box(m_nCurBox)) {
        box->m_rect.left -= h;
        box->m_rect.right += h;
    }
    Layout(1);
    RelayoutTree();
}

void CCollection::RecalcRect() {
    if (has_slots()) {
        const CRect &b0 = Box(0)->m_rect, &b1 = Box(1)->m_rect, &b2 = Box(2)->m_rect;
        const int ox = m_ptOrigin.x, oy = m_ptOrigin.y;
        const int bottom = std::max(b1.bottom, b2.bottom);
        if (has_upper()) {
            m_Rect.Set(std::min({ox, b0.left, b1.left}), std::min(b0.top, b2.top), b2.right,
                       bottom);
        } else if (has_lower()) {
            m_Rect.Set(std::min(ox, b1.left), std::min(oy, b2.top), b2.right, bottom);
        } else {
            m_Rect.Set(ox, std::min(oy, b2.top), b2.right, bottom);
        }
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CCollection::CenterLimits() {
    if (!has_slots()) return;
    const int s = m_nSize, half_sign = per35(15, s);
    int c[2];
    for (int i = 0; i < 2; ++i) {
        const CRect& b = Box(i)->m_rect;
        c[i] = b.left + b.Width() / 2 - half_sign;
    }
    const int x = std::max(c[0], c[1]);
    Box(2)->Move(x - m_ptSymbol.x, 0);
    m_ptSymbol.x = x;
    for (int i = 0; i < 2; ++i) move_row(*this, i, x - c[i], 0);
    // A limit reaching past the sign pushes the operand to its right edge.
    const int r0 = Box(0)->m_rect.right, r1 = Box(1)->m_rect.right;
    const int sign_right = x + per35(30, s);
    const int target = (sign_right < r1 || sign_right < r0) ? std::max(r0, r1) : x + s;
    Box(2)->Move(target - Box(2)->m_rect.left, 0);
    const int dx = Box(2)->m_rect.left - Run(2)->m_rect.left;
    for (CEquText* run : runs_in_row(*this, 2)) run->m_rect.OffsetRect(dx, 0);
    FitBoxes(this);
}

void CCollection::Layout(int bUp) {
    if (!has_slots()) return;
    const int s = m_nSize;
    FitBoxes(this);
    CenterLimits();
    FitBoxes(this);
    const int dy[3] = {m_ptSymbol.y + per35(2, s) - Box(0)->m_rect.bottom,
                       Run(2)->m_rect.bottom + per35(4, s) - Box(1)->m_rect.top, 0};
    for (int i = 0; i < 2; ++i) move_row(*this, i, 0, dy[i]);
    for (int i = 0; i < 3; ++i) place_chain_with_gap(*this, i, 4, dy[i]);
    CenterLimits();
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CCollection::SetEditMode(int bEdit) {
    CEquation::SetEditMode(bEdit);
    auto hide_row = [this](int i) {
        for (CEquText* run : runs_in_row(*this, i)) {
            run->m_bFrame = FALSE;
            run->m_rect.right = run->m_rect.left;
        }
    };
    if (!has_upper()) hide_row(0);
    if (!has_lower()) hide_row(1);
}

}  // namespace formula
