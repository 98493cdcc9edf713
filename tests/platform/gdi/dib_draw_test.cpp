// DIBs drawn through a DC and read back from a bitmap.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/api.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/dib.h"

namespace platform::gdi {
namespace {

constexpr COLORREF K = RGB(0, 0, 0), R = RGB(255, 0, 0), G = RGB(0, 255, 0), B = RGB(0, 0, 255);

// A header with a four-colour table, as the callers keep it in one block.
struct Info4 {
    BITMAPINFOHEADER header;
    RGBQUAD colors[4];
};

Info4 rle8_info(std::size_t size) {
    Info4 info{};
    info.header.biSize = 40;
    info.header.biWidth = 4;
    info.header.biHeight = 4;  // bottom-up
    info.header.biPlanes = 1;
    info.header.biBitCount = 8;
    info.header.biCompression = BI_RLE8;
    info.header.biSizeImage = static_cast<std::uint32_t>(size);
    info.header.biClrUsed = 4;
    info.colors[0] = rgbquad(K);
    info.colors[1] = rgbquad(R);
    info.colors[2] = rgbquad(G);
    info.colors[3] = rgbquad(B);
    return info;
}

// Every escape: an encoded run, absolute runs of odd (padded) and even length, a delta, ends
// of line and the end of the bitmap. Rows from the bottom; the picture from the top reads
//   B B R R / R R R R / K G G K / B R G B
// where the K pixels are those the delta and the early end of line skip (entry 0).
const std::vector<std::uint8_t> kRle8 = {
    0x01, 0x03, 0x00, 0x03, 0x01, 0x02, 0x03, 0x00, 0x00, 0x00,  // B, then R G B, end of line
    0x00, 0x02, 0x01, 0x00, 0x02, 0x02, 0x00, 0x00,              // skip 1, G G, end of line
    0x04, 0x01, 0x00, 0x00,                                      // R R R R, end of line
    0x00, 0x04, 0x03, 0x03, 0x01, 0x01, 0x00, 0x01,              // B B R R, end of bitmap
};

const COLORREF kPicture[4][4] = {{B, B, R, R}, {R, R, R, R}, {K, G, G, K}, {B, R, G, B}};

TEST(StretchDIBits, AnRle8PictureStretchedTwiceAndHalfWithColorOnColor) {
    const Info4 info = rle8_info(kRle8.size());
    const auto* bmi = reinterpret_cast<const BITMAPINFO*>(&info);
    {
        Surface s(8, 8);
        DC dc(s);
        dc.SetStretchBltMode(COLORONCOLOR);
        ASSERT_EQ(
            dc.StretchDIBits(0, 0, 8, 8, 0, 0, 4, 4, kRle8.data(), bmi, DIB_RGB_COLORS, SRCCOPY),
            4);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                EXPECT_EQ(s.pixel(x, y), kPicture[y / 2][x / 2]) << x << "," << y;
    }
    {
        // Half size samples the source at the destination pixels' centres: columns and rows
        // 1 and 3.
        Surface s(2, 2);
        DC dc(s);
        dc.SetStretchBltMode(COLORONCOLOR);
        dc.StretchDIBits(0, 0, 2, 2, 0, 0, 4, 4, kRle8.data(), bmi, DIB_RGB_COLORS, SRCCOPY);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 2; ++x)
                EXPECT_EQ(s.pixel(x, y), kPicture[2 * y + 1][2 * x + 1]) << x << "," << y;
    }
    {
        // The source's vertical origin counts from the bottom row of a bottom-up DIB: rows
        // 0..1 from the bottom are the picture's last two.
        Surface s(4, 2);
        DC dc(s);
        dc.StretchDIBits(0, 0, 4, 2, 0, 0, 4, 2, kRle8.data(), bmi, DIB_RGB_COLORS, SRCCOPY);
        for (int y = 0; y < 2; ++y)
            for (int x = 0; x < 4; ++x)
                EXPECT_EQ(s.pixel(x, y), kPicture[2 + y][x]) << x << "," << y;
    }
}

TEST(GetDIBits, ReadsABitmapBackInTheHeadersFormat) {
    const HDC mem = CreateCompatibleDC(nullptr);
    const HBITMAP bm = CreateBitmap(3, 2, 1, 32, nullptr);
    SelectObject(mem, bm);
    SetPixel(mem, 0, 0, R);
    SetPixel(mem, 2, 1, B);
    struct {
        BITMAPINFOHEADER header;
        RGBQUAD colors[256];
    } info{};
    info.header.biSize = 40;
    // Asked with no bit count, only the header is filled in.
    ASSERT_EQ(
        GetDIBits(mem, bm, 0, 2, nullptr, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS), 1);
    EXPECT_EQ(info.header.biWidth, 3);
    EXPECT_EQ(info.header.biHeight, 2);
    info.header.biBitCount = 24;
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(dib_stride(3, 24) * 2), 0xEE);
    ASSERT_EQ(
        GetDIBits(mem, bm, 0, 2, bits.data(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS),
        2);
    // Bottom-up: the first stored row is the picture's bottom one, pixels as B, G, R bytes.
    EXPECT_EQ(bits[6], 0xFF);  // (2, 1) blue
    EXPECT_EQ(bits[7], 0x00);
    EXPECT_EQ(bits[12 + 2], 0xFF);  // (0, 0) red, in the second stored row
    EXPECT_EQ(bits[12 + 0], 0x00);
    DeleteDC(mem);
    DeleteObject(bm);
}

}  // namespace
}  // namespace platform::gdi
