/*
 * Builds small RIFF files in memory and checks what read_wave makes of them. The byte writers feed
 * chunk() and fmt_body(), riff() wraps the chunks, and the tests vary order, sizes and format
 * fields. Good files must give the exact format and samples, malformed ones an empty result.
 */
#include "platform/media/wave_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// push_back only: GCC 12 warns falsely on inserting short ranges into a vector.
void put16(Bytes& b, unsigned v) {
    // Low byte first, as RIFF stores its numbers: 22050 is 0x5622 and goes out as 0x22, 0x56.
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(v >> (8 * i)));
}
void put_tag(Bytes& b, const char* t) {
    for (int i = 0; i < 4; ++i) b.push_back(std::uint8_t(t[i]));
}
void append(Bytes& to, const Bytes& from) {
    for (std::uint8_t v : from) to.push_back(v);
}

// The declared size is separate from the body so that a test can make a chunk lie about its
// length. Padding follows the real body: three bytes get a fourth, which the size doesn't count.
Bytes chunk(const char* tag, const Bytes& body, std::uint32_t declared) {
    Bytes c;
    put_tag(c, tag);
    put32(c, declared);
    append(c, body);
    if (body.size() & 1) c.push_back(0);
    return c;
}
Bytes chunk(const char* tag, const Bytes& body) {
    return chunk(tag, body, static_cast<std::uint32_t>(body.size()));
}

Bytes fmt_body(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes f;
    put16(f, format);
    put16(f, channels);
    put32(f, rate);
    // For 2 channels of 16 bits at 22050 this gives 88200 bytes a second, and the next field a
    // frame of 4 bytes.
    put32(f, rate * channels * bits / 8);
    put16(f, channels * bits / 8);
    put16(f, bits);
    return f;
}

Bytes riff(const std::vector<Bytes>& chunks) {
    Bytes body;
    put_tag(body, "WAVE");
    for (const Bytes& c : chunks) append(body, c);
    Bytes out;
    put_tag(out, "RIFF");
    // The size covers the WAVE tag and the chunks, but not the eight bytes of RIFF tag and size.
    put32(out, static_cast<std::uint32_t>(body.size()));
    append(out, body);
    return out;
}

const Bytes kSamples = {1, 2, 3, 4, 5, 6, 7, 8};

TEST(WaveFile, ReadsFormatAndSamples) {
    auto w = platform::media::read_wave(
        riff({chunk("fmt ", fmt_body(1, 2, 22050, 16)), chunk("data", kSamples)}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->channels, 2);
    EXPECT_EQ(w->sample_rate, 22050u);
    EXPECT_EQ(w->bits, 16);
    EXPECT_EQ(w->samples, kSamples);
}

TEST(WaveFile, SkipsOtherChunksWithTheirPadding) {
    // LIST has an odd length of 3. A reader that forgets the pad byte lands one byte early and
    // never finds the fmt chunk.
    auto w = platform::media::read_wave(
        riff({chunk("LIST", {'a', 'b', 'c'}), chunk("fmt ", fmt_body(1, 1, 8000, 8)),
              chunk("fact", {0, 0, 0, 0}), chunk("data", {9, 8, 7})}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->samples, (Bytes{9, 8, 7}));
}

TEST(WaveFile, ADataChunkLongerThanTheFileIsCutToWholeFrames) {
    auto w = platform::media::read_wave(riff(
        {chunk("fmt ", fmt_body(1, 2, 8000, 16)), chunk("data", {1, 2, 3, 4, 5, 6}, 0x7FFFFFFF)}));
    ASSERT_TRUE(w);
    // A frame is 4 bytes, so of the 6 present one frame stays and the odd 2 are dropped.
    EXPECT_EQ(w->samples, (Bytes{1, 2, 3, 4}));
}

TEST(WaveFile, MalformedFilesGiveNothing) {
    const Bytes good_fmt = fmt_body(1, 1, 8000, 16);
    Bytes short_fmt(good_fmt.begin(), good_fmt.begin() + 10);
    Bytes truncated = riff({chunk("fmt ", good_fmt), chunk("data", kSamples)});
    // The fmt body starts at byte 20, so 10 of its declared 16 bytes are left. The short fmt above
    // differs in declaring its 10 honestly.
    truncated.resize(30);  // inside the fmt chunk
    // The huge LIST size would wrap a 32-bit offset: 20 + 0xFFFFFFF0 comes to 4, back inside the
    // file.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"empty", {}},
        {"not riff", Bytes{'R', 'I', 'F', 'X', 0, 0, 0, 0, 'W', 'A', 'V', 'E'}},
        {"no chunks", riff({})},
        {"data before fmt", riff({chunk("data", kSamples), chunk("fmt ", good_fmt)})},
        {"short fmt", riff({chunk("fmt ", short_fmt), chunk("data", kSamples)})},
        {"no data", riff({chunk("fmt ", good_fmt)})},
        {"truncated fmt", truncated},
        {"huge chunk before data",
         riff({chunk("LIST", {1, 2}, 0xFFFFFFF0), chunk("data", kSamples)})},
        {"compressed", riff({chunk("fmt ", fmt_body(2, 1, 8000, 4)), chunk("data", kSamples)})},
        {"no channels", riff({chunk("fmt ", fmt_body(1, 0, 8000, 16)), chunk("data", kSamples)})},
        {"odd bits", riff({chunk("fmt ", fmt_body(1, 1, 8000, 12)), chunk("data", kSamples)})},
        {"float 64", riff({chunk("fmt ", fmt_body(3, 1, 8000, 64)), chunk("data", kSamples)})},
    };
    for (const auto& [name, bytes] : cases) EXPECT_FALSE(platform::media::read_wave(bytes)) << name;
}

TEST(WaveFile, ExtensibleFormatTakesItsSubFormat) {
    // The 22 counts the bytes after it, which makes 18 + 22 = 40 in all. The sub-format begins
    // with the 3, and resize fills its remaining 14 bytes with zeros.
    Bytes f = fmt_body(0xFFFE, 1, 48000, 32);
    put16(f, 22);
    put16(f, 32);
    put32(f, 4);
    put16(f, 3);  // float
    f.resize(40, 0);
    auto w = platform::media::read_wave(riff({chunk("fmt ", f), chunk("data", kSamples)}));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->format, platform::media::WaveData::kFloat);
}

}  // namespace
