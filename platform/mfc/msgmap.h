#pragma once
// Message maps: each class that handles messages or commands holds a table of entries
// (message, notification code, id range) with a small thunk that unpacks the message and calls
// the handler; a table chains to its base class's table. CCmdTarget looks commands up there.
//
// The thunks are lambdas written by the ON_ macros inside BEGIN_MESSAGE_MAP, where ThisClass
// names the class, so handlers may be protected members and keep their usual signatures.

#include "platform/mfc/object.h"
#include "platform/user/messages.h"

namespace platform::mfc {

using platform::user::NMHDR;
using platform::user::UINT_PTR;

class CCmdTarget;
class CCmdUI;

// Command codes beside the controls' notification codes.
constexpr int CN_COMMAND = 0;
constexpr int CN_UPDATE_COMMAND_UI = -1;
// Reflected messages: the parent gives a child's notification back to the child at this
// offset.
constexpr UINT WM_REFLECT_BASE = 0xBC00;
// The messages of the WM_CTLCOLOR* family go through one entry.
constexpr UINT WM_CTLCOLOR = 0x0019;

// One message as a thunk sees it.
struct AfxCall {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    UINT nID = 0;            // commands and notifications: the id that matched
    int nCode = 0;           // commands and notifications: the notification code
    void* pExtra = nullptr;  // CCmdUI* for updates, NMHDR* or AFX_NOTIFY for notifications
    LRESULT result = 0;
    BOOL handled = TRUE;  // the _EX handlers answer FALSE to let routing go on
};

using AfxThunk = void (*)(CCmdTarget* target, AfxCall& call);

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;  // 0 ends the table
    UINT nCode;     // the notification code (low word compared) for commands and notifications
    UINT nID;
    UINT nLastID;
    AfxThunk pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP* (*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY* lpEntries;
};

// A notification as ON_NOTIFY handlers take it: the header and where the answer goes.
struct AFX_NOTIFY {
    LRESULT* pResult;
    NMHDR* pNMHDR;
};

// The handler a command query found (OnCmdMsg with a non-null pHandlerInfo only asks).
struct AFX_CMDHANDLERINFO {
    CCmdTarget* pTarget = nullptr;
    const AFX_MSGMAP_ENTRY* pEntry = nullptr;
};

// The entry of the chain from map upwards that takes the message with this code and id.
const AFX_MSGMAP_ENTRY* find_message_entry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id);

class CCmdTarget : public CObject {
    DECLARE_DYNAMIC(CCmdTarget)
public:
    CCmdTarget() = default;

    // nCode's high word names the message (0: WM_COMMAND), its low word the code. With
    // pHandlerInfo the call only reports the handler that would run.
    virtual BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo);

    // Wait cursor while a long command runs.
    void BeginWaitCursor();
    void EndWaitCursor();
    void RestoreWaitCursor();

    static const AFX_MSGMAP* GetThisMessageMap();
    virtual const AFX_MSGMAP* GetMessageMap() const;
};

// Runs the entry's thunk for a command; answers whether the command counts as handled.
BOOL dispatch_command_entry(CCmdTarget* target, const AFX_MSGMAP_ENTRY* entry, UINT nID, int nCode,
                            void* pExtra);

}  // namespace platform::mfc

#define DECLARE_MESSAGE_MAP()                                      \
protected:                                                         \
    static const ::platform::mfc::AFX_MSGMAP* GetThisMessageMap(); \
    const ::platform::mfc::AFX_MSGMAP* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                           \
    const ::platform::mfc::AFX_MSGMAP* theClass::GetMessageMap() const { \
        return GetThisMessageMap();                                      \
    }                                                                    \
    const ::platform::mfc::AFX_MSGMAP* theClass::GetThisMessageMap() {   \
        using ThisClass = theClass;                                      \
        using TheBaseClass = baseClass;                                  \
        using AfxCall_ = ::platform::mfc::AfxCall;                       \
        using CCmdTarget_ = ::platform::mfc::CCmdTarget;                 \
        static const ::platform::mfc::AFX_MSGMAP_ENTRY _messageEntries[] = {
#define END_MESSAGE_MAP()                                                                    \
    { 0, 0, 0, 0, nullptr }                                                                  \
    }                                                                                        \
    ;                                                                                        \
    static const ::platform::mfc::AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, \
                                                           &_messageEntries[0]};             \
    return &messageMap;                                                                      \
    }

// The thunk: a lambda that sees the target as ThisClass and the call as c.
#define AFX_THUNK(body)                                                 \
    [](CCmdTarget_* t_, AfxCall_& c) {                                  \
        [[maybe_unused]] ThisClass* self = static_cast<ThisClass*>(t_); \
        [[maybe_unused]] AfxCall_& call_ = c;                           \
        body;                                                           \
    }

// Commands and updates.
#define ON_COMMAND(id, memberFxn) \
    {::platform::user::WM_COMMAND, 0, (UINT)(id), (UINT)(id), AFX_THUNK(self->memberFxn())},
#define ON_COMMAND_RANGE(id, idLast, memberFxn)                   \
    {::platform::user::WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), \
     AFX_THUNK(self->memberFxn(c.nID))},
// The handler answers FALSE to let the command go on to the next target.
#define ON_COMMAND_EX(id, memberFxn)                          \
    {::platform::user::WM_COMMAND, 0, (UINT)(id), (UINT)(id), \
     AFX_THUNK(c.handled = self->memberFxn(c.nID))},
#define ON_COMMAND_EX_RANGE(id, idLast, memberFxn)                \
    {::platform::user::WM_COMMAND, 0, (UINT)(id), (UINT)(idLast), \
     AFX_THUNK(c.handled = self->memberFxn(c.nID))},
#define ON_UPDATE_COMMAND_UI(id, memberFxn)                                                 \
    {::platform::user::WM_COMMAND, (UINT)::platform::mfc::CN_UPDATE_COMMAND_UI, (UINT)(id), \
     (UINT)(id), AFX_THUNK(self->memberFxn(static_cast<::platform::mfc::CCmdUI*>(c.pExtra)))},
#define ON_UPDATE_COMMAND_UI_RANGE(id, idLast, memberFxn)                                   \
    {::platform::user::WM_COMMAND, (UINT)::platform::mfc::CN_UPDATE_COMMAND_UI, (UINT)(id), \
     (UINT)(idLast), AFX_THUNK(self->memberFxn(static_cast<::platform::mfc::CCmdUI*>(c.pExtra)))},

// Control notifications through WM_COMMAND.
#define ON_CONTROL(wNotifyCode, id, memberFxn)                                  \
    {::platform::user::WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id), \
     AFX_THUNK(self->memberFxn())},
#define ON_CONTROL_RANGE(wNotifyCode, id, idLast, memberFxn)                        \
    {::platform::user::WM_COMMAND, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), \
     AFX_THUNK(self->memberFxn(c.nID))},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)
#define ON_BN_DOUBLECLICKED(id, memberFxn) ON_CONTROL(5, id, memberFxn)
#define ON_BN_SETFOCUS(id, memberFxn) ON_CONTROL(6, id, memberFxn)
#define ON_BN_KILLFOCUS(id, memberFxn) ON_CONTROL(7, id, memberFxn)
#define ON_EN_SETFOCUS(id, memberFxn) ON_CONTROL(0x0100, id, memberFxn)
#define ON_EN_KILLFOCUS(id, memberFxn) ON_CONTROL(0x0200, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(0x0300, id, memberFxn)
#define ON_EN_UPDATE(id, memberFxn) ON_CONTROL(0x0400, id, memberFxn)
#define ON_EN_MAXTEXT(id, memberFxn) ON_CONTROL(0x0501, id, memberFxn)
#define ON_CBN_SELCHANGE(id, memberFxn) ON_CONTROL(1, id, memberFxn)
#define ON_CBN_DBLCLK(id, memberFxn) ON_CONTROL(2, id, memberFxn)
#define ON_CBN_SETFOCUS(id, memberFxn) ON_CONTROL(3, id, memberFxn)
#define ON_CBN_KILLFOCUS(id, memberFxn) ON_CONTROL(4, id, memberFxn)
#define ON_CBN_EDITCHANGE(id, memberFxn) ON_CONTROL(5, id, memberFxn)
#define ON_CBN_EDITUPDATE(id, memberFxn) ON_CONTROL(6, id, memberFxn)
#define ON_CBN_DROPDOWN(id, memberFxn) ON_CONTROL(7, id, memberFxn)
#define ON_CBN_CLOSEUP(id, memberFxn) ON_CONTROL(8, id, memberFxn)
#define ON_CBN_SELENDOK(id, memberFxn) ON_CONTROL(9, id, memberFxn)
#define ON_CBN_SELENDCANCEL(id, memberFxn) ON_CONTROL(10, id, memberFxn)
#define ON_LBN_SELCHANGE(id, memberFxn) ON_CONTROL(1, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(2, id, memberFxn)
#define ON_STN_CLICKED(id, memberFxn) ON_CONTROL(0, id, memberFxn)

// Notifications through WM_NOTIFY: handler(NMHDR*, LRESULT*).
#define ON_NOTIFY(wNotifyCode, id, memberFxn)                                         \
    {                                                                                 \
        ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id),     \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra); \
                      self->memberFxn(n_->pNMHDR, n_->pResult))                       \
    }                                                                                 \
    ,
#define ON_NOTIFY_RANGE(wNotifyCode, id, idLast, memberFxn)                           \
    {                                                                                 \
        ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra); \
                      self->memberFxn(c.nID, n_->pNMHDR, n_->pResult))                \
    }                                                                                 \
    ,
#define ON_NOTIFY_EX(wNotifyCode, id, memberFxn)                                      \
    {                                                                                 \
        ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(id),     \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra); \
                      c.handled = self->memberFxn(c.nID, n_->pNMHDR, n_->pResult))    \
    }                                                                                 \
    ,
#define ON_NOTIFY_EX_RANGE(wNotifyCode, id, idLast, memberFxn)                        \
    {                                                                                 \
        ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), (UINT)(id), (UINT)(idLast), \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra); \
                      c.handled = self->memberFxn(c.nID, n_->pNMHDR, n_->pResult))    \
    }                                                                                 \
    ,

// Reflected to the control itself. The _EX forms answer FALSE to let the parent see the
// notification too.
#define ON_CONTROL_REFLECT(wNotifyCode, memberFxn)                                               \
    {::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_COMMAND, (UINT)(wNotifyCode), 0, 0, \
     AFX_THUNK(self->memberFxn())},
#define ON_CONTROL_REFLECT_EX(wNotifyCode, memberFxn)                                            \
    {::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_COMMAND, (UINT)(wNotifyCode), 0, 0, \
     AFX_THUNK(c.handled = self->memberFxn())},
#define ON_NOTIFY_REFLECT(wNotifyCode, memberFxn)                                                  \
    {                                                                                              \
        ::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra);              \
                      self->memberFxn(n_->pNMHDR, n_->pResult))                                    \
    }                                                                                              \
    ,
#define ON_NOTIFY_REFLECT_EX(wNotifyCode, memberFxn)                                               \
    {                                                                                              \
        ::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_NOTIFY, (UINT)(wNotifyCode), 0, 0, \
            AFX_THUNK(auto* n_ = static_cast<::platform::mfc::AFX_NOTIFY*>(c.pExtra);              \
                      c.handled = self->memberFxn(n_->pNMHDR, n_->pResult))                        \
    }                                                                                              \
    ,
#define ON_BN_CLICKED_REFLECT(memberFxn) ON_CONTROL_REFLECT(0, memberFxn)

// Any message: LRESULT handler(WPARAM, LPARAM).
#define ON_MESSAGE(message, memberFxn) \
    {(UINT)(message), 0, 0, 0, AFX_THUNK(c.result = self->memberFxn(c.wParam, c.lParam))},
