// The formula editor's mouse (clicks, the rubber band and its selection, the right-button
// menu) and its colour-and-font and matrix commands.
#include <cstdlib>
#include <cstring>

#include "formula/editor_resources.h"
#include "formula/editor_window_dc.h"
#include "formula/format_dlg.h"
#include "formula/formula.h"
#include "formula/matrix_dlg.h"
#include "platform/mfc/menu.h"
#include "platform/user/input.h"
#include "platform/user/menus.h"

namespace formula {

namespace user = platform::user;

namespace {

// Turns mouse presses, drags and two commands into changes of the formula's nodes. A left press
// stores the start point and sets m_bDragging; the move and release handlers return early without
// that flag, so a press must come first. The release selects nodes under the band and moves
// m_pCurNode and m_nCurLine; the right-button menu and the colour command work from m_pCurNode.
// The left-button handlers convert points to logical units before using them.
template <typename F>
void for_each_node(CFormula& f, F&& fn) {
    for (int i = 0; i < f.GetLineCount(); ++i) {
        CEquations* line = f.GetLine(i);
        for (int j = 0; j < line->GetSize(); ++j) fn(line->GetAt(j));
    }
}

// After a font change the runs are measured again in their new fonts.
void remeasure(CEquation* node, CDC* pDC) {
    // Only the right edge changes: a run with left 10 and a measured width of 25 ends at 35. Later
    // runs keep their places, so OnColorDef calls RelayoutTree afterwards.
    for (int i = 0; i < node->RunCount(); ++i) {
        CEquText* run = node->Run(i);
        if (run->m_strText.IsEmpty() || !run->m_pFont) continue;
        CFont* old = pDC->SelectObject(run->m_pFont);
        run->m_rect.right = run->m_rect.left + pDC->GetTextExtent(run->m_strText).cx;
        if (old) pDC->SelectObject(old);
    }
}

}  // namespace

void CFormula::OnLButtonDown(CDC* pDC, UINT, CPoint point) {
    if (!pDC) return;
    pDC->DPtoLP(&point);
    // A press during an open drag is dropped, so the first start point stands.
    if (m_Lines.GetSize() == 0 || m_bDragging) return;
    m_bDragging = TRUE;
    // Equal points tell OnMouseMove that no band is drawn yet, so the first move erases nothing.
    m_ptStart = m_ptLast = point;
    if (!m_pCurNode) m_pCurNode = current_node_of_line(*this);
    bool redraw = false;
    if (m_pCurNode) {
        CEquText* run = m_pCurNode->Run(m_pCurNode->m_nCurText);
        if ((run && run->m_bSel) || m_pCurNode->m_bSelected) {
            if (run) run->m_bSel = FALSE;
            m_pCurNode->ClearSelection();
            redraw = true;
        }
    }
    // A new press starts a new selection: what a band left selected in another line goes
    // too, else a later Delete there would take nodes the user no longer means.
    for_each_node(*this, [&redraw](CEquation* n) {
        if (!n->m_bSelected) return;
        n->m_bSelected = FALSE;
        redraw = true;
    });
    for (int i = 0; i < GetLineCount(); ++i) {
        CEquations* line = GetLine(i);
        for (int j = 0; j < line->GetSize(); ++j) {
            // The break leaves only this line's loop: within a line the first node hit wins,
            // across lines the last. With no hit the current node stays.
            if (!line->GetAt(j)->HitTest(pDC, point)) continue;
            m_pCurNode = line->GetAt(j);
            m_nCurLine = i;
            break;
        }
    }
    if (redraw) invalidate_window(pDC);
    ShowCaret(pDC);
}

void CFormula::OnMouseMove(CDC* pDC, UINT, CPoint point) {
    if (!pDC || !m_bDragging) return;
    pDC->DPtoLP(&point);
    CPen dotted(PS_DOT, 1, RGB(0, 0, 0));
    CPen* old_pen = pDC->SelectObject(&dotted);
    // In XOR mode a second identical rectangle restores the pixels, so the old band is erased by
    // drawing it again.
    const int old_rop = pDC->SetROP2(R2_XORPEN);
    // Without the hollow brush, Rectangle would paint the inside of the band as well.
    CGdiObject* old_brush = pDC->SelectStockObject(NULL_BRUSH);
    if (m_ptLast.x != 0 && m_ptLast.y != 0 && m_ptLast != m_ptStart)
        pDC->Rectangle(m_ptStart.x, m_ptStart.y, m_ptLast.x, m_ptLast.y);
    pDC->Rectangle(m_ptStart.x, m_ptStart.y, point.x, point.y);
    m_ptLast = point;
    pDC->SetROP2(old_rop);
    if (old_brush) pDC->SelectObject(old_brush);
    // The pen is a local object and must leave the DC before it is destroyed.
    if (old_pen) pDC->SelectObject(old_pen);
}

void CFormula::OnLButtonUp(CDC* pDC, UINT, CPoint point) {
    if (!pDC) return;
    pDC->DPtoLP(&point);
    const bool was_dragging = m_bDragging;
    // Cleared before the click test, so that a plain click also lets the next press start.
    m_bDragging = FALSE;
    if (!was_dragging) return;
    // Less than 4 units both ways is a click: 3 by 3 selects nothing, 3 by 4 counts as a band.
    if (std::abs(point.x - m_ptStart.x) < 4 && std::abs(point.y - m_ptStart.y) < 4) return;
    // Not normalised: a band drawn leftwards or upwards selects nothing.
    const CRect band(m_ptStart.x, m_ptStart.y, point.x, point.y);
    for (int i = 0; i < GetLineCount(); ++i) {
        CEquations* line = GetLine(i);
        CEquation* selected = nullptr;
        for (int j = 0; j < line->GetSize(); ++j) {
            CEquation* n = line->GetAt(j);
            CRect common;
            if (!common.IntersectRect(&n->m_Rect.m_rect, &band)) continue;
            // The band leaves at most one node selected per line. A later node replaces the chosen
            // one only when strictly inside it horizontally: 20 to 40 replaces 10 to 60, but 70 to
            // 90 is passed over.
            if (!selected) {
                selected = n;
            } else if (n->m_Rect.m_rect.left > selected->m_Rect.m_rect.left &&
                       n->m_Rect.m_rect.right < selected->m_Rect.m_rect.right) {
                selected->m_bSelected = FALSE;
                selected = n;
            } else {
                continue;
            }
            selected->m_bSelected = TRUE;
        }
        // The selected node becomes current with its line, so Delete takes the nodes that
        // were unlinked from the same line's tree.
        if (selected) {
            // With hits in several lines each keeps its selected node, but the last one becomes
            // current.
            m_pCurNode = selected;
            m_nCurLine = i;
        }
    }
    // The band itself is painted away, whatever it selected.
    invalidate_window(pDC);
}

void CFormula::OnRButtonDown(CDC* pDC, UINT, CPoint) {
    if (!pDC || !m_pCurNode) return;
    CWnd* wnd = window_of(pDC);
    if (!wnd) return;
    // The first call registers the module that holds IDR_EQU_POPUP, so it comes before LoadMenu.
    sefira_resource_module();
    CMenu menu;
    if (!menu.LoadMenu(IDR_EQU_POPUP)) return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup) return;
    POINT at{0, 0};
    // TrackPopupMenu wants screen coordinates, which GetCursorPos gives.
    user::GetCursorPos(&at);
    popup->TrackPopupMenu(user::TPM_LEFTALIGN, at.x, at.y, wnd);
}

void CFormula::OnColorDef(CDC* pDC) {
    if (!pDC || m_Lines.GetSize() == 0) return;
    if (!m_pCurNode) m_pCurNode = current_node_of_line(*this);
    CEquation* node = m_pCurNode;
    CEquText* run = node ? node->Run(node->m_nCurText) : nullptr;
    if (!run) return;
    CEquFormatDlg dlg(window_of(pDC));
    dlg.m_crColor = run->m_crColor;
    dlg.m_pInputFont = run->m_pFont;
    if (dlg.DoModal() != IDOK) return;
    // A null font means that the dialog made none, and the runs then keep theirs.
    CFont* font = dlg.made_font() ? &dlg.m_Font : nullptr;
    const COLORREF color = dlg.m_crColor;
    // Either box gives the new font to every node, while the colour goes only to the kind that was
    // ticked.
    if (dlg.m_bAllChars || dlg.m_bAllSigns) {
        for_each_node(*this, [&](CEquation* n) {
            if (font) n->SetRunsFont(font);
            if (dlg.m_bAllChars) n->SetRunsColor(color, 1);
            if (dlg.m_bAllSigns) n->SetRunsColor(color, 2);
        });
    }
    if (dlg.m_bObjectChars) {
        node->SetRunsColor(color, 1);
        if (font) node->SetRunsFont(font);
    }
    if (dlg.m_bObjectSigns) node->SetRunsColor(color, 2);
    if (dlg.m_bString) {
        run->m_crColor = color;
        // The run holds a plain pointer and dlg.m_Font ends with the dialog, so the run gets the
        // copy kept in the node's m_Fonts.
        if (font) run->m_pFont = node->m_Fonts.AddCopy(font);
    }
    if (font) {
        for_each_node(*this, [pDC](CEquation* n) { remeasure(n, pDC); });
        for (int i = 0; i < GetLineCount(); ++i)
            if (GetLine(i)->GetSize() > 0) GetLine(i)->GetAt(0)->RelayoutTree();
    }
    invalidate_window(pDC);
}

void CFormula::OnMatrix(CDC* pDC) {
    if (!pDC) return;
    CMatrixDlg dlg;
    if (dlg.DoModal() != IDOK) return;
    // Checked before the old arrays are deleted, so a refused size leaves the previous matrix
    // settings intact.
    if (!matrix_size_allowed(std::max(dlg.m_nRows, 1), std::max(dlg.m_nCols, 1))) return;
    delete[] m_pMatrixRowValues;
    delete[] m_pMatrixColValues;
    m_nMatrixCols = std::max(dlg.m_nCols, 1);
    m_nMatrixRows = std::max(dlg.m_nRows, 1);
    // One entry more than there are rows: 3 rows have 4 lines, 0 to 3. Lines the dialog gave no
    // value for get -1.
    m_pMatrixRowValues = new int[static_cast<std::size_t>(m_nMatrixRows) + 1];
    m_pMatrixColValues = new int[static_cast<std::size_t>(m_nMatrixCols) + 1];
    for (int r = 0; r <= m_nMatrixRows; ++r)
        m_pMatrixRowValues[r] =
            r < static_cast<int>(dlg.m_pRowLines.size()) ? dlg.m_pRowLines[r] : -1;
    for (int c = 0; c <= m_nMatrixCols; ++c)
        m_pMatrixColValues[c] =
            c < static_cast<int>(dlg.m_pColLines.size()) ? dlg.m_pColLines[c] : -1;
    // 32814 is ID_EQU_MATRIX. The counts and line arrays are complete before OnNew runs.
    OnNew(32814, pDC);
}

}  // namespace formula
