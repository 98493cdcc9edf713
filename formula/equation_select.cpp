// Whole-object selection of a node tree, deleting what is selected and unlinking it.
#include <algorithm>
#include <vector>

#include "formula/equation.h"

namespace formula {

namespace {

// Returns a copy of the list, so callers can unlink or replace children while they walk it, as
// Unlink does.
std::vector<CEquation*> children_of(const CEquation* node) {
    std::vector<CEquation*> out;
    auto& list = const_cast<CEquation*>(node)->m_Children;
    POSITION pos = list.GetHeadPosition();
    while (pos) out.push_back(list.GetNext(pos));
    return out;
}

CEquation* first_unselected_child(const CEquation* node) {
    for (CEquation* c : children_of(node)) {
        if (!c->m_bSelected) return c;
    }
    return nullptr;
}

// Only the list entry goes. The node stays in its line's array, which owns it, and its m_pParent
// still points at the old parent.
void remove_child(CEquation* parent, CEquation* child) {
    if (!parent) return;
    if (POSITION pos = parent->m_Children.Find(child)) parent->m_Children.RemoveAt(pos);
}

// The replacement takes the node's own place in the parent's list, so the parent never gets
// more children than it had. A parent that is full without listing the node cannot take the
// replacement (it would be a child without an ID): the replacement goes with the node.
void replace_child(CEquation* parent, CEquation* node, CEquation* replacement) {
    remove_child(node, replacement);
    replacement->m_pParent = parent;
    if (!parent) return;
    if (POSITION pos = parent->m_Children.Find(node)) {
        parent->m_Children.SetAt(pos, replacement);
    } else if (parent->m_Children.GetCount() < kMaxChildren) {
        parent->m_Children.AddTail(replacement);
    } else {
        replacement->m_pParent = node;
        node->m_Children.AddTail(replacement);
        node->SelectTree(node);
    }
}

// After run `removed` of the parent is gone, the indices above it move down by one.
void renumber_after_removal(CEquation* parent, int removed) {
    // With run 4 removed, 5 becomes 4 while 3 and -1 stay. An index equal to the removed one is
    // left alone, so Unlink has to redirect those first.
    auto shift = [removed](int& index) {
        if (index > removed) --index;
    };
    for (CEquation* c : children_of(parent)) {
        shift(c->m_nPrevText);
        shift(c->m_nNextText);
    }
    shift(parent->m_nCurText);
}

}  // namespace

// Starts at the root, so a call on one node clears the whole tree. Byte selections inside the runs
// (m_bSel) are not touched.
void CEquation::ClearSelection() {
    struct Walk {
        static void down(CEquation* node) {
            node->m_bSelected = FALSE;
            for (CEquation* c : children_of(node)) down(c);
        }
    };
    Walk::down(Root());
}

void CEquation::SelectTree(CEquation* node) {
    if (!node) return;
    node->m_bSelected = TRUE;
    for (CEquation* c : children_of(node)) SelectTree(c);
}

// With dir 0 it takes the children whose following run is this one, otherwise those whose
// preceding run is. If there are none, the node itself is selected.
void CEquation::SelectNeighbour(int run, int dir) {
    bool any = false;
    for (CEquation* c : children_of(this)) {
        if ((dir == 0 ? c->m_nNextText : c->m_nPrevText) != run) continue;
        c->m_bSelected = TRUE;
        SelectInner(c);
        any = true;
    }
    if (!any) {
        m_bSelected = TRUE;
        SelectInner(this);
    }
}

// A child ending level with the node's right edge stays unselected: in a node ending at 100, a
// child ending at 60 is selected and one ending at 100 is not. Unlink can then keep the unselected
// child as heir. In the two root kinds a level child selects the whole subtree instead.
void CEquation::SelectInner(CEquation* node) {
    if (!node) return;
    for (CEquation* c : children_of(node)) {
        if (c->m_Rect.m_rect.right != node->m_Rect.m_rect.right) {
            c->m_bSelected = TRUE;
            SelectInner(c);
        } else if (node->m_nKind == kRootIndex || node->m_nKind == kRootSquare) {
            SelectTree(node);
            return;
        }
    }
}

void CEquation::DeleteSelection(CDC* pDC) {
    for (int i = 0; i < RunCount(); ++i) {
        CEquText* run = Run(i);
        if (!run->m_bSel) continue;
        const int len = run->m_strText.GetLength();
        const int start = std::clamp(run->m_nSelStart, 0, len);
        const int end = std::clamp(run->m_nSelEnd, start, len);
        CFont* old = pDC ? pDC->SelectObject(run->m_pFont) : nullptr;
        int dx = 0;
        if (pDC) {
            dx = pDC->GetTextExtent(static_cast<LPCTSTR>(run->m_strText), start).cx -
                 pDC->GetTextExtent(static_cast<LPCTSTR>(run->m_strText), end).cx;
        }
        run->m_strText = run->m_strText.Left(start) + run->m_strText.Mid(end);
        run->m_nCaret = start;
        // A run emptied by the cut keeps room for one average character: losing 30 pixels with an
        // average width of 8 gives -30 + 8 = -22. The metrics need the run's font, which is still
        // selected here.
        if (run->m_strText.IsEmpty() && pDC) {
            TEXTMETRIC tm{};
            pDC->GetTextMetrics(&tm);
            dx += tm.tmAveCharWidth;
        }
        if (pDC && old) pDC->SelectObject(old);
        Widen(dx);
    }
    CEquation* root = Root();
    // Works from the root, so selected nodes outside this one go too. Layout follows once the
    // links are final, and the current indices are then pulled back into tables that may have
    // shrunk, giving -1 for an empty one.
    Unlink(root, root, pDC);
    RelayoutTree();
    m_nCurText = std::min(m_nCurText, RunCount() - 1);
    m_nCurBox = std::min(m_nCurBox, BoxCount() - 1);
}

void CEquation::Unlink(CEquation* root, CEquation* node, CDC* pDC) {
    if (!node) return;
    if (!node->m_bSelected) {
        for (CEquation* c : children_of(node)) Unlink(root, c, pDC);
        return;
    }
    CEquation* parent = node->m_pParent;
    // The root, or a node with no run before it, is not taken out: it stays in the tree with
    // everything under it selected.
    if (node->m_nPrevText == -1 || !parent) {
        SelectTree(node);
        return;
    }
    CEquation* heir = first_unselected_child(node);
    if (node->m_nNextText == -1) {
        if (heir) {
            heir->m_nPrevText = node->m_nPrevText;
            heir->m_nSlot = node->m_nSlot;
            replace_child(parent, node, heir);
        } else {
            remove_child(parent, node);
        }
    } else if (heir) {
        heir->m_nPrevText = node->m_nPrevText;
        heir->m_nNextText = node->m_nNextText;
        heir->m_nSlot = node->m_nSlot;
        replace_child(parent, node, heir);
    } else {
        const int prev = node->m_nPrevText;
        const int next = node->m_nNextText;
        // With nothing left between them, the two runs join. For prev 2 and next 5, siblings that
        // began at run 5 now begin at 2, run 5's text is appended to run 2, and run 6 becomes run
        // 5. The redirect must come before the renumbering, while 5 still means the removed run.
        for (CEquation* c : children_of(parent)) {
            if (c != node && c->m_nPrevText == next) c->m_nPrevText = prev;
        }
        CEquText* keep = parent->Run(prev);
        CEquText* gone = parent->Run(next);
        // Only a follower run goes: a run that owns a slot box of the parent stays.
        if (keep && gone && keep != gone && next >= parent->BoxCount()) {
            keep->m_strText += gone->m_strText;
            CFont* old = pDC ? pDC->SelectObject(keep->m_pFont) : nullptr;
            const int width = pDC ? pDC->GetTextExtent(keep->m_strText).cx : 0;
            if (pDC && old) pDC->SelectObject(old);
            keep->m_rect.right = keep->m_rect.left + width;
            parent->m_Texts.Remove(gone);
            remove_child(parent, node);
            parent->m_nCurText = prev;
            renumber_after_removal(parent, next);
        } else {
            remove_child(parent, node);
        }
    }
    // The heir was not in the caller's copy of the children, so its own subtree is searched here.
    // One that went away with the node has another parent and is skipped.
    if (heir && heir->m_pParent == parent) Unlink(root, heir, pDC);
}

void CEquation::DrawSelection(CEquation* node, CDC* pDC) {
    if (!node || !pDC) return;
    // Only the topmost of nested selected nodes is inverted, because inverting the same pixels
    // twice would restore them.
    if (node->m_bSelected && (!node->m_pParent || !node->m_pParent->m_bSelected)) {
        CRect r = node->m_Rect.m_rect;
        if (node->m_pParent) {
            if (const CEquation* c = first_unselected_child(node)) {
                r.right = c->m_Rect.m_rect.left;
                r.bottom = c->m_Rect.m_rect.bottom + 3;
            }
        }
        CGdiObject* old_brush = pDC->SelectStockObject(BLACK_BRUSH);
        CGdiObject* old_pen = pDC->SelectStockObject(NULL_PEN);
        // R2_NOT inverts the pixels whatever the brush colour, so drawing the same selection again
        // takes it off.
        const int old_rop = pDC->SetROP2(R2_NOT);
        // A rectangle without a pen fills one pixel short on the right and bottom.
        pDC->Rectangle(r.left, r.top, r.right + 1, r.bottom + 1);
        pDC->SetROP2(old_rop);
        if (old_pen) pDC->SelectObject(old_pen);
        if (old_brush) pDC->SelectObject(old_brush);
    }
    for (CEquation* c : children_of(node)) DrawSelection(c, pDC);
}

}  // namespace formula
