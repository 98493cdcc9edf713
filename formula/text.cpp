/*
 * Implements the plain text node, whose text starts at run 2, and two helpers that other nodes
 * share: the placeholder rule for one run and the drawing of a node's runs. Layout places the
 * chain, fits the boxes and then goes up to the parent, while RecalcRect copies box 2 and run 2
 * into the node's own rectangles.
 */
#include "formula/text.h"

#include "formula/arith.h"

namespace formula {

IMPLEMENT_SERIAL(CText, CEquation, 0x0100)

CText::CText(int left, int top, int right, int bottom, int kind, int) {
    const CRect rc(left, top + 4, right, bottom + 4);
    m_ptOrigin = CPoint(rc.left, rc.bottom);
    m_nSize = rc.Height();
    m_nKind = kind;
    m_ptSymbol = CPoint(rc.left, rc.top);
    // Runs 0 and 1 stay empty and unframed; they fill the first two positions so that the text has
    // index 2.
    AddRun(CRect(0, 0, 0, 0), FALSE, 0, 0);
    AddRun(CRect(0, 0, 0, 0), FALSE, 1, 0);
    AddRun(CRect(rc.left, rc.top, rc.left + per35(8, m_nSize), rc.bottom), TRUE, 2, -rc.Height());
    for (int i = 0; i < 3; ++i) AddBox(Run(i)->m_rect);
    m_Rect.Set(Box(2)->m_rect);
    m_CaretBox.Set(Box(2)->m_rect);
    ResetLinks();
    m_nCurText = m_nCurBox = 2;
}

void set_run_edit_mode(CEquText* run, int bEdit) {
    if (!run) return;
    if (bEdit) {
        run->m_bFrame = TRUE;
        // An empty run at left 100 gets right 108 here and goes back to 100 when editing ends; a
        // run with text keeps its width both ways.
        if (run->m_strText.IsEmpty()) run->m_rect.right = run->m_rect.left + 8;
    } else if (run->m_strText.IsEmpty()) {
        run->m_bFrame = FALSE;
        run->m_rect.right = run->m_rect.left;
    }
}

void draw_runs(CEquation& node, CDC* pDC, bool copy_pen) {
    pDC->SelectStockObject(NULL_BRUSH);
    if (copy_pen) pDC->SetROP2(R2_COPYPEN);
    // The dotted pen only outlines the placeholders of empty runs; a node that shows none
    // (every node of a page) is drawn without making it.
    bool placeholder = false;
    for (int i = 0; i < node.RunCount() && !placeholder; ++i) {
        const CEquText* run = node.Run(i);
        // This must stay the same test that CEquText uses to draw a placeholder, or one would be
        // outlined with whatever pen the DC holds.
        placeholder = run->m_bFrame == 1 && run->m_strText.IsEmpty();
    }
    if (!placeholder) {
        node.m_Texts.DrawAll(pDC, node.m_bSelected);
        return;
    }
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* old = pDC->SelectObject(&dotted);
    node.m_Texts.DrawAll(pDC, node.m_bSelected);
    // The old pen goes back before dotted is destroyed on return, since a pen must not be deleted
    // while a DC has it selected.
    if (old) pDC->SelectObject(old);
}

void CText::Draw(CDC* pDC) {
    if (!pDC) return;
    pDC->SetBkMode(TRANSPARENT);
    draw_runs(*this, pDC, false);
}

void CText::RecalcRect() {
    if (CEquBox* box = Box(2)) m_Rect.Set(box->m_rect);
    if (CEquText* run = Run(2)) m_CaretBox.Set(run->m_rect);
}

void CText::Layout(int bUp) {
    if (!PlaceChain(2, 0)) return;
    FitBoxes(this);
    if (bUp == 1 && m_pParent) m_pParent->Layout(1);
}

void CText::SetEditMode(int bEdit) {
    for (int i = 2; i < RunCount(); ++i) {
        CEquText* run = Run(i);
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
