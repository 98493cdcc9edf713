/*
 * Builds, measures and draws a formula node that decorates one piece of content with a symbol
 * chosen by m_nKind. Slot 2 of the runs and boxes holds that content, and sizing, drawing and edit
 * mode all start from it. Box(2) stays the bare content rectangle: RecalcRect derives m_Rect from
 * it and Draw places the strokes by offsets from its edges, so the offsets in the two switches
 * have to be changed together.
 */
#include "formula/topline.h"

#include "formula/arith.h"

namespace formula {

IMPLEMENT_SERIAL(CTopLine, CEquation, 0x0100)

SymbolPen::SymbolPen(CDC* pDC, COLORREF color)
    : dc_(pDC), pen_(PS_SOLID, 2, drawn_color(color)), old_(pDC->SelectObject(&pen_)) {}

// Puts the former pen back before pen_ is destroyed, since a GDI pen must not be deleted while a
// DC still has it selected.
SymbolPen::~SymbolPen() {
    if (old_) dc_->SelectObject(old_);
}

void SymbolPen::line(int x0, int y0, int x1, int y1) {
    dc_->MoveTo(x0, y0);
    dc_->LineTo(x1, y1);
}

CTopLine::CTopLine(int left, int top, int right, int bottom, int kind, int) {
    const CRect rc(left, top, right, bottom);
    m_ptOrigin = CPoint(rc.left, rc.bottom);
    m_nSize = rc.Height();
    m_nKind = kind;
    m_ptSymbol = CPoint(rc.left, rc.top);
    AddRun(CRect(0, 0, 0, 0), FALSE, 0, 0);
    AddRun(CRect(0, 0, 0, 0), FALSE, 1, 0);
    // The width of the content run is computed from m_nSize, which therefore has to be set before
    // this call.
    AddRun(CRect(rc.left, rc.top, rc.left + per35(8, m_nSize), rc.bottom), TRUE, 2, -rc.Height());
    // Boxes are added in the same order as the runs, so box i starts with the rectangle of run i
    // and Box(2) exists for the lines below.
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    m_Rect.Set(Box(2)->m_rect);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
}

void CTopLine::RecalcRect() {
    if (CEquBox* box = Box(2)) {
        const CRect& c = box->m_rect;
        switch (m_nKind) {
            case kOverline:
            case kArrowRightAbove:
            case kArrowLeftAbove:
            case kArrowBothAbove:
                m_Rect.Set(c.left, c.top, c.right, c.bottom + 4);
                break;
            case kOverline2:
                m_Rect.Set(c.left, c.top - 6, c.right, c.bottom);
                break;
            case kUnderline2:
                // Holds both strokes: with a content bottom of 40 they lie at 42 and 46, and the
                // rectangle ends at 48.
                m_Rect.Set(c.left, c.top, c.right, c.bottom + 8);
                break;
            case kUnderline:
            case kArrowRightBelow:
            case kArrowLeftBelow:
            case kArrowBothBelow:
                m_Rect.Set(c.left, c.top - 2, c.right, c.bottom);
                break;
            default:
                m_Rect.Set(c);
                break;
        }
    }
    // The caret follows the run itself, so the room added for the symbol does not stretch it.
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CTopLine::Draw(CDC* pDC) {
    if (!pDC || !Box(2)) return;
    pDC->SetBkMode(TRANSPARENT);
    {
        const CRect c = Box(2)->m_rect;
        const int L = c.left, T = c.top, R = c.right, B = c.bottom;
        SymbolPen pen(pDC, m_crColor);
        // Heads of the arrows above: the upper barb ends a pixel above the shaft.
        auto right_head_above = [&] {
            pen.line(R - 5, T - 3, R, T - 1);
            pen.line(R - 5, T + 3, R, T);
        };
        auto left_head_above = [&] {
            pen.line(L, T - 1, L + 5, T - 3);
            pen.line(L, T, L + 5, T + 3);
        };
        // Both barbs meet the shaft at its end: with R = 100 and B = 40 they run from (95, 41) and
        // (95, 47) to (100, 44).
        auto right_head_below = [&] {
            pen.line(R - 5, B + 1, R, B + 4);
            pen.line(R - 5, B + 7, R, B + 4);
        };
        auto left_head_below = [&] {
            pen.line(L, B + 4, L + 5, B + 1);
            pen.line(L, B + 4, L + 5, B + 7);
        };
        switch (m_nKind) {
            case kOverline:
                pen.line(L, T, R, T);
                break;
            case kOverline2:
                pen.line(L, T, R, T);
                pen.line(L, T - 4, R, T - 4);
                break;
            case kUnderline:
                pen.line(L, B + 2, R, B + 2);
                break;
            case kUnderline2:
                pen.line(L, B + 2, R, B + 2);
                pen.line(L, B + 6, R, B + 6);
                break;
            case kArrowRightAbove:
                pen.line(L, T, R, T);
                right_head_above();
                break;
            case kArrowLeftAbove:
                pen.line(L, T, R, T);
                left_head_above();
                break;
            case kArrowBothAbove:
                pen.line(L, T, R, T);
                left_head_above();
                right_head_above();
                break;
            case kArrowRightBelow:
                pen.line(L, B + 4, R, B + 4);
                right_head_below();
                break;
            case kArrowLeftBelow:
                pen.line(L, B + 4, R, B + 4);
                left_head_below();
                break;
            case kArrowBothBelow:
                pen.line(L, B + 4, R, B + 4);
                right_head_below();
                left_head_below();
                break;
            default:
                break;
        }
    }
    // The block above has ended, so the DC has its former pen again before the runs are drawn.
    draw_runs(*this, pDC, false);
}

void CTopLine::Layout(int bUp) {
    if (!PlaceChain(2, 0)) return;
    FitBoxes(this);
    // The parent comes last, after this node is placed and fitted; passing 1 lets the relayout
    // climb further.
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CTopLine::SetEditMode(int bEdit) {
    const CEquText* content = Run(2);
    if (!content) return;
    const int top = content->m_rect.top;
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        // Only runs whose top equals that of the content run take part; the others keep their
        // frame flag and rectangle.
        if (run->m_rect.top != top) continue;
        if (bEdit) {
            run->m_bFrame = TRUE;
            if (run->m_strText.IsEmpty()) run->m_rect.left -= 8;
        } else if (run->m_strText.IsEmpty()) {
            run->m_bFrame = FALSE;
            run->m_rect.right = run->m_rect.left;
        }
    }
}

}  // namespace formula
