#pragma once
// CColumnToolBar: a toolbar whose buttons run in rows of a fixed number of columns, for
// palettes of symbols. Button i ends its row exactly when i + 1 is a multiple of the column
// count; separators count as buttons.

#include "platform/mfc/bar.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

class CColumnToolBar : public CToolBar {
public:
    CColumnToolBar();
    ~CColumnToolBar() override = default;

    BOOL Create(CWnd* pParentWnd,
                DWORD dwStyle = platform::user::WS_CHILD | platform::user::WS_VISIBLE |
                                platform::mfc::CBRS_TOP,
                UINT nID = platform::mfc::AFX_IDW_TOOLBAR);
    // nColumns must be at least 1.
    void SetColumns(int nColumns);
    int GetColumns() const { return m_nColumns; }

protected:
    int m_nColumns = 2;
};

}  // namespace controls
