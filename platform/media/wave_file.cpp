/*
 * Turns a RIFF/WAVE image into a format description and its raw sample bytes. The chunks are
 * walked in file order: the format chunk is checked when met, others are passed over, and the
 * first data chunk ends the search. An image without a data chunk gives nothing.
 */
#include "platform/media/wave_file.h"

#include <algorithm>

#include "platform/base/byte_reader.h"
#include "platform/base/whole_file.h"

namespace platform::media {
namespace {

constexpr std::size_t kMaxFileBytes = 256u << 20;  // a program's sound, not a recording

// A view of any length but four never matches, so exactly four characters of `t` are compared.
bool tag(std::span<const std::uint8_t> b, const char* t) {
    return b.size() == 4 && std::equal(b.begin(), b.end(), t);
}

bool supported(const WaveData& w) {
    if (w.channels < 1 || w.channels > 8) return false;
    if (w.sample_rate < 1000 || w.sample_rate > 384000) return false;
    if (w.format == WaveData::kPcm) {
        return w.bits == 8 || w.bits == 16 || w.bits == 24 || w.bits == 32;
    }
    return w.format == WaveData::kFloat && w.bits == 32;
}

}  // namespace

std::optional<WaveData> read_wave(std::span<const std::uint8_t> bytes) {
    platform::base::ByteReader in(bytes);
    if (!tag(in.view(4), "RIFF")) return {};
    in.skip(4);  // the RIFF size; the chunks say where the data ends
    if (!tag(in.view(4), "WAVE")) return {};
    WaveData w;
    bool have_fmt = false;
    while (in.has(8)) {
        const std::span<const std::uint8_t> id = in.view(4);
        const std::uint32_t size = in.u32();
        if (tag(id, "data")) {
            // Without the format the frame size is unknown, so data that comes first is refused.
            if (!have_fmt) return {};
            std::size_t n = std::min<std::size_t>(size, in.remaining());
            // Drops a partial last frame: 10 bytes of 16-bit stereo (4-byte frames) keep 8.
            // supported() has ensured a frame of at least one byte, so the divisor is not zero.
            n -= n % w.frame_bytes();
            const std::span<const std::uint8_t> samples = in.view(n);
            w.samples.assign(samples.begin(), samples.end());
            return w;
        }
        platform::base::ByteReader body = in.sub(size);
        if (!in.ok()) return {};
        if (tag(id, "fmt ")) {
            // The fields read below take 2 + 2 + 4 + 6 + 2 = 16 bytes.
            if (size < 16) return {};
            w.format = body.u16();
            w.channels = body.u16();
            w.sample_rate = body.u32();
            body.skip(6);  // byte rate and block alignment follow from the rest
            w.bits = body.u16();
            // WAVE_FORMAT_EXTENSIBLE: the sub-format's first word is the real tag.
            if (w.format == 0xFFFE && size >= 26 && body.seek(24)) w.format = body.u16();
            if (!supported(w)) return {};
            have_fmt = true;
        }
        if (size & 1) in.skip(1);  // chunks are padded to even sizes
        if (!in.ok()) return {};
    }
    return {};
}

std::optional<WaveData> read_wave_file(const std::string& path) {
    const platform::base::FileBytes file = platform::base::read_whole_file(path, kMaxFileBytes);
    if (!file.ok()) return {};
    return read_wave(file.bytes);
}

}  // namespace platform::media
