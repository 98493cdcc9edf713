#pragma once
// Message boxes: Application->MessageBox, ShowMessage and MessageDlg, modal over the active
// form. Timers keep firing while a box is open, as they did.

#include <string>

#include "platform/user/message_box.h"
#include "platform/vcl/types.h"

namespace platform::vcl {

using namespace platform::user;

// Shows the box modal over the active form and returns the ID* value of the button pressed.
int message_box(const std::string& text, const std::string& caption, UINT flags);

// A box with an OK button, captioned with the application title.
void ShowMessage(const std::string& Msg);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = Set<TMsgDlgBtn, 16>;

// Returns the mr* value of the button pressed.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
               int HelpCtx = 0);

}  // namespace platform::vcl
