#pragma once
// The formula editor's resources: the dialogs' button icons, the toolbars with their pictures,
// the menus and the command texts, all made in code and registered as the library's module.

#include <vector>

#include "platform/user/resources.h"

namespace formula {

// Icons of the dialogs' OK and Cancel buttons: lit while the mouse is over them, and plain.
constexpr unsigned IDI_OK_LIT = 134;
constexpr unsigned IDI_OK = 138;
constexpr unsigned IDI_CANCEL_LIT = 133;
constexpr unsigned IDI_CANCEL = 139;
constexpr unsigned IDI_EQUATION = 191;

// Frame, child window and right-button menus; the frame's toolbars.
constexpr unsigned IDR_EQU_MAIN = 190;
constexpr unsigned IDR_EQU_CHILD = 192;
constexpr unsigned IDR_EQU_POPUP = 170;
constexpr unsigned IDR_BAR_BIG_OPERATORS = 134;
constexpr unsigned IDR_BAR_ROOTS = 136;
constexpr unsigned IDR_BAR_INTEGRALS = 132;
constexpr unsigned IDR_BAR_SCRIPTS = 139;
constexpr unsigned IDR_BAR_FRAMES = 143;
constexpr unsigned IDR_BAR_ARROWS = 145;
constexpr unsigned IDR_BAR_GREEK = 148;

// Commands.
constexpr unsigned ID_EQU_SAVE = 32769;
constexpr unsigned ID_EQU_SAVE_AS = 32770;
constexpr unsigned ID_EQU_NEW = 32771;
constexpr unsigned ID_EQU_OPEN = 32772;
constexpr unsigned ID_EQU_COLOR_DEF = 32813;
constexpr unsigned ID_EQU_MATRIX = 32814;
constexpr unsigned ID_EQU_FRAMES = 32815;
constexpr unsigned ID_GREEK_FIRST = 32928;
constexpr unsigned ID_GREEK_LAST = 32949;
constexpr unsigned ID_GREEK_NONE = 32942;  // between ξ and π: no letter

// The module the editor's resources are registered under (once; any later call answers it).
platform::user::HINSTANCE sefira_resource_module();

// Whether id is a template command (one that inserts a node).
bool is_template_command(unsigned id);
// The GB2312 letter of a Greek command as its two bytes; false for an id that is none.
bool greek_letter(unsigned id, unsigned char& lead, unsigned char& trail);
// Every command of the editor's toolbars and menus (without separators), for tests.
std::vector<unsigned> editor_commands();

}  // namespace formula
