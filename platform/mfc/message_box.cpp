/*
 * Shows message boxes titled with one application name kept for the whole process, with a mutex
 * around each access to the stored string. The resource overload loads its text and hands over to
 * the text overload, which picks a default icon and calls the window layer.
 */
#include "platform/mfc/message_box.h"

#include <mutex>
#include <string>

#include "platform/user/message_box.h"

namespace platform::mfc {

namespace {

std::mutex& name_mutex() {
    static std::mutex m;
    return m;
}

std::string& app_name() {
    static std::string name;
    return name;
}

}  // namespace

LPCTSTR AfxGetAppName() {
    std::lock_guard lock(name_mutex());
    return app_name().c_str();
}

void AfxSetAppName(LPCTSTR name) {
    std::lock_guard lock(name_mutex());
    app_name() = name ? name : "";
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    using namespace platform::user;
    // Bits 4 to 7 hold the icon and the low four bits the button set. MB_YESNO alone (0x04)
    // becomes 0x24 with the question mark; other button sets stay without an icon.
    if ((nType & 0xF0) == 0) {
        const UINT buttons = nType & 0x0F;
        if (buttons == MB_OK || buttons == MB_OKCANCEL) {
            nType |= MB_ICONEXCLAMATION;
        } else if (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) {
            nType |= MB_ICONQUESTION;
        }
    }
    std::string caption;
    {
        // The name is copied so that the lock is not held while the box is open.
        std::lock_guard lock(name_mutex());
        caption = app_name();
    }
    return MessageBox(nullptr, lpszText ? lpszText : "",
                      caption.empty() ? nullptr : caption.c_str(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    CString text;
    text.LoadString(nIDPrompt);
    // A help id of -1 stands for the prompt's own id, though the called overload ignores that
    // argument.
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}

}  // namespace platform::mfc
