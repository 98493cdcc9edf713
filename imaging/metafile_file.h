#pragma once
// Enhanced metafiles read from their bytes, and Windows metafiles (placeable or plain)
// converted to one, each with its header as the picture object reports it. The records play
// through MetaPlayer over a DC; records it does not know are skipped. No Qt.

#include <array>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/gdi/metafile.h"

namespace imaging {

constexpr std::size_t kEnhHeaderCopy = 100;
constexpr std::uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr std::uint32_t kEmfSignature = 0x464D4520;  // " EMF"

struct MetaPictureData {
    // The first 100 bytes of the enhanced-metafile header, zero-padded.
    std::array<std::uint8_t, kEnhHeaderCopy> header{};
    platform::gdi::RECT bounds{};  // rclBounds, in reference device pixels, corners included
    std::uint32_t palette_entries = 0;
    std::shared_ptr<platform::gdi::EnhMetafile> metafile;
};

// An enhanced metafile: header record with its signature, then records to EMR_EOF or the end.
bool read_emf(std::span<const std::uint8_t> data, MetaPictureData& out);

// The old conversion of a placeable metafile, by these rules:
// - With the placeable key, the metafile starts at byte 22 and its box is the head's
//   (each corner an unsigned 16-bit value); without it, it starts at byte 0 and its box is
//   the window its records set (origin and extent), or the drawn points' box when they set
//   none.
// - The metafile's length is its header's size in words × 2, cut to the bytes the file has.
// - Frame: (0, 0, box width, box height) taken as 0.01 mm, as the conversion's picture
//   extents were; the records' window is mapped onto that frame at 96 pixels an inch.
// - Bounds: the union of the device boxes the records draw, in those pixels; palette
//   entries 0; reference device 1024 × 768 pixels, 271 × 203 mm.
bool convert_wmf(std::span<const std::uint8_t> file, MetaPictureData& out);

// Pixels of the frame, at 96 an inch, of a length in 0.01 mm.
int himetric_to_pixels(std::int64_t himetric);

}  // namespace imaging
