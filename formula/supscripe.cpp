/*
 * Keeps a superscript in run and box 0 and a subscript in run and box 1, while run 2 gives the
 * caret box. The constructor empties the run of the script that the kind leaves out; RecalcRect
 * and SetEditMode then go by m_nKind to pick the script that counts. Layout lines up the chains
 * before it fits the boxes.
 */
#include "formula/supscripe.h"

#include <algorithm>

#include "formula/arith.h"

namespace formula {

IMPLEMENT_SERIAL(CSupscripe, CEquation, 0x0100)

CSupscripe::CSupscripe(int left, int top, int right, int bottom, int kind, int) {
    const int L = left, T = top + 4, R = right, B = bottom + 4, H = B - T;
    m_ptOrigin = CPoint(L, B);
    m_nSize = H;
    m_nKind = kind;
    m_ptSymbol = CPoint(L, T);
    // With H = 48 the superscript reaches from 12 above T to 16 below it and the subscript from 16
    // above B to 12 below it, each 28 high.
    const CRect super(L, T - (3 * H) / 12, L + per35(8, m_nSize), T + (4 * H) / 12);
    const CRect sub(L, B - (4 * H) / 12, L + per35(8, m_nSize), B + (3 * H) / 12);
    AddRun(super, TRUE, 0, -super.Height());
    AddRun(sub, TRUE, 1, -sub.Height());
    AddRun(CRect(L, T, R, B), FALSE, 2, -H);
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    m_nCurText = m_nCurBox = 0;
    if (kind == kSuper) {
        Run(1)->m_rect.SetRect(0, 0, 0, 0);
        Run(1)->m_bFrame = FALSE;
    } else if (kind == kSub) {
        m_nCurText = m_nCurBox = 1;
        Run(0)->m_rect.SetRect(0, 0, 0, 0);
        Run(0)->m_bFrame = FALSE;
    }
    m_Rect.Set(Box(2)->m_rect);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
}

void CSupscripe::Draw(CDC* pDC) {
    if (!pDC) return;
    pDC->SetBkMode(TRANSPARENT);
    draw_runs(*this, pDC, false);
}

void CSupscripe::RecalcRect() {
    CEquBox* b0 = Box(0);
    CEquBox* b1 = Box(1);
    if (b0 && b1) {
        if (m_nKind == kSuper) {
            m_Rect.Set(b0->m_rect);
        } else if (m_nKind == kSub) {
            m_Rect.Set(b1->m_rect);
        } else {
            m_Rect.Set(b0->m_rect.left, b0->m_rect.top,
                       std::max(b0->m_rect.right, b1->m_rect.right), b1->m_rect.bottom);
        }
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CSupscripe::Layout(int bUp) {
    // The scripts' own chains too, so that a template inside a script follows its text.
    for (int position : {2, 0, 1}) {
        // A false from PlaceChain ends the layout here, before the boxes are fitted and the parent
        // is laid out.
        if (!PlaceChain(position, 0)) return;
    }
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CSupscripe::SetEditMode(int bEdit) {
    if (m_nKind == kSuperSub) {
        CEquation::SetEditMode(bEdit);
        return;
    }
    const CEquText* anchor = Run(m_nKind == kSub ? 1 : 0);
    if (!anchor || (m_nKind != kSub && m_nKind != kSuper)) return;
    const CRect a = anchor->m_rect;
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        // A subscript's row is matched by top and bottom, a superscript's by top alone; the other
        // runs keep their frame and width.
        const bool same = m_nKind == kSub
                              ? run->m_rect.top == a.top && run->m_rect.bottom == a.bottom
                              : run->m_rect.top == a.top;
        if (same) set_run_edit_mode(run, bEdit);
    }
}

}  // namespace formula
