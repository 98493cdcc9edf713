/*
 * Checks how movie files are recognised from their bytes and names, using files the tests build
 * themselves, so neither a player nor a real movie is needed.
 */
#include "imaging/media_movie.h"

#include <gtest/gtest.h>

#include "tests/support/mpeg_writer.h"
#include "tests/support/picture_files.h"

namespace {

using namespace imaging;

TEST(MediaMovie, SequenceHeaderGivesThePictureSize) {
    struct Case {
        std::size_t at;
        int width, height;
        int found;
    } cases[] = {{0, 352, 240, 1},
                 {1000, 720, 576, 1},
                 {65536 - 7, 320, 200, 1},
                 // The size bytes would lie past the 64 KiB window.
                 {65536 - 6, 0, 0, 0},
                 {65536, 0, 0, 0}};
    // A header at 65529 has its 4 code bytes and 3 size bytes end exactly at 65536; one byte later
    // the last size byte falls outside the window.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const auto bytes = test_support::mpeg_sequence_file(c.at, c.found ? c.width : 352,
                                                            c.found ? c.height : 240);
        // Starting at -1 shows that a failed search writes 0 to both.
        int w = -1, h = -1;
        EXPECT_EQ(IsMpegFile(bytes, &w, &h), c.found);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
    }
}

TEST(MediaMovie, OpenRectangles) {
    test_support::PictureFolder folder;
    const std::string mpg = folder.write("a.mpg", test_support::mpeg_sequence_file(16, 352, 240));
    const std::string none = folder.write("b.mpg", std::vector<std::uint8_t>(100, 0));
    EXPECT_EQ(CMovieWnd::OpenRect(CRect(0, 0, 0, 0), mpg.c_str()), CRect(0, 0, 352, 240));
    EXPECT_EQ(CMovieWnd::OpenRect(CRect(0, 0, 0, 0), none.c_str()), CRect(0, 0, 300, 200));
    // A rectangle that is not empty wins over the file's size, even at 2 x 2.
    EXPECT_EQ(CMovieWnd::OpenRect(CRect(1, 2, 3, 4), mpg.c_str()), CRect(1, 2, 3, 4));
    // No player: the movie window fails to open and makes no window.
    CMovieWnd movie;
    EXPECT_EQ(movie.Open(CRect(0, 0, 0, 0), mpg.c_str(), 1, nullptr, 1), 0);
    EXPECT_EQ(movie.GetSafeHwnd(), nullptr);
}

TEST(MediaMovie, SubtypesAndVideoCd) {
    EXPECT_EQ(movie_subtype("A.MPG"), MovieSubtype::kMpeg1System);
    EXPECT_EQ(movie_subtype("x.mpeg"), MovieSubtype::kMpeg1System);
    EXPECT_EQ(movie_subtype("track.DAT"), MovieSubtype::kMpeg1VideoCD);
    EXPECT_EQ(movie_subtype("s.mpa"), MovieSubtype::kMpeg1Audio);
    EXPECT_EQ(movie_subtype("v.avi"), MovieSubtype::kAvi);
    // 1764000 / 10 gives 176400 bytes for each second.
    EXPECT_DOUBLE_EQ(videocd_seconds(1764000), 10.0);
    std::vector<std::uint8_t> dat(3000, 0xFF);
    const std::uint8_t pack[] = {0, 0, 1, 0xBF, 0x00, 0x01, 0x02, 0x03, 0, 0, 0, 9};
    std::copy(std::begin(pack), std::end(pack), dat.begin() + 100);
    // The four bytes after 00 00 01 BF are read high byte first.
    EXPECT_EQ(videocd_base_offset(dat), 0x00010203u);
    std::vector<std::uint8_t> late(3000, 0xFF);
    std::copy(std::begin(pack), std::end(pack), late.begin() + 2400);
    // The search ends before byte 2400, and 0 is the answer for nothing found.
    EXPECT_EQ(videocd_base_offset(late), 0u);
}

}  // namespace
