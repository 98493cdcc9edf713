#pragma once
// CMatrixDlg: the matrix template dialog. The user sets the numbers of rows and columns and
// clicks the rule bands of the preview to step each rule through its styles.

#include <vector>

#include "controls/button_st.h"
#include "formula/matrix.h"
#include "formula/records.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ctrl_common.h"
#include "platform/mfc/dialog.h"

namespace formula {

constexpr UINT IDD_MATRIX = 142;
constexpr int IDC_MATRIX_COLS = 1012;
constexpr int IDC_MATRIX_ROWS = 1013;
constexpr int IDC_MATRIX_PREVIEW = 1015;
constexpr int IDC_MATRIX_COLS_SPIN = 1016;
constexpr int IDC_MATRIX_ROWS_SPIN = 1017;

bool matrix_size_allowed(int rows, int cols);

// A rule style after a click: -1, 0, 1, 2, 3 and round again.
int next_rule_style(int style);

// The preview's cells as the dialog paints them, for a group box g (client coordinates).
struct MatrixPreview {
    CRect area;          // where the cells go
    int shown_rows = 1;  // the cells drawn; the rule bands follow the full counts
    int shown_cols = 1;
    int cell_height = 0;
    int cell_width = 0;
};
MatrixPreview matrix_preview(const CRect& group, int rows, int cols);
// The band of row rule r (0 .. rows) and of column rule c (0 .. cols) that a click steps.
CRect row_band(const CRect& group, int r, int rows, int cell_height);
CRect col_band(const CRect& group, int c, int cols, int cell_width);

class CMatrixDlg;

// The group box that frames the preview. Its window lies over the dialog's client area, so
// the preview is drawn into it after its frame.
class CMatrixPreviewFrame : public CButton {
public:
    CMatrixDlg* m_pOwner = nullptr;

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()
};

class CMatrixDlg : public CDialog {
public:
    explicit CMatrixDlg(CWnd* pParent = nullptr);

    // Dialog 142 in dialog units.
    static const DialogTemplate& dialog_template();
    // Modal from the template above.
    INT_PTR DoModal() override;

    // The formula library's owner-drawn buttons: icons only.
    controls::CButtonST m_btnOK{controls::ButtonStVariant::kSefira};
    controls::CButtonST m_btnCancel{controls::ButtonStVariant::kSefira};
    CSpinButtonCtrl m_spinRows;
    CSpinButtonCtrl m_spinCols;
    CMatrixPreviewFrame m_wndPreview;
    int m_nCols = 4;
    int m_nRows = 4;
    int m_nCellHeight = 0;
    int m_nCellWidth = 0;
    std::vector<int> m_pRowLines;
    std::vector<int> m_pColLines;

    // The preview's cells and rules, in the dialog's client coordinates.
    void paint_preview(CDC& dc);
    // What a click at the point (client coordinates) does to the rules.
    void click(CPoint pt);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // A matrix too large to be saved is refused; the dialog stays for other counts.
    void OnOK() override;
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnChangeCols();
    void OnChangeRows();
    void OnDeltaposCols(NMHDR* pNMHDR, LRESULT* pResult);
    void OnDeltaposRows(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    bool m_bReady = false;
    bool m_bWriting = false;
    CRect group_rect() const;
    // The edits' numbers without the exchange's report: a text that is not a number keeps
    // the last count, so a paint never reports it.
    void read_counts_quietly();
    void write_count(int id, int value);
    void count_changed(int id, int& count, CSpinButtonCtrl& spin, std::vector<int>& lines);
    void spin_moved(NMHDR* pNMHDR, LRESULT* pResult, int& count, CSpinButtonCtrl& spin,
                    std::vector<int>& lines);
};

}  // namespace formula
