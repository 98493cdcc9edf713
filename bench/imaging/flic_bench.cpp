// FLC frame decoding, 640 x 480 at 8 bits, against FFmpeg's own FLIC decoder on the same file
// in the same run; the counter "ratio" is our time over FFmpeg's (the goal is 1.0 or less).
#include <benchmark/benchmark.h>

extern "C" {
#include <libavcodec/avcodec.h>
}

#include <chrono>
#include <cstring>

#include "imaging/flic_file.h"
#include "tests/support/flic_writer.h"

namespace {

using Clock = std::chrono::steady_clock;

// The bytes are built on the first call, which the benchmark makes while loading, before a clock
// runs. The static then gives both decoders the same file.
const std::vector<std::uint8_t>& movie() {
    static const std::vector<std::uint8_t> bytes =
        test_support::write_flic(test_support::flic_every_chunk(640, 480, 24, 40));
    return bytes;
}

double own_decode(imaging::FlicFile& file) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < file.frame_count(); ++i) benchmark::DoNotOptimize(file.decode(i));
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Each call opens a fresh codec context, so no picture is left from the previous pass; opening and
// freeing it stay outside the clock.
double ffmpeg_decode(const std::vector<std::uint8_t>& bytes,
                     const std::vector<std::uint32_t>& offsets) {
    const AVCodec* codec = avcodec_find_decoder(AV_CODEC_ID_FLIC);
    AVCodecContext* c = avcodec_alloc_context3(codec);
    // FFmpeg's FLIC decoder takes the 128-byte file header as extradata. avcodec_free_context
    // frees this buffer, so it must come from FFmpeg's allocator, with zeroed padding behind the
    // header.
    c->extradata = static_cast<std::uint8_t*>(av_mallocz(128 + AV_INPUT_BUFFER_PADDING_SIZE));
    std::memcpy(c->extradata, bytes.data(), 128);
    c->extradata_size = 128;
    c->width = 640;
    c->height = 480;
    avcodec_open2(c, codec, nullptr);
    AVPacket* pkt = av_packet_alloc();
    AVFrame* frame = av_frame_alloc();
    const auto start = Clock::now();
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const std::uint32_t at = offsets[i];
        // A frame ends where the next begins, and the last one at the end of the file: offsets 128
        // and 900 in 1000 bytes give packets of 772 and 100.
        const std::uint32_t end =
            i + 1 < offsets.size() ? offsets[i + 1] : static_cast<std::uint32_t>(bytes.size());
        av_new_packet(pkt, static_cast<int>(end - at));
        std::memcpy(pkt->data, bytes.data() + at, end - at);
        // Receiving until it fails drains the decoder, which could otherwise refuse the next
        // packet.
        if (avcodec_send_packet(c, pkt) >= 0) {
            while (avcodec_receive_frame(c, frame) >= 0) benchmark::DoNotOptimize(frame->data[0]);
        }
        av_packet_unref(pkt);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    av_frame_free(&frame);
    av_packet_free(&pkt);
    avcodec_free_context(&c);
    return seconds;
}

void BM_FlcDecodeAgainstFfmpeg(benchmark::State& state) {
    imaging::FlicFile file;
    if (file.load(movie()) != imaging::FlicStatus::kOk) {
        state.SkipWithError("the fixture does not load");
        return;
    }
    double own = 0, theirs = 0;
    for (auto _ : state) {
        own += own_decode(file);
        theirs += ffmpeg_decode(movie(), file.offsets());
    }
    state.counters["ratio"] = theirs > 0 ? own / theirs : 0;
    // Seconds become milliseconds per frame: 0.5 s over 10 iterations of 25 frames is 2 ms.
    state.counters["own_ms_per_frame"] = own * 1000 / (state.iterations() * file.frame_count());
}
BENCHMARK(BM_FlcDecodeAgainstFfmpeg)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
