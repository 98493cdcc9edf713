#pragma once
// The page editor's property dialogs for its pictures (447) and formulas (468). On OK a file
// from outside the course project is copied into the project's "Image\" or "Formula\" folder,
// so the page names it relative to the project. The formula dialog's Edit opens the file in
// the formula editor, making an empty one first when asked.

#include <string>
#include <vector>

#include "platform/mfc/dialog.h"

namespace hypertext {

using platform::mfc::BOOL;
using platform::mfc::CDialog;
using platform::mfc::CString;
using platform::mfc::CWnd;
using platform::mfc::INT_PTR;
using platform::mfc::UINT;

constexpr UINT IDD_PICTURE = 447;
constexpr UINT IDD_FORMULA = 468;

constexpr int IDC_PIC_FILE = 2009;
constexpr int IDC_PIC_BROWSE = 2010;
constexpr int IDC_PIC_TRANSPARENT = 2011;
constexpr int IDC_OBJ_SCALE = 2040;
constexpr int IDC_FML_FILE = 2184;
constexpr int IDC_FML_BROWSE = 2186;
constexpr int IDC_FML_EDIT = 2188;

// Why the formula dialog refuses its fields (a string of the table), 0 when it accepts them.
UINT formula_refusal(const std::string& file, int scale);

// The formula editor's argument vector for a formula file (POSIX path).
std::vector<std::string> formula_editor_command(const std::string& file_posix);

// The file filter of the picture dialog's browser.
std::string picture_filter();

class CFormulaDlg : public CDialog {
public:
    explicit CFormulaDlg(const CString& strDirPrj = CString(), CWnd* pParent = nullptr);
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    CString m_strFile;
    int m_nScale = 100;
    CString m_strDirPrj;  // ends with a separator

    // The formula editor's argument vector as last started (empty before), for the tests.
    const std::vector<std::string>& editor_command() const { return m_editorArgs; }

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    void OnOK() override;
    void OnBrowse();
    void OnEdit();
    DECLARE_MESSAGE_MAP()

private:
    std::vector<std::string> m_editorArgs;
};

class CPictureDlg : public CDialog {
public:
    explicit CPictureDlg(const CString& strDirPrj = CString(), CWnd* pParent = nullptr);
    static const platform::user::DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    CString m_strFile;
    int m_nScale = 100;
    int m_bTransparent = 0;
    CString m_strDirPrj;  // ends with a separator

protected:
    void DoDataExchange(platform::mfc::CDataExchange* pDX) override;
    void OnOK() override;
    void OnBrowse();
    DECLARE_MESSAGE_MAP()
};

}  // namespace hypertext
