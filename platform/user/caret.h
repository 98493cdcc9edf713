#pragma once
// The caret: one per thread, owned by a window, drawn by the window's presenter as an
// inversion of what is shown (never into the surface), blinking on the message clock.
// CreateCaret leaves it hidden once; it shows when ShowCaret brings the hide count to 0.

#include "platform/gdi/objects.h"
#include "platform/gdi/surface.h"
#include "platform/user/messages.h"

namespace platform::user {

// A solid caret; a width or height of 0 is the system's border width (1).
BOOL CreateCaret(HWND hWnd, int nWidth, int nHeight);
// A gray caret inverts with 50% gray, as a bitmap handle of 1 asked for.
BOOL CreateGrayCaret(HWND hWnd, int nWidth, int nHeight);
// A caret of the bitmap's pixels, XORed onto the picture; the bitmap must outlive the caret.
BOOL CreateCaretFromSurface(HWND hWnd, const gdi::Surface* bitmap);
// The Windows form: a null bitmap is a solid caret and (HBITMAP)1 a gray one, both of the
// width and height given; any other bitmap is a caret of its pixels at its own size, which
// stays usable by the caret if the bitmap is deleted first. FALSE for an unknown bitmap.
BOOL CreateCaret(HWND hWnd, gdi::HBITMAP hBitmap, int nWidth, int nHeight);
BOOL DestroyCaret();
BOOL ShowCaret(HWND hWnd);
BOOL HideCaret(HWND hWnd);
BOOL SetCaretPos(int X, int Y);
BOOL GetCaretPos(POINT* lpPoint);
UINT GetCaretBlinkTime();
BOOL SetCaretBlinkTime(UINT uMSeconds);

// The caret's state for tests: its owner, the hide count, and whether it shows now.
HWND caret_owner();
int caret_hide_count();
bool caret_visible_now();

}  // namespace platform::user
