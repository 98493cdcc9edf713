/*
 * Lays out and draws integral signs with a lower limit beneath them and the integrand to their
 * right. Slot 0 is an anchor, slot 1 the lower limit and slot 2 the integrand. Layout settles the
 * limit first, since its width can push the integrand right; the painting is shared with
 * CIntegrate through draw_integral.
 */
#include "formula/integrate1.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/rows.h"
#include "formula/text.h"

namespace formula {

IMPLEMENT_SERIAL(CIntegrate1, CEquation, 0x0100)

CIntegrate1::CIntegrate1(int left, int top, int /*right*/, int bottom, int kind, int) {
    const int L = left, T = top + 4, B = bottom + 4, H = B - T;
    m_ptOrigin = CPoint(L, B);
    m_nSize = H;
    m_nKind = kind;
    const int s = m_nSize;
    const int ax = L + per35(16, s), ay = T - per35(15, s);
    const CRect anchor(ax, ay, ax, ay);
    const CRect lower(L, B + per35(4, s), L + per35(8, s), B + per35(24, s));
    const int x2 = L + 16 + per35(8, s);
    const CRect integrand(x2, T - 4, x2, B - 4);
    for (const CRect& rc : {anchor, lower, integrand}) {
        AddRun(rc, TRUE, RunCount(), -rc.Height());
        AddBox(rc);
    }
    m_ptSymbol = CPoint(L, T);
    const CRect &b1 = Box(1)->m_rect, &b2 = Box(2)->m_rect;
    m_Rect.Set(L, std::min(T, b1.top), b2.right, std::max(b1.bottom, b2.bottom));
    m_CaretBox.Set(b2);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
    Layout(0);
}

int CIntegrate1::SignRight() const {
    return m_ptSymbol.x + per35(6 * integral_signs(m_nKind), m_nSize);
}

void CIntegrate1::Draw(CDC* pDC) {
    if (!pDC || !has_slots()) return;
    RecalcRect();
    // The anchor only marks where the contour ends; it holds nothing and shows nothing (a
    // rescale gives the empty run a height, which would draw as a placeholder).
    CEquText* anchor = Run(0);
    const BOOL framed = anchor->m_bFrame;
    const bool hide = anchor->m_strText.IsEmpty();
    if (hide) anchor->m_bFrame = FALSE;
    draw_integral(*this, pDC, Box(0)->m_rect.left);
    // The flag was cleared for painting only; putting it back keeps Draw from changing the
    // anchor's state.
    anchor->m_bFrame = framed;
}

void CIntegrate1::RecalcRect() {
    if (has_slots()) {
        const CRect &b1 = Box(1)->m_rect, &b2 = Box(2)->m_rect;
        // The left edge comes from the lower limit, not the origin, because a wide limit centred
        // under the signs can reach left of them.
        m_Rect.Set(b1.left, std::min(m_ptSymbol.y, b1.top), b2.right,
                   std::max(b1.bottom, b2.bottom));
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CIntegrate1::Layout(int bUp) {
    if (!has_slots()) return;
    const int s = m_nSize;
    FitBoxes(this);
    // The lower limit is centred under the signs and set below the integrand.
    const CRect& b1 = Box(1)->m_rect;
    // Both shifts are measured before the row moves, as b1 refers to the live box. With the symbol
    // at 100, per35(8, s) equal to 8 and a limit box from 90 to 110, dx1 is 108 - 100 = 8; a limit
    // already in place gives 0.
    const int dx1 = m_ptSymbol.x + per35(8, s) - (b1.left + b1.Width() / 2);
    const int dy1 = Run(2)->m_rect.bottom + per35(4, s) - b1.top;
    move_row(*this, 1, dx1, dy1);
    FitBoxes(this);
    PlaceChain(1, dy1);
    FitBoxes(this);
    place_integrand(*this, SignRight());
    PlaceChain(2, 0);
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CIntegrate1::SetEditMode(int bEdit) {
    // The anchor row is never touched.
    std::vector<CEquText*> runs = runs_in_row(*this, 2);
    for (CEquText* run : runs_in_row(*this, 1)) {
        // A run found in both rows is kept once, so its mode is not set twice.
        if (std::find(runs.begin(), runs.end(), run) == runs.end()) runs.push_back(run);
    }
    for (CEquText* run : runs) set_run_edit_mode(run, bEdit);
}

}  // namespace formula
