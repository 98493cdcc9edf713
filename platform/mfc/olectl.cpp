#include "platform/mfc/olectl.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "platform/base/letter_case.h"
#include "platform/mfc/dc_windows.h"
#include "platform/mfc/dialog.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(COleControl, CWnd)

BEGIN_MESSAGE_MAP(COleControl, CWnd)
ON_WM_PAINT()
END_MESSAGE_MAP()

COleControl::~COleControl() {
    if (m_hWnd != nullptr) DestroyWindow();
}

BOOL COleControl::CreateControl(HWND hWndParent, const RECT& rect, UINT nID) {
    return CreateEx(0, nullptr, nullptr, user::WS_CHILD | user::WS_VISIBLE | user::WS_CLIPCHILDREN,
                    rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, hWndParent,
                    nID);
}

void COleControl::OnDraw(CDC*, const CRect&, const CRect&) {}

void COleControl::OnPaint() {
    CPaintDC dc(this);
    CRect bounds;
    GetClientRect(&bounds);
    OnDraw(&dc, bounds, CRect(dc.m_ps.rcPaint));
}

void COleControl::AboutBox() {
    CDialog about(1u, this);
    about.DoModal();
}

void COleControl::GetControlSize(int* pcx, int* pcy) const {
    CRect r;
    if (m_hWnd != nullptr) GetClientRect(&r);
    if (pcx) *pcx = r.Width();
    if (pcy) *pcy = r.Height();
}

void COleControl::FireEvent(long dispid, const std::string& name,
                            const std::vector<OleVariant>& args) {
    if (m_sink) m_sink(dispid, name, args);
}

const std::vector<DispatchMember>& COleControl::dispatch_members() const {
    static const std::vector<DispatchMember> none;
    return none;
}

const DispatchMember* COleControl::find_member(const std::string& name) const {
    for (const DispatchMember& m : dispatch_members())
        if (platform::base::compare_no_case(m.name, name) == 0) return &m;
    return nullptr;
}

bool COleControl::GetProperty(const std::string& name, OleVariant& value) {
    const DispatchMember* m = find_member(name);
    if (m == nullptr || !m->get) return false;
    value = m->get(*this);
    return true;
}

bool COleControl::SetProperty(const std::string& name, const OleVariant& value) {
    const DispatchMember* m = find_member(name);
    if (m == nullptr || !m->put) return false;
    m->put(*this, value);
    return true;
}

bool COleControl::Invoke(const std::string& name, const std::vector<OleVariant>& args,
                         OleVariant* result) {
    const DispatchMember* m = find_member(name);
    if (m == nullptr || !m->invoke) return false;
    const OleVariant r = m->invoke(*this, args);
    if (result) *result = r;
    return true;
}

bool COleControl::to_bool(const OleVariant& v, BOOL& out) {
    if (const bool* b = std::get_if<bool>(&v)) return out = *b, true;
    double d = 0;
    if (!to_double(v, d)) return false;
    out = d != 0;
    return true;
}

bool COleControl::to_double(const OleVariant& v, double& out) {
    if (const double* d = std::get_if<double>(&v)) return out = *d, true;
    if (const short* s = std::get_if<short>(&v)) return out = *s, true;
    if (const long* l = std::get_if<long>(&v)) return out = static_cast<double>(*l), true;
    if (const bool* b = std::get_if<bool>(&v)) return out = *b ? -1 : 0, true;
    if (const std::string* s = std::get_if<std::string>(&v)) {
        char* end = nullptr;
        const double d = std::strtod(s->c_str(), &end);
        if (end == s->c_str() || *end != '\0' || !std::isfinite(d)) return false;
        out = d;
        return true;
    }
    return false;
}

bool COleControl::to_short(const OleVariant& v, short& out) {
    double d = 0;
    if (!to_double(v, d) || d < -32768.0 || d > 32767.0) return false;
    out = static_cast<short>(std::lround(d));
    return true;
}

bool COleControl::to_string(const OleVariant& v, std::string& out) {
    if (const std::string* s = std::get_if<std::string>(&v)) return out = *s, true;
    if (std::holds_alternative<std::monostate>(v)) return out.clear(), true;
    char text[64];
    if (const double* d = std::get_if<double>(&v))
        std::snprintf(text, sizeof text, "%g", *d);
    else if (const short* s = std::get_if<short>(&v))
        std::snprintf(text, sizeof text, "%d", *s);
    else if (const long* l = std::get_if<long>(&v))
        std::snprintf(text, sizeof text, "%ld", *l);
    else
        std::snprintf(text, sizeof text, "%s", std::get<bool>(v) ? "True" : "False");
    out = text;
    return true;
}

}  // namespace platform::mfc
