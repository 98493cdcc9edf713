/*
 * Answers queries for system colours, screen and window metrics and the fonts of window furniture
 * from built-in values instead of asking a host system. Colours live in a table of atomics that
 * starts as a copy of the classic scheme and can be changed or reset at run time. The screen size
 * is likewise held in atomics, and the metrics that depend on it are worked out on each call; the
 * others are constants.
 */
#include "platform/gdi/system_metrics.h"

#include <algorithm>
#include <array>
#include <atomic>

namespace platform::gdi {

namespace {

// Channels are not masked, so each must be 0 to 255. Red is the lowest byte: rgb(0, 128, 128) is
// 0x808000.
constexpr COLORREF rgb(int r, int g, int b) { return static_cast<COLORREF>(r | g << 8 | b << 16); }

// The classic "Windows Standard" scheme. Index 25 has no colour.
constexpr COLORREF kNoColour = 0xFFFFFFFFu;
// The position in the list is the colour index, so entries must stay in index order. A missing
// entry would not fail to compile but would leave black at the end.
constexpr std::array<COLORREF, kSysColorCount> kClassic = {
    rgb(192, 192, 192),  // COLOR_SCROLLBAR
    rgb(0, 128, 128),    // COLOR_BACKGROUND
    rgb(0, 0, 128),      // COLOR_ACTIVECAPTION
    rgb(128, 128, 128),  // COLOR_INACTIVECAPTION
    rgb(192, 192, 192),  // COLOR_MENU
    rgb(255, 255, 255),  // COLOR_WINDOW
    rgb(0, 0, 0),        // COLOR_WINDOWFRAME
    rgb(0, 0, 0),        // COLOR_MENUTEXT
    rgb(0, 0, 0),        // COLOR_WINDOWTEXT
    rgb(255, 255, 255),  // COLOR_CAPTIONTEXT
    rgb(192, 192, 192),  // COLOR_ACTIVEBORDER
    rgb(192, 192, 192),  // COLOR_INACTIVEBORDER
    rgb(128, 128, 128),  // COLOR_APPWORKSPACE
    rgb(0, 0, 128),      // COLOR_HIGHLIGHT
    rgb(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
    rgb(192, 192, 192),  // COLOR_BTNFACE
    rgb(128, 128, 128),  // COLOR_BTNSHADOW
    rgb(128, 128, 128),  // COLOR_GRAYTEXT
    rgb(0, 0, 0),        // COLOR_BTNTEXT
    rgb(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
    rgb(255, 255, 255),  // COLOR_BTNHIGHLIGHT
    rgb(0, 0, 0),        // COLOR_3DDKSHADOW
    rgb(192, 192, 192),  // COLOR_3DLIGHT
    rgb(0, 0, 0),        // COLOR_INFOTEXT
    rgb(255, 255, 225),  // COLOR_INFOBK
    kNoColour,           // 25
    rgb(0, 0, 255),      // COLOR_HOTLIGHT
    rgb(16, 132, 208),   // COLOR_GRADIENTACTIVECAPTION
    rgb(181, 181, 181),  // COLOR_GRADIENTINACTIVECAPTION
};

struct Colours {
    // Atomics cannot be copied, so the table is filled element by element rather than initialised
    // from kClassic.
    Colours() {
        for (int i = 0; i < kSysColorCount; ++i) table[i].store(kClassic[i]);
    }
    std::array<std::atomic<COLORREF>, kSysColorCount> table;
};

std::array<std::atomic<COLORREF>, kSysColorCount>& colours() {
    // Built on first use, which is thread-safe and also works for callers that run during static
    // initialisation.
    static Colours c;
    return c.table;
}

std::atomic<int> screen_width{kDefaultScreenWidth};
std::atomic<int> screen_height{kDefaultScreenHeight};

constexpr int kTaskbarHeight = 28;

}  // namespace

bool has_sys_color_brush(int index) {
    // The range test must come before the lookup. The constant scheme is consulted, not the live
    // table, so SetSysColors cannot change which indices count as colours.
    return index >= 0 && index < kSysColorCount && kClassic[index] != kNoColour;
}

COLORREF GetSysColor(int index) {
    // 0 is also black, so only has_sys_color_brush tells a bad index from a black entry. Relaxed
    // order is enough because each colour stands alone and guards no other data.
    return has_sys_color_brush(index) ? colours()[index].load(std::memory_order_relaxed) : 0;
}

void SetSysColors(int count, const int* indices, const COLORREF* colors) {
    // Both arrays must hold count entries. An unusable index is skipped and the rest still apply;
    // the mask drops the top byte, so kNoColour can never be stored.
    for (int i = 0; i < count; ++i)
        if (has_sys_color_brush(indices[i])) colours()[indices[i]].store(colors[i] & 0xFFFFFF);
}

void reset_sys_colors() {
    for (int i = 0; i < kSysColorCount; ++i) colours()[i].store(kClassic[i]);
}

void set_screen_size(int width, int height) {
    // A size of zero or less becomes 1, so the reported screen is never empty.
    screen_width.store(std::max(1, width));
    screen_height.store(std::max(1, height));
}

int GetSystemMetrics(int index) {
    // Each dimension is read once, so one call works from a single value of it.
    const int w = screen_width.load(), h = screen_height.load();
    const int caption = 19, frame = 4;
    switch (index) {
        case SM_CXSCREEN:
        case SM_CXFULLSCREEN:
        case SM_CXVIRTUALSCREEN:
            return w;
        case SM_CYSCREEN:
        case SM_CYVIRTUALSCREEN:
            return h;
        // A maximised window's client area: above the task bar, below the caption.
        case SM_CYFULLSCREEN:
            // A height of 600 gives 600 - 28 - 19 = 553; very low screens give 0 instead of a
            // negative height.
            return std::max(0, h - kTaskbarHeight - caption);
        case SM_CXVSCROLL:
        case SM_CYHSCROLL:
        case SM_CYVTHUMB:
        case SM_CXHTHUMB:
        case SM_CYVSCROLL:
        case SM_CXHSCROLL:
            return 16;
        case SM_CYCAPTION:
        case SM_CYMENU:
            return caption;
        case SM_CXBORDER:
        case SM_CYBORDER:
        case SM_MOUSEPRESENT:
        case SM_DBCSENABLED:  // a Chinese system
        case SM_MOUSEWHEELPRESENT:
        case SM_CMONITORS:
            return 1;
        case SM_CXDLGFRAME:
        case SM_CYDLGFRAME:
            return 3;
        case SM_CXICON:
        case SM_CYICON:
        case SM_CXCURSOR:
        case SM_CYCURSOR:
            return 32;
        case SM_CXMIN:
        case SM_CXMINTRACK:
            return 112;
        case SM_CYMIN:
        case SM_CYMINTRACK:
            return 27;
        case SM_CXSIZE:
        case SM_CYSIZE:
        case SM_CXMENUSIZE:
        case SM_CYMENUSIZE:
            return 18;
        case SM_CXFRAME:
        case SM_CYFRAME:
        case SM_CXDOUBLECLK:
        case SM_CYDOUBLECLK:
        case SM_CXDRAG:
        case SM_CYDRAG:
            return frame;
        case SM_CXICONSPACING:
        case SM_CYICONSPACING:
            return 75;
        case SM_CMOUSEBUTTONS:
            return 3;
        case SM_CXEDGE:
        case SM_CYEDGE:
            return 2;
        case SM_CXSMICON:
        case SM_CYSMICON:
            return 16;
        case SM_CYSMCAPTION:
            return 16;
        case SM_CXSMSIZE:
            return 12;
        case SM_CYSMSIZE:
            return 15;
        case SM_CXMINIMIZED:
            return 160;
        case SM_CYMINIMIZED:
            return 24;
        case SM_CXMAXTRACK:
            // For a width of 800 this is 800 + 2 * (4 + 2) = 812, a little more than the maximised
            // width of 808 below.
            return w + 2 * (frame + 2);
        case SM_CYMAXTRACK:
            return h + 2 * (frame + 2);
        case SM_CXMAXIMIZED:
            return w + 2 * frame;
        case SM_CYMAXIMIZED:
            // A height of 600 gives 600 - 28 + 8 = 580. Taking off both frames and the caption
            // leaves 553, the SM_CYFULLSCREEN value, so the two formulas must change together.
            return h - kTaskbarHeight + 2 * frame;
        case SM_CXMENUCHECK:
        case SM_CYMENUCHECK:
            return 13;
        default:
            return 0;  // SM_CYKANJIWINDOW, SM_DEBUG, SM_SWAPBUTTON, positions, unknown
    }
}

NonClientMetrics non_client_metrics() {
    LogFont song;
    // As in LOGFONT, a negative height asks for the character height rather than the cell height.
    song.height = -12;
    song.weight = FW_NORMAL;
    song.charset = GB2312_CHARSET;
    song.face_name = "宋体";
    // Copied only after song is complete, so the caption fonts differ from the others in weight
    // alone.
    LogFont bold = song;
    bold.weight = FW_BOLD;
    NonClientMetrics m;
    m.caption_font = bold;
    m.sm_caption_font = bold;
    m.menu_font = song;
    m.status_font = song;
    m.message_font = song;
    return m;
}

}  // namespace platform::gdi
