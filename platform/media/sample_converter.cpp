/*
 * Converts blocks of samples in a given layout to the mixer's 16-bit stereo format through
 * libswresample. open picks the input format and builds the context, convert takes the blocks in
 * order, and flush brings out what the resampler still holds after the last one. A null swr_ after
 * a successful open means the input already has the output format and is copied. It is null after
 * a failed open too, so check that result before calling convert.
 */
#include "platform/media/sample_converter.h"

extern "C" {
#include <libavutil/channel_layout.h>
#include <libswresample/swresample.h>
}

#include <cstring>

#include "platform/media/mixer.h"

namespace platform::media {

// swresample spreads a mono channel at -3 dB over two; the old devices played it whole on both.
bool full_level_mono(SwrContext* swr, int channels) {
    static const double kBoth[2] = {1.0, 1.0};
    // The matrix has to be set before swr_init, so open calls this between allocating and
    // initializing. Other channel counts keep the library's own mix.
    return channels != 1 || swr_set_matrix(swr, kBoth, 1) >= 0;
}

SampleConverter::~SampleConverter() { swr_free(&swr_); }

bool SampleConverter::open(const SampleLayout& from) {
    swr_free(&swr_);
    from_ = from;
    // Stays NONE for a layout without a match, such as 64-bit float or 12-bit integers, and open
    // then fails.
    AVSampleFormat format = AV_SAMPLE_FMT_NONE;
    if (from.is_float) {
        if (from.bits == 32) format = AV_SAMPLE_FMT_FLT;
    } else if (from.bits == 8) {
        format = AV_SAMPLE_FMT_U8;
    } else if (from.bits == 16) {
        format = AV_SAMPLE_FMT_S16;
    } else if (from.bits == 24 || from.bits == 32) {
        format = AV_SAMPLE_FMT_S32;  // 24-bit samples are widened first
    }
    if (format == AV_SAMPLE_FMT_NONE || from.channels < 1 || from.channels > 64 || from.rate < 1)
        return false;
    if (format == AV_SAMPLE_FMT_S16 && from.channels == kMixChannels && from.rate == kMixRate)
        return true;
    AVChannelLayout in_layout{};
    av_channel_layout_default(&in_layout, from.channels);
    AVChannelLayout out_layout = AV_CHANNEL_LAYOUT_STEREO;
    const bool ok = swr_alloc_set_opts2(&swr_, &out_layout, AV_SAMPLE_FMT_S16, kMixRate, &in_layout,
                                        format, from.rate, 0, nullptr) >= 0 &&
                    full_level_mono(swr_, from.channels) && swr_init(swr_) >= 0;
    av_channel_layout_uninit(&in_layout);
    if (!ok) swr_free(&swr_);
    return ok;
}

std::size_t SampleConverter::convert(const std::uint8_t* data, std::size_t size,
                                     std::vector<std::int16_t>& out) {
    const std::size_t frame = from_.frame_bytes();
    // Bytes after the last whole frame are neither converted nor kept for the next call: 10 bytes
    // of 4-byte frames give 2 frames.
    const std::size_t frames = frame == 0 ? 0 : size / frame;
    if (!swr_) {
        out.resize(frames * kMixChannels);
        if (frames) std::memcpy(out.data(), data, frames * kMixFrameBytes);
        return frames;
    }
    const std::uint8_t* in = data;
    if (!from_.is_float && from_.bits == 24) {
        // Each 3-byte sample becomes the top of a 32-bit one.
        widened_.resize(frames * from_.channels * 4);
        for (std::size_t i = 0, o = 0; i < frames * frame; i += 3, o += 4) {
            // The zero goes into the low byte of a little-endian sample: bytes 56 34 12 (hex)
            // become 0x12345600. The sign bit lands on top, so negative samples stay negative.
            widened_[o] = 0;
            std::memcpy(&widened_[o + 1], data + i, 3);
        }
        in = widened_.data();
    }
    // An upper bound that includes input held back from earlier calls. The real count may be
    // lower, so out is cut to it afterwards.
    const int max = swr_get_out_samples(swr_, static_cast<int>(frames));
    if (max <= 0) {
        out.clear();
        return 0;
    }
    out.resize(static_cast<std::size_t>(max) * kMixChannels);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    const int got = swr_convert(swr_, &dst, max, &in, static_cast<int>(frames));
    out.resize(got > 0 ? static_cast<std::size_t>(got) * kMixChannels : 0);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

std::size_t SampleConverter::flush(std::vector<std::int16_t>& out) {
    out.clear();
    if (!swr_) return 0;
    const int max = swr_get_out_samples(swr_, 0);
    if (max <= 0) return 0;
    out.resize(static_cast<std::size_t>(max) * kMixChannels);
    auto* dst = reinterpret_cast<std::uint8_t*>(out.data());
    // Null input tells swresample that no more is coming, and it gives out its delayed samples.
    const int got = swr_convert(swr_, &dst, max, nullptr, 0);
    out.resize(got > 0 ? static_cast<std::size_t>(got) * kMixChannels : 0);
    return got > 0 ? static_cast<std::size_t>(got) : 0;
}

// Rebuilding the context drops the samples it holds, so none from before a jump are heard after
// it. The copying case holds nothing.
void SampleConverter::reset() {
    if (swr_) open(from_);
}

}  // namespace platform::media
