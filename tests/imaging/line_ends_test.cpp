/*
 * Checks line ends, background saving and the stepwise moving of a picture by painting on small
 * canvases and reading single pixels back. Each layer has its own colour, so one pixel tells what
 * lies on top. The moving tests share a fixture whose canvases are joined by a LineMoveData, and
 * pass points to the step functions one at a time. The steps keep their count and last rectangle
 * in that record, so a move must use the same one throughout.
 */
#include "imaging/line_ends.h"

#include "platform/gdi/line_dda.h"
#include "platform/mfc/wnd.h"
#include "tests/imaging/imaging_fixture.h"

namespace {

using namespace imaging;
namespace gdi = platform::gdi;
namespace user = platform::user;
using imaging_test::Canvas;

constexpr COLORREF kPen = gdi::RGB(0, 0, 0), kFill = gdi::RGB(200, 0, 0),
                   kPaper = gdi::RGB(255, 255, 255), kPage = gdi::RGB(0, 90, 0);

TEST(ArrowHeads, PointsTruncatedTowardZero) {
    struct Case {
        gdi::POINT from, to;
        int length;
        Flavour flavour;
        gdi::POINT a, b;
    } cases[] = {
        {{0, 10}, {100, 10}, 10, Flavour::kQuillon32, {91, 8}, {91, 12}},
        {{100, 10}, {0, 10}, 10, Flavour::kQuillon32, {9, 8}, {9, 12}},
        {{10, 0}, {10, 100}, 10, Flavour::kQuillon32, {8, 91}, {12, 91}},
        {{0, 10}, {100, 10}, 10, Flavour::kHypertext, {91, 7}, {91, 13}},
        {{0, 10}, {100, 10}, 10, Flavour::kDirectory, {91, 7}, {91, 13}},
    };
    for (const Case& c : cases) {
        gdi::POINT p[3];
        ASSERT_TRUE(ArrowHeadPoints(c.from.x, c.from.y, c.to.x, c.to.y, p, c.length, c.flavour));
        EXPECT_EQ(p[0], c.to);
        // Both directions set the wings 9 back from the tip: 100 - 9 = 91 and 0 + 9 = 9. The
        // truncation therefore acts on the offset, whatever its sign, and not on the finished
        // coordinate.
        EXPECT_EQ(p[1], c.a) << c.to.x << "," << c.to.y;
        EXPECT_EQ(p[2], c.b) << c.to.x << "," << c.to.y;
    }
    gdi::POINT p[3];
    // Equal ends give no direction, so the call answers false.
    EXPECT_FALSE(ArrowHeadPoints(5, 5, 5, 5, p, 10));
}

TEST(LineEnds, StylesAndEnds) {
    struct Case {
        // In ends, 0 is the start, 1 the end and 2 both. Style 9 is unknown and must leave no fill
        // at either end.
        int style, ends;
        Flavour flavour;
        bool start, end;  // filled near each end
    } cases[] = {
        {4, 2, Flavour::kQuillon32, true, true},  {3, 0, Flavour::kQuillon32, true, false},
        {1, 1, Flavour::kQuillon32, false, true}, {2, 1, Flavour::kQuillon32, false, false},
        {2, 1, Flavour::kHypertext, false, true}, {9, 2, Flavour::kQuillon32, false, false},
    };
    for (const Case& c : cases) {
        Canvas canvas(60, 30, kPaper);
        platform::mfc::CPen mine(gdi::PS_SOLID, 1, gdi::RGB(1, 2, 3));
        canvas.dc.SelectObject(&mine);
        DrawLineEnds(&canvas.dc, 10, 15, 50, 15, c.style, c.ends, 8, kPen, kFill, c.flavour);
        // The head's inside lies towards the other end; circles and diamonds are centred.
        const int start_x = c.style >= 3 ? 10 : 14, end_x = c.style >= 3 ? 50 : 46;
        EXPECT_EQ(canvas.at(start_x, 15) == kFill, c.start) << c.style << " " << c.ends;
        EXPECT_EQ(canvas.at(end_x, 15) == kFill, c.end) << c.style << " " << c.ends;
        EXPECT_EQ(canvas.at(30, 15), kPaper);  // never the line
        EXPECT_EQ(canvas.dc.GetCurrentPen()->m_hObject, mine.m_hObject);
    }
    Canvas hollow(60, 30, kPaper);
    DrawLineEnds(&hollow.dc, 10, 15, 50, 15, 2, 1, 8, kPen, kFill);
    // Style 2 still draws its outline here, so the tip pixel has the pen colour.
    EXPECT_EQ(hollow.at(50, 15), kPen);
}

TEST(SaveUnder, SaveRestoreAndMaskedCapture) {
    Canvas page(20, 10, kPage);
    page.dc.SetPixel(5, 3, kFill);
    CBitmap saved;
    ASSERT_EQ(SaveBackground(&page.dc, CRect(4, 2, 8, 6), &saved), 1);
    EXPECT_EQ(saved.GetBitmapDimension(), platform::mfc::CSize(4, 4));
    page.dc.FillSolidRect(0, 0, 20, 10, kPaper);
    ASSERT_EQ(RestoreBackground(&page.dc, CRect(10, 0, 14, 4), &saved, 0, 0), 1);
    // Pixel (5, 3) lies (1, 1) inside the saved rectangle, so it comes back at (10 + 1, 0 + 1).
    // Column 14 is the exclusive right edge and keeps the paper.
    EXPECT_EQ(page.at(11, 1), kFill);
    EXPECT_EQ(page.at(10, 0), kPage);
    EXPECT_EQ(page.at(14, 0), kPaper);

    // White at the top-left: every white pixel turns transparent.
    Canvas art(4, 2, kPaper);
    art.dc.SetPixel(1, 0, kFill);
    art.dc.SetPixel(3, 1, kPen);
    CBitmap mask, image;
    ASSERT_EQ(DragImage(&art.dc, CRect(0, 0, 4, 2), &mask, &image), 1);
    Canvas m(4, 2), i(4, 2);
    m.dc.SelectObject(&mask);
    i.dc.SelectObject(&image);
    const std::vector<std::pair<COLORREF, char>> key = {{kPaper, 'w'}, {kPen, 'b'}, {kFill, 'r'}};
    EXPECT_EQ(m.row(0, key) + m.row(1, key), "wbwwwwwb");
    // The black pixel at (3, 1) reads 'b' here just like the transparent ones; it is the mask's
    // 'b' that marks it as opaque.
    EXPECT_EQ(i.row(0, key) + i.row(1, key), "brbbbbbb");
    m.dc.SelectObject(m.old);
    i.dc.SelectObject(i.old);
}

// A page moved over: background green, a 4 x 4 thing, the screen and the compose page.
struct Move {
    Canvas screen{40, 20, kPage}, page{40, 20, kPage}, work{40, 20, kPaper}, block{4, 4, kFill};
    user::HWND hwnd = imaging_test::recording_window();
    // Holds raw pointers to the canvases beside it, so a Move must not be copied once built.
    LineMoveData d;
    platform::mfc::CBrush brush{kFill};
    Move() {
        d.m_pWnd = platform::mfc::CWnd::FromHandle(hwnd);
        d.m_pWindowDC = &screen.dc;
        d.m_pPageDC = &page.dc;
        d.m_pWorkDC = &work.dc;
        d.m_pBlockDC = &block.dc;
        d.m_rcLast = CRect(0, 0, 4, 4);
        d.m_bRunning = 1;
        work.dc.SelectObject(&brush);
        // Messages left from creating the window must go, since a queued key press ends a move.
        imaging_test::drain_queue();
    }
    ~Move() { user::DestroyWindow(hwnd); }
    int filled() const {
        int n = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) n += screen.at(x, y) == kFill;
        return n;
    }
};

TEST(MovingPictures, EveryStrideThPointIsDrawn) {
    Move m;
    m.d.m_nEvery = 3;
    // line_dda leaves out the last point, so x runs from 0 to 9 and the count ends at 10. With a
    // stride of 3 the drawn points are 0, 3, 6 and 9, which leaves the block at x = 9.
    gdi::line_dda({0, 5}, {10, 5}, [&](int x, int y) {
        const int before = m.d.m_nCount;
        MoveImageStep(x, y, reinterpret_cast<std::intptr_t>(&m.d));
        if (before % 3 == 0) {
            EXPECT_EQ(m.d.m_rcLast.left, x);
        }
    });
    EXPECT_EQ(m.d.m_nCount, 10);
    EXPECT_EQ(m.d.m_rcLast, CRect(9, 5, 13, 9));
    EXPECT_EQ(m.filled(), 16);  // only where it is now
    EXPECT_EQ(m.screen.at(9, 5), kFill);
    EXPECT_EQ(m.d.m_bRunning, 1);
}

TEST(MovingPictures, KeyPressEndsTheMoveWithTheThingGone) {
    Move m;
    user::PostMessage(m.hwnd, user::WM_KEYDOWN, 0x20, 0);
    int drawn = 0;
    gdi::line_dda({0, 5}, {30, 5}, [&](int x, int y) {
        const CRect before = m.d.m_rcLast;
        MoveRectStep(x, y, reinterpret_cast<std::intptr_t>(&m.d));
        drawn += m.d.m_rcLast != before;
    });
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(m.d.m_bRunning, 0);
    // The callback still runs for all 30 points; the steps go on counting but no longer move the
    // rectangle.
    EXPECT_EQ(m.d.m_nCount, 30);
    EXPECT_EQ(m.filled(), 0);  // the page shows again
}

TEST(MovingPictures, MaskedIconLeavesItsClearPixels) {
    Move m;
    Canvas art(4, 4, kPaper);
    art.dc.FillSolidRect(1, 1, 2, 2, kFill);
    CBitmap mask, image;
    ASSERT_EQ(CaptureMaskedImage(&art.dc, CRect(0, 0, 4, 4), &mask, &image), 1);
    m.d.m_pMask = &mask;
    m.d.m_pImage = &image;
    MoveIconStep(10, 2, reinterpret_cast<std::intptr_t>(&m.d));
    EXPECT_EQ(m.screen.at(11, 3), kFill);
    EXPECT_EQ(m.screen.at(10, 2), kPage);
    EXPECT_EQ(m.filled(), 4);
}

}  // namespace
