#pragma once
// Icons and cursors by handle: loaded from the modules' resources, from the system's ids,
// or from an icon file. A loaded resource or system icon is shared (the same handle each
// time, never freed); icons made from files belong to the caller until DestroyIcon.

#include <string>
#include <vector>

#include "platform/user/cursors.h"
#include "platform/user/resources.h"

namespace platform::user {

// HICON and HCURSOR are one kind of handle (types.h).

constexpr WORD IDI_APPLICATION = 32512;
constexpr WORD IDI_HAND = 32513;
constexpr WORD IDI_QUESTION = 32514;
constexpr WORD IDI_EXCLAMATION = 32515;
constexpr WORD IDI_ASTERISK = 32516;
constexpr WORD IDI_WINLOGO = 32517;
constexpr WORD IDI_WARNING = IDI_EXCLAMATION;
constexpr WORD IDI_ERROR = IDI_HAND;
constexpr WORD IDI_INFORMATION = IDI_ASTERISK;

// A null module gives the system's icons (IDI_*) and cursors (IDC_*); null when there is
// no such resource.
HICON LoadIcon(HINSTANCE module, const ResourceName& name);
HCURSOR LoadCursor(HINSTANCE module, const ResourceName& name);
// The same from the first module of the chain that has the resource, as the class library
// loads the program's icons and cursors.
HICON load_icon_from_chain(const ResourceName& name);
HCURSOR load_cursor_from_chain(const ResourceName& name);

BOOL DestroyIcon(HICON icon);
BOOL DestroyCursor(HCURSOR cursor);

// Icon index of an .ico or .cur file (a Windows name); null when the file has none or
// cannot be read. Index 0xFFFFFFFF asks for the number of icons in the file instead, as a
// handle value.
HICON ExtractIcon(HINSTANCE module, const char* file, UINT index);

// An icon (or a cursor with its hot spot) of pictures drawn in code; the caller owns it.
HICON create_icon(const IconData& icon);
HCURSOR create_cursor(const CursorData& cursor);

struct IconInfo {
    bool cursor = false;
    WORD system_id = 0;  // an IDI_ or IDC_ id for the system's own, else 0
    POINT hot_spot;
    int width = 0;  // of the first image
    int height = 0;
};
bool icon_info(HICON icon, IconInfo& out);
// The picture to show at size pixels (0: the first, the resource's own size); empty for a
// bad handle or a system cursor, which the desktop draws.
ArgbImage icon_image(HICON icon, int size = 0);
// Every image of the icon, as the desktop's icon takes them.
std::vector<ArgbImage> icon_images(HICON icon);

// Icons and cursors that exist, shared ones included; for tests of leaks.
std::size_t icon_count();

}  // namespace platform::user
