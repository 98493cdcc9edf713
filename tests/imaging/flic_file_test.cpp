#include "imaging/flic_file.h"

#include <gtest/gtest.h>

#include "tests/support/flic_writer.h"

namespace {

using namespace imaging;
using namespace test_support;

FlicPicture picture_of(const FlicCanvas& canvas) {
    FlicPicture p;
    for (std::uint32_t y = 0; y < canvas.height(); ++y)
        for (std::uint32_t x = 0; x < canvas.width(); ++x) p.push_back(canvas.at(x, y));
    return p;
}

FlicFile loaded(const FlicSpec& spec) {
    FlicFile file;
    EXPECT_EQ(file.load(write_flic(spec)), FlicStatus::kOk);
    return file;
}

TEST(FlicFile, EveryChunkKindDecodesToTheEncodersPictures) {
    for (auto [w, h] : {std::pair{32, 20}, std::pair{321, 7}, std::pair{17, 9}}) {
        SCOPED_TRACE(w);
        const FlicSpec spec = flic_every_chunk(w, h, 13, 40);
        FlicFile file = loaded(spec);
        ASSERT_EQ(file.frame_count(), 13);
        EXPECT_EQ(file.canvas().stride(), flic_stride(w));
        for (int f = 0; f < 13; ++f) {
            ASSERT_EQ(file.decode(f), FlicFrameResult::kDecoded);
            ASSERT_EQ(picture_of(file.canvas()), flic_pattern(w, h, f)) << "frame " << f;
        }
        // Colour 7 from the 8-bit table; colours 10 and 11 from the 6-bit chunk of frame 3.
        const auto& c = file.canvas().colors();
        EXPECT_EQ(c[7 * 4 + 2], 7);
        EXPECT_EQ(c[7 * 4 + 1], 248);
        EXPECT_EQ(c[10 * 4 + 2], 0x10);
        EXPECT_EQ(c[10 * 4 + 1], 0x20);
        EXPECT_EQ(c[10 * 4 + 0], 0x30);
        EXPECT_EQ(c[11 * 4 + 2], 0x40);
        EXPECT_EQ(c[11 * 4 + 0], 0x60);
    }
}

TEST(FlicFile, FrameDelayByType) {
    struct Case {
        bool flc;
        std::uint32_t speed, delay;
    } cases[] = {{false, 5, 71}, {true, 40, 40}, {false, 70, 1000}, {true, 0, 0}};
    for (const auto& c : cases) {
        FlicSpec spec = flic_every_chunk(8, 4, 1, c.speed);
        spec.flc = c.flc;
        EXPECT_EQ(loaded(spec).frame_delay(), c.delay);
    }
}

TEST(FlicFile, FliIsIndexedFromItsHeaderWhichTakesNoIndex) {
    FlicSpec spec = flic_every_chunk(16, 8, 3, 5);
    spec.flc = false;
    const auto bytes = write_flic(spec);
    FlicFile file = loaded(spec);
    ASSERT_EQ(file.frame_count(), 3);
    EXPECT_EQ(file.offsets()[0], 128u);
    ASSERT_EQ(file.decode(0), FlicFrameResult::kDecoded);
    EXPECT_EQ(picture_of(file.canvas()), flic_pattern(16, 8, 0));
}

TEST(FlicFile, PrefixRecordsAndJunkTakeNoIndex) {
    FlicSpec spec = flic_every_chunk(16, 8, 3, 40);
    FlicFrameSpec prefix;
    prefix.prefix = true;
    prefix.chunks.push_back(flic_stamp());
    spec.frames.insert(spec.frames.begin(), prefix);
    // Junk holding the frame magic with a size that leads nowhere, then the real frame.
    spec.frames[2].junk = {1, 2, 3, 4, 5, 6, 0x09, 0x00, 0x00, 0x00, 0xFA, 0xF1, 7, 0xFA};
    FlicFile file = loaded(spec);
    ASSERT_EQ(file.frame_count(), 3);
    for (int f = 0; f < 3; ++f) {
        ASSERT_EQ(file.decode(f), FlicFrameResult::kDecoded);
        EXPECT_EQ(picture_of(file.canvas()), flic_pattern(16, 8, f));
    }
}

TEST(FlicFile, IndexEndsAtABadFrameAndLoadNeedsHalfTheFrames) {
    FlicSpec spec = flic_every_chunk(8, 4, 4, 40);
    auto bytes = write_flic(spec);
    FlicFile file;
    // A frame size below its header ends the index at that frame.
    const std::uint32_t third = [&] {
        FlicFile probe;
        probe.load(bytes);
        return probe.offsets()[2];
    }();
    auto cut = bytes;
    cut[third] = 8;
    cut[third + 1] = cut[third + 2] = cut[third + 3] = 0;
    ASSERT_EQ(file.load(cut), FlicStatus::kOk);
    EXPECT_EQ(file.frame_count(), 2);
    // One frame of four is too few.
    auto worse = bytes;
    const std::uint32_t second = file.offsets()[1];
    worse[second] = 8;
    worse[second + 1] = worse[second + 2] = worse[second + 3] = 0;
    EXPECT_EQ(file.load(worse), FlicStatus::kTooFewFrames);
    // A header that promises more frames than there are.
    spec.header_frames = 10;
    EXPECT_EQ(file.load(write_flic(spec)), FlicStatus::kTooFewFrames);
    spec.header_frames = 9;
    ASSERT_EQ(file.load(write_flic(spec)), FlicStatus::kOk);
    EXPECT_EQ(file.frame_count(), 4);
}

TEST(FlicFile, RefusedHeaders) {
    FlicSpec spec = flic_every_chunk(8, 4, 1, 40);
    auto bytes = write_flic(spec);
    FlicFile file;
    EXPECT_EQ(file.load({bytes.begin(), bytes.begin() + 127}), FlicStatus::kNotAnimation);
    auto other = bytes;
    other[4] = 0x13;
    EXPECT_EQ(file.load(other), FlicStatus::kNotAnimation);
    spec.depth = 16;
    EXPECT_EQ(file.load(write_flic(spec)), FlicStatus::kNotEightBit);
    // 65535 x 65535 would need a 4 GiB frame buffer.
    spec = flic_every_chunk(8, 4, 1, 40);
    spec.width = spec.height = 65535;
    EXPECT_EQ(file.load(write_flic(spec)), FlicStatus::kTooLarge);
    spec.width = 8192;
    spec.height = 8191;
    EXPECT_EQ(file.load(write_flic(spec)), FlicStatus::kOk);  // 64 MiB less a little
}

TEST(FlicFile, FrameMagicIsFoundAcrossTheOldReadBlocks) {
    // 4,990 bytes of junk put the match at every place around the old block seam.
    for (std::size_t pad : {4980u, 4981u, 4982u, 4983u, 4984u, 4985u, 4986u, 4987u}) {
        FlicSpec spec = flic_every_chunk(8, 4, 2, 40);
        spec.frames[1].junk.assign(pad, 0x55);
        FlicFile file = loaded(spec);
        EXPECT_EQ(file.frame_count(), 2) << pad;
    }
}

TEST(FlicFile, BadChunksAbandonTheFrame) {
    FlicSpec spec;
    spec.width = 8;
    spec.height = 2;
    FlicFrameSpec f;
    f.chunks.push_back(flic_byte_run(FlicPicture(16, 5), 8, 2));
    f.chunks.push_back(flic_byte_run(FlicPicture(16, 9), 8, 2));
    spec.frames.push_back(f);
    const auto good = write_flic(spec);
    const std::size_t second_chunk =
        128 + 16 + 6 + flic_byte_run(FlicPicture(16, 5), 8, 2).data.size();
    struct Case {
        const char* what;
        std::uint32_t size;
    } cases[] = {{"below its header", 5}, {"past its frame", 400}, {"over a MiB", 0x200000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto bytes = good;
        for (int i = 0; i < 4; ++i)
            bytes[second_chunk + i] = static_cast<std::uint8_t>(c.size >> (8 * i));
        FlicFile file;
        ASSERT_EQ(file.load(bytes), FlicStatus::kOk);
        EXPECT_EQ(file.decode(0), FlicFrameResult::kAbandoned);
        EXPECT_EQ(file.canvas().at(3, 1), 5);  // the first chunk stays applied
    }
    FlicFile file;
    ASSERT_EQ(file.load(good), FlicStatus::kOk);
    EXPECT_EQ(file.decode(0), FlicFrameResult::kDecoded);
    EXPECT_EQ(file.canvas().at(3, 1), 9);
    EXPECT_EQ(file.decode(1), FlicFrameResult::kNoFrame);
}

struct ChunkCase {
    const char* what;
    std::uint16_t type;
    std::vector<std::uint8_t> data;
    std::vector<std::uint8_t> line0;  // first 8 pixels of line 0 afterwards
};

TEST(FlicCanvas, ChunkDecodersKeepToTheirBounds) {
    const ChunkCase cases[] = {
        {"FLC repeat word",
         7,
         {1, 0, 1, 0, 1, static_cast<std::uint8_t>(-3), 0x34, 0x12},
         {0, 0x34, 0x12, 0x34, 0x12, 0x34, 0x12, 0}},
        {"FLC last byte of an odd width", 7, {1, 0, 0x77, 0x80, 0, 0}, {0, 0, 0, 0, 0, 0, 0x77, 0}},
        {"FLC line skip", 7, {1, 0, 0xFF, 0xFF, 1, 0, 0, 1, 9, 9}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"FLC words cut short", 7, {1, 0, 1, 0, 0, 4, 1, 2}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"FLI fill",
         12,
         {0, 0, 1, 0, 1, 2, static_cast<std::uint8_t>(-3), 6},
         {0, 0, 6, 6, 6, 0, 0, 0}},
        {"FLI run across the stride dropped",
         12,
         {0, 0, 1, 0, 1, 6, 3, 1, 2, 3},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"byte run fill and copy",
         15,
         {2, 2, 4, static_cast<std::uint8_t>(-2), 8, 9},
         {4, 4, 8, 9, 0, 0, 0, 0}},
        {"byte run past the data",
         15,
         {1, static_cast<std::uint8_t>(-9), 1, 2},
         {0, 0, 0, 0, 0, 0, 0, 0}},
        {"copy of a cut chunk", 16, {1, 2, 3}, {0, 0, 0, 0, 0, 0, 0, 0}},
        {"black leaves the frame", 13, {}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FlicCanvas canvas(7, 2);  // stride 8
        canvas.apply_chunk(c.type, c.data);
        std::vector<std::uint8_t> line0;
        for (std::uint32_t x = 0; x < 8; ++x) line0.push_back(canvas.at(x, 0));
        EXPECT_EQ(line0, c.line0);
    }
}

TEST(FlicCanvas, RunsMustFitTheStrideAndTheLines) {
    FlicCanvas canvas(321, 2);
    ASSERT_EQ(canvas.stride(), 324u);
    const std::uint8_t src[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    canvas.copy_run(320, 0, src, 4);  // ends at the stride: kept
    canvas.copy_run(321, 1, src, 4);  // one past: dropped whole
    canvas.fill_run(0, 2, 9, 1);      // below the last line
    EXPECT_EQ(canvas.at(323, 0), 4);
    EXPECT_EQ(canvas.at(321, 1), 0);
    // Line 0 is the last row of the bottom-up buffer.
    EXPECT_EQ(canvas.bits()[324 + 320], 1);
}

TEST(FlicCanvas, ColourIndicesPastTheTableAreIgnored) {
    FlicCanvas canvas(4, 4);
    // Skip 250, then 10 colours: 250..255 stored, the rest ignored.
    std::vector<std::uint8_t> data = {1, 0, 250, 10};
    for (int i = 0; i < 10; ++i) data.insert(data.end(), {static_cast<std::uint8_t>(i), 0, 0});
    canvas.apply_chunk(kFlicColor256, data);
    EXPECT_EQ(canvas.colors()[255 * 4 + 2], 5);
    EXPECT_EQ(canvas.colors()[250 * 4 + 2], 0);
}

}  // namespace
