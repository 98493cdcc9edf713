/*
 * Builds, lays out and draws a radical whose index is in run and box 0 and whose radicand is in
 * run and box 2. Widen stretches the current position and calls Layout, which seats the index
 * against the sign, sets the radicand to its right and then lays out the parent. Draw joins the
 * boxes into m_Rect through RecalcRect and takes the sign's strokes from them.
 */
#include "formula/square.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/topline.h"

namespace formula {

IMPLEMENT_SERIAL(CSquare, CEquation, 0x0100)

CSquare::CSquare(int left, int top, int right, int bottom, int kind, int) {
    const CRect rc(left, top - 4, right, bottom - 4);
    const int x = rc.left, y = rc.bottom, S = rc.Height();
    m_ptOrigin = CPoint(x, y);
    m_nSize = S;
    m_nKind = kind;
    const CRect index(x, y - per35(40, S), x + per35(8, S), y - per35(20, S));
    const CRect radicand(x + per35(24, S), y - S + per35(4, S), x + per35(20, S) + 8,
                         y + per35(4, S));
    AddRun(index, TRUE, 0, -index.Height());
    AddRun(CRect(0, 0, 0, 0), FALSE, 1, 0);
    AddRun(radicand, TRUE, 2, -radicand.Height());
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    const CRect b0 = Box(0)->m_rect, b2 = Box(2)->m_rect;
    m_ptSymbol = CPoint(b0.right - per35(8, S), b0.top);
    m_Rect.Set(b0.left, b0.top, b2.right, b2.bottom);
    if (kind == kRootSquare) {
        // Without an index, run and box 0 shrink to a point at the index's lower right corner:
        // Layout still measures the radicand's place from that box's right edge.
        Run(0)->m_bFrame = FALSE;
        Run(0)->m_rect.SetRect(b0.right, b0.bottom, b0.right, b0.bottom);
        Box(0)->Set(b0.right, b0.bottom, b0.right, b0.bottom);
    }
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
}

void CSquare::RecalcRect() {
    CEquBox* b0 = Box(0);
    CEquBox* b2 = Box(2);
    if (b0 && b2) {
        // Draw puts the bar 4 pixels above box 2, so the rectangle must reach at least that high
        // even when the index sits lower.
        const int top = std::min(b0->m_rect.top, b2->m_rect.top - 4);
        const int left =
            m_nKind == kRootIndex ? std::min(m_ptOrigin.x, b0->m_rect.left) : m_ptOrigin.x;
        m_Rect.Set(left, top, b2->m_rect.right, b2->m_rect.bottom);
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CSquare::Draw(CDC* pDC) {
    if (!pDC || !Box(0) || !Box(2)) return;
    RecalcRect();
    const CRect r = m_Rect.m_rect;
    m_ptSymbol = CPoint(Box(0)->m_rect.right - per35(8, m_nSize), r.top);
    pDC->SetBkMode(TRANSPARENT);
    {
        SymbolPen pen(pDC, m_crColor);
        const int x0 = m_ptSymbol.x, S = m_nSize, bar = Box(2)->m_rect.top - 4;
        // With top 100 and height 60 the first stroke starts at 100 + 120 / 3 = 140, where Layout
        // sets the index's bottom for the same rectangle.
        const CPoint a(x0, r.top + (2 * r.Height()) / 3);
        const CPoint b(x0 + per35(10, S), r.bottom);
        const CPoint c(x0 + per35(20, S), bar);
        pen.line(a.x, a.y, b.x, b.y);
        pen.line(b.x, b.y, c.x, c.y);
        pen.line(c.x, c.y, r.right, bar);
    }
    draw_runs(*this, pDC, true);
}

void CSquare::Widen(int dx) {
    if (m_nCurBox == 2) {
        if (CEquText* run = Run(m_nCurText)) run->m_rect.right += dx;
        if (CEquBox* box = Box(2)) box->m_rect.right += dx;
        if (m_pParent) {
            if (CEquBox* host = m_pParent->Box(m_nSlot)) host->m_rect.right += dx;
        }
    } else if (m_nCurBox == 0) {
        if (CEquText* run = Run(m_nCurText)) run->m_rect.right += dx;
        if (CEquBox* box = Box(0)) box->m_rect.right += dx;
        if (CEquBox* box = Box(2)) box->Move(dx, 0);
        if (CEquText* run = Run(2)) run->m_rect.OffsetRect(dx, 0);
    }
    Layout(1);
    RelayoutTree();
}

void CSquare::Offset(int dx, int dy) { CEquation::Offset(dx, dy); }

void CSquare::FitChild(CEquation* child) { CEquation::FitChild(child); }

void CSquare::Layout(int bUp) {
    FitBoxes(this);
    RecalcRect();
    int d = 0;
    if (m_nKind == kRootIndex && Run(0)) {
        const CRect r = m_Rect.m_rect;
        // For a rectangle from 100 to 160 the index's bottom belongs at 160 - 60 / 3 = 140, so a
        // box ending at 130 gives d = 10. Other runs with the index's top and bottom form its row
        // and move by d too.
        d = (r.bottom - r.Height() / 3) - Box(0)->m_rect.bottom;
        const CRect index = Run(0)->m_rect;
        if (d != 0) {
            for (int i = 2; i < RunCount(); ++i) {
                CEquText* run = Run(i);
                if (run->m_rect.top == index.top && run->m_rect.bottom == index.bottom) {
                    run->m_rect.OffsetRect(0, d);
                }
            }
        }
        Run(0)->m_rect.OffsetRect(0, d);
        Box(0)->Move(0, d);
        FitBoxes(this);
        if (!PlaceChain(0, d)) return;
    }
    if (CEquBox* b2 = Box(2); b2 && Box(0) && Run(2)) {
        // The move is a difference: box 0 ending at 30, a gap of 15 and box 2 starting at 40 give
        // 5, while a radicand already in place gives 0.
        const int dx = Box(0)->m_rect.right + per35(15, m_nSize) - b2->m_rect.left;
        b2->Move(dx, 0);
        Run(2)->m_rect.OffsetRect(dx, 0);
    }
    if (!PlaceChain(2, 0)) return;
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CSquare::SetEditMode(int bEdit) {
    const CEquText* radicand = Run(2);
    const CEquText* index = Run(0);
    if (!radicand || !index) return;
    const int top = radicand->m_rect.top;
    const CRect i0 = index->m_rect;
    for (int i = 0; i < RunCount(); ++i) {
        // set_run_edit_mode changes only the frame flag and the right edge, so tops and bottoms
        // still tell the rows apart while the loops run.
        if (Run(i)->m_rect.top == top) set_run_edit_mode(Run(i), bEdit);
    }
    if (m_nKind != kRootIndex) return;
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        if (run->m_rect.top == i0.top && run->m_rect.bottom == i0.bottom) {
            set_run_edit_mode(run, bEdit);
        }
    }
}

}  // namespace formula
