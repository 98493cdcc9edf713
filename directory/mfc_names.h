#pragma once
// The class library's names as the directory control's code uses them.

#include "platform/mfc/afxwin.h"

namespace directory {

using platform::mfc::BOOL;
using platform::mfc::CCmdUI;
using platform::mfc::CDC;
using platform::mfc::COLORREF;
using platform::mfc::CPoint;
using platform::mfc::CRect;
using platform::mfc::CString;
using platform::mfc::CWnd;
using platform::mfc::DWORD;
using platform::mfc::DWORD_PTR;
using platform::mfc::FALSE;
using platform::mfc::HWND;
using platform::mfc::LPARAM;
using platform::mfc::LRESULT;
using platform::mfc::TRUE;
using platform::mfc::UINT;
using platform::mfc::WPARAM;

}  // namespace directory
