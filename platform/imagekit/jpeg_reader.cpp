// JPEG through the drawing layer's decoder; the head's frame marker gives the size and
// whether the picture is grey (8 bits with a grey table) or colour (24 bits; CMYK included).
#include <memory>

#include "platform/base/byte_reader.h"
#include "platform/gdi/jpeg.h"
#include "platform/imagekit/kit_image.h"

namespace platform::imagekit {

namespace {

// The first start-of-frame marker: height, width and components.
bool frame_of(std::span<const std::uint8_t> d, KitInfo& out, int& components) {
    base::ByteReader r(d);
    if (r.u16_be() != 0xFFD8) return false;
    while (r.ok()) {
        std::uint8_t b = r.u8();
        if (b != 0xFF) return false;
        do b = r.u8();
        while (b == 0xFF && r.ok());
        if (b == 0xD8 || (b >= 0xD0 && b <= 0xD7) || b == 0x01) continue;  // no length
        const std::uint16_t length = r.u16_be();
        if (!r.ok() || length < 2) return false;
        const bool sof = b >= 0xC0 && b <= 0xCF && b != 0xC4 && b != 0xC8 && b != 0xCC;
        if (sof) {
            r.skip(1);  // precision
            const int h = r.u16_be(), w = r.u16_be();
            components = r.u8();
            if (!r.ok() || !size_allowed(w, h)) return false;
            out = {FileFormat::kJpeg, w, h, components == 1 ? 8 : 24};
            return true;
        }
        if (b == 0xDA || b == 0xD9) return false;  // data before any frame
        r.skip(length - 2u);
    }
    return false;
}

}  // namespace

bool info_jpeg(std::span<const std::uint8_t> d, KitInfo& out) {
    int components = 0;
    return frame_of(d, out, components);
}

bool read_jpeg(std::span<const std::uint8_t> d, KitImage& img) {
    KitInfo info;
    int components = 0;
    if (!frame_of(d, info, components)) return false;
    auto decoded = std::make_shared<gdi::Surface>();
    gdi::Surface& s = *decoded;
    if (!gdi::decode_jpeg(d.data(), d.size(), s) || s.empty()) return false;
    if (!img.allocate(s.width(), s.height(), info.bits)) return false;
    const std::lock_guard lock(s.mutex());
    for (int y = 0; y < img.height; ++y) {
        const std::uint32_t* src = s.row32(y);
        std::uint8_t* dst = img.row(y);
        if (info.bits == 8) {
            for (int x = 0; x < img.width; ++x) dst[x] = static_cast<std::uint8_t>(src[x] >> 16);
        } else {
            for (int x = 0; x < img.width; ++x) {
                dst[3 * x] = static_cast<std::uint8_t>(src[x]);
                dst[3 * x + 1] = static_cast<std::uint8_t>(src[x] >> 8);
                dst[3 * x + 2] = static_cast<std::uint8_t>(src[x] >> 16);
            }
        }
    }
    if (info.bits == 8) img.colors = grey_colors(8);
    img.display = std::move(decoded);
    return true;
}

}  // namespace platform::imagekit
