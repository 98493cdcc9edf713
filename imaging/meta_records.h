#pragma once
// The records both metafile kinds share in meaning: the DC's modes and colours, the mapping's
// window and viewport, boxes, points, the object records (brushes, fonts, palettes, select)
// and a blit's source row. Each decoder reads its own layout and hands the values here, so
// that the two kinds play them alike. No Qt.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "imaging/meta_player.h"
#include "platform/base/byte_reader.h"

namespace imaging {

enum class MetaSetting {
    kBkMode,
    kPolyFillMode,
    kRop2,
    kStretchBltMode,
    kTextAlign,
    kTextColor,
    kBkColor
};
void apply_setting(MetaPlayer& p, MetaSetting setting, std::uint32_t value);

// Window and viewport records; a zero extent changes nothing.
enum class MetaMappingRecord { kWindowOrg, kWindowExt, kViewportOrg, kViewportExt };
void apply_mapping(MetaMapping& m, MetaMappingRecord record, int x, int y);

// Records of a box: (left, top, right, bottom) in logical units.
enum class MetaBox { kRectangle, kEllipse, kIntersectClip, kExcludeClip };
void play_box(MetaPlayer& p, MetaBox box, int l, int t, int r, int b);

// `count` points of 16-bit (or, wide, 32-bit) x and y; the reader fails when they are not
// all there.
std::vector<POINT> read_points(platform::base::ByteReader& r, std::uint64_t count, bool wide);

// A LOGBRUSH's brush: hatched or hollow as it says, else solid; one of the six hatches.
platform::gdi::Brush logbrush(std::uint32_t style, platform::gdi::COLORREF colour,
                              std::uint32_t hatch);

// A LOGPALETTE from its version on; null when it has no entries or they are not all there.
std::shared_ptr<platform::gdi::Palette> read_logpalette(platform::base::ByteReader& r);

// The eight byte fields of a LOGFONT after its weight: italic to pitch and family.
void read_logfont_flags(platform::base::ByteReader& r, platform::gdi::LogFont& f);

// A select record: a table index, or with the stock bit a stock object's number.
constexpr std::uint32_t kStockObjectBit = 0x80000000u;
void select_record(MetaPlayer& p, std::uint32_t index);

// A blit's source row, given from the bitmap's top, as the DIB call takes it: from the
// bottom row when the bits run bottom-up (a positive height in the header).
int dib_source_row(std::span<const std::uint8_t> bmi, int ys, int hs);

}  // namespace imaging
