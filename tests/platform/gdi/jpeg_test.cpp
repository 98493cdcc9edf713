/*
 * Tests decode_jpeg on files made in memory with libjpeg, so no sample images are needed. encode
 * turns raw samples into a JPEG with a chosen colour space, chroma sampling and scan mode; the
 * colour tests decode the result and compare pixels within a tolerance, since JPEG is lossy. The
 * failure tests start from one noisy image, cut it short or patch its bytes, and check that
 * decoding reports an error and leaves the target surface as it was.
 */
#include "platform/gdi/jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// jpeglib.h needs FILE and size_t declared first.
#include <jpeglib.h>

namespace platform::gdi {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The order of the fields matters, because the tests fill them by position, as in {3, JCS_RGB,
// true, false}.
struct EncodeOptions {
    int components = 3;
    J_COLOR_SPACE space = JCS_RGB;
    bool progressive = false;
    bool full_chroma = true;  // 4:4:4 rather than libjpeg's default 4:2:0
};

// pixels holds w * h * components bytes without row padding. Errors go to libjpeg's standard
// handler, which prints a message and exits the process, so pass only valid input here.
Bytes encode(const Bytes& pixels, int w, int h, const EncodeOptions& o) {
    jpeg_compress_struct c;
    jpeg_error_mgr err;
    // Must be in place before jpeg_create_compress, which may already report an error through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* buf = nullptr;
    unsigned long len = 0;
    // Given a null buffer, libjpeg allocates the output itself and enlarges it as needed. buf and
    // len are final only after jpeg_finish_compress, and freeing buf is left to the caller.
    jpeg_mem_dest(&c, &buf, &len);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = o.components;
    c.in_color_space = o.space;
    // Reads in_color_space and resets the sampling factors and tables, so it has to follow the
    // image fields and precede the adjustments below.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    if (o.full_chroma)
        for (int i = 0; i < c.num_components; ++i)
            c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
    if (o.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    const int stride = w * o.components;
    while (c.next_scanline < c.image_height) {
        // libjpeg's row type is not const although compression just reads the samples, hence the
        // cast.
        JSAMPROW row = const_cast<JSAMPROW>(pixels.data() + c.next_scanline * stride);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    Bytes out(buf, buf + len);
    std::free(buf);
    return out;
}

// 32x32 in four flat quadrants: red, green / blue, white.
constexpr COLORREF kQuadrants[4] = {RGB(255, 0, 0), RGB(0, 255, 0), RGB(0, 0, 255),
                                    RGB(255, 255, 255)};
// Index into kQuadrants: (20, 4) gives 0 + 1, green, and (4, 20) gives 2 + 0, blue.
int quadrant(int x, int y) { return (y >= 16 ? 2 : 0) + (x >= 16 ? 1 : 0); }

Bytes quadrants_rgb() {
    Bytes p;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const COLORREF c = kQuadrants[quadrant(x, y)];
            p.push_back(static_cast<std::uint8_t>(GetRValue(c)));
            p.push_back(static_cast<std::uint8_t>(GetGValue(c)));
            p.push_back(static_cast<std::uint8_t>(GetBValue(c)));
        }
    return p;
}

void expect_near(COLORREF got, COLORREF want, int tolerance, int x, int y) {
    EXPECT_NEAR(GetRValue(got), GetRValue(want), tolerance) << x << "," << y;
    EXPECT_NEAR(GetGValue(got), GetGValue(want), tolerance) << x << "," << y;
    EXPECT_NEAR(GetBValue(got), GetBValue(want), tolerance) << x << "," << y;
}

struct ColourCase {
    const char* name;
    EncodeOptions options;
};

class JpegColour : public testing::TestWithParam<ColourCase> {};

TEST_P(JpegColour, DecodesQuadrantColours) {
    const Bytes file = encode(quadrants_rgb(), 32, 32, GetParam().options);
    Surface s;
    std::string error;
    ASSERT_TRUE(decode_jpeg(file.data(), file.size(), s, &error)) << error;
    ASSERT_EQ(s.width(), 32);
    ASSERT_EQ(s.height(), 32);
    ASSERT_EQ(s.format(), PixelFormat::Rgb32);
    // Away from the edges, where subsampled chroma blurs.
    for (int y = 4; y < 32; y += 8)
        for (int x = 4; x < 32; x += 8) {
            // The samples sit at 4, 12, 20 and 28, so the nearest ones are about four pixels from
            // the colour change at 16.
            expect_near(s.pixel(x, y), kQuadrants[quadrant(x, y)], 12, x, y);
            // The top byte must be 0xFF in each pixel; it is read from the raw row because a
            // COLORREF carries just the three colours.
            EXPECT_EQ(s.row32(y)[x] >> 24, 0xFFu);
        }
}

INSTANTIATE_TEST_SUITE_P(Modes, JpegColour,
                         testing::Values(ColourCase{"baseline_444", {3, JCS_RGB, false, true}},
                                         ColourCase{"baseline_420", {3, JCS_RGB, false, false}},
                                         ColourCase{"progressive", {3, JCS_RGB, true, false}}),
                         [](const testing::TestParamInfo<ColourCase>& i) {
                             // gtest accepts letters, digits and underscores in these names, and
                             // each must be unique.
                             return std::string(i.param.name);
                         });

TEST(Jpeg, GreyscaleBecomesEqualChannels) {
    // A ramp from 8 at x = 0 to 15 * 16 + 8 = 248 at x = 15, the same in each row.
    Bytes grey;
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x) grey.push_back(static_cast<std::uint8_t>(x * 16 + 8));
    const Bytes file = encode(grey, 16, 8, {1, JCS_GRAYSCALE, false, true});
    Surface s;
    ASSERT_TRUE(decode_jpeg(file.data(), file.size(), s));
    ASSERT_EQ(s.width(), 16);
    for (int x = 0; x < 16; ++x) {
        const COLORREF c = s.pixel(x, 3);
        EXPECT_EQ(GetRValue(c), GetGValue(c));
        EXPECT_EQ(GetRValue(c), GetBValue(c));
        EXPECT_NEAR(GetRValue(c), x * 16 + 8, 6) << x;
    }
}

TEST(Jpeg, AdobeCmykIsInverted) {
    // libjpeg marks CMYK files with the Adobe marker, whose values are 255 minus the ink.
    Bytes cmyk;
    for (int i = 0; i < 8 * 8; ++i) {
        const bool left = i % 8 < 4;
        // Order is C, M, Y, K. Inverted, red means no cyan, full magenta and yellow, no black;
        // grey has only black ink, 127 of 255, and so decodes to about 128.
        const std::uint8_t red[] = {255, 0, 0, 255}, grey[] = {255, 255, 255, 128};
        cmyk.insert(cmyk.end(), left ? red : grey, (left ? red : grey) + 4);
    }
    const Bytes file = encode(cmyk, 8, 8, {4, JCS_CMYK, false, true});
    Surface s;
    std::string error;
    ASSERT_TRUE(decode_jpeg(file.data(), file.size(), s, &error)) << error;
    expect_near(s.pixel(1, 1), RGB(255, 0, 0), 12, 1, 1);
    expect_near(s.pixel(6, 6), RGB(128, 128, 128), 12, 6, 6);
}

Bytes noisy_jpeg() {
    Bytes p;
    // The fixed seed repeats the same noise on each run. Noise compresses badly, which keeps the
    // file long and gives the truncation test many places to cut.
    std::uint32_t seed = 7;
    for (int i = 0; i < 48 * 48 * 3; ++i) {
        seed = seed * 1664525u + 1013904223u;
        p.push_back(static_cast<std::uint8_t>(seed >> 24));
    }
    return encode(p, 48, 48, {});
}

TEST(Jpeg, EveryTruncationIsRejected) {
    const Bytes good = noisy_jpeg();
    Surface s(3, 3);
    ASSERT_TRUE(decode_jpeg(good.data(), good.size(), s));
    // The successful decode made s 48 x 48. It goes back to 3 x 3 with one marked pixel, so that a
    // failed decode touching it would show.
    s.reset(3, 3);
    s.set_pixel(0, 0, 0x123456);
    // Everything short of the end marker.
    for (std::size_t n = 0; n + 2 < good.size(); n += 7) {
        std::string error;
        EXPECT_FALSE(decode_jpeg(good.data(), n, s, &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }
    EXPECT_EQ(s.width(), 3);
    EXPECT_EQ(s.pixel(0, 0), 0x123456u);
}

// Offset of the frame header's height field (after FF C0/C2, length and precision).
std::size_t frame_size_field(const Bytes& f) {
    // The bound keeps the four size bytes, i + 5 to i + 8, inside the file. A hit returns at least
    // 5, which leaves 0 free to mean not found.
    for (std::size_t i = 0; i + 9 < f.size(); ++i)
        if (f[i] == 0xFF && (f[i + 1] == 0xC0 || f[i + 1] == 0xC2)) return i + 5;
    return 0;
}

TEST(Jpeg, CorruptAndOversizedInputsFail) {
    const Bytes good = noisy_jpeg();
    const std::size_t sof = frame_size_field(good);
    ASSERT_NE(sof, 0u);
    // Height comes before width, each with its high byte first. Only the header changes; the image
    // data still belongs to a 48 x 48 picture.
    auto with_size = [&](int w, int h) {
        Bytes f = good;
        f[sof] = static_cast<std::uint8_t>(h >> 8);
        f[sof + 1] = static_cast<std::uint8_t>(h);
        f[sof + 2] = static_cast<std::uint8_t>(w >> 8);
        f[sof + 3] = static_cast<std::uint8_t>(w);
        return f;
    };
    Bytes garbage(2000);
    // A fixed pattern that begins 0x11, 0x94 and so lacks the start marker FF D8.
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<std::uint8_t>(i * 131 + 17);
    Bytes scrambled = good;  // entropy data overwritten with a marker-free pattern
    // The last two bytes, the end marker, stay in place, so the file is damaged but not cut short.
    for (std::size_t i = scrambled.size() / 2; i + 2 < scrambled.size(); ++i)
        scrambled[i] = static_cast<std::uint8_t>(0x5A ^ i);
    Bytes soi_garbage = {0xFF, 0xD8};
    soi_garbage.insert(soi_garbage.end(), garbage.begin(), garbage.end());
    struct Case {
        const char* name;
        Bytes file;
    };
    // 20000 x 8 has one very long side but just 160,000 pixels, while 16000 x 16000 has shorter
    // sides and 256 million pixels.
    const Case cases[] = {
        {"garbage", garbage},
        {"start_marker_then_garbage", soi_garbage},
        {"start_marker_only", {0xFF, 0xD8, 0xFF, 0xD9}},
        {"too_wide", with_size(20000, 8)},
        {"too_many_pixels", with_size(16000, 16000)},
        {"zero_size", with_size(0, 0)},
    };
    for (const Case& c : cases) {
        Surface s;
        std::string error;
        EXPECT_FALSE(decode_jpeg(c.file.data(), c.file.size(), s, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
        // The surface starts empty in each case, so a partly built picture left behind would show.
        EXPECT_TRUE(s.empty()) << c.name;
    }
    // Damaged entropy data may decode to a wrong picture, but must come back.
    Surface s;
    decode_jpeg(scrambled.data(), scrambled.size(), s);
    EXPECT_FALSE(decode_jpeg(nullptr, 0, s));
}

}  // namespace
}  // namespace platform::gdi
