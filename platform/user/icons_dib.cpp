/*
 * Turns packed DIBs into top-down ARGB pictures and back, leaving the pixel formats to the drawing
 * layer. An ordinary DIB is parsed, decoded and handed over as it is. An icon image takes a longer
 * path: its doubled height is halved, the bits are split into colour rows and mask, and
 * transparency comes from the pixels' own alpha or, without any, from the mask. Readers assign the
 * output picture once everything has succeeded, so a failure leaves it untouched.
 */
#include "platform/user/icons_dib.h"

#include <span>

#include "platform/gdi/dib.h"

namespace platform::user {

namespace {

// Always returns false, so a caller can record the reason and leave in one statement; the error
// string is optional.
bool fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return false;
}

bool decode(const gdi::DibInfo& info, std::span<const std::uint8_t> bits, gdi::DibPixels& px,
            std::string* error) {
    std::string why;
    if (gdi::decode_dib(info, bits, px, gdi::RleGaps::kEntry0, &why) == gdi::DibStatus::kOk)
        return true;
    // A decoder that fails without giving a reason is reported as having run out of pixels.
    return fail(error, why.empty() ? "truncated DIB pixels" : why.c_str());
}

ArgbImage image_of(gdi::DibPixels&& px) {
    ArgbImage image;
    image.width = px.width;
    image.height = px.height;
    image.pixels = std::move(px.argb);
    return image;
}

// A 32-bit BI_RGB icon image's own alpha, when it has any: rows bottom-up in the bits.
bool take_alpha(const gdi::BITMAPINFOHEADER& h, std::span<const std::uint8_t> bits,
                ArgbImage& image) {
    if (h.biBitCount != 32 || h.biCompression != gdi::BI_RGB) return false;
    const std::size_t stride = static_cast<std::size_t>(gdi::dib_stride(image.width, 32));
    // Alpha that is zero throughout means the image carries none; using it would make the whole
    // icon invisible. The search stops at the first nonzero byte, and finding none leaves the
    // image unchanged for the mask.
    bool any = false;
    for (int r = 0; r < image.height && !any; ++r)
        for (int x = 0; x < image.width && !any; ++x)
            any =
                bits[static_cast<std::size_t>(r) * stride + static_cast<std::size_t>(x) * 4 + 3] !=
                0;
    if (!any) return false;
    for (int r = 0; r < image.height; ++r) {
        const std::uint8_t* row = bits.data() + static_cast<std::size_t>(r) * stride;
        // Flips the row order: with height 32, stored row 0 is the bottom one and goes to picture
        // row 31.
        std::uint32_t* dst =
            image.pixels.data() + static_cast<std::size_t>(image.height - 1 - r) * image.width;
        // The fourth byte of a stored pixel is its alpha; it replaces the decoder's while the
        // colour is kept.
        for (int x = 0; x < image.width; ++x)
            dst[x] = (dst[x] & 0xFFFFFFu) | (std::uint32_t{row[x * 4 + 3]} << 24);
    }
    return true;
}

// Set bits of the AND mask (rows bottom-up) are transparent.
void apply_mask(std::span<const std::uint8_t> mask, ArgbImage& image) {
    // Mask rows are padded to 4 bytes like other DIB rows: 48 pixels need 6 bytes and occupy 8.
    const std::size_t stride = static_cast<std::size_t>(gdi::dib_stride(image.width, 1));
    for (int r = 0; r < image.height; ++r) {
        const std::uint8_t* row = mask.data() + static_cast<std::size_t>(r) * stride;
        std::uint32_t* dst =
            image.pixels.data() + static_cast<std::size_t>(image.height - 1 - r) * image.width;
        // The leftmost pixel is the high bit of its byte: x = 10 is found in byte 1 at shift 7 - 2
        // = 5. A masked pixel loses its colour along with its alpha.
        for (int x = 0; x < image.width; ++x)
            if ((row[x / 8] >> (7 - x % 8)) & 1) dst[x] = 0;
    }
}

bool read_icon_image(gdi::DibInfo info, std::span<const std::uint8_t> bits, ArgbImage& out,
                     std::string* error) {
    gdi::BITMAPINFOHEADER& h = info.header;
    // Refuses top-down images, whose height is negative, and a height of 1, which would leave no
    // colour rows after halving.
    if (h.biHeight <= 0 || h.biHeight / 2 == 0) return fail(error, "bad DIB size");
    if (h.biCompression != gdi::BI_RGB && h.biCompression != gdi::BI_BITFIELDS)
        return fail(error, "unsupported DIB compression");
    // Must come before the sizes and the decoding, which go by this header: a 32 x 32 icon is
    // stored with height 64. The info was passed by value, so the change stays local.
    h.biHeight /= 2;  // the colour rows; the mask follows them
    const std::size_t colour_size = gdi::dib_bits_size(h);
    const std::size_t mask_size = static_cast<std::size_t>(gdi::dib_stride(h.biWidth, 1)) *
                                  static_cast<std::size_t>(h.biHeight);
    if (bits.size() < colour_size) return fail(error, "truncated DIB pixels");
    // The check above keeps this subtraction from wrapping around. The mask has to be present even
    // when the image's alpha will be used instead.
    if (bits.size() - colour_size < mask_size) return fail(error, "truncated icon mask");
    gdi::DibPixels px;
    if (!decode(info, bits.first(colour_size), px, error)) return false;
    ArgbImage image = image_of(std::move(px));
    if (!take_alpha(h, bits.first(colour_size), image))
        apply_mask(bits.subspan(colour_size, mask_size), image);
    out = std::move(image);
    return true;
}

}  // namespace

bool read_dib(const std::uint8_t* data, std::size_t size, bool icon_masks, ArgbImage& out,
              std::string* error) {
    gdi::DibInfo info;
    std::span<const std::uint8_t> bits;
    if (data == nullptr || !gdi::parse_packed_dib({data, size}, info, bits, error)) return false;
    if (icon_masks) return read_icon_image(std::move(info), bits, out, error);
    gdi::DibPixels px;
    if (!decode(info, bits, px, error)) return false;
    out = image_of(std::move(px));
    return true;
}

std::vector<std::uint8_t> write_dib24(const ArgbImage& image) {
    if (image.empty()) return {};
    gdi::DibPixels px;
    px.width = image.width;
    px.height = image.height;
    // The pixels are copied because the caller's image is const; a failed encoding gives an empty
    // result, as an empty image does.
    px.argb = image.pixels;
    gdi::Dib dib;
    if (!gdi::encode_dib(px, gdi::DibEncoding{}, dib)) return {};
    return gdi::packed_dib_bytes(dib);
}

}  // namespace platform::user
