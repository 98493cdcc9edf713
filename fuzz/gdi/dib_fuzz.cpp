// Packed DIBs from anywhere (the clipboard, resources): the parser and decoder must reject or
// decode, never read or write out of bounds, and what they decode must encode and read back.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/gdi/dib.h"

namespace {

using namespace platform::gdi;

constexpr std::size_t kMaxReencoded = std::size_t{1} << 20;

void check(bool ok) {
    if (!ok) __builtin_trap();
}

// Encodes the pixels, reads the packed bytes back and decodes them again.
bool round_trip(const DibPixels& px, const DibEncoding& how, DibPixels& back) {
    Dib dib;
    if (!encode_dib(px, how, dib)) return false;
    const std::vector<std::uint8_t> bytes = packed_dib_bytes(dib);
    DibInfo info;
    std::span<const std::uint8_t> bits;
    check(parse_packed_dib(bytes, info, bits));
    check(decode_dib(info, bits, back) == DibStatus::kOk);
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    DibInfo info;
    std::span<const std::uint8_t> bits;
    std::string error;
    if (!parse_packed_dib({data, size}, info, bits, &error)) {
        check(!error.empty());
        return 0;
    }
    DibPixels px;
    const DibStatus status = decode_dib(info, bits, px, RleGaps::kEntry0, &error);
    check(status != DibStatus::kInvalid);
    check(status == DibStatus::kOk || !error.empty());
    check(px.argb.size() == static_cast<std::size_t>(px.width) * px.height);

    // The rows a StretchDIBits of the first half in DIB order would read.
    const int h = px.height;
    for (int r = 0; r < h; ++r) {
        const std::uint32_t* row = dib_source_row(px, info.header, 0, (h + 1) / 2, r);
        check(row == nullptr ||
              (row >= px.argb.data() && row + px.width <= px.argb.data() + px.argb.size()));
        check(r >= (h + 1) / 2 || row != nullptr);
    }

    // Two rows from the last one in DIB order: the second lies past the picture's edge.
    check(dib_source_row(px, info.header, h - 1, 2, dib_top_down(info.header) ? 1 : 0) == nullptr);

    if (px.argb.size() > kMaxReencoded) return 0;
    // 24 bits hold every colour: the pixels come back exactly.
    DibPixels back;
    check(round_trip(px, DibEncoding{}, back));
    check(back.argb == px.argb);
    // At the picture's own depth, with its colour table or masks where they can be written.
    DibEncoding own;
    own.bit_count = info.header.biBitCount;
    own.colors = info.colors;
    if (info.header.biCompression == BI_BITFIELDS) own.masks = info.masks;
    if (round_trip(px, own, back)) check(back.width == px.width && back.height == px.height);
    return 0;
}
