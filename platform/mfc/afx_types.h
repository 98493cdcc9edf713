#pragma once
// The Windows integer, string-pointer and geometry types as the class library's users spell
// them; the widths are the 32-bit system's.

#include <cstdint>

#include "platform/user/types.h"

namespace platform::mfc {

using platform::user::BOOL;
using platform::user::BYTE;
using platform::user::COLORREF;
using platform::user::DWORD;
using platform::user::FALSE;
using platform::user::HWND;
using platform::user::LONG;
using platform::user::LPARAM;
using platform::user::LRESULT;
using platform::user::POINT;
using platform::user::RECT;
using platform::user::SIZE;
using platform::user::TRUE;
using platform::user::UINT;
using platform::user::WORD;
using platform::user::WPARAM;

using TCHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPTSTR = char*;
using LPCTSTR = const char*;
using LPVOID = void*;
using LPCVOID = const void*;
using LPBYTE = BYTE*;
using LPWORD = WORD*;
using LPDWORD = DWORD*;
using LPINT = int*;
using LPPOINT = POINT*;
using LPRECT = RECT*;
using LPCRECT = const RECT*;
using LPSIZE = SIZE*;
using LONGLONG = std::int64_t;
using ULONGLONG = std::uint64_t;
using DWORD_PTR = std::uintptr_t;
using INT_PTR = std::intptr_t;
using UINT_PTR = std::uintptr_t;

// An iterator of the list classes; null before the first and after the last element.
struct __POSITION {};
using POSITION = __POSITION*;

}  // namespace platform::mfc
