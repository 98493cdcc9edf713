#include "platform/media/wave_file.h"

#include <fstream>
#include <iterator>

namespace platform::media {
namespace {

constexpr std::size_t kMaxFileBytes = 256u << 20;  // a program's sound, not a recording

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t{b[at + 3]} << 24;
}
std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}
bool tag(std::span<const std::uint8_t> b, std::size_t at, const char* t) {
    return b[at] == t[0] && b[at + 1] == t[1] && b[at + 2] == t[2] && b[at + 3] == t[3];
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
    if (bytes.size() < 12 || !tag(bytes, 0, "RIFF") || !tag(bytes, 8, "WAVE")) return {};
    WaveData w;
    bool have_fmt = false;
    std::size_t at = 12;
    while (bytes.size() - at >= 8) {
        std::uint32_t size = u32(bytes, at + 4);
        std::size_t body = at + 8;
        std::size_t avail = bytes.size() - body;
        if (tag(bytes, at, "fmt ")) {
            if (size < 16 || avail < 16) return {};
            w.format = u16(bytes, body);
            w.channels = u16(bytes, body + 2);
            w.sample_rate = u32(bytes, body + 4);
            w.bits = u16(bytes, body + 14);
            // WAVE_FORMAT_EXTENSIBLE: the sub-format's first word is the real tag.
            if (w.format == 0xFFFE && size >= 26 && avail >= 26) w.format = u16(bytes, body + 24);
            if (!supported(w)) return {};
            have_fmt = true;
        } else if (tag(bytes, at, "data")) {
            if (!have_fmt) return {};
            std::size_t n = std::min<std::size_t>(size, avail);
            n -= n % w.frame_bytes();
            w.samples.assign(bytes.begin() + body, bytes.begin() + body + n);
            return w;
        }
        if (size > avail) return {};
        at = body + size + (size & 1);  // chunks are padded to even sizes
        if (at > bytes.size()) return {};
    }
    return {};
}

std::optional<WaveData> read_wave_file(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    std::vector<std::uint8_t> bytes;
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) {
        bytes.insert(bytes.end(), buf, buf + in.gcount());
        if (bytes.size() > kMaxFileBytes) return {};
    }
    return read_wave(bytes);
}

}  // namespace platform::media
