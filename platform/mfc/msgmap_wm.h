#pragma once
// The ON_WM_ entries: each unpacks its message's parameters for the handler of the usual name
// and signature. Used inside BEGIN_MESSAGE_MAP with wnd.h included.

#include "platform/mfc/msgmap.h"

#define AFX_WM_ENTRY(msg, body) {(UINT)(msg), 0, 0, 0, AFX_THUNK(body)},
#define AFX_PT_                                                       \
    ::platform::mfc::CPoint(::platform::user::GET_X_LPARAM(c.lParam), \
                            ::platform::user::GET_Y_LPARAM(c.lParam))
#define AFX_WND_(v) ::platform::mfc::CWnd::FromHandle(reinterpret_cast<::platform::user::HWND>(v))
#define AFX_DC_(v) ::platform::mfc::CDC::FromHandle(reinterpret_cast<::platform::gdi::HDC>(v))

#define ON_WM_CREATE()               \
    AFX_WM_ENTRY(                    \
        ::platform::user::WM_CREATE, \
        c.result = self->OnCreate(reinterpret_cast<::platform::user::CREATESTRUCT*>(c.lParam)))
#define ON_WM_NCCREATE()               \
    AFX_WM_ENTRY(                      \
        ::platform::user::WM_NCCREATE, \
        c.result = self->OnNcCreate(reinterpret_cast<::platform::user::CREATESTRUCT*>(c.lParam)))
#define ON_WM_DESTROY() AFX_WM_ENTRY(::platform::user::WM_DESTROY, self->OnDestroy())
#define ON_WM_NCDESTROY() AFX_WM_ENTRY(::platform::user::WM_NCDESTROY, self->OnNcDestroy())
#define ON_WM_PAINT() AFX_WM_ENTRY(::platform::user::WM_PAINT, self->OnPaint())
#define ON_WM_CLOSE() AFX_WM_ENTRY(::platform::user::WM_CLOSE, self->OnClose())
#define ON_WM_SIZE()                                                                           \
    AFX_WM_ENTRY(::platform::user::WM_SIZE,                                                    \
                 self->OnSize(static_cast<UINT>(c.wParam), ::platform::user::LOWORD(c.lParam), \
                              ::platform::user::HIWORD(c.lParam)))
#define ON_WM_MOVE()                                                    \
    AFX_WM_ENTRY(::platform::user::WM_MOVE,                             \
                 self->OnMove(::platform::user::GET_X_LPARAM(c.lParam), \
                              ::platform::user::GET_Y_LPARAM(c.lParam)))
#define AFX_MOUSE_ENTRY(msg, fn) AFX_WM_ENTRY(msg, self->fn(static_cast<UINT>(c.wParam), AFX_PT_))
#define ON_WM_MOUSEMOVE() AFX_MOUSE_ENTRY(::platform::user::WM_MOUSEMOVE, OnMouseMove)
#define ON_WM_LBUTTONDOWN() AFX_MOUSE_ENTRY(::platform::user::WM_LBUTTONDOWN, OnLButtonDown)
#define ON_WM_LBUTTONUP() AFX_MOUSE_ENTRY(::platform::user::WM_LBUTTONUP, OnLButtonUp)
#define ON_WM_LBUTTONDBLCLK() AFX_MOUSE_ENTRY(::platform::user::WM_LBUTTONDBLCLK, OnLButtonDblClk)
#define ON_WM_RBUTTONDOWN() AFX_MOUSE_ENTRY(::platform::user::WM_RBUTTONDOWN, OnRButtonDown)
#define ON_WM_RBUTTONUP() AFX_MOUSE_ENTRY(::platform::user::WM_RBUTTONUP, OnRButtonUp)
#define ON_WM_RBUTTONDBLCLK() AFX_MOUSE_ENTRY(::platform::user::WM_RBUTTONDBLCLK, OnRButtonDblClk)
#define ON_WM_MBUTTONDOWN() AFX_MOUSE_ENTRY(::platform::user::WM_MBUTTONDOWN, OnMButtonDown)
#define ON_WM_MBUTTONUP() AFX_MOUSE_ENTRY(::platform::user::WM_MBUTTONUP, OnMButtonUp)
#define ON_WM_MOUSEWHEEL()                               \
    AFX_WM_ENTRY(::platform::user::WM_MOUSEWHEEL,        \
                 c.result = self->OnMouseWheel(          \
                     ::platform::user::LOWORD(c.wParam), \
                     static_cast<short>(::platform::user::HIWORD(c.wParam)), AFX_PT_))
#define AFX_KEY_ENTRY(msg, fn)                                                                  \
    AFX_WM_ENTRY(msg, self->fn(static_cast<UINT>(c.wParam), ::platform::user::LOWORD(c.lParam), \
                               ::platform::user::HIWORD(c.lParam)))
#define ON_WM_KEYDOWN() AFX_KEY_ENTRY(::platform::user::WM_KEYDOWN, OnKeyDown)
#define ON_WM_KEYUP() AFX_KEY_ENTRY(::platform::user::WM_KEYUP, OnKeyUp)
#define ON_WM_CHAR() AFX_KEY_ENTRY(::platform::user::WM_CHAR, OnChar)
#define ON_WM_SYSKEYDOWN() AFX_KEY_ENTRY(::platform::user::WM_SYSKEYDOWN, OnSysKeyDown)
#define ON_WM_SYSKEYUP() AFX_KEY_ENTRY(::platform::user::WM_SYSKEYUP, OnSysKeyUp)
#define ON_WM_SYSCHAR() AFX_KEY_ENTRY(::platform::user::WM_SYSCHAR, OnSysChar)
#define ON_WM_TIMER() AFX_WM_ENTRY(::platform::user::WM_TIMER, self->OnTimer(c.wParam))
#define ON_WM_SETFOCUS() \
    AFX_WM_ENTRY(::platform::user::WM_SETFOCUS, self->OnSetFocus(AFX_WND_(c.wParam)))
#define ON_WM_KILLFOCUS() \
    AFX_WM_ENTRY(::platform::user::WM_KILLFOCUS, self->OnKillFocus(AFX_WND_(c.wParam)))
#define ON_WM_ERASEBKGND() \
    AFX_WM_ENTRY(::platform::user::WM_ERASEBKGND, c.result = self->OnEraseBkgnd(AFX_DC_(c.wParam)))
// nID carries the CTLCOLOR_ kind.
#define ON_WM_CTLCOLOR()                               \
    AFX_WM_ENTRY(::platform::mfc::WM_CTLCOLOR,         \
                 c.result = reinterpret_cast<LRESULT>( \
                     self->OnCtlColor(AFX_DC_(c.wParam), AFX_WND_(c.lParam), c.nID)))
#define ON_WM_CTLCOLOR_REFLECT()                                                  \
    AFX_WM_ENTRY(::platform::mfc::WM_REFLECT_BASE + ::platform::mfc::WM_CTLCOLOR, \
                 c.result = reinterpret_cast<LRESULT>(self->CtlColor(AFX_DC_(c.wParam), c.nID)))
#define AFX_SCROLL_ENTRY(msg, fn)                                                                 \
    AFX_WM_ENTRY(msg,                                                                             \
                 self->fn(::platform::user::LOWORD(c.wParam), ::platform::user::HIWORD(c.wParam), \
                          reinterpret_cast<::platform::mfc::CScrollBar*>(AFX_WND_(c.lParam))))
#define ON_WM_HSCROLL() AFX_SCROLL_ENTRY(::platform::user::WM_HSCROLL, OnHScroll)
#define ON_WM_VSCROLL() AFX_SCROLL_ENTRY(::platform::user::WM_VSCROLL, OnVScroll)
#define ON_WM_HSCROLL_REFLECT()                                          \
    AFX_WM_ENTRY(                                                        \
        ::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_HSCROLL, \
        self->HScroll(::platform::user::LOWORD(c.wParam), ::platform::user::HIWORD(c.wParam)))
#define ON_WM_VSCROLL_REFLECT()                                          \
    AFX_WM_ENTRY(                                                        \
        ::platform::mfc::WM_REFLECT_BASE + ::platform::user::WM_VSCROLL, \
        self->VScroll(::platform::user::LOWORD(c.wParam), ::platform::user::HIWORD(c.wParam)))
#define ON_WM_CONTEXTMENU() \
    AFX_WM_ENTRY(::platform::user::WM_CONTEXTMENU, self->OnContextMenu(AFX_WND_(c.wParam), AFX_PT_))
#define ON_WM_SETCURSOR()                                                                    \
    AFX_WM_ENTRY(                                                                            \
        ::platform::user::WM_SETCURSOR,                                                      \
        c.result = self->OnSetCursor(AFX_WND_(c.wParam), ::platform::user::LOWORD(c.lParam), \
                                     ::platform::user::HIWORD(c.lParam)))
#define ON_WM_DRAWITEM()                                                                         \
    AFX_WM_ENTRY(::platform::user::WM_DRAWITEM,                                                  \
                 self->OnDrawItem(static_cast<int>(c.wParam),                                    \
                                  reinterpret_cast<::platform::mfc::DRAWITEMSTRUCT*>(c.lParam)); \
                 c.result = 1)
#define ON_WM_MEASUREITEM()                                                                   \
    AFX_WM_ENTRY(                                                                             \
        ::platform::user::WM_MEASUREITEM,                                                     \
        self->OnMeasureItem(static_cast<int>(c.wParam),                                       \
                            reinterpret_cast<::platform::mfc::MEASUREITEMSTRUCT*>(c.lParam)); \
        c.result = 1)
#define ON_WM_GETDLGCODE() \
    AFX_WM_ENTRY(::platform::user::WM_GETDLGCODE, c.result = self->OnGetDlgCode())
#define ON_WM_SHOWWINDOW()                        \
    AFX_WM_ENTRY(::platform::user::WM_SHOWWINDOW, \
                 self->OnShowWindow(static_cast<BOOL>(c.wParam), static_cast<UINT>(c.lParam)))
#define ON_WM_ACTIVATE()                                                                  \
    AFX_WM_ENTRY(::platform::user::WM_ACTIVATE,                                           \
                 self->OnActivate(::platform::user::LOWORD(c.wParam), AFX_WND_(c.lParam), \
                                  ::platform::user::HIWORD(c.wParam)))
#define ON_WM_MOUSEACTIVATE()                                                                    \
    AFX_WM_ENTRY(                                                                                \
        ::platform::user::WM_MOUSEACTIVATE,                                                      \
        c.result = self->OnMouseActivate(AFX_WND_(c.wParam), ::platform::user::LOWORD(c.lParam), \
                                         ::platform::user::HIWORD(c.lParam)))
#define ON_WM_NCHITTEST() \
    AFX_WM_ENTRY(::platform::user::WM_NCHITTEST, c.result = self->OnNcHitTest(AFX_PT_))
#define ON_WM_SYSCOMMAND()                        \
    AFX_WM_ENTRY(::platform::user::WM_SYSCOMMAND, \
                 self->OnSysCommand(static_cast<UINT>(c.wParam), c.lParam))
#define ON_WM_ENABLE() \
    AFX_WM_ENTRY(::platform::user::WM_ENABLE, self->OnEnable(static_cast<BOOL>(c.wParam)))
#define ON_WM_CAPTURECHANGED() \
    AFX_WM_ENTRY(::platform::user::WM_CAPTURECHANGED, self->OnCaptureChanged(AFX_WND_(c.lParam)))
#define ON_WM_INITMENUPOPUP()                                                                    \
    AFX_WM_ENTRY(::platform::user::WM_INITMENUPOPUP,                                             \
                 self->OnInitMenuPopup(::platform::mfc::CMenu::FromHandle(                       \
                                           reinterpret_cast<::platform::user::HMENU>(c.wParam)), \
                                       ::platform::user::LOWORD(c.lParam),                       \
                                       ::platform::user::HIWORD(c.lParam)))
#define ON_WM_MENUSELECT()                                                                         \
    AFX_WM_ENTRY(                                                                                  \
        ::platform::user::WM_MENUSELECT,                                                           \
        self->OnMenuSelect(::platform::user::LOWORD(c.wParam), ::platform::user::HIWORD(c.wParam), \
                           reinterpret_cast<::platform::user::HMENU>(c.lParam)))
#define ON_WM_PARENTNOTIFY()                        \
    AFX_WM_ENTRY(::platform::user::WM_PARENTNOTIFY, \
                 self->OnParentNotify(static_cast<UINT>(c.wParam), c.lParam))
#define ON_WM_PALETTECHANGED() \
    AFX_WM_ENTRY(::platform::user::WM_PALETTECHANGED, self->OnPaletteChanged(AFX_WND_(c.wParam)))
#define ON_WM_QUERYNEWPALETTE() \
    AFX_WM_ENTRY(::platform::user::WM_QUERYNEWPALETTE, c.result = self->OnQueryNewPalette())
#define ON_WM_COPYDATA()               \
    AFX_WM_ENTRY(                      \
        ::platform::user::WM_COPYDATA, \
        c.result = self->OnCopyData(   \
            AFX_WND_(c.wParam), reinterpret_cast<::platform::user::COPYDATASTRUCT*>(c.lParam)))
#define ON_WM_SYSCOLORCHANGE() \
    AFX_WM_ENTRY(::platform::user::WM_SYSCOLORCHANGE, self->OnSysColorChange())
