#pragma once
// CCmdUI: one user-interface item of a command (a menu item, a toolbar button, a status-bar
// pane) asked at idle time, or as a menu opens, whether its command is enabled, checked, or
// what it says. DoUpdate routes the question through the command targets; with
// bDisableIfNoHndler an item whose command has no handler anywhere is disabled.

#include "platform/mfc/msgmap.h"

namespace platform::mfc {

class CMenu;
class CWnd;

// Sent to the frames and their bars when the message queue has run dry (wParam: disable the
// items without a handler).
constexpr UINT WM_IDLEUPDATECMDUI = 0x0363;

class CCmdUI {
public:
    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    UINT m_nID = 0;
    UINT m_nIndex = 0;            // the item's place in its menu or bar
    CMenu* m_pMenu = nullptr;     // a menu item: its menu
    CMenu* m_pSubMenu = nullptr;  // a pop-up item: the pop-up
    CWnd* m_pOther = nullptr;     // a bar's item: the bar
    UINT m_nIndexMax = 0;
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    virtual void Enable(BOOL bOn = TRUE);
    // 0 unchecked, 1 checked, 2 indeterminate.
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    // Lets the update go on to the next target after this handler.
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Answers whether an update handler took the item.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};

// Updates every command item of a pop-up through the target (as it opens).
void update_menu_items(CMenu* pPopup, CCmdTarget* pTarget, BOOL bDisableIfNoHndler);

}  // namespace platform::mfc
