#pragma once
// DrawText's layout: where each line of a formatted text goes in its rectangle. The DC draws
// each run with TextOut (TA_LEFT | TA_TOP) and each underline as a row of pixels in the text
// colour; nothing here draws.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gdi/font.h"
#include "platform/gdi/text_measurer.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

constexpr unsigned DT_TOP = 0x00000000;
constexpr unsigned DT_LEFT = 0x00000000;
constexpr unsigned DT_CENTER = 0x00000001;
constexpr unsigned DT_RIGHT = 0x00000002;
constexpr unsigned DT_VCENTER = 0x00000004;
constexpr unsigned DT_BOTTOM = 0x00000008;
constexpr unsigned DT_WORDBREAK = 0x00000010;
constexpr unsigned DT_SINGLELINE = 0x00000020;
constexpr unsigned DT_EXPANDTABS = 0x00000040;
constexpr unsigned DT_TABSTOP = 0x00000080;
constexpr unsigned DT_NOCLIP = 0x00000100;
constexpr unsigned DT_EXTERNALLEADING = 0x00000200;
constexpr unsigned DT_CALCRECT = 0x00000400;
constexpr unsigned DT_NOPREFIX = 0x00000800;

// One piece of a line drawn by one TextOut: a line splits at expanded tabs.
struct DrawTextRun {
    int x = 0;
    std::string text;  // GBK, prefix marks resolved
    friend bool operator==(const DrawTextRun&, const DrawTextRun&) = default;
};

// The underline of a prefixed character: row y, columns x0..x1-1.
struct DrawTextUnderline {
    int x0 = 0;
    int x1 = 0;
    int y = 0;
    friend bool operator==(const DrawTextUnderline&, const DrawTextUnderline&) = default;
};

struct DrawTextLine {
    std::size_t begin = 0;  // the bytes of the text the line shows, begin..end-1
    std::size_t end = 0;
    int x = 0;  // left edge of the line's cell
    int y = 0;  // top of the line's cell
    int width = 0;
    std::vector<DrawTextRun> runs;
    std::vector<DrawTextUnderline> underlines;
};

struct DrawTextLayout {
    std::vector<DrawTextLine> lines;  // empty with DT_CALCRECT: nothing is drawn
    // DrawText's result: the height of the text, or with DT_VCENTER or DT_BOTTOM the offset
    // from the rectangle's top to the text's bottom.
    int height = 0;
    // With DT_CALCRECT the rectangle the text needs: the given left and top, the widest line
    // and all lines' height; otherwise the given rectangle.
    RECT rect;
    bool clip = true;  // the lines are clipped to the given rectangle (no DT_NOCLIP)
};

// Lays the GBK text out in the rectangle as DrawText with the format does. Line breaks are
// "\r\n", "\n" and "\r" unless DT_SINGLELINE; DT_VCENTER and DT_BOTTOM act only with
// DT_SINGLELINE. DT_WORDBREAK breaks at spaces, and a word wider than the line at the
// character that passes the edge (a line holds at least one character). Without DT_NOPREFIX
// "&x" shows x underlined and "&&" an ampersand.
DrawTextLayout layout_draw_text(std::string_view gbk, const RECT& rect, unsigned format,
                                const LogFont& font, const TextMeasurer& measurer);

}  // namespace platform::gdi
