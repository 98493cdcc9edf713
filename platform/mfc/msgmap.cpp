/*
 * Finds the handler for a command or message by walking tables from the most derived class up to
 * CCmdTarget. OnCmdMsg splits its code into message and notification code, looks up the entry and
 * either reports it or runs it through dispatch_command_entry. The wait cursor at the end is
 * separate and keeps a nesting count per thread.
 */
#include "platform/mfc/msgmap.h"

#include "platform/mfc/cmdui.h"
#include "platform/user/cursors.h"
#include "platform/user/icons.h"
#include "platform/user/input.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

namespace {

// Commands and notifications match on their code and id range; other messages on the
// message alone.
bool carries_ids(UINT message) {
    return message == user::WM_COMMAND || message == user::WM_NOTIFY ||
           message == WM_REFLECT_BASE + user::WM_COMMAND ||
           message == WM_REFLECT_BASE + user::WM_NOTIFY;
}

const AFX_MSGMAP_ENTRY* find_in_table(const AFX_MSGMAP_ENTRY* e, UINT message, UINT code, UINT id) {
    const bool ids = carries_ids(message);
    // The walk stops at the entry with a null pfn, so each table must end with one.
    for (; e->pfn; ++e) {
        if (e->nMessage != message) continue;
        if (!ids) return e;
        // Only the low words are compared, so a code of -1 matches whether it comes as 0xFFFF or
        // 0xFFFFFFFF. Both ends of the id range are included.
        if (static_cast<WORD>(e->nCode) == static_cast<WORD>(code) && id >= e->nID &&
            id <= e->nLastID)
            return e;
    }
    return nullptr;
}

}  // namespace

const AFX_MSGMAP_ENTRY* find_message_entry(const AFX_MSGMAP* map, UINT message, UINT code,
                                           UINT id) {
    // A class's own table is searched before its base's, so a derived entry hides a base entry for
    // the same message, code and id.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        if (const AFX_MSGMAP_ENTRY* e = find_in_table(map->lpEntries, message, code, id)) return e;
    }
    return nullptr;
}

// The root of each chain: its table holds only the terminator, and its null base pointer ends the
// walk.
const AFX_MSGMAP* CCmdTarget::GetThisMessageMap() {
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL dispatch_command_entry(CCmdTarget* target, const AFX_MSGMAP_ENTRY* entry, UINT nID, int nCode,
                            void* pExtra) {
    AfxCall call;
    call.message = entry->nMessage;
    call.nID = nID;
    call.nCode = nCode;
    call.pExtra = pExtra;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        // An update handler lets the question go on with ContinueRouting.
        auto* ui = static_cast<CCmdUI*>(pExtra);
        // Cleared before the call, so the update counts as handled unless the handler sets it
        // again.
        ui->m_bContinueRouting = FALSE;
        entry->pfn(target, call);
        return !ui->m_bContinueRouting;
    }
    entry->pfn(target, call);
    // Starts as TRUE and is changed only by the _EX thunks, so plain handlers count as having
    // handled the command.
    return call.handled;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
    UINT message = 0;
    // The update code is -1 and must stay whole; split up, its high word 0xFFFF would be taken for
    // a message. Otherwise 0x004EFFFE splits into message 0x4E and code -2.
    if (nCode != CN_UPDATE_COMMAND_UI) {
        message = user::HIWORD(static_cast<UINT>(nCode));
        nCode = static_cast<short>(user::LOWORD(static_cast<UINT>(nCode)));
    }
    if (message == 0) message = user::WM_COMMAND;
    const AFX_MSGMAP_ENTRY* entry =
        find_message_entry(GetMessageMap(), message, static_cast<UINT>(nCode), nID);
    if (!entry) return FALSE;
    // A query fills in the target and entry and returns without running the handler.
    if (pHandlerInfo) {
        pHandlerInfo->pTarget = this;
        pHandlerInfo->pEntry = entry;
        return TRUE;
    }
    return dispatch_command_entry(this, entry, nID, nCode, pExtra);
}

namespace {
int& wait_count() {
    static thread_local int n = 0;
    return n;
}
user::HCURSOR& cursor_before_wait() {
    static thread_local user::HCURSOR c = nullptr;
    return c;
}
}  // namespace

void CCmdTarget::BeginWaitCursor() {
    // Only the outermost call saves the old cursor; a nested one would save the wait cursor
    // itself.
    if (wait_count()++ == 0)
        cursor_before_wait() =
            user::SetCursor(user::LoadCursor(nullptr, user::ResourceName(user::IDC_WAIT)));
}

void CCmdTarget::EndWaitCursor() {
    // The old cursor returns when the last nested wait ends. An unmatched call does nothing, so
    // the count cannot fall below zero.
    if (wait_count() > 0 && --wait_count() == 0) user::SetCursor(cursor_before_wait());
}

void CCmdTarget::RestoreWaitCursor() {
    // Shows the wait cursor again if something changed it during a wait, and leaves the count as
    // it is.
    if (wait_count() > 0)
        user::SetCursor(user::LoadCursor(nullptr, user::ResourceName(user::IDC_WAIT)));
}

}  // namespace platform::mfc
