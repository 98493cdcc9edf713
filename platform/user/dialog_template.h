#pragma once
// Dialog templates as data, and dialog units. A template gives the dialog's caption, styles,
// size in dialog units and font, and its controls; the builder (dialog.h) makes the dialog
// window and its controls from it. Dialog units scale with the dialog's font: a horizontal
// unit is a quarter of the font's average character width, a vertical one an eighth of its
// height, as the old platform measured them.

#include <string>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/user/types.h"

namespace platform::user {

// Dialog styles.
constexpr DWORD DS_ABSALIGN = 0x0001;
constexpr DWORD DS_SYSMODAL = 0x0002;
constexpr DWORD DS_LOCALEDIT = 0x0020;
constexpr DWORD DS_SETFONT = 0x0040;
constexpr DWORD DS_MODALFRAME = 0x0080;
constexpr DWORD DS_NOIDLEMSG = 0x0100;
constexpr DWORD DS_SETFOREGROUND = 0x0200;
constexpr DWORD DS_3DLOOK = 0x0004;
constexpr DWORD DS_FIXEDSYS = 0x0008;
constexpr DWORD DS_CONTROL = 0x0400;
constexpr DWORD DS_CENTER = 0x0800;
constexpr DWORD DS_CENTERMOUSE = 0x1000;
constexpr DWORD DS_CONTEXTHELP = 0x2000;

// One control of a template. The class is a registered class name ("BUTTON", "EDIT",
// "msctls_updown32", ...); position and size are dialog units; the text is GBK (an icon
// static names its icon resource there, "#133" for an id).
struct DialogItem {
    std::string class_name;
    int id = 0;
    int x = 0;
    int y = 0;
    int cx = 0;
    int cy = 0;
    std::string text;
    DWORD style = 0;  // WS_CHILD and WS_VISIBLE are the template's to give, as they were
    DWORD ex_style = 0;
};

struct DialogTemplate {
    std::string caption;  // GBK
    DWORD style = 0;
    DWORD ex_style = 0;
    int x = 0;
    int y = 0;
    int cx = 0;  // the client area, dialog units
    int cy = 0;
    // With DS_SETFONT: the dialog's font and what its units are measured on; otherwise the
    // system font.
    std::string font_face;  // GBK
    int font_points = 0;
    std::vector<DialogItem> items;
};

// The font a template names (point size at 96 pixels per inch), or the system font.
gdi::LogFont dialog_font(const DialogTemplate& t);

// The base units of a font: the average width of the 52 Latin letters, rounded, and the
// cell height.
SIZE dialog_base_units(const gdi::LogFont& font);

// GetDialogBaseUnits: the system font's, width in the low word and height in the high word.
LONG GetDialogBaseUnits();

// Dialog units to pixels for the base units.
RECT dialog_units_to_pixels(const RECT& units, SIZE base);

// The dialog's rectangle in dialog units becomes pixels for the dialog's font.
BOOL MapDialogRect(HWND hDlg, RECT* lpRect);

}  // namespace platform::user
