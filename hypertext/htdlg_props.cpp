#include "hypertext/htdlg_props.h"

#include <cstdio>

#include "controls/colour_picker.h"
#include "hypertext/htdlg_common.h"
#include "hypertext/htdlg_resources.h"
#include "platform/mfc/ctrl.h"
#include "platform/mfc/ddx.h"
#include "platform/mfc/message_box.h"

namespace hypertext {

namespace u = platform::user;
using platform::mfc::AfxMessageBox;
using platform::mfc::CComboBox;
using platform::mfc::CDataExchange;
using platform::mfc::FALSE;
using platform::mfc::TRUE;

std::string choice_answer_error(int answer, int count) {
    if (answer >= 1 && answer <= count) return {};
    char text[128];
    std::snprintf(text, sizeof text, dialog_string(IDS_ANSWER_RANGE).c_str(), count);
    return text;
}

EditBoxSize edit_box_size(int width, int height) {
    if (height < 16) return EditBoxSize::kTooLow;
    if (width < 10) return EditBoxSize::kTooNarrow;
    return EditBoxSize::kOk;
}

std::vector<std::string> column_prompts(int count) {
    std::vector<std::string> prompts;
    for (int i = 1; i <= count && i <= kMaxColumns; ++i)
        prompts.push_back("输入分栏第" + std::to_string(i) + "项的宽度:");
    return prompts;
}

// ---- True/false and page score ----------------------------------------------------------

CTrueFalseDlg::CTrueFalseDlg(int nMode, CWnd* pParent) : m_nMode(nMode) {
    m_pParentWnd = pParent;
    dialog_resource_module();
}

const u::DialogTemplate& CTrueFalseDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("判断题", 200, 74);
        d.items = {
            check(IDC_TF_ANSWER, 14, 16, 172, "此判断题标准答案为:正确"),
            label(14, 10, 172, "", IDC_TF_CAPTION),
            drop_list(IDC_TF_PAGE, 14, 22, 172, 100, u::CBS_SORT),
            ok_button(38, 52),
            cancel_button(112, 52),
        };
        return d;
    }();
    return t;
}

INT_PTR CTrueFalseDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CTrueFalseDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_TF_ANSWER, m_bTrue);
    if (m_nMode != kModeTrueFalse) DDX_CBString(pDX, IDC_TF_PAGE, m_strPage);
}

BOOL CTrueFalseDlg::OnInitDialog() {
    // The page controls show only in the score modes, the box only for a question. They are
    // made shown and hidden here: a static made hidden would leave a blank where it stands.
    if (m_nMode == kModeTrueFalse) {
        GetDlgItem(IDC_TF_CAPTION)->ShowWindow(u::SW_HIDE);
        GetDlgItem(IDC_TF_PAGE)->ShowWindow(u::SW_HIDE);
        return CDialog::OnInitDialog();
    }
    GetDlgItem(IDC_TF_ANSWER)->ShowWindow(u::SW_HIDE);
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_TF_PAGE));
    for (const std::string& page : dlg::entries_of(m_pPages)) list->AddString(page.c_str());
    // The preset page exactly as written, else the first.
    int chosen = list->GetCount() > 0 ? 0 : -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString entry;
        list->GetLBText(i, entry);
        if (entry.str() == m_strPage.str()) {
            chosen = i;
            break;
        }
    }
    list->SetCurSel(chosen);
    const std::string title =
        dialog_string(m_nMode == kModePageScore ? IDS_PAGE_SCORE : IDS_PAGE_TOTAL_SCORE);
    SetDlgItemText(IDC_TF_CAPTION, title.c_str());
    SetWindowText(title.c_str());
    return TRUE;
}

// ---- Choice -------------------------------------------------------------------------------

CChoiceDlg::CChoiceDlg(CWnd* pParent) {
    m_pParentWnd = pParent;
    dialog_resource_module();
}

const u::DialogTemplate& CChoiceDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("选择题", 236, 70);
        d.items = {
            label(10, 12, 156, "输入选择题的标准答案(数字表示)："),
            edit(IDC_CH_ANSWER, 170, 10, 56),
            label(10, 30, 156, "输入选择题的选项个数(数字表示)："),
            edit(IDC_CH_COUNT, 170, 28, 56),
            ok_button(56, 50),
            cancel_button(130, 50),
        };
        return d;
    }();
    return t;
}

INT_PTR CChoiceDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CChoiceDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CH_ANSWER, m_nAnswer);
    DDX_Text(pDX, IDC_CH_COUNT, m_nCount);
    DDV_MinMaxInt(pDX, m_nCount, 0, 6000);
}

void CChoiceDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    const std::string error = choice_answer_error(m_nAnswer, m_nCount);
    if (!error.empty()) {
        AfxMessageBox(error.c_str());
        return;
    }
    EndDialog(u::IDOK);
}

// ---- Multi-column group -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CMColumnDlg, CDialog)
ON_EN_KILLFOCUS(IDC_MC_COUNT, OnKillfocusCount)
ON_CBN_SELCHANGE(IDC_MC_COLUMN, OnSelchangeColumn)
ON_EN_KILLFOCUS(IDC_MC_WIDTH, OnKillfocusWidth)
END_MESSAGE_MAP()

CMColumnDlg::CMColumnDlg(CWnd* pParent) {
    m_pParentWnd = pParent;
    for (int& w : m_nWidths) w = 50;
}

const u::DialogTemplate& CMColumnDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("插入分栏", 220, 112);
        d.items = {
            label(10, 12, 90, "输入分栏数目:"),
            edit(IDC_MC_COUNT, 104, 10, 50),
            label(10, 30, 90, "输入分栏高度:"),
            edit(IDC_MC_HEIGHT, 104, 28, 50),
            label(10, 48, 90, "输入分栏间隔:"),
            edit(IDC_MC_GAP, 104, 46, 50),
            drop_list(IDC_MC_COLUMN, 10, 64, 120, 120),
            edit(IDC_MC_WIDTH, 136, 65, 50),
            ok_button(46, 90),
            cancel_button(120, 90),
        };
        return d;
    }();
    return t;
}

INT_PTR CMColumnDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CMColumnDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MC_COUNT, m_nCount);
    // A group of no columns would swallow the rest of the page when it is read again.
    DDV_MinMaxInt(pDX, m_nCount, 1, kMaxColumns);
    DDX_Text(pDX, IDC_MC_HEIGHT, m_nHeight);
    DDV_MinMaxInt(pDX, m_nHeight, 0, 2000);
    DDX_Text(pDX, IDC_MC_GAP, m_nGap);
    DDV_MinMaxInt(pDX, m_nGap, 0, 400);
    DDX_Text(pDX, IDC_MC_WIDTH, m_nWidth);
    DDV_MinMaxInt(pDX, m_nWidth, 10, 400);
}

void CMColumnDlg::fill_columns() {
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_MC_COLUMN));
    if (list == nullptr) return;
    m_bFilling = true;
    list->ResetContent();
    for (const std::string& p : column_prompts(m_nCount)) list->AddString(p.c_str());
    m_bFilling = false;
    if (m_nColumn >= list->GetCount()) m_nColumn = 0;
    list->SetCurSel(m_nColumn);
    m_nWidth = m_nWidths[m_nColumn];
    SetDlgItemInt(IDC_MC_WIDTH, static_cast<UINT>(m_nWidth));
}

BOOL CMColumnDlg::OnInitDialog() {
    if (m_nCount < 1) m_nCount = 1;
    m_nColumn = 0;
    m_nWidth = m_nWidths[0];
    CDialog::OnInitDialog();
    fill_columns();
    return TRUE;
}

void CMColumnDlg::OnKillfocusCount() {
    // The list follows the count as typed; the range is checked on OK.
    BOOL ok = FALSE;
    const int count = static_cast<int>(GetDlgItemInt(IDC_MC_COUNT, &ok, TRUE));
    if (!ok || count < 1 || count > kMaxColumns || count == m_nCount) return;
    OnKillfocusWidth();
    m_nCount = count;
    m_nColumn = 0;
    fill_columns();
}

void CMColumnDlg::OnKillfocusWidth() {
    BOOL ok = FALSE;
    const int width = static_cast<int>(GetDlgItemInt(IDC_MC_WIDTH, &ok, TRUE));
    if (ok && width >= 10 && width <= 400) m_nWidths[m_nColumn] = m_nWidth = width;
}

void CMColumnDlg::OnSelchangeColumn() {
    if (m_bFilling) return;
    auto* list = static_cast<CComboBox*>(GetDlgItem(IDC_MC_COLUMN));
    // The width typed for the column shown so far is checked before another is shown.
    if (!UpdateData(TRUE)) {
        list->SetCurSel(m_nColumn);
        return;
    }
    m_nWidths[m_nColumn] = m_nWidth;
    const int sel = list->GetCurSel();
    m_nColumn = sel >= 0 && sel < kMaxColumns ? sel : 0;
    m_nWidth = m_nWidths[m_nColumn];
    SetDlgItemInt(IDC_MC_WIDTH, static_cast<UINT>(m_nWidth));
}

void CMColumnDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_nWidths[m_nColumn] = m_nWidth;
    EndDialog(u::IDOK);
}

// ---- Edit box -----------------------------------------------------------------------------

CEditBoxDlg::CEditBoxDlg(CWnd* pParent)
    : m_pTextPicker(new controls::CColourPicker), m_pBackPicker(new controls::CColourPicker) {
    m_pParentWnd = pParent;
    dialog_resource_module();
}

CEditBoxDlg::~CEditBoxDlg() {
    delete m_pTextPicker;
    delete m_pBackPicker;
}

const u::DialogTemplate& CEditBoxDlg::dialog_template() {
    static const u::DialogTemplate t = [] {
        using namespace dlg;
        u::DialogTemplate d = modal_template("编辑框", 240, 128);
        d.items = {
            label(10, 12, 80, "编辑框标准答案："),
            edit(IDC_EB_ANSWER, 92, 10, 138),
            label(10, 30, 80, "输入编辑框的宽度："),
            edit(IDC_EB_WIDTH, 92, 28, 50),
            label(10, 48, 80, "输入编辑框的高度："),
            edit(IDC_EB_HEIGHT, 92, 46, 50),
            label(10, 66, 80, "编辑框风格："),
            drop_list(IDC_EB_STYLE, 92, 64, 80, 90),
            label(10, 86, 36, "字体颜色"),
            {"BUTTON", IDC_EB_TEXT_COLOUR, 48, 83, 60, 14, "", kChild | u::WS_TABSTOP},
            label(124, 86, 36, "背景颜色"),
            {"BUTTON", IDC_EB_BACK_COLOUR, 162, 83, 60, 14, "", kChild | u::WS_TABSTOP},
            ok_button(58, 106),
            cancel_button(132, 106),
        };
        return d;
    }();
    return t;
}

INT_PTR CEditBoxDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CEditBoxDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EB_TEXT_COLOUR, *m_pTextPicker);
    DDX_Control(pDX, IDC_EB_BACK_COLOUR, *m_pBackPicker);
    DDX_Text(pDX, IDC_EB_ANSWER, m_strAnswer);
    DDX_Text(pDX, IDC_EB_WIDTH, m_nWidth);
    DDX_Text(pDX, IDC_EB_HEIGHT, m_nHeight);
    DDX_CBIndex(pDX, IDC_EB_STYLE, m_nStyle);
}

BOOL CEditBoxDlg::OnInitDialog() {
    // The list must hold its entries before the exchange selects the preset one.
    auto* styles = static_cast<CComboBox*>(GetDlgItem(IDC_EB_STYLE));
    for (const std::string& s : dialog_string_fields(IDS_EDIT_STYLES)) styles->AddString(s.c_str());
    CDialog::OnInitDialog();
    static_cast<controls::CColourPicker*>(m_pTextPicker)->SetPickedColour(m_crText);
    static_cast<controls::CColourPicker*>(m_pBackPicker)->SetPickedColour(m_crBack);
    return TRUE;
}

void CEditBoxDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    const EditBoxSize size = edit_box_size(m_nWidth, m_nHeight);
    if (size == EditBoxSize::kTooLow) {
        AfxMessageBox(dialog_string(IDS_EDIT_TOO_LOW).c_str());
        return;
    }
    if (size == EditBoxSize::kTooNarrow) AfxMessageBox(dialog_string(IDS_EDIT_TOO_NARROW).c_str());
    m_crText = static_cast<controls::CColourPicker*>(m_pTextPicker)->GetPickedColour();
    m_crBack = static_cast<controls::CColourPicker*>(m_pBackPicker)->GetPickedColour();
    EndDialog(u::IDOK);
}

}  // namespace hypertext
