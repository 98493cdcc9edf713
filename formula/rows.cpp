#include "formula/rows.h"

namespace formula {

std::vector<CEquText*> runs_in_row(const CEquation& node, int i) {
    std::vector<CEquText*> out;
    const CEquText* anchor = node.Run(i);
    if (!anchor) return out;
    for (int j = 0; j < node.RunCount(); ++j) {
        CEquText* run = node.Run(j);
        if (run->m_rect.top == anchor->m_rect.top && run->m_rect.bottom == anchor->m_rect.bottom) {
            out.push_back(run);
        }
    }
    return out;
}

void move_row(CEquation& node, int i, int dx, int dy) {
    CEquText* own = node.Run(i);
    for (CEquText* run : runs_in_row(node, i)) {
        if (run != own) run->m_rect.OffsetRect(dx, dy);
    }
    if (own) own->m_rect.OffsetRect(dx, dy);
    if (CEquBox* box = node.Box(i)) box->Move(dx, dy);
}

void place_chain_with_gap(CEquation& node, int i, int gap, int dy) {
    auto child_after = [&node](int run) -> CEquation* {
        POSITION pos = node.m_Children.GetHeadPosition();
        while (pos) {
            CEquation* c = node.m_Children.GetNext(pos);
            if (c->m_nPrevText == run) return c;
        }
        return nullptr;
    };
    const CEquText* first = node.Run(i);
    CEquation* c = child_after(i);
    if (!c || !first) return;
    c->MoveWithChildren(first->m_rect.right - c->m_Rect.m_rect.left + gap, dy);
    // One link per child: a damaged chain cannot loop.
    for (INT_PTR steps = node.m_Children.GetCount(); steps > 0; --steps) {
        if (c->m_nNextText == -1) return;
        CEquText* r = node.Run(c->m_nNextText);
        if (!r) return;
        r->m_rect.OffsetRect(c->m_Rect.m_rect.right - r->m_rect.left, 0);
        CEquation* next = child_after(c->m_nNextText);
        if (!next) return;
        next->MoveWithChildren(r->m_rect.right - next->m_Rect.m_rect.left + gap, dy);
        c = next;
    }
}

}  // namespace formula
