#pragma once
// Message queues: one per thread, made the first time the thread posts to itself, creates a
// window or asks for a message. Any thread may post; sending is a direct call and stays on the
// window's own thread. On the GUI thread, Qt's event loop drains the queue (QApplication::exec
// and every modal loop dispatch posted messages), and PeekMessage lets Qt deliver pending
// input first, so a program's own PeekMessage loop still sees the keyboard and the mouse.

#include <functional>

#include "platform/user/messages.h"

namespace platform::user {

// Any thread. False when the window does not exist.
BOOL PostMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// A message with no window, to the queue of the thread with this GetCurrentThreadId (threads.h);
// false when that thread has no queue yet.
BOOL PostThreadMessage(DWORD idThread, UINT Msg, WPARAM wParam, LPARAM lParam);
// Calls the window procedure and returns its result. Only on the window's own thread: worker
// threads of the system only draw and post, so a send from another thread is refused (0)
// rather than blocking on a GUI thread that may itself be waiting for that worker.
LRESULT SendMessage(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);
// Calls a window procedure (a subclass's saved one) for a window.
LRESULT CallWindowProc(WNDPROC proc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam);

// hWnd null takes messages of every window of the thread and thread messages; (HWND)-1 only
// thread messages. A range of 0, 0 takes every message. WM_PAINT and WM_TIMER come only when
// nothing else matches, as they did.
BOOL PeekMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax, UINT wRemoveMsg);
// Waits for a message; 0 for WM_QUIT (its exit code in wParam), -1 for a bad window filter.
BOOL GetMessage(MSG* lpMsg, HWND hWnd, UINT wMsgFilterMin, UINT wMsgFilterMax);
// A key-down whose key has text puts one WM_CHAR per GBK byte of it next in the queue.
BOOL TranslateMessage(const MSG* lpMsg);
LRESULT DispatchMessage(const MSG* lpMsg);
void PostQuitMessage(int nExitCode);
// Suspends the thread until a message arrives (Qt events keep flowing on the GUI thread).
BOOL WaitMessage();

// The message being handled: the last one taken out or sent.
const MSG* GetCurrentMessage();
LONG GetMessageTime();
DWORD GetMessagePos();

// Hooks run on each message the pump takes before it is translated and dispatched, in the
// order installed; one that answers true has handled the message. The class library installs
// its pre-translation (window chain, then application) here. Per thread.
using PreTranslateHook = std::function<bool(MSG&)>;
int add_pretranslate_hook(PreTranslateHook hook);
void remove_pretranslate_hook(int id);

// What the pump does with a message it took: the hooks, then TranslateMessage and
// DispatchMessage.
void dispatch_with_hooks(MSG& msg);

// The filtered pump for delay loops and players: lets Qt deliver pending input, then takes
// the matching messages one at a time (removing them) and hands each to `each`, until none
// is left or `each` answers false. Returns how many it took.
int pump_messages(HWND hWnd, UINT first, UINT last, const std::function<bool(MSG&)>& each);

// The main window of the thread: destroying it posts WM_QUIT. Set by the application; none
// until then.
void set_main_window(HWND hWnd);
HWND get_main_window();

}  // namespace platform::user
