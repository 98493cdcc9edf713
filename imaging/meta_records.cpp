/*
 * Turns decoded record values into calls on a MetaPlayer, its DC or its mapping, and reads the
 * points, palettes and font flags that need a byte reader. Nothing is kept here between calls: the
 * state lives in the player, mapping or reader passed in. Counts found in the data are checked
 * against the bytes left before memory is reserved for them.
 */
#include "imaging/meta_records.h"

#include <algorithm>

namespace imaging {

namespace gdi = platform::gdi;
using platform::base::ByteReader;

void apply_setting(MetaPlayer& p, MetaSetting setting, std::uint32_t value) {
    gdi::DC& dc = p.dc();
    const int mode = static_cast<int>(value);
    switch (setting) {
        case MetaSetting::kBkMode:
            dc.SetBkMode(mode);
            break;
        case MetaSetting::kPolyFillMode:
            dc.SetPolyFillMode(mode);
            break;
        case MetaSetting::kRop2:
            dc.SetROP2(mode);
            break;
        case MetaSetting::kStretchBltMode:
            dc.SetStretchBltMode(mode);
            break;
        case MetaSetting::kTextAlign:
            dc.SetTextAlign(value);
            break;
        case MetaSetting::kTextColor:
            dc.SetTextColor(value);
            break;
        case MetaSetting::kBkColor:
            dc.SetBkColor(value);
            break;
    }
}

void apply_mapping(MetaMapping& m, MetaMappingRecord record, int x, int y) {
    switch (record) {
        case MetaMappingRecord::kWindowOrg:
            m.wox = x, m.woy = y;
            break;
        case MetaMappingRecord::kViewportOrg:
            m.vox = x, m.voy = y;
            break;
        case MetaMappingRecord::kWindowExt:
            // The window extent is the divisor of the mapping, so a zero must not get in. Both
            // assignments hang on the one test: (0, 500) leaves the old width and the old height.
            if (x != 0 && y != 0) m.wex = x, m.wey = y;
            break;
        case MetaMappingRecord::kViewportExt:
            if (x != 0 && y != 0) m.vex = x, m.vey = y;
            break;
    }
}

void play_box(MetaPlayer& p, MetaBox box, int l, int t, int r, int b) {
    switch (box) {
        case MetaBox::kRectangle:
            p.rectangle(l, t, r, b);
            break;
        case MetaBox::kEllipse:
            p.ellipse(l, t, r, b);
            break;
        case MetaBox::kIntersectClip:
            p.intersect_clip(l, t, r, b);
            break;
        case MetaBox::kExcludeClip:
            p.exclude_clip(l, t, r, b);
            break;
    }
}

std::vector<POINT> read_points(ByteReader& r, std::uint64_t count, bool wide) {
    std::vector<POINT> pts;
    // Dividing the bytes left, rather than multiplying count, cannot overflow on a huge count, and
    // it comes before the reserve. With 10 bytes left, 10 / 4 allows 2 narrow points; a count of 3
    // fails the reader and gives an empty list.
    if (count > r.remaining() / (wide ? 8 : 4)) {
        r.fail();
        return pts;
    }
    pts.reserve(static_cast<std::size_t>(count));
    for (std::uint64_t i = 0; i < count; ++i) {
        if (wide) {
            const int x = r.i32(), y = r.i32();
            pts.push_back({x, y});
        } else {
            const int x = r.i16(), y = r.i16();
            pts.push_back({x, y});
        }
    }
    return pts;
}

gdi::Brush logbrush(std::uint32_t style, gdi::COLORREF colour, std::uint32_t hatch) {
    const int s = style == gdi::BS_HATCHED ? gdi::BS_HATCHED
                  : style == gdi::BS_NULL  ? gdi::BS_NULL
                                           : gdi::BS_SOLID;
    // The remainder keeps the hatch within 0 to 5: 7 becomes 1.
    return gdi::Brush(s, colour, static_cast<int>(hatch % 6));
}

std::shared_ptr<gdi::Palette> read_logpalette(ByteReader& r) {
    r.skip(2);  // version
    const std::uint16_t n = r.u16();
    // Each entry takes 4 bytes, so 3 entries need 12. Once this holds, the reads below cannot run
    // short. A refusal here gives null without failing the reader.
    if (!r.ok() || n == 0 || n > r.remaining() / 4) return nullptr;
    auto pal = std::make_shared<gdi::Palette>();
    pal->entries.resize(n);
    for (auto& e : pal->entries) {
        e.peRed = r.u8();
        e.peGreen = r.u8();
        e.peBlue = r.u8();
        e.peFlags = r.u8();
    }
    return pal;
}

void read_logfont_flags(ByteReader& r, gdi::LogFont& f) {
    f.italic = r.u8();
    f.underline = r.u8();
    f.strike_out = r.u8();
    f.charset = r.u8();
    f.out_precision = r.u8();
    f.clip_precision = r.u8();
    f.quality = r.u8();
    f.pitch_and_family = r.u8();
}

void select_record(MetaPlayer& p, std::uint32_t index) {
    if (index & kStockObjectBit)
        p.select_stock(static_cast<int>(index & ~kStockObjectBit));
    else
        p.select_object(index);
}

// For a height of 100, row 10 from the top and 20 rows, the result is 100 - 10 - 20 = 70. A zero
// or negative height, or a header too short to hold one, returns ys as given. The sum is done in
// 64 bits and clamped, so extreme values from a record cannot overflow the int.
int dib_source_row(std::span<const std::uint8_t> bmi, int ys, int hs) {
    ByteReader h(bmi);
    h.skip(8);
    const std::int32_t height = h.i32();
    if (!h.ok() || height <= 0) return ys;
    return static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{height} - ys - hs, -(1 << 30), 1 << 30));
}

}  // namespace imaging
