/*
 * Reads a whole icon or cursor file from memory and picks the image that fits a wanted size.
 * read_ico walks the directory, hands each entry's bytes to the PNG or the DIB reader, and keeps
 * the images that decode. The result is built in a local IcoFile and moved to the caller at the
 * end, so a failure leaves out untouched. best_image_for works on a plain list of images, apart
 * from the file.
 */
#include "platform/user/icons_ico.h"

#include <QImage>

#include "platform/base/byte_reader.h"

namespace platform::user {

namespace {

constexpr std::uint16_t kMaxImages = 256;

bool fail(std::string* error, const char* why) {
    if (error != nullptr) *error = why;
    return false;
}

bool is_png(const std::uint8_t* p, std::size_t n) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    return n >= 8 && std::equal(kSignature, kSignature + 8, p);
}

bool read_png(const std::uint8_t* p, std::size_t n, ArgbImage& out) {
    QImage q;
    // Qt takes the length as an int, so a larger size is refused before the cast.
    if (n > static_cast<std::size_t>(INT32_MAX) || !q.loadFromData(p, static_cast<int>(n), "PNG"))
        return false;
    // One 32-bit value per pixel from here on, which the row copy below relies on.
    q = q.convertToFormat(QImage::Format_ARGB32);
    out.width = q.width();
    out.height = q.height();
    out.pixels.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(q.constScanLine(y));
        std::copy(row, row + out.width,
                  out.pixels.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return !out.empty();
}

}  // namespace

bool read_ico(const std::uint8_t* data, std::size_t size, IcoFile& out, std::string* error) {
    platform::base::ByteReader in({data, size});
    const std::uint16_t reserved = in.u16();
    const std::uint16_t type = in.u16();
    const std::uint16_t count = in.u16();
    if (!in.ok() || reserved != 0 || (type != 1 && type != 2))
        return fail(error, "not an icon file");
    if (count == 0 || count > kMaxImages) return fail(error, "bad image count");
    IcoFile file;
    file.cursor = type == 2;
    for (std::uint16_t i = 0; i < count; ++i) {
        in.u8();  // width and height: the image's own header says
        in.u8();
        in.u8();  // colours
        in.u8();
        // An icon keeps planes and bit depth in these two fields, a cursor its hot spot's x and y.
        const std::uint16_t planes_or_x = in.u16();
        const std::uint16_t bits_or_y = in.u16();
        const std::uint32_t bytes = in.u32();
        const std::uint32_t offset = in.u32();
        if (!in.ok()) return fail(error, "truncated icon directory");
        // Testing offset first keeps size - offset from wrapping: with size 100 and offset 90,
        // bytes may be at most 10. A bad entry is skipped and the rest still read.
        if (offset > size || size - offset < bytes) continue;
        IcoImage image;
        const std::uint8_t* p = data + offset;
        const bool read = is_png(p, bytes) ? read_png(p, bytes, image.image)
                                           : read_dib(p, bytes, true, image.image);
        if (!read) continue;
        if (file.cursor) {
            image.hot_spot = {planes_or_x, bits_or_y};
        } else {
            image.bit_count = bits_or_y;
        }
        file.images.push_back(std::move(image));
    }
    if (file.images.empty()) return fail(error, "no readable image in the icon file");
    out = std::move(file);
    return true;
}

int best_image_for(const std::vector<ArgbImage>& images, int size) {
    if (images.empty()) return -1;
    if (size <= 0) return 0;
    // larger is the narrowest image wider than size so far. With widths 16, 32 and 48, size 24
    // gives index 1, and size 64, which has no larger one, gives index 2.
    int larger = -1, largest = 0;
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int w = images[i].width;
        if (w == size) return static_cast<int>(i);
        if (w > size && (larger < 0 || w < images[static_cast<std::size_t>(larger)].width))
            larger = static_cast<int>(i);
        if (w > images[static_cast<std::size_t>(largest)].width) largest = static_cast<int>(i);
    }
    return larger >= 0 ? larger : largest;
}

}  // namespace platform::user
