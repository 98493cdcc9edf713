#pragma once
// CColourGridPopup: the pop-up grid of 40 named colours (and a "More..." button for the
// system colour dialog) a colour picker opens. It holds the mouse while it is open, reports
// the colour under the mouse or the keyboard to its picker, and ends with an accepted or a
// cancelled colour; then it destroys itself.

#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/wnd.h"

namespace controls {

// The class library's names are this folder's vocabulary.
using namespace platform::mfc;

struct GridColour {
    COLORREF colour;
    const char* name;
};
constexpr int kGridColourCount = 40;
extern const GridColour kGridColours[kGridColourCount];

class CColourGridPopup : public CWnd {
public:
    // szMoreText null: no "More..." button. nID is not used.
    CColourGridPopup(CPoint p, COLORREF crColour, CWnd* pParentWnd, UINT nID = 0,
                     LPCTSTR szMoreText = nullptr);
    ~CColourGridPopup() override;

    BOOL Create(CPoint p, COLORREF crColour, CWnd* pParentWnd, LPCTSTR szMoreText);
    using CWnd::Create;

    // Where things are, for the picker and the tests.
    BOOL GetCellRect(int nRow, int nCol, CRect& rect) const;
    const CRect& more_button_rect() const { return m_rcMoreButton; }
    int hot_row() const { return m_nHotRow; }
    int hot_col() const { return m_nHotCol; }
    int start_row() const { return m_nStartRow; }
    int start_col() const { return m_nStartCol; }
    int row_count() const { return m_nRowCount; }
    int col_count() const { return m_nColCount; }
    int cell_size() const { return m_nCellSize; }
    COLORREF picked() const { return m_crPicked; }
    int tip_count() const { return m_tips.GetToolCount(); }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;

    void OnPaint();
    void OnMouseMove(UINT nFlags, CPoint point);
    void OnLButtonUp(UINT nFlags, CPoint point);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnNcDestroy();
    BOOL OnQueryNewPalette();
    void OnPaletteChanged(CWnd* pFocusWnd);
    DECLARE_MESSAGE_MAP()

private:
    void Initialise();
    void SetWindowSize();
    void CreateToolTips();
    void FindCellFromColour(COLORREF crColour);
    int index_of(int nRow, int nCol) const;
    void ChangeSelection(int nRow, int nCol);
    void EndSelection(UINT nMessage);
    void DrawCell(CDC* pDC, int nRow, int nCol);
    void DrawMoreButton(CDC* pDC);
    void redraw_hot(int nRow, int nCol);
    // The cell (or the button, -2) under a point of the client area; false for none.
    bool hit(CPoint point, int& nRow, int& nCol) const;

    int m_nCellCount = kGridColourCount;
    int m_nRowCount = 0;
    int m_nColCount = 0;
    int m_nCellSize = 18;
    int m_nBorder = 2;
    int m_nHotRow = -1, m_nHotCol = -1;
    int m_nStartRow = -1, m_nStartCol = -1;
    int m_bMoreButton = 1;
    CString m_strMoreText;
    CRect m_rcMoreButton;
    CRect m_rcPopup;
    CFont m_fontText;
    CPalette m_palCells;
    COLORREF m_crStart = 0;
    COLORREF m_crPicked = 0;
    CToolTipCtrl m_tips;
    CWnd* m_pOwnerPicker = nullptr;
    bool m_bEnded = false;
};

}  // namespace controls
