/*
 * Builds the library's dialogs, menu, strings, toolbar, cursors and icons in memory and registers
 * them under one module handle. The template functions fill plain descriptions and create no
 * window; make_table gathers these with the drawn pictures under their ids. resource_module runs
 * that once and hands out the same handle from then on. Ids are separate for each kind of
 * resource, so 1 names a string, a bitmap, a dialog and an icon.
 */
#include "directory/resources.h"

#include "directory/pictures.h"
#include "directory/resource_ids.h"
#include "platform/user/controls_common.h"

namespace directory {

namespace {

namespace user = platform::user;
using user::DialogItem;
using user::DialogTemplate;
using user::DWORD;

constexpr DWORD kVisible = user::WS_VISIBLE;
constexpr DWORD kTab = user::WS_TABSTOP;

// Positions and sizes are in dialog units, which scale with the dialog's font, not in pixels.
// Labels that need no lookup get the id -1.
DialogItem item(const char* cls, int id, int x, int y, int cx, int cy, std::string text,
                DWORD style) {
    DialogItem i;
    i.class_name = cls;
    i.id = id;
    i.x = x;
    i.y = y;
    i.cx = cx;
    i.cy = cy;
    i.text = std::move(text);
    i.style = style;
    return i;
}

// A child dialog, to be embedded in another window. Its parts tile the area: the tree spans x 0 to
// 117, the vertical splitter 117 to 119 and the list 120 to 254. The tree ends at y 192, the
// horizontal splitter at 196 and the preview at 257, so moving one part means moving its
// neighbours.
DialogTemplate panel_template() {
    DialogTemplate t;
    t.style = user::WS_CHILD | user::DS_CONTROL | user::DS_SETFONT | user::WS_CLIPCHILDREN;
    t.cx = 256;
    t.cy = 262;
    t.font_face = "MS Sans Serif";
    t.font_points = 8;
    // The two buttons at the end lack WS_VISIBLE, so they exist in the dialog but are not shown.
    // Ids 1 and 2 are the standard IDOK and IDCANCEL.
    t.items = {
        item("SysTreeView32", IDC_TREE, 0, 6, 117, 186, "",
             kVisible | kTab | user::WS_BORDER | user::TVS_HASBUTTONS | user::TVS_HASLINES |
                 user::TVS_LINESATROOT | user::TVS_SHOWSELALWAYS),
        item("SysListView32", IDC_LIST, 120, 6, 134, 253, "",
             kVisible | kTab | user::WS_BORDER | user::LVS_AUTOARRANGE | user::LVS_SHOWSELALWAYS),
        item("STATIC", IDC_PREVIEW, 0, 196, 116, 61, "", kVisible | user::SS_SUNKEN),
        item("STATIC", IDC_VSPLIT, 117, 8, 2, 249, "", kVisible),
        item("STATIC", IDC_HSPLIT, 1, 192, 114, 4, "", kVisible),
        item("BUTTON", 1, 0, 0, 10, 10, "OK", user::BS_DEFPUSHBUTTON),
        item("BUTTON", 2, 0, 0, 10, 10, "Cancel", user::BS_PUSHBUTTON),
    };
    return t;
}

DialogTemplate page_template() {
    DialogTemplate t;
    t.style = user::WS_CHILD | user::DS_CONTROL | user::DS_SETFONT;
    t.cx = 250;
    t.cy = 110;
    t.font_face = "MS Sans Serif";
    t.font_points = 8;
    // Item order is also the tab order. The combo box's height of 60 takes in its dropped list, as
    // usual in Windows dialogs.
    t.items = {
        item("STATIC", -1, 15, 20, 35, 8, "当前路径", kVisible),
        item("EDIT", IDC_FILE_PATH, 55, 20, 135, 14, "",
             kVisible | kTab | user::WS_BORDER | user::ES_AUTOHSCROLL),
        item("BUTTON", IDC_BROWSE, 195, 20, 16, 14, "...", kVisible | kTab | user::BS_PUSHBUTTON),
        item("BUTTON", IDC_SHOW_FILELIST, 15, 45, 60, 10, "显示文件列表",
             kVisible | kTab | user::BS_AUTOCHECKBOX),
        item("BUTTON", IDC_SHOW_SYSHIDE, 15, 65, 85, 10, "显示系统和隐藏文件",
             kVisible | kTab | user::BS_AUTOCHECKBOX),
        item("STATIC", -1, 115, 65, 35, 8, "文件列表", kVisible),
        item("COMBOBOX", IDC_LIST_STYLE, 155, 65, 55, 60, "",
             kVisible | kTab | user::CBS_DROPDOWNLIST | user::WS_VSCROLL),
        item("STATIC", -1, 15, 86, 35, 8, "宽度因子", kVisible),
        item("EDIT", IDC_WIDTH_FACT, 55, 85, 55, 14, "",
             kVisible | kTab | user::WS_BORDER | user::ES_AUTOHSCROLL),
        item("STATIC", -1, 115, 85, 35, 8, "文件类型", kVisible),
        item("EDIT", IDC_FILE_EXT, 155, 85, 55, 14, "",
             kVisible | kTab | user::WS_BORDER | user::ES_AUTOHSCROLL),
    };
    return t;
}

DialogTemplate picker_template() {
    DialogTemplate t;
    t.caption = "查找文件路径";
    // A popup with its own caption, unlike the two child dialogs above.
    t.style = user::WS_POPUP | user::WS_CAPTION | user::WS_SYSMENU | user::WS_MINIMIZEBOX |
              user::DS_SETFONT | user::DS_MODALFRAME;
    t.cx = 187;
    t.cy = 204;
    t.font_face = "MS Sans Serif";
    t.font_points = 8;
    t.items = {
        item("SysTreeView32", IDC_PICKER_TREE, 8, 8, 171, 165, "",
             kVisible | kTab | user::WS_BORDER | user::TVS_HASBUTTONS | user::TVS_HASLINES |
                 user::TVS_LINESATROOT | user::TVS_SHOWSELALWAYS),
        item("BUTTON", 1, 73, 183, 50, 15, "确定", kVisible | kTab | user::BS_DEFPUSHBUTTON),
        item("BUTTON", 2, 129, 183, 50, 14, "取消", kVisible | kTab | user::BS_PUSHBUTTON),
    };
    return t;
}

DialogTemplate about_template() {
    DialogTemplate t;
    t.caption = "About Directory Control";
    t.style = user::WS_POPUP | user::WS_CAPTION | user::WS_SYSMENU | user::DS_SETFONT |
              user::DS_MODALFRAME;
    t.cx = 260;
    t.cy = 62;
    t.font_face = "MS Sans Serif";
    t.font_points = 8;
    // "#1" is the Windows form for naming an icon by its number; here that is IDI_ABOUTDLL, which
    // make_table adds.
    t.items = {
        item("STATIC", -1, 10, 10, 20, 20, "#1", kVisible | user::SS_ICON),
        item("STATIC", -1, 40, 10, 170, 8, "Directory Control, Version 1.0", kVisible),
        item("STATIC", -1, 40, 25, 170, 8, "Copyright (C) 1999", kVisible),
        item("BUTTON", 1, 201, 10, 50, 14, "OK", kVisible | kTab | user::BS_DEFPUSHBUTTON),
    };
    return t;
}

user::MenuItemData entry(UINT id, const char* text) { return {id, text, user::MF_STRING, {}}; }
user::MenuItemData separator() { return {0, "", user::MF_SEPARATOR, {}}; }

user::MenuData list_menu() {
    user::MenuItemData types{
        0,
        "文件类型",
        user::MF_POPUP,
        {entry(ID_FILTER_PICTURES, "图形文件(&B)"), entry(ID_FILTER_WAVE, "Wav文件(&W)"),
         entry(ID_FILTER_MIDI, "Mid文件(&M)"), entry(ID_FILTER_ANIMATION, "动画文件(&V)"),
         entry(ID_FILTER_FORMULA, "公式文件(&F)")}};
    // The commands sit inside one top-level popup because a Windows context menu is shown from a
    // submenu, not from the bar itself. Popups carry id 0, as choosing one opens its children and
    // sends no command.
    user::MenuItemData popup{
        0,
        "List",
        user::MF_POPUP,
        {entry(ID_OPEN, "打开(&O)"), separator(), entry(ID_SELECT_ALL, "全部选定(&A)"),
         entry(ID_INVERT_SELECTION, "反向选择(&I)"), separator(),
         entry(ID_VIEW_THUMBNAILS, "原图显示(&O)"), entry(ID_VIEW_LARGE, "大图标(&G)"),
         entry(ID_VIEW_SMALL, "小图标(&M)"), entry(ID_VIEW_LIST, "列表(&L)"),
         entry(ID_VIEW_DETAILS, "详细资料(&D)"), separator(), entry(ID_FILTER_ALL, "显示所有文件"),
         types, entry(ID_REFRESH, "刷新(R)")}};
    return {{popup}};
}

std::shared_ptr<user::ResourceTable> make_table() {
    auto t = std::make_shared<user::ResourceTable>();
    t->add_string(IDS_DIRECTORY, "Directory Control");
    t->add_string(IDS_DIRECTORY_PPG, "Directory Property Page");
    t->add_string(IDS_DIRECTORY_PPG_CAPTION, "General");
    // From here on each string shares its command's id. By the MFC convention the text before the
    // newline is the prompt and the text after it the tooltip, so the newline must stay.
    t->add_string(ID_VIEW_LARGE, "以大图标显示文件\n大图标");
    t->add_string(ID_VIEW_SMALL, "以小图标显示文件\n小图标");
    t->add_string(ID_VIEW_LIST, "以列表显示文件\n列表");
    t->add_string(ID_VIEW_DETAILS, "显示文件的详细资料\n详细资料");
    t->add_string(ID_FILTER_PICTURES, "图形文件\n只显示图形文件");
    t->add_string(ID_VIEW_THUMBNAILS, "原图显示\n以缩略图显示图形文件");
    t->add_string(ID_FILTER_WAVE, "Wav文件\n只显示Wav文件");
    t->add_string(ID_FILTER_MIDI, "Mid文件\n只显示Mid文件");
    t->add_string(ID_FILTER_ANIMATION, "动画文件\n只显示动画文件");
    t->add_string(ID_FILTER_FORMULA, "公式文件\n只显示公式文件");
    t->add_string(ID_FILTER_ALL, "显示所有文件\n显示所有文件");
    t->add_dialog(IDD_NEW_DLG, panel_template());
    t->add_dialog(IDD_PROPPAGE_DIRECTORY, page_template());
    t->add_dialog(IDD_FILEPATH_EX, picker_template());
    t->add_dialog(IDD_ABOUTBOX_DIRECTORY, about_template());
    t->add_menu(IDR_LIST_MENU, list_menu());
    t->add_bitmap(IDR_TOOLBAR, user::bmp_of(toolbar_strip()));
    t->add_bitmap(IDB_DIRECTORY, user::bmp_of(toolbox_bitmap()));
    // The 0 is a gap between the filters and the views and takes no picture. The other eleven ids
    // match the eleven cells of toolbar_strip from left to right, so a reordering here needs the
    // same change in the strip.
    t->add_toolbar(
        IDR_TOOLBAR,
        user::ToolBarData{IDR_TOOLBAR,
                          18,
                          16,
                          {ID_FILTER_ALL, ID_FILTER_PICTURES, ID_FILTER_WAVE, ID_FILTER_MIDI,
                           ID_FILTER_ANIMATION, ID_FILTER_FORMULA, 0, ID_VIEW_THUMBNAILS,
                           ID_VIEW_LARGE, ID_VIEW_SMALL, ID_VIEW_LIST, ID_VIEW_DETAILS}});
    t->add_cursor(IDC_CURSOR_V, splitter_cursor_vertical());
    t->add_cursor(IDC_CURSOR_H, splitter_cursor_horizontal());
    t->add_icon(IDI_FILE_SMALL, fallback_small_icon());
    t->add_icon(IDI_FILE_LARGE, fallback_large_icon());
    t->add_icon(IDI_ABOUTDLL, control_icon());
    return t;
}

}  // namespace

user::HINSTANCE resource_module() {
    // A function-local static is initialised on the first call, even with several threads calling,
    // so the table is built and registered once.
    static const user::HINSTANCE module = user::register_module("directory", make_table());
    return module;
}

}  // namespace directory
