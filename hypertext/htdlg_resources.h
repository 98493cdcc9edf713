#pragma once
// The page editor dialogs' resources: the string tables 62446-62468, the toolbar bitmap 446
// (20 pictures of 16 x 15, drawn in code) and the toolbar commands' tooltips taken from the
// tooltip strings by command. Registered once, as a module of its own in the chain.

#include <string>
#include <vector>

#include "platform/user/types.h"

namespace hypertext {

using platform::user::UINT;

constexpr UINT IDS_PAGE_SCORE = 62446;        // "页面得分"
constexpr UINT IDS_PAGE_TOTAL_SCORE = 62447;  // "页面总分"
constexpr UINT IDS_ANSWER_RANGE = 62448;      // "答案必须在1-%d"
constexpr UINT IDS_SYMBOL_TABS = 62449;       // the symbol table's seven tab titles
constexpr UINT IDS_EDIT_TOO_LOW = 62450;      // "编辑框高度太小！"
constexpr UINT IDS_EDIT_TOO_NARROW = 62451;   // "编辑框宽度太小！"
constexpr UINT IDS_FORMULA_MISSING = 62452;   // ask to make a new formula
constexpr UINT IDS_CREATE_FAILED = 62453;     // "创建文件失败！"
constexpr UINT IDS_FILE_NAME_EMPTY = 62454;   // "文件名为空，请重新输入！"
constexpr UINT IDS_SCALE_TOO_SMALL = 62455;   // "缩放比例太小！"
constexpr UINT IDS_INSERT_TIPS_1 = 62456;     // insert toolbar tooltips, objects
constexpr UINT IDS_INSERT_TIPS_2 = 62457;     // insert toolbar tooltips, the rest
constexpr UINT IDS_FORMAT_TIPS = 62458;       // "粗体|斜体|下划线"
constexpr UINT IDS_FILTER_MUSIC = 62459;
constexpr UINT IDS_FILTER_SOUND = 62460;
constexpr UINT IDS_FILTER_VIDEO = 62461;
constexpr UINT IDS_FILTER_ANIMATION = 62462;
constexpr UINT IDS_FILTER_PROGRAM = 62463;
constexpr UINT IDS_FONT_SIZES = 62464;         // the size list's 37 entries
constexpr UINT IDS_TOOL_WINDOW_TITLE = 62465;  // "文字编辑"
constexpr UINT IDS_EDIT_STYLES = 62466;        // the edit box's five looks
constexpr UINT IDS_ACTIONS = 62467;            // the hot-link dialog's 15 actions
constexpr UINT IDS_RUN_MODES = 62468;          // the four ways to run a program

constexpr UINT IDB_EDIT_TOOLS = 446;
constexpr int kToolImageCount = 20;
constexpr int kToolImageWidth = 16;
constexpr int kToolImageHeight = 15;

// Registers the table (once) and answers its module.
platform::user::HINSTANCE dialog_resource_module();

// A string of the table; "" for an id it does not hold.
std::string dialog_string(UINT id);
// The "|"-separated fields of a string of the table.
std::vector<std::string> dialog_string_fields(UINT id);

// The tooltip of a toolbar command: the field of 62456, 62457 or 62458 that belongs to the
// command; "" for any other command.
std::string tooltip_of_command(UINT nCommand);

}  // namespace hypertext
