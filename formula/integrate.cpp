/*
 * Builds, lays out and draws an integral whose three slots are, by index, the upper limit, the
 * lower limit and the integrand. The constructor sizes them from one height, m_nSize, and ends in
 * Layout, which settles the limits before putting the integrand to their right. Draw refreshes the
 * bounding rectangle, then hands over to draw_integral; that function and place_integrand take a
 * plain CEquation, so CIntegrate1 uses them too.
 */
#include "formula/integrate.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/rows.h"
#include "formula/sign_font.h"
#include "formula/text.h"

namespace formula {

IMPLEMENT_SERIAL(CIntegrate, CEquation, 0x0100)

int integral_signs(int kind) {
    switch (kind) {
        case kIntegral2:
        case kContour2:
        case kIntegral2Under:
        case kContour2Under:
            return 2;
        case kIntegral3:
        case kContour3:
        case kIntegral3Under:
        case kContour3Under:
            return 3;
        default:
            return 1;
    }
}

bool integral_contour(int kind) {
    // Two ranges are needed because the plain under kinds, 1111118 to 1111120, lie between the
    // contour codes; each range must stay consecutive.
    return (kind >= kContour && kind <= kContour3) ||
           (kind >= kContourUnder && kind <= kContour3Under);
}

void draw_integral(CEquation& node, CDC* pDC, int contour_base) {
    const int s = node.m_nSize, signs = integral_signs(node.m_nKind);
    const CPoint p = node.m_ptSymbol;
    pDC->SetBkMode(TRANSPARENT);
    {
        // Standard Symbols' sign is wider than the signs' pitch: condensed into its strip,
        // two or three signs stand apart as the old face's did.
        const int pitch = per35(8, s);
        SignText sign(pDC,
                      fitted_sign_font(pDC, {-per35(40, s), 0, 0, 0, 1}, kIntegralSign, pitch));
        pDC->SelectStockObject(NULL_BRUSH);
        CPen pen(PS_SOLID, 2, drawn_color(node.m_crColor));
        CPen* old = pDC->SelectObject(&pen);
        // 0x01000000 is palette entry 0: black.
        pDC->SetTextColor(node.m_crColor);
        for (int k = 0; k < signs; ++k) sign.draw(p.x + per35(8 * k, s), p.y, kIntegralSign);
        if (integral_contour(node.m_nKind)) {
            const int reach[3] = {0, per35(4, s), per35(12, s)};
            pDC->Ellipse(p.x, p.y + per35(12, s), contour_base + reach[signs - 1],
                         p.y + per35(28, s));
        }
        // The pen dies with this block, so the DC must let go of it first.
        if (old) pDC->SelectObject(old);
    }
    draw_runs(node, pDC, true);
}

void place_integrand(CEquation& node, int sign_right) {
    // Whichever reaches farthest right decides: with sign_right 40 and limits ending at 52 and 47,
    // an integrand box starting at 45 moves by 7. The caller must have checked that the boxes and
    // Run(2) exist.
    const int x = std::max({sign_right, node.Box(0)->m_rect.right, node.Box(1)->m_rect.right});
    const int dx = x - node.Box(2)->m_rect.left;
    node.Box(2)->Move(dx, 0);
    CEquText* own = node.Run(2);
    if (dx != 0) {
        for (CEquText* run : runs_in_row(node, 2)) {
            if (run != own) run->m_rect.OffsetRect(dx, 0);
        }
    }
    own->m_rect.OffsetRect(dx, 0);
}

CIntegrate::CIntegrate(int left, int top, int /*right*/, int bottom, int kind, int) {
    // The 4 added here is taken off again for the integrand: top 100 and bottom 135 give T 104, B
    // 139 and H 35, and an integrand from 100 to 135.
    const int L = left, T = top + 4, B = bottom + 4, H = B - T;
    m_ptOrigin = CPoint(L, B);
    m_nSize = H;
    m_nKind = kind;
    const int s = m_nSize;
    const CRect upper(L + per35(16, s), T - per35(15, s), L + per35(24, s), T + per35(5, s));
    const CRect lower(L + 8, B - per35(8, s), L + 8 + per35(8, s), B + per35(12, s));
    const int x2 = L + 16 + per35(8, s);
    const CRect integrand(x2, T - 4, x2, B - 4);
    for (const CRect& rc : {upper, lower, integrand}) {
        AddRun(rc, TRUE, RunCount(), -rc.Height());
        AddBox(rc);
    }
    m_ptSymbol = CPoint(L, T);
    m_Rect.Set(L, Box(0)->m_rect.top, Box(2)->m_rect.right, Box(1)->m_rect.bottom);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    // Kinds without limits keep all three slots, so the indices and has_slots still hold, but the
    // two limit runs lose their frame and shrink to nothing.
    if (kind != kIntegralLimits) {
        for (int i = 0; i < 2; ++i) {
            Run(i)->m_bFrame = FALSE;
            Run(i)->m_rect.SetRect(0, 0, 0, 0);
        }
        const int k = integral_signs(kind) == 1 ? 8 : (integral_signs(kind) == 2 ? 24 : 32);
        Run(2)->m_rect.SetRect(L + per35(k, s), T - 4, L + per35(k + 8, s), B - 4);
        m_Rect.Set(L, std::min(T, Box(2)->m_rect.top), Box(2)->m_rect.right, Box(2)->m_rect.bottom);
    }
    m_nCurText = m_nCurBox = 2;
    Layout(0);
}

int CIntegrate::SignRight() const {
    if (m_nKind == kIntegralLimits) return m_ptSymbol.x;
    // This is less than the drawing pitch of per35(8, s), so the integrand may begin within the
    // last sign's strip: three signs give per35(18, s), and the third starts at per35(16, s).
    return m_ptSymbol.x + per35(6 * integral_signs(m_nKind), m_nSize);
}

void CIntegrate::Draw(CDC* pDC) {
    if (!pDC || !has_slots()) return;
    RecalcRect();
    draw_integral(*this, pDC, m_ptSymbol.x + per35(16, m_nSize));
}

void CIntegrate::RecalcRect() {
    if (has_slots()) {
        const CRect &b0 = Box(0)->m_rect, &b1 = Box(1)->m_rect, &b2 = Box(2)->m_rect;
        const int top = m_nKind == kIntegralLimits ? b0.top : m_ptSymbol.y;
        m_Rect.Set(m_ptOrigin.x, std::min(top, b2.top), b2.right, std::max(b1.bottom, b2.bottom));
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CIntegrate::Layout(int bUp) {
    if (!has_slots()) return;
    for (int i = 0; i < 3; ++i) {
        // Both limits have been placed and fitted by now, and the integrand's position depends on
        // their right edges.
        if (i == 2) place_integrand(*this, SignRight());
        PlaceChain(i, 0);
        FitBoxes(this);
    }
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CIntegrate::SetEditMode(int bEdit) {
    if (m_nKind == kIntegralLimits) {
        CEquation::SetEditMode(bEdit);
        return;
    }
    for (CEquText* run : runs_in_row(*this, 2)) set_run_edit_mode(run, bEdit);
}

}  // namespace formula
