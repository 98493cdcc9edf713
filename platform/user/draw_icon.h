#pragma once
// Drawing icons through a DC: at their own size, stretched, or in the disabled (embossed)
// look of DrawState. The icon's transparent pixels leave the DC's pixels as they are.

#include "platform/gdi/api.h"
#include "platform/user/icons.h"

namespace platform::user {

constexpr UINT DI_MASK = 0x0001;
constexpr UINT DI_IMAGE = 0x0002;
constexpr UINT DI_NORMAL = 0x0003;

BOOL DrawIcon(gdi::HDC hdc, int x, int y, HICON icon);
// cx, cy 0: the icon's own size. DI_MASK alone draws the opaque pixels black.
BOOL DrawIconEx(gdi::HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT step,
                gdi::HBRUSH background, UINT flags);
// DrawState of an icon: DSS_NORMAL or DSS_DISABLED (gdi/draw.h), at (x, y) and cx x cy
// (0: own size).
BOOL DrawStateIcon(gdi::HDC hdc, int x, int y, HICON icon, int cx, int cy, UINT flags);

}  // namespace platform::user
