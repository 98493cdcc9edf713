// The formula editor's view and typing: drawing the lines in the editor's layout, the caret,
// characters and editing keys, new lines, and inserting and deleting nodes.
#include <algorithm>
#include <set>

#include "formula/collection.h"
#include "formula/divide.h"
#include "formula/divide2.h"
#include "formula/editor_window_dc.h"
#include "formula/formula.h"
#include "formula/integrate.h"
#include "formula/integrate1.h"
#include "formula/matrix.h"
#include "formula/square.h"
#include "formula/supscripe.h"
#include "formula/text.h"
#include "formula/topline.h"
#include "platform/user/beep.h"
#include "platform/user/caret.h"
#include "platform/user/keys.h"

namespace formula {

namespace user = platform::user;

namespace {

int extent(CDC* pDC, const CString& text, int n) {
    n = std::clamp(n, 0, text.GetLength());
    return n > 0 ? pDC->GetTextExtent(static_cast<LPCTSTR>(text), n).cx : 0;
}

// The node gets the caret in run `run` at byte `caret` (clamped); a run it lacks is replaced
// by its last one, as a small matrix has no run 2.
void place_caret(CEquation* node, int run, int caret) {
    if (!node || node->RunCount() == 0) return;
    if (!node->Run(run)) run = node->RunCount() - 1;
    node->m_nCurText = run;
    CEquText* r = node->Run(run);
    r->m_nCaret = std::clamp(caret, 0, r->m_strText.GetLength());
}

void place_caret_in_slot2(CEquation* node, bool at_end) {
    if (!node || node->RunCount() == 0) return;
    place_caret(node, 2, 0);
    node->m_nCurBox = std::min(2, node->BoxCount() - 1);
    if (at_end) {
        CEquText* r = node->Run(node->m_nCurText);
        r->m_nCaret = r->m_strText.GetLength();
    }
}

}  // namespace

CEquation* current_node_of_line(CFormula& f) {
    if (f.m_nCurLine < 0 || f.m_nCurLine >= f.GetLineCount()) f.m_nCurLine = 0;
    if (f.GetLineCount() == 0) return nullptr;
    CEquations* line = f.GetLine(f.m_nCurLine);
    return line->GetSize() > 0 ? line->GetAt(0) : nullptr;
}

void CFormula::Draw(CDC* pDC) {
    if (!pDC) return;
    m_bEditView = TRUE;
    if (m_Lines.GetSize() == 0) OnNew(0, pDC);
    int top = 33;
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        if (line->GetSize() == 0) continue;
        CEquation* first = line->GetAt(0);
        const int dx = 33 - first->m_Rect.m_rect.left;
        const int dy = top - first->m_Rect.m_rect.top;
        if (dx != 0 || dy != 0) {
            for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->Offset(dx, dy);
        }
        for (int j = 0; j < line->GetSize(); ++j) line->GetAt(j)->Draw(pDC);
        first->DrawSelection(first, pDC);
        top = first->m_Rect.m_rect.bottom + 20;
    }
    ShowCaret(pDC);
}

void CFormula::ShowCaret(CDC* pDC) {
    if (!pDC || !m_pCurNode) return;
    CWnd* wnd = window_of(pDC);
    CEquText* run = m_pCurNode->Run(m_pCurNode->m_nCurText);
    CEquBox* box = m_pCurNode->Box(m_pCurNode->m_nCurBox);
    if (!wnd || !run || !box) return;
    CFont* old = pDC->SelectObject(run->m_pFont);
    const int x = run->m_rect.left + extent(pDC, run->m_strText, run->m_nCaret);
    if (old) pDC->SelectObject(old);
    // The system's default caret width: one border.
    user::CreateCaret(wnd->m_hWnd, 0, std::max(box->m_rect.Height(), 1));
    user::SetCaretPos(x, box->m_rect.top);
    user::ShowCaret(wnd->m_hWnd);
}

void CFormula::OnHideEdit(int bShow) {
    for (INT_PTR i = 0; i < m_Lines.GetSize(); ++i) {
        CEquations* line = m_Lines.GetAt(i);
        for (int j = 0; j < line->GetSize(); ++j) {
            line->GetAt(j)->SetEditMode(bShow);
            line->GetAt(j)->Layout(1);
        }
    }
}

void CFormula::OnChar(CDC* pDC, UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!pDC || m_Lines.GetSize() == 0) return;
    if (!m_pCurNode) m_pCurNode = current_node_of_line(*this);
    if (!m_pCurNode) return;
    m_pCurNode->OnChar(pDC, nChar, nRepCnt, nFlags);
    invalidate_window(pDC);
}

void CFormula::OnKeyDown(CDC* pDC, UINT nChar, UINT nRepCnt, UINT nFlags) {
    if (!pDC) return;
    if (nChar == user::VK_RETURN) {
        auto* line = new CEquations;
        const int at = m_Lines.GetSize() == 0 ? 0 : m_nCurLine + 1;
        m_Lines.InsertAt(at, line);
        m_nCurLine = at;
        m_pCurNode = nullptr;
        OnNew(0, pDC);
        invalidate_window(pDC);
        ShowCaret(pDC);
        return;
    }
    if (m_Lines.GetSize() == 0) {
        invalidate_window(pDC);
        ShowCaret(pDC);
        return;
    }
    if (!m_pCurNode) m_pCurNode = current_node_of_line(*this);
    if (!m_pCurNode) return;
    CEquation* node = m_pCurNode;
    const int r = node->OnKeyDown(pDC, nChar, nRepCnt, nFlags);
    CEquation* parent_now = nullptr;
    if (nChar == user::VK_DELETE) {
        DelSelectObj(pDC);
        if (m_Lines.GetSize() > 0) {
            m_pCurNode = current_node_of_line(*this);
            if (m_pCurNode) {
                place_caret_in_slot2(m_pCurNode, false);
            }
        }
    } else if (r == 1) {
        if (CEquation* parent = node->m_pParent) {
            parent_now = parent;
            place_caret(parent, node->m_nPrevText, 0);
            if (CEquText* run = parent->Run(parent->m_nCurText))
                run->m_nCaret = run->m_strText.GetLength();
        } else {
            POSITION pos = node->m_Children.GetHeadPosition();
            while (pos) {
                CEquation* c = node->m_Children.GetNext(pos);
                if (c->m_nNextText != node->m_nCurText) continue;
                m_pCurNode = c;
                place_caret_in_slot2(c, true);
                break;
            }
        }
    } else if (r == 2) {
        if (node->m_nNextText != -1 && node->m_pParent) {
            parent_now = node->m_pParent;
            place_caret(parent_now, node->m_nNextText, 0);
        } else if (node->m_Children.GetCount() > 0) {
            CEquation* c = node->m_Children.GetHead();
            m_pCurNode = c;
            place_caret_in_slot2(c, false);
        }
    }
    if (parent_now) {
        m_pCurNode = parent_now;
        const CEquText* run = parent_now->Run(parent_now->m_nCurText);
        for (int b = 0; b <= 2 && run; ++b) {
            const CEquText* own = parent_now->Run(b);
            if (own && b < parent_now->BoxCount() && own->m_rect.top == run->m_rect.top) {
                parent_now->m_nCurBox = b;
                break;
            }
        }
    }
    invalidate_window(pDC);
    ShowCaret(pDC);
}

void CFormula::OnNew(UINT nID, CDC* pDC) {
    if (!pDC) return;
    m_nNewID = nID;
    if (m_Lines.GetSize() == 0) {
        m_Lines.Add(new CEquations);
        m_nCurLine = 0;
    }
    if (m_nCurLine < 0 || m_nCurLine >= m_Lines.GetSize()) m_nCurLine = 0;
    CEquations* line = m_Lines.GetAt(m_nCurLine);
    if (line->GetSize() > 0) {
        OnAdd(pDC);
        return;
    }
    CRect rc(20, 30, 55, 65);
    if (m_nCurLine > 0) {
        CEquations* prev = m_Lines.GetAt(m_nCurLine - 1);
        const int y = prev->GetSize() > 0 ? prev->GetAt(0)->m_Rect.m_rect.bottom + 40 : 30;
        rc.SetRect(20, y, 55, y + 35);
    }
    CEquation* node = NewObj(nID, rc);
    if (!node) return;
    node->m_pParent = nullptr;
    line->Add(node);
    node->m_pPen = new CPen(PS_SOLID, 2, RGB(0, 0, 0));
    node->Draw(pDC);
    m_pCurNode = node;
    SetFirstID();
}

CEquation* CFormula::NewObj(UINT nID, CRect rc) {
    const bool shifted = nID != 0 && !(nID >= 32825 && nID <= 32830);
    const int l = shifted ? rc.left + 2 : rc.left, t = rc.top, r = rc.right, b = rc.bottom;
    const int id = static_cast<int>(nID);
    if (nID == 0) return new CText(l, t, r, b, kText);
    if (nID == 32777 || nID == 32778) return new CSquare(l, t, r, b, id + 1078350);
    if (nID >= 32783 && nID <= 32789) return new CIntegrate(l, t, r, b, id + 1078328);
    if (nID >= 32790 && nID <= 32795) return new CIntegrate1(l, t, r, b, id + 1078328);
    if (nID == 32798) return new CDivide(l, t, r, b, kDivideFraction);
    if (nID == 32799) return new CDivide2(l, t, r, b, kDivide2);
    if (nID >= 32800 && nID <= 32802) return new CSupscripe(l, t, r, b, id + 1078331);
    if (nID >= 32803 && nID <= 32812) return new CTopLine(l, t, r, b, id + 1078330);
    if (nID == 32814) {
        return new CMatrix(l, t, r, b, kMatrix, m_nMatrixRows, m_nMatrixCols, m_pMatrixRowValues,
                           m_pMatrixColValues);
    }
    if (nID >= 32817 && nID <= 32822) return new CDivide(l, t, r, b, id + 1078326);
    if (nID >= 32825 && nID <= 32830) return new CCollection(l, t, r, b, id + 1078325);
    return nullptr;
}

void CFormula::OnAdd(CDC* pDC) {
    if (!m_pCurNode) m_pCurNode = current_node_of_line(*this);
    if (!m_pCurNode) return;
    // A node records at most 20 children, and one it cannot record would not come back
    // from the file: the insertion is refused before the run is cut.
    if (m_pCurNode->m_Children.GetCount() >= kMaxChildren) {
        user::MessageBeep(0xFFFFFFFF);
        return;
    }
    // An id the factory does not know would leave the run cut with nothing between.
    CRect probe(0, 0, 35, 35);
    if (CEquation* test = NewObj(m_nNewID, probe)) {
        delete test;
    } else {
        return;
    }
    m_pNewNode = nullptr;
    NewItem(pDC);
    if (!m_pNewNode) return;
    m_pCurNode->FitChild(m_pNewNode);
    m_pCurNode = m_pNewNode;
    invalidate_window(pDC);
}

void CFormula::NewItem(CDC* pDC) {
    CEquation* node = m_pCurNode;
    if (!pDC || !node) return;
    const int t = node->m_nCurText;
    CEquText* run = node->Run(t);
    if (!run) return;
    CFont* old = pDC->SelectObject(run->m_pFont);
    const int c = std::clamp(run->m_nCaret, 0, run->m_strText.GetLength());
    const int x = run->m_rect.left + extent(pDC, run->m_strText, c);
    const int y = run->m_rect.top;
    const int h = run->m_rect.Height();

    CEquText* tail = nullptr;
    int tail_index = -1;
    if (c < run->m_strText.GetLength()) {
        // The first child after run t that stands right of the caret follows the new run.
        POSITION pos = node->m_Children.GetHeadPosition();
        while (pos) {
            CEquation* child = node->m_Children.GetNext(pos);
            if (child->m_nPrevText == t && child->m_Rect.m_rect.left >= x) {
                child->m_nPrevText = node->RunCount();
                break;
            }
        }
        tail = new CEquText;
        tail->m_strText = run->m_strText.Mid(c);
        tail->m_nBox = node->m_nCurBox;
        tail->m_pFont = run->m_pFont;
        tail->m_bFrame = run->m_bFrame;
        tail->m_crColor = run->m_crColor;
        run->m_strText = run->m_strText.Left(c);
        node->m_Texts.Add(tail);
        tail_index = node->RunCount() - 1;
    }
    run->m_rect.right = x;
    m_pNewNode = NewObj(m_nNewID, CRect(x, y, x + h, y + h));
    if (!m_pNewNode) {
        if (old) pDC->SelectObject(old);
        return;
    }
    m_pNewNode->m_pPen = new CPen(PS_SOLID, 2, RGB(0, 0, 0));
    const CRect& nr = m_pNewNode->m_Rect.m_rect;
    if (tail) {
        pDC->SelectObject(tail->m_pFont);
        tail->m_rect.SetRect(nr.right, run->m_rect.top,
                             nr.right + extent(pDC, tail->m_strText, tail->m_strText.GetLength()),
                             run->m_rect.bottom);
    } else {
        tail = new CEquText;
        tail->m_bFrame = TRUE;
        tail->m_nBox = node->m_nCurBox;
        tail->m_rect.SetRect(nr.right, run->m_rect.top, nr.right, run->m_rect.bottom);
        tail->m_pFont = node->AddRunFont(-run->m_rect.Height());
        node->m_Texts.Add(tail);
        tail_index = node->RunCount() - 1;
        POSITION pos = node->m_Children.GetHeadPosition();
        while (pos) {
            CEquation* child = node->m_Children.GetNext(pos);
            if (child->m_nPrevText == t) {
                child->m_nPrevText = tail_index;
                break;
            }
        }
    }
    if (old) pDC->SelectObject(old);
    SetNextID();
    m_pNewNode->m_pParent = node;
    node->m_Children.AddTail(m_pNewNode);
    m_Lines.GetAt(m_nCurLine)->Add(m_pNewNode);
    m_pNewNode->m_nSlot = node->m_nCurBox;
    m_pNewNode->m_nPrevText = t;
    m_pNewNode->m_nNextText = tail_index;
}

void CFormula::SetFirstID() {
    if (!m_pCurNode) return;
    m_pCurNode->m_nID = 1;
    m_pCurNode->m_nParentID = -1;
    m_pCurNode->m_pParent = nullptr;
    m_pCurNode->m_nPrevText = -1;
}

void CFormula::SetNextID() {
    if (!m_pNewNode || !m_pCurNode) return;
    m_pNewNode->m_nID = m_Lines.GetAt(m_nCurLine)->GetSize() + 1;
    m_pNewNode->m_nParentID = m_pCurNode->m_nID;
    for (int& id : m_pCurNode->m_nChildID) {
        if (id == -1) {
            id = m_pNewNode->m_nID;
            break;
        }
    }
}

void CFormula::DelSelectObj(CDC* pDC) {
    if (!pDC || m_Lines.GetSize() == 0) return;
    if (m_nCurLine < 0 || m_nCurLine >= m_Lines.GetSize()) m_nCurLine = 0;
    CEquations* line = m_Lines.GetAt(m_nCurLine);
    std::set<CEquation*> doomed;
    for (int i = 0; i < line->GetSize(); ++i)
        if (line->GetAt(i)->m_bSelected) doomed.insert(line->GetAt(i));
    // A node under a deleted one goes with it: no survivor keeps a freed parent.
    for (bool grew = true; grew;) {
        grew = false;
        for (int i = 0; i < line->GetSize(); ++i) {
            CEquation* n = line->GetAt(i);
            if (!doomed.count(n) && n->m_pParent && doomed.count(n->m_pParent))
                grew = doomed.insert(n).second || grew;
        }
    }
    if (doomed.empty()) return;
    for (int i = line->GetSize() - 1; i >= 0; --i) {
        CEquation* n = line->GetAt(i);
        if (!doomed.count(n)) {
            // Survivors forget the deleted children.
            for (POSITION pos = n->m_Children.GetHeadPosition(); pos;) {
                POSITION at = pos;
                if (doomed.count(n->m_Children.GetNext(pos))) n->m_Children.RemoveAt(at);
            }
            continue;
        }
    }
    for (int i = line->GetSize() - 1; i >= 0; --i) {
        CEquation* n = line->GetAt(i);
        if (!doomed.count(n)) continue;
        if (m_pCurNode == n) m_pCurNode = nullptr;
        if (m_pNewNode == n) m_pNewNode = nullptr;
        line->m_Nodes.RemoveAt(i);
        delete n;
    }
    if (line->GetSize() > 0) {
        line->GetAt(0)->RelayoutTree();
        return;
    }
    if (m_Lines.GetSize() > 1) {
        m_Lines.RemoveAt(m_nCurLine);
        delete line;
        m_nCurLine = 0;
        m_pCurNode = nullptr;
    } else {
        OnNew(0, pDC);
    }
}

}  // namespace formula
