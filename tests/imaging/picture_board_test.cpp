// Boards tiled with a picture.
#include "imaging/picture_board.h"

#include <gtest/gtest.h>

#include "tests/imaging/picture_canvas.h"
#include "tests/support/picture_files.h"

namespace {

namespace gdi = platform::gdi;
using imaging_test::PictureCanvas;
using platform::gdi::COLORREF;
using platform::gdi::RGB;

constexpr COLORREF kBackground = RGB(1, 1, 1);

// Every pixel of the picture its own colour.
COLORREF colour_at(int x, int y) { return RGB(x * 8, y * 6, 100 + x + y); }

std::vector<std::uint8_t> picture_bmp(int w, int h) {
    gdi::DibPixels px;
    px.width = w;
    px.height = h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) px.argb.push_back(gdi::to_argb(colour_at(x, y)));
    gdi::Dib dib;
    gdi::encode_dib(px, gdi::DibEncoding{}, dib);
    return gdi::bmp_file_bytes(dib);
}

// A 100 x 100 board of a 30 x 40 picture: 3 x 2 whole tiles, a 10-pixel column on the right,
// a 20-pixel strip at the bottom, a 10 x 20 corner; each part the picture's top-left part.
TEST(PictureBoard, TilesWithTheRestsAlongTheRightAndBottom) {
    test_support::PictureFolder dir;
    const std::string path = dir.write("tile.bmp", picture_bmp(30, 40));
    PictureCanvas c(110, 110, kBackground);
    imaging::DrawPictureBoard(&c.dc, 5, 7, 105, 107, path.c_str(), nullptr, 0);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(c.at(5 + x, 7 + y), colour_at(x % 30, y % 40)) << x << "," << y;
    EXPECT_EQ(c.at(4, 7), kBackground);
    EXPECT_EQ(c.at(105, 50), kBackground);
    EXPECT_EQ(c.at(50, 107), kBackground);
}

TEST(PictureBoard, FrameOverTheTilesAndNothingWithoutAPicture) {
    test_support::PictureFolder dir;
    const std::string path = dir.write("tile.bmp", picture_bmp(30, 40));
    PictureCanvas framed(100, 100, kBackground);
    imaging::DrawPictureBoard(&framed.dc, 0, 0, 100, 100, path.c_str(), nullptr, 1);
    EXPECT_EQ(framed.at(0, 0), RGB(0, 0, 0));  // the black outer frame
    EXPECT_EQ(framed.at(50, 0), RGB(0, 0, 0));
    EXPECT_EQ(framed.at(50, 50), colour_at(50 % 30, 50 % 40));

    PictureCanvas none(100, 100, kBackground);
    imaging::DrawPictureBoard(&none.dc, 0, 0, 100, 100, (dir.path() + "/missing.bmp").c_str(),
                              nullptr, 1);
    for (int y = 0; y < 100; y += 9)
        for (int x = 0; x < 100; x += 9) ASSERT_EQ(none.at(x, y), kBackground);

    // A picture smaller than nothing: an empty object tiles nothing.
    imaging::CMultiPicture empty;
    imaging::DrawPictureBoardBody(&none.dc, imaging::CRect(0, 0, 100, 100), &empty, nullptr, 1);
    EXPECT_EQ(none.at(0, 0), kBackground);
}

TEST(PictureBoard, BoardSmallerThanThePictureShowsItsTopLeftPart) {
    test_support::PictureFolder dir;
    imaging::CMultiPicture pic;
    ASSERT_EQ(pic.Load(dir.write("tile.bmp", picture_bmp(30, 40)).c_str(), nullptr), 1);
    PictureCanvas c(40, 40, kBackground);
    imaging::DrawPictureBoardBody(&c.dc, imaging::CRect(2, 3, 22, 13), &pic, nullptr, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(c.at(2 + x, 3 + y), colour_at(x, y));
    EXPECT_EQ(c.at(22, 3), kBackground);
    EXPECT_EQ(c.at(2, 13), kBackground);
}

}  // namespace
