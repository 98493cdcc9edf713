#pragma once
// COleControl: the base of a control that a host creates (through its registry) and places
// as a child window. It draws through OnDraw with its bounds, keeps the modified flag,
// fires events to the host's sink, shows the stock About box, and offers its properties and
// methods by name through the dispatch table the derived control gives (dispatch ids kept).

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "platform/mfc/wnd.h"

// As in the old class library, each window class's own Create hides CWnd's.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverloaded-virtual"
#endif

namespace platform::mfc {

// A property or argument value: VT_EMPTY, VT_BOOL, VT_I2, VT_I4, VT_R8, VT_BSTR.
using OleVariant = std::variant<std::monostate, bool, short, long, double, std::string>;

// The stock About box's dispatch id.
constexpr long DISPID_ABOUTBOX = -552;

// Misc status bits and control flags the control reports to its container.
constexpr DWORD OLEMISC_RECOMPOSEONRESIZE = 0x1;
constexpr DWORD OLEMISC_CANTLINKINSIDE = 0x10;
constexpr DWORD OLEMISC_INSIDEOUT = 0x80;
constexpr DWORD OLEMISC_ACTIVATEWHENVISIBLE = 0x100;
constexpr DWORD OLEMISC_SETCLIENTSITEFIRST = 0x20000;
constexpr DWORD OLEMISC_IGNOREACTIVATEWHENVISIBLE = 0x80000;
constexpr DWORD windowlessActivate = 0x1;
constexpr DWORD clipPaintDC = 0x2;
constexpr DWORD pointerInactive = 0x4;

class COleControl;

// One member of the dispatch interface. A property has get and (unless read-only) put; a
// method has invoke.
struct DispatchMember {
    long dispid = 0;
    const char* name = "";
    std::function<OleVariant(COleControl&)> get;
    std::function<void(COleControl&, const OleVariant&)> put;
    std::function<OleVariant(COleControl&, const std::vector<OleVariant>&)> invoke;
};

// The event a control fires: its dispatch id and name in the event interface, and arguments.
using EventSink =
    std::function<void(long dispid, const std::string& name, const std::vector<OleVariant>& args)>;

class COleControl : public CWnd {
    DECLARE_DYNAMIC(COleControl)
public:
    COleControl() = default;
    ~COleControl() override;

    // The host places the control as a child of parent (the container's site).
    BOOL CreateControl(HWND hWndParent, const RECT& rect, UINT nID);

    virtual void OnDraw(CDC* pdc, const CRect& rcBounds, const CRect& rcInvalid);
    virtual void OnResetState() {}
    virtual DWORD GetControlFlags() { return clipPaintDC; }
    virtual DWORD GetMiscStatus() { return 0; }
    virtual std::string GetClassID() const { return {}; }
    // The class ids of the property pages the control offers.
    virtual std::vector<std::string> GetPropPageIDs() const { return {}; }
    virtual UINT GetUserTypeNameID() const { return 0; }
    // The stock About box: dialog resource 1 of the chain, modal.
    virtual void AboutBox();

    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    BOOL IsModified() const { return m_bModified; }
    BOOL AmbientUserMode() const { return m_bUserMode; }
    void set_user_mode(BOOL bUserMode) { m_bUserMode = bUserMode; }
    void GetControlSize(int* pcx, int* pcy) const;

    // Events go to the host's sink; without one they are dropped.
    void set_event_sink(EventSink sink) { m_sink = std::move(sink); }
    void FireEvent(long dispid, const std::string& name, const std::vector<OleVariant>& args);

    // Dispatch by name (without regard to case) or id. False when there is no such member or
    // the value is of a kind it cannot take.
    virtual const std::vector<DispatchMember>& dispatch_members() const;
    const DispatchMember* find_member(const std::string& name) const;
    bool GetProperty(const std::string& name, OleVariant& value);
    bool SetProperty(const std::string& name, const OleVariant& value);
    bool Invoke(const std::string& name, const std::vector<OleVariant>& args,
                OleVariant* result = nullptr);

    // Value conversions as the dispatch did them (a number to text, text to a number, ...).
    static bool to_bool(const OleVariant& v, BOOL& out);
    static bool to_short(const OleVariant& v, short& out);
    static bool to_double(const OleVariant& v, double& out);
    static bool to_string(const OleVariant& v, std::string& out);

protected:
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bModified = FALSE;
    BOOL m_bUserMode = TRUE;
    EventSink m_sink;
};

}  // namespace platform::mfc

#if defined(__clang__)
#pragma clang diagnostic pop
#endif
