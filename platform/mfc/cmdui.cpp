/*
 * Asks the command targets how the command items of a menu should look, and writes their answers
 * into the menu. update_menu_items points one reused CCmdUI at item after item, DoUpdate routes it
 * to the target, and a handler calls back Enable, SetCheck or SetText. m_bEnableChanged links the
 * steps: DoUpdate clears it before routing and Enable sets it.
 */
#include "platform/mfc/cmdui.h"

#include "platform/mfc/menu.h"

namespace platform::mfc {

namespace user = platform::user;

void CCmdUI::Enable(BOOL bOn) {
    if (m_pMenu) {
        if (!m_pSubMenu)
            m_pMenu->EnableMenuItem(
                m_nIndex, user::MF_BYPOSITION |
                              (bOn ? user::MF_ENABLED : user::MF_DISABLED | user::MF_GRAYED));
    }
    // Set even without a menu, since DoUpdate reads it to learn whether a handler decided.
    m_bEnableChanged = TRUE;
}

void CCmdUI::SetCheck(int nCheck) {
    if (m_pMenu && !m_pSubMenu)
        m_pMenu->CheckMenuItem(
            m_nIndex, user::MF_BYPOSITION | (nCheck ? user::MF_CHECKED : user::MF_UNCHECKED));
}

void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }

void CCmdUI::SetText(LPCTSTR lpszText) {
    if (!m_pMenu || m_pSubMenu || !lpszText) return;
    // ModifyMenu takes new flags along with the text, so the old state is carried over: a grayed,
    // checked item stays both.
    const UINT state = m_pMenu->GetMenuState(m_nIndex, user::MF_BYPOSITION);
    m_pMenu->ModifyMenu(m_nIndex,
                        user::MF_BYPOSITION | user::MF_STRING |
                            (state & (user::MF_GRAYED | user::MF_DISABLED | user::MF_CHECKED)),
                        m_nID, lpszText);
}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (m_nID == 0 || !pTarget) return TRUE;  // separators and the like
    m_bEnableChanged = FALSE;
    const BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    // An explicit Enable(FALSE) also counts as a decision and is not overruled here.
    if (bDisableIfNoHndler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        Enable(pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info));
    }
    return handled;
}

void update_menu_items(CMenu* pPopup, CCmdTarget* pTarget, BOOL bDisableIfNoHndler) {
    if (!pPopup || !pPopup->m_hMenu) return;
    CCmdUI state;
    state.m_pMenu = pPopup;
    state.m_nIndexMax = pPopup->GetMenuItemCount();
    for (UINT i = 0; i < state.m_nIndexMax; ++i) {
        state.m_nIndex = i;
        state.m_nID = pPopup->GetMenuItemID(static_cast<int>(i));
        if (state.m_nID == 0 || state.m_nID == 0xFFFFFFFFu) continue;  // separators, pop-ups
        state.m_pSubMenu = nullptr;
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

}  // namespace platform::mfc
