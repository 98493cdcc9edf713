#include "platform/gdi/draw_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace platform::gdi {

[[maybe_unused]] static void PrintTo(const RECT& r, std::ostream* os) {
    *os << "(" << r.left << "," << r.top << "," << r.right << "," << r.bottom << ")";
}
[[maybe_unused]] static void PrintTo(const DrawTextRun& r, std::ostream* os) {
    *os << r.x << ":\"" << r.text << "\"";
}

namespace {

// Half-width characters 8 pixels, full-width 16; cells 16 high, baseline at 13.
const FixedTextMeasurer kMeasurer(8, 16, 13);
const RECT kBox{10, 20, 110, 60};

DrawTextLayout lay(std::string_view text, unsigned format, RECT box = kBox) {
    return layout_draw_text(text, box, format, LogFont{}, kMeasurer);
}

struct Expected {
    std::size_t begin, end;
    int x, y, width;
};

void expect_lines(const DrawTextLayout& got, std::initializer_list<Expected> want) {
    ASSERT_EQ(got.lines.size(), want.size());
    std::size_t i = 0;
    for (const Expected& w : want) {
        const DrawTextLine& l = got.lines[i++];
        SCOPED_TRACE(testing::Message() << "line " << i - 1);
        EXPECT_EQ(l.begin, w.begin);
        EXPECT_EQ(l.end, w.end);
        EXPECT_EQ(l.x, w.x);
        EXPECT_EQ(l.y, w.y);
        EXPECT_EQ(l.width, w.width);
    }
}

TEST(DrawTextLayout, SingleLinePlacedByAlignment) {
    struct Case {
        unsigned format;
        int x, y, height;
    };
    // "abc" is 24 wide in a 100 x 40 box.
    for (const Case c : {Case{DT_SINGLELINE, 10, 20, 16},
                         {DT_SINGLELINE | DT_CENTER, 48, 20, 16},
                         {DT_SINGLELINE | DT_RIGHT, 86, 20, 16},
                         {DT_SINGLELINE | DT_VCENTER, 10, 32, 28},
                         {DT_SINGLELINE | DT_CENTER | DT_VCENTER, 48, 32, 28},
                         {DT_SINGLELINE | DT_BOTTOM | DT_RIGHT, 86, 44, 40},
                         {DT_VCENTER | DT_CENTER, 48, 20, 16},  // vertical needs one line
                         {DT_BOTTOM, 10, 20, 16}}) {
        SCOPED_TRACE(c.format);
        const DrawTextLayout got = lay("abc", c.format);
        expect_lines(got, {{0, 3, c.x, c.y, 24}});
        EXPECT_EQ(got.lines[0].runs, (std::vector<DrawTextRun>{{c.x, "abc"}}));
        EXPECT_EQ(got.height, c.height);
        EXPECT_EQ(got.rect, kBox);
        EXPECT_TRUE(got.clip);
    }
    EXPECT_FALSE(lay("abc", DT_NOCLIP).clip);
}

TEST(DrawTextLayout, LineBreaks) {
    expect_lines(lay("ab\r\ncd\nef\rg", DT_LEFT),
                 {{0, 2, 10, 20, 16}, {4, 6, 10, 36, 16}, {7, 9, 10, 52, 16}, {10, 11, 10, 68, 8}});
    EXPECT_EQ(lay("ab\r\ncd\nef\rg", DT_LEFT).height, 64);
    expect_lines(lay("ab\n", DT_LEFT), {{0, 2, 10, 20, 16}});
    expect_lines(lay("ab\n\ncd", DT_CENTER),
                 {{0, 2, 52, 20, 16}, {3, 3, 60, 36, 0}, {4, 6, 52, 52, 16}});
    // A single line shows the breaks as characters.
    expect_lines(lay("ab\ncd", DT_SINGLELINE), {{0, 5, 10, 20, 40}});
    EXPECT_TRUE(lay("", DT_LEFT).lines.empty());
    EXPECT_EQ(lay("", DT_LEFT).height, 0);
}

TEST(DrawTextLayout, WordBreak) {
    const RECT box{10, 20, 90, 100};  // ten half-width characters
    struct Case {
        const char* text;
        std::initializer_list<Expected> lines;
    };
    const Case cases[] = {
        // Breaks at the last space that fits; the spaces at the break vanish.
        {"the quick brown fox", {{0, 9, 10, 20, 72}, {10, 19, 10, 36, 72}}},
        {"the quick   brown", {{0, 9, 10, 20, 72}, {12, 17, 10, 36, 40}}},
        // Exactly full.
        {"abcde abcd", {{0, 10, 10, 20, 80}}},
        // A word wider than the line breaks at the character that passes the edge.
        {"abcdefghijklmnop xy", {{0, 10, 10, 20, 80}, {10, 19, 10, 36, 72}}},
        {"ab abcdefghijkl", {{0, 2, 10, 20, 16}, {3, 13, 10, 36, 80}, {13, 15, 10, 52, 16}}},
        // Chinese characters stay whole: ten half widths hold five of them.
        {"坐标系统原点", {{0, 10, 10, 20, 80}, {10, 12, 10, 36, 16}}},
        {"a坐标系统原点", {{0, 9, 10, 20, 72}, {9, 13, 10, 36, 32}}},
        // Hard breaks still count.
        {"ab\ncd ef", {{0, 2, 10, 20, 16}, {3, 8, 10, 36, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        expect_lines(layout_draw_text(c.text, box, DT_WORDBREAK, {}, kMeasurer), c.lines);
    }
    // Narrower than one character: one character a line.
    expect_lines(layout_draw_text("坐a", RECT{0, 0, 4, 0}, DT_WORDBREAK, {}, kMeasurer),
                 {{0, 2, 0, 0, 16}, {2, 3, 0, 16, 8}});
    // DT_SINGLELINE wins over DT_WORDBREAK.
    expect_lines(
        layout_draw_text("the quick brown fox", box, DT_WORDBREAK | DT_SINGLELINE, {}, kMeasurer),
        {{0, 19, 10, 20, 152}});
}

TEST(DrawTextLayout, PrefixMarks) {
    struct Case {
        const char* text;
        unsigned format;
        const char* shown;
        std::vector<DrawTextUnderline> underlines;
    };
    const Case cases[] = {
        {"&File", DT_LEFT, "File", {{10, 18, 34}}},
        {"Save &As", DT_LEFT, "Save As", {{50, 58, 34}}},
        {"A&&B", DT_LEFT, "A&B", {}},
        {"a&坐", DT_LEFT, "a坐", {{18, 34, 34}}},
        {"ab&", DT_LEFT, "ab", {}},
        {"&File", DT_NOPREFIX, "&File", {}},
        {"&Open", DT_SINGLELINE | DT_VCENTER, "Open", {{10, 18, 46}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DrawTextLayout got = lay(c.text, c.format);
        ASSERT_EQ(got.lines.size(), 1u);
        ASSERT_EQ(got.lines[0].runs.size(), 1u);
        EXPECT_EQ(got.lines[0].runs[0].text, c.shown);
        EXPECT_EQ(got.lines[0].width, 8 * static_cast<int>(std::string(c.shown).size()));
        EXPECT_EQ(got.lines[0].underlines, c.underlines);
    }
    // The line's bytes are those of the source, marks included.
    EXPECT_EQ(lay("&File", DT_LEFT).lines[0].end, 5u);
}

TEST(DrawTextLayout, CalcRectMeasuresAndDrawsNothing) {
    struct Case {
        const char* text;
        unsigned format;
        RECT box;
        RECT want;
    };
    const Case cases[] = {
        {"ab\nlonger", DT_CALCRECT, {10, 20, 15, 25}, {10, 20, 58, 52}},
        {"&Open", DT_CALCRECT | DT_SINGLELINE, {10, 20, 200, 200}, {10, 20, 42, 36}},
        // Centring leaves the measured rectangle where it starts; the caller centres it.
        {"&Open", DT_CALCRECT | DT_SINGLELINE | DT_CENTER | DT_VCENTER, kBox, {10, 20, 42, 36}},
        {"the quick brown fox", DT_CALCRECT | DT_WORDBREAK, {10, 20, 90, 20}, {10, 20, 82, 52}},
        {"", DT_CALCRECT, kBox, {10, 20, 10, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const DrawTextLayout got = layout_draw_text(c.text, c.box, c.format, {}, kMeasurer);
        EXPECT_TRUE(got.lines.empty());
        EXPECT_EQ(got.rect, c.want);
        EXPECT_EQ(got.height, c.want.bottom - c.want.top);
    }
}

TEST(DrawTextLayout, Tabs) {
    // Expanded: stops every eight average widths from the line's start.
    const DrawTextLayout expanded = lay("a\tbc\t\td", DT_EXPANDTABS);
    EXPECT_EQ(expanded.lines[0].runs,
              (std::vector<DrawTextRun>{{10, "a"}, {74, "bc"}, {202, "d"}}));
    EXPECT_EQ(expanded.lines[0].width, 200);
    // Otherwise a tab is a character like any other.
    const DrawTextLayout plain = lay("a\tb", DT_LEFT);
    EXPECT_EQ(plain.lines[0].runs, (std::vector<DrawTextRun>{{10, "a\tb"}}));
    EXPECT_EQ(plain.lines[0].width, 24);
    // Word breaking measures with the tab stops: "a<tab>b" reaches 72, " c" would pass 80.
    const RECT box{10, 20, 90, 100};
    expect_lines(layout_draw_text("a\tb c", box, DT_WORDBREAK | DT_EXPANDTABS, {}, kMeasurer),
                 {{0, 3, 10, 20, 72}, {4, 5, 10, 36, 8}});
}

}  // namespace
}  // namespace platform::gdi
