#pragma once
// Dialog data exchange: members to controls and back (DDX_), and checks of what came back
// (DDV_). A refused value is told with the class library's standard message through
// AfxMessageBox, the control takes the focus (an edit with its text selected), and the
// exchange stops (UpdateData answers FALSE).

#include "platform/mfc/cstring.h"
#include "platform/mfc/wnd.h"

namespace platform::mfc {

class CDataExchange {
public:
    CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate);

    BOOL m_bSaveAndValidate;
    CWnd* m_pDlgWnd;
    HWND m_hWndLastControl = nullptr;
    BOOL m_bEditLastControl = FALSE;

    // The control of the id; a missing one is a fault of the program and stops the exchange.
    HWND PrepareCtrl(int nIDC);
    HWND PrepareEditCtrl(int nIDC);
    // Focuses the last control and stops the exchange (throws CUserException).
    [[noreturn]] void Fail();
};

void DDX_Text(CDataExchange* pDX, int nIDC, int& value);
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value);
void DDX_Text(CDataExchange* pDX, int nIDC, long& value);
void DDX_Text(CDataExchange* pDX, int nIDC, double& value);
void DDX_Text(CDataExchange* pDX, int nIDC, float& value);
void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
void DDX_Check(CDataExchange* pDX, int nIDC, int& value);
// The group of radio buttons that starts at nIDC: the index of the checked one, -1 for none.
void DDX_Radio(CDataExchange* pDX, int nIDC, int& value);
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);
void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value);
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value);
// Subclasses the control by the object the first time.
void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal);
// Saving: refuses a longer text; loading: limits the edit to that many characters.
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars);

// The standard messages (English, as the class library had them).
inline constexpr const char* kPromptParseInt = "Please enter an integer.";
inline constexpr const char* kPromptParseUInt = "Please enter a positive integer.";
inline constexpr const char* kPromptParseReal = "Please enter a number.";
inline constexpr const char* kPromptIntRange = "Please enter an integer between %1 and %2.";
inline constexpr const char* kPromptRealRange = "Please enter a number between %1 and %2.";
inline constexpr const char* kPromptStringSize = "Please enter no more than %1 characters.";

}  // namespace platform::mfc
