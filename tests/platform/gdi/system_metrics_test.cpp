/*
 * Compares system colours, system metrics and the non-client fonts with fixed expected values.
 * Colours and screen size are process-wide state: a setter changes what later getter calls return,
 * so the tests that alter them put the defaults back at their end, and the test of the default
 * colours resets them before it reads. Indices without a meaning are expected to give zero.
 */
#include "platform/gdi/system_metrics.h"

#include <gtest/gtest.h>

namespace platform::gdi {
namespace {

// Packs the channels with red in the low byte, so rgb(0, 0, 128) is 0x800000. Arguments have to
// lie in 0 to 255, or one channel spills into the next.
constexpr COLORREF rgb(int r, int g, int b) { return static_cast<COLORREF>(r | g << 8 | b << 16); }

TEST(SysColors, ClassicDefaults) {
    reset_sys_colors();
    struct Case {
        int index;
        COLORREF colour;
    };
    // The first entry names Case so that the element type of the list can be deduced; the bare
    // braces after it depend on that.
    for (const Case c : {Case{COLOR_BTNFACE, rgb(192, 192, 192)},
                         {COLOR_3DFACE, rgb(192, 192, 192)},
                         {COLOR_BTNSHADOW, rgb(128, 128, 128)},
                         {COLOR_BTNHIGHLIGHT, rgb(255, 255, 255)},
                         {COLOR_BTNHILIGHT, rgb(255, 255, 255)},
                         {COLOR_BTNTEXT, 0},
                         {COLOR_3DDKSHADOW, 0},
                         {COLOR_3DLIGHT, rgb(192, 192, 192)},
                         {COLOR_WINDOW, rgb(255, 255, 255)},
                         {COLOR_WINDOWTEXT, 0},
                         {COLOR_HIGHLIGHT, rgb(0, 0, 128)},
                         {COLOR_HIGHLIGHTTEXT, rgb(255, 255, 255)},
                         {COLOR_ACTIVECAPTION, rgb(0, 0, 128)},
                         {COLOR_DESKTOP, rgb(0, 128, 128)},
                         {COLOR_GRAYTEXT, rgb(128, 128, 128)},
                         {COLOR_INFOBK, rgb(255, 255, 225)},
                         {COLOR_GRADIENTINACTIVECAPTION, rgb(181, 181, 181)}}) {
        EXPECT_EQ(GetSysColor(c.index), c.colour) << c.index;
        EXPECT_TRUE(has_sys_color_brush(c.index)) << c.index;
    }
    // 25 lies between valid indices yet has no colour, so a check of the bounds alone would not
    // do. Zero is also the value of black, and has_sys_color_brush is what tells the two apart.
    for (const int none : {-1, 25, kSysColorCount, 1000}) {
        EXPECT_EQ(GetSysColor(none), 0u) << none;
        EXPECT_FALSE(has_sys_color_brush(none)) << none;
    }
}

TEST(SysColors, SetAndReset) {
    const int indices[] = {COLOR_BTNFACE, 25, COLOR_WINDOW};
    // The third colour has its top byte set to show that it is dropped: 0xFF090807 goes in and
    // 0x090807 is read back.
    const COLORREF colours[] = {rgb(1, 2, 3), rgb(4, 5, 6), 0xFF000000u | rgb(7, 8, 9)};
    SetSysColors(3, indices, colours);
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), rgb(1, 2, 3));
    // The entry for 25 is ignored and does not stop the one after it from being set.
    EXPECT_EQ(GetSysColor(25), 0u);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), rgb(7, 8, 9));
    reset_sys_colors();
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), rgb(192, 192, 192));
}

TEST(SystemMetrics, ClassicValuesAndTheSettableScreen) {
    struct Case {
        int index;
        int value;
    };
    for (const Case c : {Case{SM_CXVSCROLL, 16},
                         {SM_CYHSCROLL, 16},
                         {SM_CXHTHUMB, 16},
                         {SM_CYCAPTION, 19},
                         {SM_CXBORDER, 1},
                         {SM_CYBORDER, 1},
                         {SM_CXDLGFRAME, 3},
                         {SM_CXFRAME, 4},
                         {SM_CYFRAME, 4},
                         {SM_CXEDGE, 2},
                         {SM_CXICON, 32},
                         {SM_CYICON, 32},
                         {SM_CXSMICON, 16},
                         {SM_CYSMICON, 16},
                         {SM_CXCURSOR, 32},
                         {SM_CYCURSOR, 32},
                         {SM_CXDOUBLECLK, 4},
                         {SM_CYDOUBLECLK, 4},
                         {SM_DBCSENABLED, 1},
                         {SM_CMOUSEBUTTONS, 3},
                         {SM_SWAPBUTTON, 0},
                         {SM_CMONITORS, 1},
                         {-1, 0},
                         {1000, 0}}) {
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << c.index;
    }
    // Holds only while no earlier test has left another screen size behind.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1024);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 768);
    set_screen_size(800, 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 600);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 800);
    EXPECT_EQ(GetSystemMetrics(SM_CXFULLSCREEN), 800);
    // The full-screen client area leaves out the caption, so its height falls short of the screen
    // while its width is the whole 800.
    EXPECT_LT(GetSystemMetrics(SM_CYFULLSCREEN), 600);
    // Each axis is raised to one by itself, so neither a zero nor a negative size is ever
    // reported.
    set_screen_size(0, -5);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1);
    set_screen_size(kDefaultScreenWidth, kDefaultScreenHeight);
}

TEST(SystemMetrics, MessageFontIsNinePointSong) {
    const NonClientMetrics m = non_client_metrics();
    EXPECT_EQ(m.message_font.face_name, "宋体");
    // A negative height asks for the character height, not the cell's: nine points at 96 dots per
    // inch are 9 * 96 / 72 = 12 pixels.
    EXPECT_EQ(m.message_font.height, -12);
    EXPECT_EQ(m.message_font.weight, FW_NORMAL);
    EXPECT_EQ(m.message_font.charset, GB2312_CHARSET);
    EXPECT_EQ(m.caption_font.weight, FW_BOLD);
    EXPECT_EQ(m.scroll_width, GetSystemMetrics(SM_CXVSCROLL));
}

}  // namespace
}  // namespace platform::gdi
