#pragma once
// The Windows integer and handle types, with the widths the 32-bit system gave them; the
// message parameters are pointer-sized, as they are wherever a pointer travels in them.

#include <cstdint>

#include "platform/gdi/surface.h"
#include "platform/gdi/types.h"

namespace platform::user {

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using BOOL = int;

constexpr BOOL FALSE = 0;
constexpr BOOL TRUE = 1;

using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// A window. Opaque: only the window layer knows what a handle stands for.
struct HWND__;
using HWND = HWND__*;

// An icon or a cursor: one kind of object, as the old system made them (a cursor is an icon
// with a hot spot), so a cursor handle goes wherever an icon handle does.
struct HICON__;
using HICON = HICON__*;
using HCURSOR = HICON;

// A module (program or library).
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;
using HMODULE = HINSTANCE;

// The geometry and colour values belong to the drawing layer; the window calls take them too.
using platform::gdi::COLORREF;
using platform::gdi::POINT;
using platform::gdi::RECT;
using platform::gdi::SIZE;

}  // namespace platform::user
