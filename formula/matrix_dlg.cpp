#include "formula/matrix_dlg.h"

#include <algorithm>

#include "formula/editor_resources.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/message_box.h"
#include "platform/user/controls.h"
#include "platform/user/controls_common.h"

namespace formula {

using namespace platform::user;  // NOLINT: the window layer's styles and messages

bool matrix_size_allowed(int rows, int cols) {
    return rows >= 1 && cols >= 1 && static_cast<long long>(rows) * cols <= kMatrixMaxCells;
}

int next_rule_style(int style) {
    const int next = style + 1;
    return next > 3 ? -1 : next;
}

MatrixPreview matrix_preview(const CRect& g, int rows, int cols) {
    MatrixPreview p;
    p.area.SetRect(g.left + 12, g.top + 16, g.right - 4, g.bottom - 4);
    int n = std::max(rows, 1), m = std::max(cols, 1);
    const int w8 = p.area.Width() / 8, h8 = p.area.Height() / 8;
    if (w8 <= m - 2) m = w8 - 2;
    if (h8 <= n - 2) n = h8 - 2;
    // A preview too small for even one cell still shows one.
    n = std::max(n, 1);
    m = std::max(m, 1);
    p.shown_rows = n;
    p.shown_cols = m;
    p.cell_height = p.area.Height() / n;
    p.cell_width = p.area.Width() / m;
    if (p.cell_height == 8) p.cell_height = 9;
    if (p.cell_width == 8) p.cell_width = 9;
    return p;
}

CRect row_band(const CRect& g, int r, int rows, int cell_height) {
    return CRect(g.left + 4, g.top + r * cell_height + 8, g.right - 12,
                 r == rows ? g.bottom : g.top + r * cell_height + 16);
}

CRect col_band(const CRect& g, int c, int cols, int cell_width) {
    return CRect(g.left + c * cell_width + 4, g.top + 16,
                 c == cols ? g.right : g.left + c * cell_width + 12, g.bottom - 12);
}

BEGIN_MESSAGE_MAP(CMatrixDlg, CDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_EN_CHANGE(IDC_MATRIX_COLS, OnChangeCols)
ON_EN_CHANGE(IDC_MATRIX_ROWS, OnChangeRows)
ON_NOTIFY(UDN_DELTAPOS, IDC_MATRIX_COLS_SPIN, OnDeltaposCols)
ON_NOTIFY(UDN_DELTAPOS, IDC_MATRIX_ROWS_SPIN, OnDeltaposRows)
END_MESSAGE_MAP()

CMatrixDlg::CMatrixDlg(CWnd* pParent)
    : m_pRowLines(static_cast<std::size_t>(m_nRows) + 1, -1),
      m_pColLines(static_cast<std::size_t>(m_nCols) + 1, -1) {
    m_pParentWnd = pParent;
}

const DialogTemplate& CMatrixDlg::dialog_template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.caption = "矩阵模板定义";
        d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        d.cx = 97;
        d.cy = 118;
        d.font_face = "System";
        d.font_points = 10;
        const DWORD child = WS_CHILD | WS_VISIBLE;
        const DWORD edit = child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL;
        d.items = {
            {"EDIT", IDC_MATRIX_COLS, 8, 5, 17, 12, "", edit},
            {"msctls_updown32", IDC_MATRIX_COLS_SPIN, 24, 5, 9, 12, "", child | UDS_ARROWKEYS},
            {"STATIC", -1, 34, 7, 9, 8, "列", child | SS_LEFT},
            {"EDIT", IDC_MATRIX_ROWS, 54, 5, 17, 12, "", edit},
            {"msctls_updown32", IDC_MATRIX_ROWS_SPIN, 70, 5, 9, 12, "", child | UDS_ARROWKEYS},
            {"STATIC", -1, 81, 6, 12, 10, "行", child | SS_LEFT},
            {"BUTTON", IDC_MATRIX_PREVIEW, 5, 15, 87, 82, "", child | BS_GROUPBOX},
            {"BUTTON", IDOK, 15, 102, 28, 14, "", child | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {"BUTTON", IDCANCEL, 51, 102, 28, 14, "", child | WS_TABSTOP | BS_PUSHBUTTON},
        };
        return d;
    }();
    return t;
}

INT_PTR CMatrixDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CMatrixDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_MATRIX_ROWS_SPIN, m_spinRows);
    DDX_Control(pDX, IDC_MATRIX_COLS_SPIN, m_spinCols);
    DDX_Control(pDX, IDC_MATRIX_PREVIEW, m_wndPreview);
    DDX_Text(pDX, IDC_MATRIX_COLS, m_nCols);
    DDX_Text(pDX, IDC_MATRIX_ROWS, m_nRows);
}

BOOL CMatrixDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_wndPreview.m_pOwner = this;
    sefira_resource_module();
    m_btnCancel.SetIcon(IDI_CANCEL_LIT, IDI_CANCEL, 32, 32);
    m_btnOK.SetIcon(IDI_OK_LIT, IDI_OK, 32, 32);
    // The up arrow raises a count: without a range the control's old 100-to-0 default
    // would lower it.
    m_spinRows.SetRange(1, 100);
    m_spinCols.SetRange(1, 100);
    m_spinRows.SetPos(m_nRows);
    m_spinCols.SetPos(m_nCols);
    m_bReady = true;
    return TRUE;
}

void CMatrixDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nRows = std::max(m_nRows, 1);
    m_nCols = std::max(m_nCols, 1);
    if (!matrix_size_allowed(m_nRows, m_nCols)) {
        AfxMessageBox("矩阵最多只能有10000个单元!", MB_ICONEXCLAMATION);
        return;
    }
    m_pRowLines.resize(static_cast<std::size_t>(m_nRows) + 1, -1);
    m_pColLines.resize(static_cast<std::size_t>(m_nCols) + 1, -1);
    EndDialog(IDOK);
}

CRect CMatrixDlg::group_rect() const {
    CRect g(0, 0, 0, 0);
    if (CWnd* group = GetDlgItem(IDC_MATRIX_PREVIEW)) {
        group->GetWindowRect(&g);
        ScreenToClient(&g);
    }
    return g;
}

void CMatrixDlg::read_counts_quietly() {
    BOOL ok = FALSE;
    const int cols = static_cast<int>(GetDlgItemInt(IDC_MATRIX_COLS, &ok, TRUE));
    if (ok) m_nCols = std::max(cols, 1);
    const int rows = static_cast<int>(GetDlgItemInt(IDC_MATRIX_ROWS, &ok, TRUE));
    if (ok) m_nRows = std::max(rows, 1);
    m_pRowLines.resize(static_cast<std::size_t>(m_nRows) + 1, -1);
    m_pColLines.resize(static_cast<std::size_t>(m_nCols) + 1, -1);
}

BEGIN_MESSAGE_MAP(CMatrixPreviewFrame, CButton)
ON_WM_PAINT()
END_MESSAGE_MAP()

void CMatrixPreviewFrame::OnPaint() {
    Default();
    if (!m_pOwner) return;
    CClientDC dc(this);
    CRect g;
    GetWindowRect(&g);
    m_pOwner->ScreenToClient(&g);
    dc.SetViewportOrg(-g.left, -g.top);
    m_pOwner->paint_preview(dc);
}

void CMatrixDlg::OnPaint() {
    CPaintDC dc(this);
    paint_preview(dc);
    // The frame's window lies over the dialog: it draws the preview again over its face.
    m_wndPreview.Invalidate(FALSE);
}

void CMatrixDlg::paint_preview(CDC& dc) {
    read_counts_quietly();
    const MatrixPreview p = matrix_preview(group_rect(), m_nRows, m_nCols);
    m_nCellHeight = p.cell_height;
    m_nCellWidth = p.cell_width;
    CBrush black(RGB(0, 0, 0));
    CBrush* old_brush = dc.SelectObject(&black);
    for (int r = 0; r < p.shown_rows; ++r) {
        for (int c = 0; c < p.shown_cols; ++c) {
            dc.Rectangle(p.area.left + c * m_nCellWidth, p.area.top + r * m_nCellHeight,
                         p.area.left + (c + 1) * m_nCellWidth - 8,
                         p.area.top + (r + 1) * m_nCellHeight - 8);
        }
    }
    if (old_brush) dc.SelectObject(old_brush);
    auto rule = [&dc](int style, int x0, int y0, int x1, int y1) {
        if (style < 0 || style > 3) return;
        CPen pen(style, 0, RGB(0, 0, 0));
        CPen* old = dc.SelectObject(&pen);
        dc.MoveTo(x0, y0);
        dc.LineTo(x1, y1);
        if (old) dc.SelectObject(old);
    };
    for (int r = 0; r <= m_nRows; ++r) {
        const int y = p.area.top + r * m_nCellHeight - 4;
        rule(m_pRowLines[r], p.area.left + 4, y, p.area.right - 10, y);
    }
    for (int c = 0; c <= m_nCols; ++c) {
        const int x = p.area.left + c * m_nCellWidth - 4;
        rule(m_pColLines[c], x, p.area.top, x, p.area.bottom - 8);
    }
}

void CMatrixDlg::click(CPoint pt) {
    const CRect g = group_rect();
    for (int r = 0; r <= m_nRows; ++r) {
        const CRect band = row_band(g, r, m_nRows, m_nCellHeight);
        if (!band.PtInRect(pt)) continue;
        m_pRowLines[r] = next_rule_style(m_pRowLines[r]);
        InvalidateRect(&band, TRUE);
    }
    for (int c = 0; c <= m_nCols; ++c) {
        const CRect band = col_band(g, c, m_nCols, m_nCellWidth);
        if (!band.PtInRect(pt)) continue;
        m_pColLines[c] = next_rule_style(m_pColLines[c]);
        InvalidateRect(&band, TRUE);
    }
}

void CMatrixDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    click(point);
    CDialog::OnLButtonDown(nFlags, point);
}

void CMatrixDlg::count_changed(int id, int& count, CSpinButtonCtrl& spin, std::vector<int>& lines) {
    // Our own writes into the edits, and those of the set-up, are not the user's changes.
    if (!m_bReady || m_bWriting) return;
    CString text;
    GetDlgItemText(id, text);
    BOOL ok = FALSE;
    const int value = static_cast<int>(GetDlgItemInt(id, &ok, TRUE));
    if (!ok) {
        // Reported once, for this change; an emptied edit waits for its new number.
        if (!text.IsEmpty()) AfxMessageBox("Please enter an integer.", MB_ICONEXCLAMATION);
        return;
    }
    count = std::max(value, 1);
    if (value < 1) write_count(id, count);
    spin.SetPos(count);
    lines.assign(static_cast<std::size_t>(count) + 1, -1);
    Invalidate(TRUE);
}

void CMatrixDlg::write_count(int id, int value) {
    m_bWriting = true;
    SetDlgItemInt(id, static_cast<UINT>(value));
    m_bWriting = false;
}

void CMatrixDlg::OnChangeCols() {
    count_changed(IDC_MATRIX_COLS, m_nCols, m_spinCols, m_pColLines);
}

void CMatrixDlg::OnChangeRows() {
    count_changed(IDC_MATRIX_ROWS, m_nRows, m_spinRows, m_pRowLines);
}

void CMatrixDlg::spin_moved(NMHDR* pNMHDR, LRESULT* pResult, int& count, CSpinButtonCtrl& spin,
                            std::vector<int>& lines) {
    const auto* ud = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    count = std::max(ud->iPos + ud->iDelta, 1);
    spin.SetPos(count);
    lines.assign(static_cast<std::size_t>(count) + 1, -1);
    write_count(IDC_MATRIX_COLS, m_nCols);
    write_count(IDC_MATRIX_ROWS, m_nRows);
    Invalidate(TRUE);
    *pResult = 0;
}

void CMatrixDlg::OnDeltaposCols(NMHDR* pNMHDR, LRESULT* pResult) {
    spin_moved(pNMHDR, pResult, m_nCols, m_spinCols, m_pColLines);
}

void CMatrixDlg::OnDeltaposRows(NMHDR* pNMHDR, LRESULT* pResult) {
    spin_moved(pNMHDR, pResult, m_nRows, m_spinRows, m_pRowLines);
}

}  // namespace formula
