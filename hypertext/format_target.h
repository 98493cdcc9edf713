#pragma once
// The page editor as its tool window "文字编辑" and its symbol table "插入符号" see it, and the
// tool window as the editor sees it. CHTEdit implements FormatTarget; the tool window made by
// create_format_toolbar implements FormatToolbar. Tests stand a stub on either side.

#include <string>

#include "platform/mfc/afx_types.h"

namespace platform::mfc {
class CWnd;
}

namespace hypertext {

// Command ids of the two toolbars; they arrive at the editor as WM_COMMAND.
constexpr platform::mfc::UINT ID_EDIT_COPY_HT = 53003;
constexpr platform::mfc::UINT ID_EDIT_CUT_HT = 53004;
constexpr platform::mfc::UINT ID_EDIT_PASTE_HT = 53005;
constexpr platform::mfc::UINT ID_FORMAT_BOLD = 53006;
constexpr platform::mfc::UINT ID_FORMAT_ITALIC = 53007;
constexpr platform::mfc::UINT ID_FORMAT_UNDERLINE = 53008;
constexpr platform::mfc::UINT ID_INSERT_IMAGE = 53009;
constexpr platform::mfc::UINT ID_INSERT_FORMULA = 53010;
constexpr platform::mfc::UINT ID_INSERT_EDIT = 53011;
constexpr platform::mfc::UINT ID_INSERT_CHECK = 53012;
constexpr platform::mfc::UINT ID_INSERT_CHOICE = 53013;
constexpr platform::mfc::UINT ID_INSERT_PAGE_SCORE = 53014;
constexpr platform::mfc::UINT ID_INSERT_TOTAL_SCORE = 53015;
constexpr platform::mfc::UINT ID_INSERT_PAGE_TOTAL_SCORE = 53016;
constexpr platform::mfc::UINT ID_INSERT_MCOLUMN = 53017;
constexpr platform::mfc::UINT ID_INSERT_HOTLINK = 53018;
constexpr platform::mfc::UINT ID_FOOT_DOWN = 53026;  // subscript, check button
constexpr platform::mfc::UINT ID_FOOT_UP = 53027;    // superscript, check button
constexpr platform::mfc::UINT ID_INSERT_SYMBOL = 52768;
constexpr platform::mfc::UINT ID_INSERT_TXT = 52770;

// Child ids of the tool window.
constexpr platform::mfc::UINT IDC_INSERT_BAR = 53019;
constexpr platform::mfc::UINT IDC_FORMAT_BAR = 53021;
constexpr platform::mfc::UINT IDC_COMBO_SIZE = 53024;
constexpr platform::mfc::UINT IDC_COMBO_FONT = 53025;
constexpr platform::mfc::UINT IDC_COLOUR_BUTTON = 323;

// The colour button's change notification (wParam: the colour, lParam: the button's id).
constexpr platform::mfc::UINT WM_COLOUR_SELCHANGE = 0x07EC;

// What the tool window and the symbol table need of the editor they serve.
class FormatTarget {
public:
    virtual ~FormatTarget() = default;

    // The editor's window: owner of the tool window, parent of the symbol table, and where
    // the toolbars' WM_COMMANDs go.
    virtual platform::mfc::CWnd* format_target_window() = 0;

    // A WM_KEYDOWN or WM_CHAR that reached the tool window; the editor takes the focus first
    // and handles it as its own.
    virtual void forward_key(platform::mfc::UINT message, platform::mfc::WPARAM wParam,
                             platform::mfc::LPARAM lParam) = 0;

    // A notification the tool window received, re-posted with its parameters: WM_COMMAND
    // with CBN_SELCHANGE from the font list (53025) or the size list (53024), or
    // WM_COLOUR_SELCHANGE from the colour button.
    virtual void post_format_notification(platform::mfc::UINT message, platform::mfc::WPARAM wParam,
                                          platform::mfc::LPARAM lParam) = 0;

    // One symbol (a two-byte GBK character) typed at the caret, as if from the keyboard.
    virtual void insert_symbol(const std::string& symbol) = 0;
};

// What the editor needs of its tool window: the check buttons' states, the lists' and the
// colour button's selections, and their setting when the caret moves (ResetToolBar).
class FormatToolbar {
public:
    virtual ~FormatToolbar() = default;

    // The check buttons 53006-53008, 53026, 53027 and 52768.
    virtual bool is_checked(platform::mfc::UINT nCommand) const = 0;
    virtual void set_checked(platform::mfc::UINT nCommand, bool bChecked) = 0;
    // The indeterminate (greyed) look; 53017 starts that way.
    virtual bool is_indeterminate(platform::mfc::UINT nCommand) const = 0;
    virtual void set_indeterminate(platform::mfc::UINT nCommand, bool bIndeterminate) = 0;

    // The font list's selected face ("" when none); selecting matches without regard to
    // letter case and leaves the list as it is when no entry matches (false).
    virtual std::string font_face() const = 0;
    virtual bool select_font_face(const std::string& face) = 0;

    // The size list's selected index (-1 when none) into the 37 entries of "初号" ... "72".
    virtual int size_index() const = 0;
    virtual bool select_size_index(int index) = 0;

    virtual platform::mfc::COLORREF colour() const = 0;
    virtual void set_colour(platform::mfc::COLORREF colour) = 0;
};

// The tool window behind a window that create_format_toolbar made; null for any other window.
FormatToolbar* format_toolbar_of(platform::mfc::CWnd* pWnd);

}  // namespace hypertext
