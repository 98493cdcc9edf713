#pragma once
// Painting: the update region a window collects, WM_PAINT with BeginPaint/EndPaint, and the
// DCs over a window's surface. A window's DC draws into its persistent surface, whose origin
// is the client origin; the presenter shows the surface, so drawing outside WM_PAINT, and from
// worker threads through a DC the GUI thread made, reaches the screen.

#include "platform/gdi/api.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/spans.h"
#include "platform/user/messages.h"

namespace platform::user {

using platform::gdi::HDC;

struct PAINTSTRUCT {
    HDC hdc = nullptr;
    BOOL fErase = FALSE;  // the background still needs erasing: WM_ERASEBKGND did not
    RECT rcPaint;         // the update region's bounding box
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
};

// Any thread. A null rectangle is the whole client area.
BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
BOOL InvalidateRgn(HWND hWnd, const gdi::SpanSet* hRgn, BOOL bErase);
BOOL ValidateRect(HWND hWnd, const RECT* lpRect);
BOOL ValidateRgn(HWND hWnd, const gdi::SpanSet* hRgn);
// The bounding box of the update region; false when there is none.
BOOL GetUpdateRect(HWND hWnd, RECT* lpRect, BOOL bErase);
// The update region itself, in client coordinates.
gdi::SpanSet GetUpdateRgn(HWND hWnd);
// Sends WM_PAINT now when the window has something to paint.
BOOL UpdateWindow(HWND hWnd);
BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, const gdi::SpanSet* hrgnUpdate, UINT flags);
constexpr UINT RDW_INVALIDATE = 0x0001;
constexpr UINT RDW_ERASE = 0x0004;
constexpr UINT RDW_VALIDATE = 0x0008;
constexpr UINT RDW_UPDATENOW = 0x0100;
constexpr UINT RDW_ERASENOW = 0x0200;
constexpr UINT RDW_ALLCHILDREN = 0x0080;

// Takes the update region (the window is then valid), erases through WM_ERASEBKGND when the
// invalidation asked for it, and gives a DC limited to the region.
HDC BeginPaint(HWND hWnd, PAINTSTRUCT* lpPaint);
BOOL EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// The region the paint DC was given (empty for other DCs).
gdi::SpanSet paint_region(HDC dc);

// Any thread. A class with CS_OWNDC gives the same DC each time and ReleaseDC keeps it.
HDC GetDC(HWND hWnd);
// The same surface: the non-client parts are drawn by the presenter, not into the surface.
HDC GetWindowDC(HWND hWnd);
int ReleaseDC(HWND hWnd, HDC hDC);
HWND WindowFromDC(HDC hDC);

// Moves the client pixels by (dx, dy) and invalidates what is uncovered; children move with
// them when no rectangle is given.
BOOL ScrollWindow(HWND hWnd, int XAmount, int YAmount, const RECT* lpRect, const RECT* lpClipRect);

// Any thread: shows the surface again soon (after drawing that went through no DC of ours).
void present_window(HWND hWnd);
// Shows every window whose DCs are out now rather than at the next frame.
void flush_presentation();

}  // namespace platform::user
