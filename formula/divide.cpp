#include "formula/divide.h"

#include <algorithm>

#include "formula/arith.h"
#include "formula/topline.h"

namespace formula {

IMPLEMENT_SERIAL(CDivide, CEquation, 0x0100)

CDivide::CDivide(int left, int top, int /*right*/, int bottom, int kind, int) {
    const int H = bottom - top, h2 = H / 2, S = H;
    m_ptOrigin = CPoint(left, bottom);
    m_nSize = S;
    m_nKind = kind;
    const int T = top + (-H + trunc_int(0.25 * H) + 1), L = left;
    const CRect upper(L, T, L + h2, T + H);
    const CRect lower(L, trunc_int(T + 1.5 * H), L + h2, trunc_int(T + 2.5 * H));
    const int X = L + trunc_int(1.75 * h2), Y = trunc_int((T + H) - 0.25 * H);
    AddRun(upper, TRUE, 0, -upper.Height());
    AddRun(lower, TRUE, 1, -lower.Height());
    AddRun(CRect(X, Y, X, Y), FALSE, 2, 0);
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    m_ptSymbol = CPoint(L + trunc_int(-0.75 * h2),
                        Box(0)->m_rect.bottom + (Box(1)->m_rect.top - Box(0)->m_rect.bottom) / 2);
    std::fill(std::begin(m_nChildID), std::end(m_nChildID), -1);
    m_nCurText = m_nCurBox = 0;

    if (kind == kLabelRightAbove || kind == kLabelLeftAbove || kind == kLabelBothAbove) {
        Run(1)->m_bFrame = FALSE;
        Run(0)->m_rect.SetRect(L + per35(16, S), T, L + 40, T + (20 * H) / 35);
        Run(0)->m_pFont = AddRunFont(-Run(0)->m_rect.Height());
        DeleteBoxes();
        AddBox(Run(0)->m_rect);
        const int y1 = trunc_int(T + 1.5 * H);
        Run(1)->m_rect.SetRect(L + per35(16, S), y1, L + 40, y1);
        Run(2)->m_rect.SetRect(L + 40, Y, L + 48, Y);
        AddBox(Run(1)->m_rect);
        AddBox(Run(2)->m_rect);
    } else if (kind == kLabelRightBelow || kind == kLabelLeftBelow || kind == kLabelBothBelow) {
        Run(0)->m_bFrame = FALSE;
        Run(0)->m_rect.SetRect(L, T, L + h2, T);
        DeleteBoxes();
        AddBox(Run(0)->m_rect);
        Run(1)->m_rect.SetRect(L, trunc_int(T + 1.5 * H), L + h2,
                               trunc_int(T + 1.5 * H + per35(20, S)));
        Run(1)->m_pFont = AddRunFont(-Run(1)->m_rect.Height());
        AddBox(Run(1)->m_rect);
        Run(2)->m_rect.SetRect(L + 40, Y, L + 48, Y);
        AddBox(Run(2)->m_rect);
        m_nCurText = m_nCurBox = 1;
    }
    m_Rect.Set(m_ptSymbol.x, Box(0)->m_rect.top, Box(2)->m_rect.right, Box(1)->m_rect.bottom);
    m_CaretBox.Set(Box(2)->m_rect);
    m_crColor = kDefaultColor;
    m_pParent = nullptr;
    m_nPrevText = m_nNextText = -1;
    m_bSelected = FALSE;
    Layout(0);
}

std::vector<CEquText*> CDivide::row(int i) const {
    std::vector<CEquText*> out;
    const CEquText* anchor = Run(i);
    if (!anchor) return out;
    for (int j = 0; j < RunCount(); ++j) {
        CEquText* run = Run(j);
        if (run->m_rect.top == anchor->m_rect.top && run->m_rect.bottom == anchor->m_rect.bottom) {
            out.push_back(run);
        }
    }
    return out;
}

void CDivide::move_row(int i, int dx, int dy) {
    for (CEquText* run : row(i)) run->m_rect.OffsetRect(dx, dy);
    if (CEquBox* box = Box(i)) box->Move(dx, dy);
}

int CDivide::rows_left() const { return std::min(Box(0)->m_rect.left, Box(1)->m_rect.left); }

int CDivide::rows_right() const { return std::max(Box(0)->m_rect.right, Box(1)->m_rect.right); }

void CDivide::RecalcRect() {
    if (Box(0) && Box(1) && Box(2)) {
        const int margin = is_fraction() ? per35(4, m_nSize) : 16;
        m_Rect.Set(rows_left() - margin, std::min(Box(0)->m_rect.top, Box(2)->m_rect.top),
                   Box(2)->m_rect.right, std::max(Box(1)->m_rect.bottom, Box(2)->m_rect.bottom));
    }
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CDivide::CenterRows() {
    if (!Box(0) || !Box(1)) return;
    const int m = rows_left();
    for (int i = 0; i < 2; ++i) move_row(i, m - Box(i)->m_rect.left, 0);
    int c[2];
    for (int i = 0; i < 2; ++i) {
        const CRect& b = Box(i)->m_rect;
        c[i] = b.left + (b.right - b.left) / 2;
    }
    const int M = std::max(c[0], c[1]);
    for (int i = 0; i < 2; ++i) move_row(i, M - c[i], 0);
}

void CDivide::Draw(CDC* pDC) {
    if (!pDC || !Box(0) || !Box(1) || !Box(2)) return;
    RecalcRect();
    pDC->SetBkMode(TRANSPARENT);
    {
        SymbolPen pen(pDC, m_crColor);
        const int S = m_nSize, y = m_ptSymbol.y;
        const int a = per35(16, S), b = per35(12, S), c = per35(4, S);
        const int xl = rows_left(), xr = rows_right();
        auto right_head = [&] {
            pen.line(xr + a, y, xr + b, y - c);
            pen.line(xr + a, y, xr + b, y + c);
        };
        auto left_head = [&] {
            pen.line(xl - a, y, xl - b, y - c);
            pen.line(xl - a, y, xl - b, y + c);
        };
        switch (m_nKind) {
            case kDivideFraction:
                pen.line(xl - c, y, xr + c, y);
                break;
            case kLabelLeftAbove:
            case kLabelLeftBelow:
                pen.line(xl - a, y, xr + a, y);
                left_head();
                break;
            case kLabelRightAbove:
            case kLabelRightBelow:
                pen.line(xl - a, y, xr + a, y);
                right_head();
                break;
            default:
                pen.line(xl - a, y, xr + a, y);
                right_head();
                left_head();
                break;
        }
    }
    draw_runs(*this, pDC, true);
}

void CDivide::Layout(int bUp) {
    if (!Box(0) || !Box(1) || !Box(2)) return;
    FitBoxes(this);
    CenterRows();
    FitBoxes(this);
    const int S = m_nSize, y = m_ptSymbol.y;
    const int d[3] = {y - per35(4, S) - Box(0)->m_rect.bottom, y + per35(2, S) - Box(1)->m_rect.top,
                      0};
    for (int i = 0; i < 2; ++i) move_row(i, 0, d[i]);
    for (int i = 0; i < 3; ++i) {
        if (i == 2) {
            const int gap = is_fraction() ? per35(4, S) : 16;
            move_row(2, rows_right() + gap - Box(2)->m_rect.left, 0);
        }
        if (!PlaceChain(i, d[i])) return;
        FitBoxes(this);
    }
    FitBoxes(this);
    CenterRows();
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

}  // namespace formula
