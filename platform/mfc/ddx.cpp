#include "platform/mfc/ddx.h"

#include <cerrno>
#include <cfloat>
#include <cstdio>
#include <cstdlib>

#include "platform/mfc/message_box.h"
#include "platform/user/controls.h"

namespace platform::mfc {

namespace user = platform::user;

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate)
    : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC) {
    HWND h = user::GetDlgItem(m_pDlgWnd->m_hWnd, nIDC);
    if (!h) AfxThrowNotSupportedException();
    m_hWndLastControl = h;
    m_bEditLastControl = FALSE;
    return h;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC) {
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail() {
    if (m_bSaveAndValidate && m_hWndLastControl) {
        user::SetFocus(m_hWndLastControl);
        if (m_bEditLastControl) user::SendMessage(m_hWndLastControl, user::EM_SETSEL, 0, -1);
    }
    AfxThrowUserException();
}

namespace {

std::string text_of(HWND h) { return user::window_text(h); }

bool blank(char c) { return c == ' ' || c == '\t'; }

// A whole number with blanks around it, as the class library's scan took it.
bool parse_long(const std::string& s, long long& out) {
    const char* p = s.c_str();
    while (blank(*p)) ++p;
    if (!*p) return false;
    char* end = nullptr;
    errno = 0;
    out = std::strtoll(p, &end, 10);
    if (end == p || errno == ERANGE) return false;
    while (blank(*end)) ++end;
    return *end == 0;
}

bool parse_double(const std::string& s, double& out) {
    const char* p = s.c_str();
    while (blank(*p)) ++p;
    if (!*p) return false;
    char* end = nullptr;
    out = std::strtod(p, &end);
    if (end == p) return false;
    while (blank(*end)) ++end;
    return *end == 0;
}

[[noreturn]] void refuse(CDataExchange* pDX, const CString& text) {
    AfxMessageBox(text, user::MB_ICONEXCLAMATION);
    pDX->Fail();
}

CString with_args(const char* pattern, const CString& a1, const CString& a2 = CString()) {
    CString s = pattern;
    s.Replace("%1", a1);
    s.Replace("%2", a2);
    return s;
}

template <typename T>
void exchange_integer(CDataExchange* pDX, int nIDC, T& value, long long lo, long long hi,
                      const char* prompt, const char* format) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        long long v = 0;
        if (!parse_long(text_of(h), v) || v < lo || v > hi) refuse(pDX, prompt);
        value = static_cast<T>(v);
    } else {
        char buf[32];
        std::snprintf(buf, sizeof buf, format, static_cast<long long>(value));
        user::SetWindowText(h, buf);
    }
}

CString format_double(double v, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    return buf;
}

}  // namespace

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) {
    exchange_integer(pDX, nIDC, value, INT32_MIN, INT32_MAX, kPromptParseInt, "%lld");
}
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) {
    exchange_integer(pDX, nIDC, value, 0, UINT32_MAX, kPromptParseUInt, "%lld");
}
void DDX_Text(CDataExchange* pDX, int nIDC, long& value) {
    // A long held 32 bits.
    exchange_integer(pDX, nIDC, value, INT32_MIN, INT32_MAX, kPromptParseInt, "%lld");
}

void DDX_Text(CDataExchange* pDX, int nIDC, double& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!parse_double(text_of(h), v)) refuse(pDX, kPromptParseReal);
        value = v;
    } else {
        user::SetWindowText(h, format_double(value, DBL_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        double v = 0;
        if (!parse_double(text_of(h), v) || v > FLT_MAX || v < -FLT_MAX)
            refuse(pDX, kPromptParseReal);
        value = static_cast<float>(v);
    } else {
        user::SetWindowText(h, format_double(value, FLT_DIG));
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value) {
    HWND h = pDX->PrepareEditCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = text_of(h);
    else
        user::SetWindowText(h, value);
}

void DDX_Check(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        value = static_cast<int>(user::SendMessage(h, user::BM_GETCHECK, 0, 0));
    else
        user::SendMessage(h, user::BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) value = -1;
    int index = 0;
    do {
        const auto style = static_cast<DWORD>(user::GetWindowLong(h, user::GWL_STYLE));
        const DWORD kind = style & user::BS_TYPEMASK;
        if (kind == user::BS_RADIOBUTTON || kind == user::BS_AUTORADIOBUTTON) {
            if (pDX->m_bSaveAndValidate) {
                if (user::SendMessage(h, user::BM_GETCHECK, 0, 0) != 0) value = index;
            } else {
                user::SendMessage(h, user::BM_SETCHECK, index == value ? 1 : 0, 0);
            }
            ++index;
        }
        h = user::GetWindow(h, user::GW_HWNDNEXT);
    } while (h && !(user::GetWindowLong(h, user::GWL_STYLE) & user::WS_GROUP));
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate)
        index = static_cast<int>(user::SendMessage(h, user::CB_GETCURSEL, 0, 0));
    else
        user::SendMessage(h, user::CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

namespace {

bool is_drop_list(HWND h) {
    return (user::GetWindowLong(h, user::GWL_STYLE) & 3) == user::CBS_DROPDOWNLIST;
}

std::string selected_item_text(HWND h) {
    const LRESULT sel = user::SendMessage(h, user::CB_GETCURSEL, 0, 0);
    if (sel < 0) return {};
    const LRESULT len = user::SendMessage(h, user::CB_GETLBTEXTLEN, static_cast<WPARAM>(sel), 0);
    if (len <= 0) return {};
    std::string s(static_cast<std::size_t>(len) + 1, '\0');
    user::SendMessage(h, user::CB_GETLBTEXT, static_cast<WPARAM>(sel),
                      reinterpret_cast<LPARAM>(s.data()));
    s.resize(static_cast<std::size_t>(len));
    return s;
}

void exchange_cb_string(CDataExchange* pDX, int nIDC, CString& value, UINT find_message) {
    HWND h = pDX->PrepareCtrl(nIDC);
    if (pDX->m_bSaveAndValidate) {
        value = is_drop_list(h) ? selected_item_text(h) : text_of(h);
        return;
    }
    const LRESULT found = user::SendMessage(h, find_message, static_cast<WPARAM>(-1),
                                            reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(value)));
    if (found >= 0) {
        user::SendMessage(h, user::CB_SETCURSEL, static_cast<WPARAM>(found), 0);
    } else if (!is_drop_list(h)) {
        user::SetWindowText(h, value);
    }
}

}  // namespace

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) {
    exchange_cb_string(pDX, nIDC, value, user::CB_FINDSTRING);
}

void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) {
    exchange_cb_string(pDX, nIDC, value, user::CB_FINDSTRINGEXACT);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    if (rControl.m_hWnd) return;
    HWND h = pDX->PrepareCtrl(nIDC);
    if (!rControl.SubclassWindow(h)) AfxThrowNotSupportedException();
}

namespace {

template <typename T>
void check_range(CDataExchange* pDX, T value, T lo, T hi, const char* format) {
    if (!pDX->m_bSaveAndValidate || (value >= lo && value <= hi)) return;
    CString a, b;
    a.Format(format, lo);
    b.Format(format, hi);
    refuse(pDX, with_args(kPromptIntRange, a, b));
}

}  // namespace

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    check_range(pDX, value, minVal, maxVal, "%d");
}
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    check_range(pDX, value, minVal, maxVal, "%u");
}
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    check_range(pDX, value, minVal, maxVal, "%ld");
}
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) {
    check_range(pDX, value, minVal, maxVal, "%u");
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    refuse(pDX, with_args(kPromptRealRange, format_double(minVal, DBL_DIG),
                          format_double(maxVal, DBL_DIG)));
}

void DDV_MinMaxFloat(CDataExchange* pDX, const float& value, float minVal, float maxVal) {
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal)) return;
    refuse(pDX, with_args(kPromptRealRange, format_double(minVal, FLT_DIG),
                          format_double(maxVal, FLT_DIG)));
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars) {
    if (pDX->m_bSaveAndValidate) {
        if (value.GetLength() <= nChars) return;
        CString n;
        n.Format("%d", nChars);
        refuse(pDX, with_args(kPromptStringSize, n));
    }
    if (pDX->m_hWndLastControl && pDX->m_bEditLastControl)
        user::SendMessage(pDX->m_hWndLastControl, user::EM_LIMITTEXT, static_cast<WPARAM>(nChars),
                          0);
}

}  // namespace platform::mfc
