#pragma once
// Message boxes: Application->MessageBox, ShowMessage and MessageDlg, modal over the active
// form. Timers keep firing while a box is open, as they did.

#include <string>

#include "platform/vcl/types.h"

class QMessageBox;

namespace platform::vcl {

class TForm;

constexpr int MB_OK = 0x00000000;
constexpr int MB_OKCANCEL = 0x00000001;
constexpr int MB_ABORTRETRYIGNORE = 0x00000002;
constexpr int MB_YESNOCANCEL = 0x00000003;
constexpr int MB_YESNO = 0x00000004;
constexpr int MB_RETRYCANCEL = 0x00000005;
constexpr int MB_ICONHAND = 0x00000010;
constexpr int MB_ICONERROR = MB_ICONHAND;
constexpr int MB_ICONSTOP = MB_ICONHAND;
constexpr int MB_ICONQUESTION = 0x00000020;
constexpr int MB_ICONEXCLAMATION = 0x00000030;
constexpr int MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr int MB_ICONASTERISK = 0x00000040;
constexpr int MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr int MB_DEFBUTTON1 = 0x00000000;
constexpr int MB_DEFBUTTON2 = 0x00000100;
constexpr int MB_DEFBUTTON3 = 0x00000200;
constexpr int MB_APPLMODAL = 0x00000000;
constexpr int MB_SYSTEMMODAL = 0x00001000;
constexpr int MB_TASKMODAL = 0x00002000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The box MessageBox would show (not yet shown), for the code that needs the box itself.
QMessageBox* make_message_box(const std::string& text, const std::string& caption, int flags,
                              TForm* owner);
// Shows the box modal and returns the ID* value of the button pressed.
int message_box(const std::string& text, const std::string& caption, int flags);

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
