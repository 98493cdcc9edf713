/*
 * Wraps menu handles in CMenu objects and passes most calls straight on to the window layer with
 * m_hMenu. Attach enters a handle in the shared map as owned by one object, and Detach takes it
 * out again; creating, loading and destroying all go through these two. FromHandle returns the
 * attached object if there is one, else a temporary wrapper that belongs to the map. Such a
 * wrapper is detached before it is deleted, so its destructor finds no handle and leaves the menu
 * alone.
 */
#include "platform/mfc/menu.h"

#include "platform/mfc/handle_maps.h"
#include "platform/mfc/wnd.h"
#include "platform/user/queue.h"

namespace platform::mfc {

namespace user = platform::user;

IMPLEMENT_DYNCREATE(CMenu, CObject)

namespace {

// Built on first use and shared by all threads; the temporary wrappers inside it are still kept
// per thread.
detail::HandleMap<HMENU, CMenu>& menu_map() {
    static detail::HandleMap<HMENU, CMenu> map;
    return map;
}

}  // namespace

// Does nothing when the handle was given up through Detach, which is how a caller keeps the menu
// alive.
CMenu::~CMenu() { DestroyMenu(); }

CMenu* CMenu::FromHandle(HMENU hMenu) {
    return menu_map().from_handle(
        hMenu,
        [](HMENU h) {
            // The handle is set directly, not through Attach, which would enter the wrapper as the
            // permanent owner.
            auto* m = new CMenu;
            m->m_hMenu = h;
            return m;
        },
        [](CMenu*) { return true; });
}

// Clears the calling thread's wrappers only; pointers that FromHandle or GetSubMenu made there are
// dead afterwards.
void CMenu::DeleteTempMap() { menu_map().delete_temporaries(); }

BOOL CMenu::Attach(HMENU hMenu) {
    // An object that already holds a menu refuses another, so Detach or DestroyMenu has to come
    // first.
    if (!hMenu || m_hMenu) return FALSE;
    if (!menu_map().attach(hMenu, this)) return FALSE;
    m_hMenu = hMenu;
    return TRUE;
}

HMENU CMenu::Detach() {
    HMENU h = m_hMenu;
    // For a temporary wrapper this changes nothing, as the map removes an entry only when it names
    // this very object.
    if (h) menu_map().detach(h, this);
    m_hMenu = nullptr;
    return h;
}

BOOL CMenu::CreateMenu() { return Attach(user::CreateMenu()); }
BOOL CMenu::CreatePopupMenu() { return Attach(user::CreatePopupMenu()); }

BOOL CMenu::LoadMenu(UINT nIDResource) {
    return Attach(user::LoadMenu(nullptr, user::ResourceName(nIDResource)));
}

BOOL CMenu::LoadMenu(LPCTSTR lpszResourceName) {
    return Attach(user::LoadMenu(nullptr, user::ResourceName(lpszResourceName)));
}

BOOL CMenu::DestroyMenu() {
    if (!m_hMenu) return FALSE;
    // Detach runs before the menu is destroyed, so the map no longer ties the handle to this
    // object, and a second call returns FALSE.
    return user::DestroyMenu(Detach());
}

UINT CMenu::GetMenuItemCount() const { return static_cast<UINT>(user::GetMenuItemCount(m_hMenu)); }
UINT CMenu::GetMenuItemID(int nPos) const { return user::GetMenuItemID(m_hMenu, nPos); }
UINT CMenu::GetMenuState(UINT nID, UINT nFlags) const {
    return user::GetMenuState(m_hMenu, nID, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const {
    return user::GetMenuString(m_hMenu, nIDItem, lpString, nMaxCount, nFlags);
}
int CMenu::GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const {
    // The first call has no buffer and only asks for the length. The second passes n + 1 to make
    // room for the terminator: a text of 4 characters needs 5.
    const int n = user::GetMenuString(m_hMenu, nIDItem, nullptr, 0, nFlags);
    if (n <= 0) {
        rString.Empty();
        return 0;
    }
    user::GetMenuString(m_hMenu, nIDItem, rString.GetBuffer(n), n + 1, nFlags);
    rString.ReleaseBuffer();
    return rString.GetLength();
}
// The result may be a temporary wrapper, so the caller must not delete it or keep it past
// DeleteTempMap. A null handle gives a null pointer.
CMenu* CMenu::GetSubMenu(int nPos) const { return FromHandle(user::GetSubMenu(m_hMenu, nPos)); }

UINT CMenu::CheckMenuItem(UINT nIDCheckItem, UINT nCheck) {
    return user::CheckMenuItem(m_hMenu, nIDCheckItem, nCheck);
}
UINT CMenu::EnableMenuItem(UINT nIDEnableItem, UINT nEnable) {
    return user::EnableMenuItem(m_hMenu, nIDEnableItem, nEnable);
}
BOOL CMenu::AppendMenu(UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return user::AppendMenu(m_hMenu, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return user::InsertMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem, LPCTSTR lpszNewItem) {
    return user::ModifyMenu(m_hMenu, nPosition, nFlags, nIDNewItem, lpszNewItem);
}
BOOL CMenu::DeleteMenu(UINT nPosition, UINT nFlags) {
    return user::DeleteMenu(m_hMenu, nPosition, nFlags);
}
BOOL CMenu::RemoveMenu(UINT nPosition, UINT nFlags) {
    return user::RemoveMenu(m_hMenu, nPosition, nFlags);
}

BOOL CMenu::TrackPopupMenu(UINT nFlags, int x, int y, CWnd* pWnd, LPCRECT lpRect) {
    // The window layer leaves the delivery of a chosen command to us; it comes as the old
    // one came, after the menu closed.
    static const bool sink_set = [] {
        // Set once, on the first pop-up, and used for later ones too; it captures nothing and
        // takes the owner from its argument.
        user::set_menu_command_sink([](HWND owner, UINT command) {
            user::PostMessage(owner, user::WM_COMMAND, command, 0);
        });
        return true;
    }();
    (void)sink_set;
    // The owner prepares the pop-up's items, as it did when the menu opened.
    if (pWnd && pWnd->m_hWnd)
        user::SendMessage(pWnd->m_hWnd, user::WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(m_hMenu),
                          0);
    // The message above was sent, not posted, so the owner has finished with the items before the
    // menu is shown.
    return user::TrackPopupMenu(m_hMenu, nFlags, x, y, 0, pWnd ? pWnd->m_hWnd : nullptr, lpRect);
}

}  // namespace platform::mfc
