#pragma once
// The page editor's property dialogs for its answer elements: true/false and page score
// (450), choice (451), multi-column group (452) and edit box (449). Each is preset through
// its fields, shown modally and read after OK.

#include <string>
#include <vector>

#include "hypertext/edit_defs.h"  // kMaxColumns
#include "platform/mfc/collections.h"
#include "platform/mfc/dialog.h"

namespace hypertext {

using platform::mfc::BOOL;
using platform::mfc::CDialog;
using platform::mfc::COLORREF;
using platform::mfc::CString;
using platform::mfc::CStringArray;
using platform::mfc::CWnd;
using platform::mfc::INT_PTR;
using platform::mfc::UINT;

constexpr UINT IDD_EDITBOX = 449;
constexpr UINT IDD_TRUEFALSE = 450;
constexpr UINT IDD_CHOICE = 451;
constexpr UINT IDD_MCOLUMN = 452;

constexpr int IDC_TF_ANSWER = 2013;
constexpr int IDC_TF_CAPTION = 2047;
constexpr int IDC_TF_PAGE = 2048;
constexpr int IDC_CH_ANSWER = 2018;
constexpr int IDC_CH_COUNT = 2033;
constexpr int IDC_MC_COUNT = 2028;
constexpr int IDC_MC_HEIGHT = 2030;
constexpr int IDC_MC_COLUMN = 2035;
constexpr int IDC_MC_WIDTH = 2036;
constexpr int IDC_MC_GAP = 2039;
constexpr int IDC_EB_WIDTH = 2012;
constexpr int IDC_EB_HEIGHT = 2030;
constexpr int IDC_EB_TEXT_COLOUR = 2042;
constexpr int IDC_EB_BACK_COLOUR = 2043;
constexpr int IDC_EB_STYLE = 2044;
constexpr int IDC_EB_ANSWER = 2045;

// The true/false dialog's modes.
enum TrueFalseMode : int { kModeTrueFalse = 0, kModePageScore = 1, kModePageTotalScore = 2 };

// The message that refuses a choice answer outside 1..count; "" when the answer is valid.
std::string choice_answer_error(int answer, int count);

// What the edit-box dialog says of a size: refused below 16 pixels high, warned (and
// accepted) below 10 wide.
enum class EditBoxSize { kOk, kTooLow, kTooNarrow };
EditBoxSize edit_box_size(int width, int height);

// The multi-column dialog's column list: the prompts of the first count columns (1 to 16).
std::vector<std::string> column_prompts(int count);

class CTrueFalseDlg : public CDialog {
public:
    explicit CTrueFalseDlg(int nMode = kModeTrueFalse, CWnd* pParent = nullptr);
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    int m_bTrue = 0;
    CString m_strPage;
    int m_nMode;
    CStringArray* m_pPages = nullptr;

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class CChoiceDlg : public CDialog {
public:
    explicit CChoiceDlg(CWnd* pParent = nullptr);
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    int m_nAnswer = 1;
    int m_nCount = 4;

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    void OnOK() override;
};

class CMColumnDlg : public CDialog {
public:
    explicit CMColumnDlg(CWnd* pParent = nullptr);
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    // A group needs a column: the count starts at 1 and cannot go below it.
    int m_nCount = 1;
    int m_nHeight = 50;
    int m_nGap = 0;
    int m_nColumn = 0;
    int m_nWidth = 50;
    int m_nWidths[kMaxColumns];

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnKillfocusCount();
    void OnSelchangeColumn();
    void OnKillfocusWidth();
    DECLARE_MESSAGE_MAP()

private:
    void fill_columns();
    bool m_bFilling = false;
};

class CEditBoxDlg : public CDialog {
public:
    explicit CEditBoxDlg(CWnd* pParent = nullptr);
    ~CEditBoxDlg() override;
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    CString m_strAnswer;
    int m_nWidth = 50;
    int m_nHeight = 16;
    int m_nStyle = 0;
    COLORREF m_crText = 0;
    COLORREF m_crBack = 0x00FFFFFF;

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CWnd* m_pTextPicker;  // controls::CColourPicker, subclassed on the template's buttons
    CWnd* m_pBackPicker;
};

}  // namespace hypertext
