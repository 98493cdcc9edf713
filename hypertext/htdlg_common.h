#pragma once
// What the page editor's dialogs share: their templates' look (宋体 9 points, the modal
// frame) and the controls of a template in dialog units, and the editor's string lists.

#include <string>
#include <vector>

#include "platform/mfc/collections.h"
#include "platform/mfc/dialog.h"
#include "platform/user/controls.h"
#include "platform/user/dialog_template.h"

namespace hypertext::dlg {

using platform::user::DialogItem;
using platform::user::DialogTemplate;
using platform::user::DWORD;

namespace u = platform::user;

inline constexpr DWORD kChild = u::WS_CHILD | u::WS_VISIBLE;

inline DialogTemplate modal_template(const char* caption, int cx, int cy) {
    DialogTemplate t;
    t.caption = caption;
    t.style = u::WS_POPUP | u::WS_CAPTION | u::WS_SYSMENU | u::DS_MODALFRAME | u::DS_SETFONT |
              u::DS_CENTER;
    t.cx = cx;
    t.cy = cy;
    t.font_face = "宋体";
    t.font_points = 9;
    return t;
}

inline DialogItem label(int x, int y, int cx, const char* text, int id = -1) {
    return {"STATIC", id, x, y, cx, 8, text, kChild | u::SS_LEFT};
}
inline DialogItem edit(int id, int x, int y, int cx) {
    return {"EDIT", id, x,  y,
            cx,     12, "", kChild | u::WS_BORDER | u::WS_TABSTOP | u::ES_AUTOHSCROLL};
}
inline DialogItem push(int id, int x, int y, int cx, const char* text, bool is_default = false) {
    return {
        "BUTTON", id,
        x,        y,
        cx,       14,
        text,     kChild | u::WS_TABSTOP | (is_default ? u::BS_DEFPUSHBUTTON : u::BS_PUSHBUTTON)};
}
inline DialogItem check(int id, int x, int y, int cx, const char* text) {
    return {"BUTTON", id, x, y, cx, 10, text, kChild | u::WS_TABSTOP | u::BS_AUTOCHECKBOX};
}
inline DialogItem group(int x, int y, int cx, int cy, const char* text) {
    return {"BUTTON", -1, x, y, cx, cy, text, kChild | u::BS_GROUPBOX};
}
// A drop-down list (no typing) or, with typing, a drop-down combo; cy is the open list.
inline DialogItem drop_list(int id, int x, int y, int cx, int cy, DWORD extra = 0) {
    return {
        "COMBOBOX", id, x,  y,
        cx,         cy, "", kChild | u::WS_TABSTOP | u::WS_VSCROLL | u::CBS_DROPDOWNLIST | extra};
}
inline DialogItem drop_down(int id, int x, int y, int cx, int cy) {
    return {
        "COMBOBOX", id,
        x,          y,
        cx,         cy,
        "",         kChild | u::WS_TABSTOP | u::WS_VSCROLL | u::CBS_DROPDOWN | u::CBS_AUTOHSCROLL};
}
inline DialogItem ok_button(int x, int y) { return push(u::IDOK, x, y, 50, "确定", true); }
inline DialogItem cancel_button(int x, int y) { return push(u::IDCANCEL, x, y, 50, "取消"); }

// The entries of one of the editor's string lists; an absent list has none.
inline std::vector<std::string> entries_of(const platform::mfc::CStringArray* list) {
    std::vector<std::string> out;
    if (list == nullptr) return out;
    for (int i = 0; i < static_cast<int>(list->GetSize()); ++i) out.push_back(list->GetAt(i).str());
    return out;
}

}  // namespace hypertext::dlg
