#include "controls/column_toolbar.h"

#include "platform/mfc/frame.h"

namespace controls {

using platform::mfc::TBBS_WRAPPED;

CColumnToolBar::CColumnToolBar() {
    m_cxLeftBorder = m_cxRightBorder = m_cyTopBorder = m_cyBottomBorder = 5;
}

BOOL CColumnToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) {
    if (!CToolBar::Create(pParentWnd, dwStyle, nID)) return FALSE;
    SetColumns(3);
    return TRUE;
}

void CColumnToolBar::SetColumns(int nColumns) {
    if (nColumns < 1) return;  // a count of 0 would divide by zero
    m_nColumns = nColumns;
    // The bar's own layout keeps the wrap flags of a palette whatever side it docks to.
    CToolBar::m_nColumns = nColumns;
    for (int i = 0; i < GetCount(); ++i) {
        UINT style = GetButtonStyle(i);
        if ((i + 1) % nColumns == 0)
            style |= TBBS_WRAPPED;
        else
            style &= ~TBBS_WRAPPED;
        SetButtonStyle(i, style);
    }
    if (m_hWnd == nullptr) return;
    Invalidate(TRUE);
    if (platform::mfc::CFrameWnd* frame = GetParentFrame()) frame->RecalcLayout(TRUE);
}

}  // namespace controls
