#pragma once
// AfxMessageBox: a message box over the window layer's, titled with the application's name.

#include "platform/mfc/cstring.h"

namespace platform::mfc {

// Without an icon in nType, an OK or OK/Cancel box takes the exclamation mark and a Yes/No
// box the question mark, as the class library chose them.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = 0, UINT nIDHelp = 0);
// The text of string resource nIDPrompt (empty when there is none).
int AfxMessageBox(UINT nIDPrompt, UINT nType = 0, UINT nIDHelp = static_cast<UINT>(-1));

// The caption of the boxes; the application object sets it. Empty until then, which the
// window layer shows as its default caption.
LPCTSTR AfxGetAppName();
void AfxSetAppName(LPCTSTR name);

}  // namespace platform::mfc
