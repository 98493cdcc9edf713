#pragma once
// CEquFormatDlg: the formula format dialog. The user picks a colour, a face and the styles,
// and the scope they apply to; the formula object's colour-and-font command applies them.

#include "controls/button_st.h"
#include "controls/colour_picker.h"
#include "controls/wiz_fonts.h"
#include "formula/records.h"
#include "platform/mfc/dialog.h"

namespace formula {

constexpr UINT IDD_EQU_FORMAT = 141;
constexpr int IDC_FORMAT_COLOUR = 1000;
constexpr int IDC_FORMAT_FACE = 1001;
constexpr int IDC_FORMAT_ITALIC = 1003;
constexpr int IDC_FORMAT_BOLD = 1004;
constexpr int IDC_FORMAT_ALL_CHARS = 1005;
constexpr int IDC_FORMAT_OBJECT_CHARS = 1006;
constexpr int IDC_FORMAT_STRING = 1007;
constexpr int IDC_FORMAT_ALL_SIGNS = 1008;
constexpr int IDC_FORMAT_UNDERLINE = 1009;
constexpr int IDC_FORMAT_OBJECT_SIGNS = 1010;

class CEquFormatDlg : public CDialog {
public:
    explicit CEquFormatDlg(CWnd* pParent = nullptr);

    // Dialog 141 in dialog units.
    static const DialogTemplate& dialog_template();
    INT_PTR DoModal() override;

    controls::CButtonST m_btnOK{controls::ButtonStVariant::kSefira};
    controls::CButtonST m_btnCancel{controls::ButtonStVariant::kSefira};
    controls::CWizFontNamesComboBox m_wndFaces;
    controls::CColourPicker m_wndColour{controls::ColourPickerVariant::kSefira};
    BOOL m_bAllSigns = FALSE;
    BOOL m_bAllChars = FALSE;
    BOOL m_bObjectSigns = FALSE;
    BOOL m_bObjectChars = FALSE;
    BOOL m_bString = TRUE;
    BOOL m_bBold = FALSE;
    BOOL m_bItalic = FALSE;
    BOOL m_bUnderline = FALSE;
    COLORREF m_crColor = 0x01000000;  // set before showing; the result
    controls::CWizFontsEnumerator m_Fonts;
    CFont* m_pInputFont = nullptr;  // set before showing: the current run's font
    CString m_strFaceName;
    CMyFont m_Font;  // made on OK when a face is chosen

    // Whether OK made the result font (else only the colour applies).
    bool made_font() const { return m_Font.m_hObject != nullptr; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    LRESULT OnColourChosen(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()
};

}  // namespace formula
