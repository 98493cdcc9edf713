#pragma once
// Message boxes: the flags that choose buttons, icon and default button, and the answers.
// The box is application modal; timers keep firing while it is open, as they did.

#include <functional>
#include <string>

#include "platform/user/types.h"

class QMessageBox;
class QWidget;

namespace platform::user {

constexpr UINT MB_OK = 0x00000000;
constexpr UINT MB_OKCANCEL = 0x00000001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x00000002;
constexpr UINT MB_YESNOCANCEL = 0x00000003;
constexpr UINT MB_YESNO = 0x00000004;
constexpr UINT MB_RETRYCANCEL = 0x00000005;
constexpr UINT MB_ICONHAND = 0x00000010;
constexpr UINT MB_ICONERROR = MB_ICONHAND;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x00000020;
constexpr UINT MB_ICONEXCLAMATION = 0x00000030;
constexpr UINT MB_ICONWARNING = MB_ICONEXCLAMATION;
constexpr UINT MB_ICONASTERISK = 0x00000040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x00000000;
constexpr UINT MB_DEFBUTTON2 = 0x00000100;
constexpr UINT MB_DEFBUTTON3 = 0x00000200;
constexpr UINT MB_APPLMODAL = 0x00000000;
constexpr UINT MB_SYSTEMMODAL = 0x00001000;
constexpr UINT MB_TASKMODAL = 0x00002000;

constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// The box MessageBox would show (not yet shown), for the code that needs the box itself.
// Text and caption are GBK.
QMessageBox* make_message_box(const std::string& text, const std::string& caption, UINT flags,
                              QWidget* parent);

// Shows the box modal over hWnd (none: over nothing) and returns the ID* value of the button
// pressed. No caption is "错误", as the system box had it.
int MessageBox(HWND hWnd, const char* lpText, const char* lpCaption, UINT uType);

// While set, MessageBox shows nothing and answers what the hook answers (texts GBK, the
// caption as the box would show it); null shows boxes again. For tests that need no modal
// loop.
using MessageBoxAnswer =
    std::function<int(const std::string& text, const std::string& caption, UINT flags)>;
void set_message_box_answer(MessageBoxAnswer answer);

}  // namespace platform::user
