#include "formula/divide2.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/text.h"
#include "formula/topline.h"

namespace formula {

IMPLEMENT_SERIAL(CDivide2, CEquation, 0x0100)

CDivide2::CDivide2(int left, int top, int /*right*/, int bottom, int kind, int) {
    const int L = left, T = top, B = bottom, H = B - T;
    m_ptOrigin = CPoint(L, B);
    m_nSize = H;
    m_nKind = kind;
    const int s = m_nSize;
    // The numerator row lies a pixel lower, so no run of it shares run 2's row.
    AddRun(CRect(L, T + 1, L + per35(8, s), B + 1), TRUE, 0, -H);
    AddRun(CRect(0, 0, 0, 0), FALSE, 1, 0);
    AddRun(CRect(L + per35(24, s), T, L + per35(32, s), B), TRUE, 2, -H);
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    m_ptSymbol = CPoint(Box(0)->m_rect.right - per35(8, s), Box(0)->m_rect.top);
    m_Rect.Set(Box(0)->m_rect.left, Box(0)->m_rect.top, Box(2)->m_rect.right,
               Box(2)->m_rect.bottom);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
}

void CDivide2::RecalcRect() {
    if (has_slots()) {
        const CRect &b0 = Box(0)->m_rect, &b1 = Box(1)->m_rect, &b2 = Box(2)->m_rect;
        m_Rect.Set(b0.left, std::min(b0.top, b2.top), b2.right, std::max(b1.bottom, b2.bottom));
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CDivide2::Draw(CDC* pDC) {
    if (!pDC || !has_slots()) return;
    RecalcRect();
    pDC->SetBkMode(TRANSPARENT);
    {
        SymbolPen pen(pDC, m_crColor);
        const CRect &b0 = Box(0)->m_rect, &b2 = Box(2)->m_rect;
        pen.line(b0.right, std::max(b0.bottom, b2.bottom), b0.right + per35(16, m_nSize),
                 std::min(b0.top, b2.top));
    }
    draw_runs(*this, pDC, true);
}

void CDivide2::Layout(int bUp) {
    if (!has_slots()) return;
    FitBoxes(this);
    PlaceChain(0, 0);
    FitBoxes(this);
    FitBoxes(this);
    // The denominator starts the stroke's width right of the numerator.
    const int dx = Box(0)->m_rect.right + per35(16, m_nSize) - Box(2)->m_rect.left;
    Box(2)->Move(dx, 0);
    const CEquText* run2 = Run(2);
    for (int j = 3; j < RunCount(); ++j) {
        CEquText* run = Run(j);
        if (run->m_rect.top == run2->m_rect.top && run->m_rect.bottom == run2->m_rect.bottom) {
            run->m_rect.OffsetRect(dx, 0);
        }
    }
    Run(2)->m_rect.OffsetRect(dx, 0);
    PlaceChain(2, 0);
    FitBoxes(this);
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

}  // namespace formula
