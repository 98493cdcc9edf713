// JPEG through the drawing layer's decoder; the head's frame marker gives the size and
// whether the picture is grey (8 bits with a grey table) or colour (24 bits; CMYK included).
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include "platform/base/byte_reader.h"
#include "platform/gdi/jpeg.h"
#include "platform/imagekit/kit_image.h"
#include "platform/imagekit/kit_rows.h"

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

// A colour picture is decoded straight into its DIB rows, and each batch of rows is turned
// into the painted copy while it is still in the cache; measured against decoding into a
// scratch first, this saves a copy of every row. A grey one is decoded as blue-green-red
// triples into a small scratch, since its DIB rows hold a byte a pixel. The scratch rows start
// off a 16-byte boundary: at one, libjpeg's vector code writes past the cache, and reading the
// rows back would then cost more than the decode's colour conversion.
struct KitRows final : gdi::JpegRows {
    static constexpr int kBatch = 16;
    KitImage& img;
    gdi::Surface& display;
    std::size_t pitch = 0;
    std::vector<std::uint8_t> scratch;

    KitRows(KitImage& i, gdi::Surface& d) : img(i), display(d) {}

    Layout layout() const override { return Layout::kBgr24; }
    bool start(int width, int height) override {
        // Every row is written whole as its batch is done.
        if (!display.reset_unfilled(width, height) || !img.allocate(width, height, img.bits, false))
            return false;
        if (img.bits == 24) return true;
        pitch = (static_cast<std::size_t>(width) * 3 + 15) / 16 * 16 + 16;
        try {
            scratch.resize(pitch * kBatch + 16);
        } catch (const std::bad_alloc&) {
            return false;
        }
        return true;
    }
    std::uint8_t* row(int y) override {
        if (img.bits == 24) return img.row(y);
        return scratch.data() + 4 + pitch * static_cast<std::size_t>(y % kBatch);
    }
    void rows_done(int first, int count) override {
        for (int y = first; y < first + count; ++y) {
            const std::uint8_t* src = row(y);
            std::uint8_t* dst = img.row(y);
            if (img.bits == 24) {
                argb_from_bgr24(src, display.row32(y), img.width);
            } else {
                std::uint32_t* shown = display.row32(y);
                for (int x = 0; x < img.width; ++x) {
                    dst[x] = src[3 * x];
                    shown[x] = 0xFF000000u | 0x010101u * src[3 * x];
                }
            }
        }
    }
};

}  // namespace

bool info_jpeg(std::span<const std::uint8_t> d, KitInfo& out) {
    int components = 0;
    return frame_of(d, out, components);
}

bool read_jpeg(std::span<const std::uint8_t> d, KitImage& img) {
    KitInfo info;
    int components = 0;
    if (!frame_of(d, info, components)) return false;
    auto display = std::make_shared<gdi::Surface>();
    {
        const std::lock_guard lock(display->mutex());
        img.bits = info.bits;
        KitRows rows(img, *display);
        if (!gdi::decode_jpeg(d.data(), d.size(), rows) || display->empty()) return false;
    }
    if (info.bits == 8) img.colors = grey_colors(8);
    img.display = std::move(display);
    return true;
}

}  // namespace platform::imagekit
