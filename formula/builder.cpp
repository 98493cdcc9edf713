/*
 * Adds a node to a formula tree and keeps runs, boxes and links in step. attach_child makes the
 * run that follows the new node, has set_run_text measure it, then renumbers the line and lays the
 * tree out.
 */
#include "formula/builder.h"

#include <algorithm>

namespace formula {

void set_run_text(CEquation* node, int index, const CString& text, CDC* pDC) {
    CEquText* run = node ? node->Run(index) : nullptr;
    if (!run) return;
    run->m_strText = text;
    int width = 0;
    if (pDC) {
        CFont* old = pDC->SelectObject(run->m_pFont);
        width = pDC->GetTextExtent(text).cx;
        if (old) pDC->SelectObject(old);
    }
    run->m_rect.right = run->m_rect.left + width;
    if (CEquBox* box = node->Box(run->m_nBox)) {
        // The box grows with its run but does not shrink: a run ending at 140 widens a box ending
        // at 120 and leaves one ending at 160.
        box->m_rect.right = std::max(box->m_rect.right, run->m_rect.right);
    }
}

CRect insertion_rect(const CEquation* parent, int index) {
    const CEquText* run = parent ? parent->Run(index) : nullptr;
    if (!run) return CRect(0, 0, 35, 35);
    const int h = std::max(run->m_rect.Height(), 1);
    return CRect(run->m_rect.right, run->m_rect.top, run->m_rect.right + h, run->m_rect.top + h);
}

int attach_child(CEquations& line, CEquation* parent, CEquation* child, int prev,
                 const CString& follower, CDC* pDC) {
    CEquText* host = parent->Run(prev);
    line.Add(child);
    child->m_pParent = parent;
    child->m_nPrevText = prev;
    child->m_nSlot = host ? host->m_nBox : 0;
    auto* run = new CEquText;
    if (host) {
        // Starts with no width at the host's right edge; set_run_text widens it below.
        run->m_rect =
            CRect(host->m_rect.right, host->m_rect.top, host->m_rect.right, host->m_rect.bottom);
        run->m_nBox = host->m_nBox;
        run->m_bFrame = host->m_bFrame;
        run->m_pFont = parent->m_Fonts.AddCopy(host->m_pFont);
    } else {
        run->m_pFont = parent->AddRunFont(-35);
    }
    parent->m_Texts.Add(run);
    // The run is appended, so existing indices hold: after three runs the new one is 3 even if
    // prev is 0, and the links give the order.
    const int next = parent->RunCount() - 1;
    child->m_nNextText = next;
    parent->m_Children.AddTail(child);
    set_run_text(parent, next, follower, pDC);
    line.Renumber();
    parent->RelayoutTree();
    return next;
}

}  // namespace formula
