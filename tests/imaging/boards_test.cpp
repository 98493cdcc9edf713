/*
 * Draws boards, bevels, frames and callouts onto a small Canvas filled with one paper colour and
 * reads the pixels back. Canvas::row turns a line of pixels into letters through kKey, so an
 * expected border can be written as a string from left to right, with '.' for paper the drawing
 * left alone. The callout outline is also tested as a bare list of points, apart from its drawing.
 */
#include "imaging/boards.h"

#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
namespace gdi = platform::gdi;
using imaging_test::Canvas;

constexpr COLORREF kFill = gdi::RGB(0, 128, 0), kPaper = gdi::RGB(10, 20, 30);
const std::vector<std::pair<COLORREF, char>> kKey = {{kBoardWhite, 'w'},     {kBoardBlack, 'b'},
                                                     {kBoardLightGrey, 'l'}, {kBoardDarkGrey, 'd'},
                                                     {kFill, 'f'},           {kPaper, '.'}};

TEST(Boards, NormalBoardLeavesItsPlainInside) {
    Canvas c(100, 50, kPaper);
    DrawNormalBoard(&c.dc, 0, 0, 100, 50, kFill);
    int plain = 0;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; ++x) plain += c.at(x, y) == kFill;
    // The plain inside spans x 6 to 92 and y 6 to 43. The frame takes 6 pixels on the left, top
    // and bottom but 7 on the right: 100 - 6 - 7 = 87 and 50 - 6 - 6 = 38.
    EXPECT_EQ(plain, 87 * 38);
    EXPECT_EQ(c.at(6, 6), kFill);
    EXPECT_EQ(c.at(92, 43), kFill);
    // The frame from the outside in along the middle row, left and right.
    EXPECT_EQ(c.row(25, kKey).substr(0, 7), "bwdllwf");
    EXPECT_EQ(c.row(25, kKey).substr(92), "fddllwdb");
    EXPECT_EQ(c.row(0, kKey).substr(40, 2), "bb");
    EXPECT_EQ(c.row(1, kKey).substr(40, 2), "ww");
    EXPECT_EQ(c.row(2, kKey).substr(40, 2), "dd");
    EXPECT_EQ(c.row(49, kKey).substr(40, 2), "bb");
    EXPECT_EQ(c.row(48, kKey).substr(40, 2), "dd");
}

TEST(Boards, BevelRingsAndThePenPutBack) {
    Canvas c(10, 8, kPaper);
    platform::mfc::CPen mine(gdi::PS_SOLID, 1, gdi::RGB(1, 2, 3));
    c.dc.SelectObject(&mine);
    DrawBevel(&c.dc, 0, 0, 10, 8, 1);
    EXPECT_EQ(c.row(0, kKey), "wwwwwwwwww");
    EXPECT_EQ(c.row(3, kKey), "w.......dd");
    EXPECT_EQ(c.row(7, kKey).substr(1, 8), "dddddddd");
    Canvas s(10, 8, kPaper);
    s.dc.SelectObject(&mine);
    // A negative width swaps the light and dark sides, so the board looks sunken. The right side
    // comes out one pixel thicker than the width: 2 for width 1 above, 3 for width 2 here.
    DrawBevel(&s.dc, 0, 0, 10, 8, -2);
    EXPECT_EQ(s.row(1, kKey).substr(1, 7), "ddddddd");
    EXPECT_EQ(s.row(4, kKey), "dd.....www");
    EXPECT_EQ(s.dc.GetCurrentPen()->m_hObject, mine.m_hObject);
    Canvas none(4, 4, kPaper);
    DrawBevel(&none.dc, 0, 0, 4, 4, 0);
    EXPECT_EQ(none.row(0, kKey), "....");
}

TEST(Boards, FrameAndShadowBox) {
    Canvas c(8, 8, kPaper);
    Draw3DFrame(&c.dc, CRect(0, 0, 7, 7), 1, kFill, 1);
    EXPECT_EQ(c.row(0, kKey), "dddddddw");
    EXPECT_EQ(c.row(1, kKey), "dbbbbbbw");
    EXPECT_EQ(c.row(3, kKey), "dbfffffw");
    EXPECT_EQ(c.row(6, kKey).substr(0, 7), "dwwwwww");
    Canvas s(8, 8, kPaper);
    // The shadow depth comes out of the given 8 by 8 area: the box is 6 wide, and the shadow
    // starts 2 pixels in and 2 down.
    DrawShadowBox(&s.dc, 0, 0, 8, 8, kFill, kBoardLightGrey, 2);
    EXPECT_EQ(s.row(0, kKey), "bbbbbb..");
    EXPECT_EQ(s.row(2, kKey), "bffffbll");
    EXPECT_EQ(s.row(7, kKey), "..llllll");
}

TEST(Callouts, PointersSortedBySideThenOffset) {
    const gdi::POINT tips[] = {{30, 90}, {60, -20}, {5, -20}};
    const int sides[] = {3, 1, 1}, offsets[] = {10, 50, 5}, widths[] = {4, 4, 4};
    const auto poly = callout_polygon(0, 0, 100, 60, 3, tips, sides, offsets, widths);
    // The outline runs clockwise, and each pointer adds base, tip, base. Offsets follow that
    // direction, so on the bottom side offset 10 with width 4 gives x 100 - 10 = 90 and then 86.
    const std::vector<gdi::POINT> expect = {{0, 0},    {5, 0},   {5, -20}, {9, 0},    {50, 0},
                                            {60, -20}, {54, 0},  {100, 0}, {100, 60}, {90, 60},
                                            {30, 90},  {86, 60}, {0, 60}};
    EXPECT_EQ(poly, expect);
    EXPECT_EQ(callout_polygon(0, 0, 10, 10, 0, nullptr, nullptr, nullptr, nullptr),
              (std::vector<gdi::POINT>{{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    // Sides outside 1-4 are skipped; past 16 pointers are cut.
    std::vector<gdi::POINT> many(20, {50, -5});
    std::vector<int> s(20, 1), o(20, 1), w(20, 1);
    s[0] = 5;
    // The cut to 16 pointers comes before the side check: the one with side 5 uses up a place,
    // leaving 15 pointers of three points plus four corners.
    EXPECT_EQ(callout_polygon(0, 0, 10, 10, 20, many.data(), s.data(), o.data(), w.data()).size(),
              4u + 3 * 15);
    // Side 4 is measured upwards from the bottom, so the far end of the base is at 60 - 10 - 5 =
    // 45.
    EXPECT_EQ(CalloutAnchor(0, 0, 100, 60, 4, 10, 5, 0), CPoint(0, 45));
    EXPECT_EQ(CalloutAnchor(0, 0, 100, 60, 2, 10, 5, 1), CPoint(100, 10));
}

TEST(Callouts, PointerOnEverySideIsDrawn) {
    Canvas c(40, 40, kPaper);
    const gdi::POINT tips[] = {{20, 1}, {38, 20}, {20, 38}, {1, 20}};
    const int sides[] = {1, 2, 3, 4}, offsets[] = {8, 8, 8, 8}, widths[] = {4, 4, 4, 4};
    DrawCallout(&c.dc, 10, 10, 30, 30, 4, tips, sides, offsets, widths, kBoardBlack, kFill);
    EXPECT_EQ(c.at(20, 20), kFill);
    for (const auto& t : tips) EXPECT_EQ(c.at(t.x, t.y), kBoardBlack) << t.x << "," << t.y;
    EXPECT_EQ(c.at(20, 5), kFill);   // inside the top pointer
    EXPECT_EQ(c.at(35, 20), kFill);  // and the right one
    EXPECT_EQ(c.at(3, 3), kPaper);
    EXPECT_EQ(c.at(10, 10), kBoardBlack);
}

}  // namespace
