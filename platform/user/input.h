#pragma once
// Keyboard and mouse state, capture and the cursor. Qt's input reaches the windows as
// messages through their queues (see window_presenter.h); what these calls report is the state
// that translation keeps.

#include <cstdint>
#include <string>

#include "platform/user/messages.h"
#include "platform/user/window.h"

namespace platform::user {

using SHORT = std::int16_t;

// The keys the old keyboard had beyond keys.h.
constexpr WORD VK_F10 = 0x79;
constexpr WORD VK_APPS = 0x5D;
constexpr WORD VK_PROCESSKEY = 0xE5;
constexpr WORD VK_LSHIFT = 0xA0;
constexpr WORD VK_RSHIFT = 0xA1;
constexpr WORD VK_LCONTROL = 0xA2;
constexpr WORD VK_RCONTROL = 0xA3;

// As of the message last taken from the queue: the high bit while down, bit 0 toggled.
SHORT GetKeyState(int nVirtKey);
// As of now: the high bit while down.
SHORT GetAsyncKeyState(int vKey);

// Every mouse message goes to the capturing window, in its client coordinates, wherever the
// mouse is; the window losing the capture gets WM_CAPTURECHANGED.
HWND SetCapture(HWND hWnd);
BOOL ReleaseCapture();
HWND GetCapture();

BOOL GetCursorPos(POINT* lpPoint);
BOOL SetCursorPos(int X, int Y);
// Small handle values stand for the system cursors by IDC_ id.
HCURSOR SetCursor(HCURSOR hCursor);
HCURSOR GetCursor();
int ShowCursor(BOOL bShow);

// Synthetic input for tests and tools, posted to the focus window (else the active one) as
// Qt's would be: an input method's committed text (GBK) as one WM_CHAR per byte, and a key
// going down or up, whose text TranslateMessage turns into WM_CHAR.
namespace detail {
void inject_committed_text(const std::string& gbk);
void inject_key(WORD vk, bool down, const std::string& text = {});
}  // namespace detail
using detail::inject_committed_text;
using detail::inject_key;

}  // namespace platform::user
