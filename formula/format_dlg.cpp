/*
 * Builds the dialog from a template in memory, fills it from the caller's colour and font, and on
 * OK turns the controls back into a colour, flags and a new font. DoModal hands over the template,
 * and OnInitDialog then loads the controls. The check boxes travel through DoDataExchange, while
 * the face and the colour are moved by hand in OnInitDialog and OnOK. The results stay in the
 * members for the caller to read after DoModal returns.
 */
#include "formula/format_dlg.h"

#include <cstring>

#include "formula/editor_resources.h"
#include "platform/base/letter_case.h"
#include "platform/mfc/ddx.h"
#include "platform/user/controls.h"

namespace formula {

using namespace platform::user;  // NOLINT: the window layer's styles

BEGIN_MESSAGE_MAP(CEquFormatDlg, CDialog)
ON_MESSAGE(controls::CPN_SELENDOK, OnColourChosen)
END_MESSAGE_MAP()

CEquFormatDlg::CEquFormatDlg(CWnd* pParent) { m_pParentWnd = pParent; }

// Built once, on the first call, and kept until the program ends, so the pointer DoModal hands on
// stays valid.
const DialogTemplate& CEquFormatDlg::dialog_template() {
    static const DialogTemplate t = [] {
        DialogTemplate d;
        d.caption = "公式格式定义";
        d.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
        d.cx = 196;
        d.cy = 140;
        d.font_face = "System";
        d.font_points = 10;
        const DWORD child = WS_CHILD | WS_VISIBLE;
        const DWORD check = child | WS_TABSTOP | BS_AUTOCHECKBOX;
        // The order of the items is also the Tab order. The scope boxes sit 14 units apart from 62
        // down, so the last ends at 118 + 12 = 130, inside the frame, which ends at 48 + 86 = 134.
        d.items = {
            {"STATIC", -1, 8, 10, 22, 10, "字体", child | SS_LEFT},
            {"COMBOBOX", IDC_FORMAT_FACE, 34, 8, 100, 110, "",
             child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_SORT},
            {"STATIC", -1, 8, 30, 40, 10, "公式颜色", child | SS_LEFT},
            {"BUTTON", IDC_FORMAT_COLOUR, 52, 27, 50, 14, "...", child | WS_TABSTOP},
            {"BUTTON", -1, 8, 48, 126, 86, "作用范围", child | BS_GROUPBOX},
            {"BUTTON", IDC_FORMAT_ALL_CHARS, 16, 62, 112, 12, "对所有公式字符", check},
            {"BUTTON", IDC_FORMAT_ALL_SIGNS, 16, 76, 112, 12, "对所有公式符号", check},
            {"BUTTON", IDC_FORMAT_OBJECT_CHARS, 16, 90, 112, 12, "对当前对象字符", check},
            {"BUTTON", IDC_FORMAT_OBJECT_SIGNS, 16, 104, 112, 12, "对当前对象符号", check},
            {"BUTTON", IDC_FORMAT_STRING, 16, 118, 112, 12, "对当前字符串", check},
            {"BUTTON", IDC_FORMAT_ITALIC, 144, 10, 46, 12, "斜体", check},
            {"BUTTON", IDC_FORMAT_BOLD, 144, 26, 46, 12, "加粗", check},
            {"BUTTON", IDC_FORMAT_UNDERLINE, 144, 42, 46, 12, "下划线", check},
            {"BUTTON", IDOK, 146, 90, 40, 20, "", child | WS_TABSTOP | BS_DEFPUSHBUTTON},
            {"BUTTON", IDCANCEL, 146, 114, 40, 20, "", child | WS_TABSTOP | BS_PUSHBUTTON},
        };
        return d;
    }();
    return t;
}

INT_PTR CEquFormatDlg::DoModal() {
    if (!InitModalIndirect(&dialog_template(), m_pParentWnd)) return -1;
    return CDialog::DoModal();
}

void CEquFormatDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_FORMAT_FACE, m_wndFaces);
    DDX_Control(pDX, IDC_FORMAT_COLOUR, m_wndColour);
    DDX_Check(pDX, IDC_FORMAT_ALL_SIGNS, m_bAllSigns);
    DDX_Check(pDX, IDC_FORMAT_ALL_CHARS, m_bAllChars);
    DDX_Check(pDX, IDC_FORMAT_OBJECT_SIGNS, m_bObjectSigns);
    DDX_Check(pDX, IDC_FORMAT_OBJECT_CHARS, m_bObjectChars);
    DDX_Check(pDX, IDC_FORMAT_STRING, m_bString);
    DDX_Check(pDX, IDC_FORMAT_BOLD, m_bBold);
    DDX_Check(pDX, IDC_FORMAT_ITALIC, m_bItalic);
    DDX_Check(pDX, IDC_FORMAT_UNDERLINE, m_bUnderline);
}

BOOL CEquFormatDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // The scope frame goes under the boxes it holds, made after it: over them it would hide
    // them.
    for (CWnd* w = GetWindow(GW_CHILD); w; w = w->GetWindow(GW_HWNDNEXT)) {
        // Button types are values in the low bits, not separate flags, so they are compared under
        // the mask. A plain bit test for BS_GROUPBOX would also match the check boxes.
        if ((w->GetStyle() & BS_TYPEMASK) != BS_GROUPBOX) continue;
        w->SetWindowPos(&CWnd::wndBottom, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        break;
    }
    m_Fonts.Enumerate(this);
    sefira_resource_module();
    m_btnOK.SetIcon(IDI_OK_LIT, IDI_OK, 32, 32);
    m_btnCancel.SetIcon(IDI_CANCEL_LIT, IDI_CANCEL, 32, 32);
    m_wndFaces.Initialize(m_Fonts);
    m_wndColour.SetColourTarget(1);
    m_wndColour.SetPickedColour(m_crColor);
    if (m_pInputFont && m_pInputFont->m_hObject) {
        // The run's face is looked up by name; a face the list lacks leaves no selection, so
        // OK keeps the run's font.
        LOGFONT lf{};
        m_pInputFont->GetLogFont(&lf);
        int found = -1;
        for (int i = 0; i < m_wndFaces.GetCount() && found < 0; ++i) {
            CString face;
            m_wndFaces.GetLBText(i, face);
            if (platform::base::compare_no_case(static_cast<LPCTSTR>(face), lf.lfFaceName) == 0)
                found = i;
        }
        m_wndFaces.SetCurSel(found);
        m_bItalic = lf.lfItalic != 0;
        m_bBold = lf.lfWeight != 0;
        m_bUnderline = lf.lfUnderline != 0;
    }
    // The base class's exchange ran before the styles were read from the font, so a second one is
    // needed for the boxes to show them.
    UpdateData(FALSE);
    return TRUE;
}

// Stores the colour while the dialog is still open, so the member can hold a new colour even when
// the dialog is then cancelled.
LRESULT CEquFormatDlg::OnColourChosen(WPARAM wParam, LPARAM) {
    m_crColor = static_cast<COLORREF>(wParam);
    return 0;
}

void CEquFormatDlg::OnOK() {
    if (!UpdateData(TRUE)) return;
    m_crColor = m_wndColour.GetPickedColour();
    const int sel = m_wndFaces.GetCurSel();
    // With no face selected the style boxes have no effect: m_Font stays as it was, and
    // made_font() is false for a fresh dialog.
    if (sel >= 0) {
        m_wndFaces.GetLBText(sel, m_strFaceName);
        // Starting from the run's font keeps its height, character set and other fields; only
        // weight, italic, underline and face are replaced.
        LOGFONT lf{};
        if (m_pInputFont && m_pInputFont->m_hObject) m_pInputFont->GetLogFont(&lf);
        lf.lfWeight = m_bBold ? 700 : 0;
        lf.lfItalic = m_bItalic ? 0xF4 : 0;
        lf.lfUnderline = m_bUnderline ? 0xF4 : 0;
        // Clearing the whole field and copying at most its size less one leaves a terminating zero
        // however long the name is.
        std::memset(lf.lfFaceName, 0, sizeof(lf.lfFaceName));
        std::strncpy(lf.lfFaceName, static_cast<LPCTSTR>(m_strFaceName), sizeof(lf.lfFaceName) - 1);
        m_Font.DeleteObject();
        m_Font.m_lf = lf;
        m_Font.CreateFontIndirect(&lf);
    }
    EndDialog(IDOK);
}

}  // namespace formula
