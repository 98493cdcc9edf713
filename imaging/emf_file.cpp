// Enhanced-metafile records: each is a 32-bit type and a 32-bit size (bytes, the eight of the
// head included), then its fields; every count is checked against the record's own size.
#include <algorithm>
#include <cstring>
#include <string>

#include "imaging/meta_player.h"
#include "imaging/metafile_file.h"
#include "platform/base/byte_reader.h"
#include "platform/text/gbk.h"

namespace imaging {

namespace gdi = platform::gdi;
using platform::base::ByteReader;

namespace {

enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYPOLYGON = 8,
    EMR_SETWINDOWEXTEX = 9,
    EMR_SETWINDOWORGEX = 10,
    EMR_SETVIEWPORTEXTEX = 11,
    EMR_SETVIEWPORTORGEX = 12,
    EMR_EOF = 14,
    EMR_SETMAPMODE = 17,
    EMR_SETBKMODE = 18,
    EMR_SETPOLYFILLMODE = 19,
    EMR_SETROP2 = 20,
    EMR_SETSTRETCHBLTMODE = 21,
    EMR_SETTEXTALIGN = 22,
    EMR_SETTEXTCOLOR = 24,
    EMR_SETBKCOLOR = 25,
    EMR_MOVETOEX = 27,
    EMR_EXCLUDECLIPRECT = 29,
    EMR_INTERSECTCLIPRECT = 30,
    EMR_SAVEDC = 33,
    EMR_RESTOREDC = 34,
    EMR_SELECTOBJECT = 37,
    EMR_CREATEPEN = 38,
    EMR_CREATEBRUSHINDIRECT = 39,
    EMR_DELETEOBJECT = 40,
    EMR_ELLIPSE = 42,
    EMR_RECTANGLE = 43,
    EMR_SELECTPALETTE = 48,
    EMR_CREATEPALETTE = 49,
    EMR_REALIZEPALETTE = 52,
    EMR_LINETO = 54,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYPOLYGON16 = 91,
    EMR_EXTCREATEPEN = 95,
};

constexpr std::uint32_t kStockFlag = 0x80000000u;
constexpr std::size_t kMinHeader = 88;

struct Records {
    std::vector<std::uint8_t> bytes;
    std::size_t first = 0;  // the record after the header
    gdi::SIZE device{1024, 768};
    gdi::SIZE millimeters{320, 240};
};

// The part [offset, offset + size) of a record, or empty when it is not all inside.
std::span<const std::uint8_t> part(std::span<const std::uint8_t> rec, std::uint64_t offset,
                                   std::uint64_t size) {
    if (offset > rec.size() || size > rec.size() - offset) return {};
    return rec.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

std::vector<POINT> read_points(ByteReader& r, std::uint64_t count, bool wide) {
    std::vector<POINT> pts;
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

gdi::LogFont read_logfontw(ByteReader& r) {
    gdi::LogFont f;
    f.height = r.i32();
    f.width = r.i32();
    f.escapement = r.i32();
    f.orientation = r.i32();
    f.weight = r.i32();
    f.italic = r.u8();
    f.underline = r.u8();
    f.strike_out = r.u8();
    f.charset = r.u8();
    f.out_precision = r.u8();
    f.clip_precision = r.u8();
    f.quality = r.u8();
    f.pitch_and_family = r.u8();
    std::u16string face;
    for (int i = 0; i < 32; ++i) {
        const char16_t c = static_cast<char16_t>(r.u16());
        if (c == 0) break;
        face.push_back(c);
    }
    f.face_name = platform::text::utf16_to_gbk(face);
    return f;
}

void text_record(MetaPlayer& p, std::span<const std::uint8_t> rec, bool wide) {
    ByteReader r(rec);
    r.skip(8 + 16 + 12);  // head, bounds, graphics mode and scales
    const int x = r.i32(), y = r.i32();
    const std::uint32_t chars = r.u32(), off = r.u32();
    if (!r.ok()) return;
    const auto text = part(rec, off, std::uint64_t{chars} * (wide ? 2 : 1));
    if (text.size() != std::uint64_t{chars} * (wide ? 2 : 1)) return;
    if (wide) {
        std::u16string s(chars, u'\0');
        for (std::size_t i = 0; i < chars; ++i)
            s[i] = static_cast<char16_t>(text[2 * i] | (text[2 * i + 1] << 8));
        p.text_out(x, y, platform::text::utf16_to_gbk(s));
    } else {
        p.text_out(x, y, std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    }
}

// StretchBlt from the record's DIB (or a pattern fill when it holds none).
void blt_record(MetaPlayer& p, std::span<const std::uint8_t> rec, bool stretch) {
    ByteReader r(rec);
    r.skip(8 + 16);
    const int xd = r.i32(), yd = r.i32(), wd = r.i32(), hd = r.i32();
    const std::uint32_t rop = r.u32();
    const int xs = r.i32(), ys = r.i32();
    r.skip(24 + 4);  // source transform, background colour
    const std::uint32_t usage = r.u32();
    const std::uint32_t off_bmi = r.u32(), cb_bmi = r.u32(), off_bits = r.u32(), cb_bits = r.u32();
    int ws = wd, hs = hd;
    if (stretch) {
        ws = r.i32();
        hs = r.i32();
    }
    if (!r.ok()) return;
    if (cb_bmi == 0) {
        p.pat_blt(xd, yd, wd, hd, rop);
        return;
    }
    const auto bmi = part(rec, off_bmi, cb_bmi);
    const auto bits = part(rec, off_bits, cb_bits);
    if (bmi.size() < gdi::kBitmapInfoHeaderSize) return;
    // The source rectangle counts from the bitmap's top row; the DIB call counts from its
    // bottom row when the bits are bottom-up.
    ByteReader h(bmi);
    h.skip(8);
    const std::int32_t height = h.i32();
    const std::int64_t ys_dib = height > 0 ? std::int64_t{height} - ys - hs : ys;
    p.stretch_dib(xd, yd, wd, hd, xs,
                  static_cast<int>(std::clamp<std::int64_t>(ys_dib, -(1 << 30), 1 << 30)), ws, hs,
                  bmi, bits, usage, rop);
}

void stretch_dibits_record(MetaPlayer& p, std::span<const std::uint8_t> rec) {
    ByteReader r(rec);
    r.skip(8 + 16);
    const int xd = r.i32(), yd = r.i32(), xs = r.i32(), ys = r.i32(), ws = r.i32(), hs = r.i32();
    const std::uint32_t off_bmi = r.u32(), cb_bmi = r.u32(), off_bits = r.u32(), cb_bits = r.u32(),
                        usage = r.u32(), rop = r.u32();
    const int wd = r.i32(), hd = r.i32();
    if (!r.ok()) return;
    p.stretch_dib(xd, yd, wd, hd, xs, ys, ws, hs, part(rec, off_bmi, cb_bmi),
                  part(rec, off_bits, cb_bits), usage, rop);
}

void play_record(MetaPlayer& p, std::uint32_t type, std::span<const std::uint8_t> rec) {
    ByteReader r(rec);
    r.skip(8);
    gdi::DC& dc = p.dc();
    MetaMapping& m = p.mapping();
    switch (type) {
        case EMR_SETMAPMODE: {
            const int mode = r.i32();
            if (r.ok() && mode >= 1 && mode <= 8) m.mode = mode;
            break;
        }
        case EMR_SETWINDOWEXTEX: {
            const int cx = r.i32(), cy = r.i32();
            if (r.ok() && cx != 0 && cy != 0) m.wex = cx, m.wey = cy;
            break;
        }
        case EMR_SETVIEWPORTEXTEX: {
            const int cx = r.i32(), cy = r.i32();
            if (r.ok() && cx != 0 && cy != 0) m.vex = cx, m.vey = cy;
            break;
        }
        case EMR_SETWINDOWORGEX: {
            const int x = r.i32(), y = r.i32();
            if (r.ok()) m.wox = x, m.woy = y;
            break;
        }
        case EMR_SETVIEWPORTORGEX: {
            const int x = r.i32(), y = r.i32();
            if (r.ok()) m.vox = x, m.voy = y;
            break;
        }
        case EMR_SAVEDC:
            p.save_dc();
            break;
        case EMR_RESTOREDC: {
            const int rel = r.i32();
            if (r.ok()) p.restore_dc(rel);
            break;
        }
        case EMR_SETBKMODE: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetBkMode(static_cast<int>(v));
            break;
        }
        case EMR_SETPOLYFILLMODE: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetPolyFillMode(static_cast<int>(v));
            break;
        }
        case EMR_SETROP2: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetROP2(static_cast<int>(v));
            break;
        }
        case EMR_SETSTRETCHBLTMODE: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetStretchBltMode(static_cast<int>(v));
            break;
        }
        case EMR_SETTEXTALIGN: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetTextAlign(v);
            break;
        }
        case EMR_SETTEXTCOLOR: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetTextColor(v);
            break;
        }
        case EMR_SETBKCOLOR: {
            const std::uint32_t v = r.u32();
            if (r.ok()) dc.SetBkColor(v);
            break;
        }
        case EMR_MOVETOEX: {
            const int x = r.i32(), y = r.i32();
            if (r.ok()) p.move_to(x, y);
            break;
        }
        case EMR_LINETO: {
            const int x = r.i32(), y = r.i32();
            if (r.ok()) p.line_to(x, y);
            break;
        }
        case EMR_RECTANGLE:
        case EMR_ELLIPSE:
        case EMR_INTERSECTCLIPRECT:
        case EMR_EXCLUDECLIPRECT: {
            const int l = r.i32(), t = r.i32(), rr = r.i32(), b = r.i32();
            if (!r.ok()) break;
            if (type == EMR_RECTANGLE) p.rectangle(l, t, rr, b);
            if (type == EMR_ELLIPSE) p.ellipse(l, t, rr, b);
            if (type == EMR_INTERSECTCLIPRECT) p.intersect_clip(l, t, rr, b);
            if (type == EMR_EXCLUDECLIPRECT) p.exclude_clip(l, t, rr, b);
            break;
        }
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYGON16:
        case EMR_POLYLINE16: {
            r.skip(16);
            const std::uint32_t n = r.u32();
            const auto pts = read_points(r, n, type == EMR_POLYGON || type == EMR_POLYLINE);
            if (!r.ok()) break;
            if (type == EMR_POLYGON || type == EMR_POLYGON16)
                p.polygon(pts);
            else
                p.polyline(pts);
            break;
        }
        case EMR_POLYPOLYGON:
        case EMR_POLYPOLYGON16: {
            r.skip(16);
            const std::uint32_t polys = r.u32(), total = r.u32();
            if (!r.ok() || polys > r.remaining() / 4) break;
            std::vector<std::uint32_t> counts(polys);
            std::uint64_t sum = 0;
            for (auto& c : counts) sum += (c = r.u32());
            if (sum != total) break;
            const auto pts = read_points(r, total, type == EMR_POLYPOLYGON);
            if (r.ok()) p.poly_polygon(pts, counts);
            break;
        }
        case EMR_CREATEPEN: {
            const std::uint32_t index = r.u32(), style = r.u32();
            const int width = r.i32();
            r.skip(4);
            const std::uint32_t colour = r.u32();
            if (r.ok())
                p.put_object(index, gdi::Pen{static_cast<int>(style & 0x0F), width, colour});
            break;
        }
        case EMR_EXTCREATEPEN: {
            const std::uint32_t index = r.u32();
            r.skip(16);
            const std::uint32_t style = r.u32(), width = r.u32();
            r.skip(4);
            const std::uint32_t colour = r.u32();
            if (r.ok())
                p.put_object(index, gdi::Pen{static_cast<int>(style & 0x0F),
                                             static_cast<int>(std::min<std::uint32_t>(width, 4096)),
                                             colour});
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            const std::uint32_t index = r.u32(), style = r.u32(), colour = r.u32(), hatch = r.u32();
            if (r.ok())
                p.put_object(
                    index, gdi::Brush(static_cast<int>(style) == gdi::BS_HATCHED
                                          ? gdi::BS_HATCHED
                                          : (style == gdi::BS_NULL ? gdi::BS_NULL : gdi::BS_SOLID),
                                      colour, static_cast<int>(hatch % 6)));
            break;
        }
        case EMR_EXTCREATEFONTINDIRECTW: {
            const std::uint32_t index = r.u32();
            const gdi::LogFont f = read_logfontw(r);
            if (r.ok()) p.put_object(index, f);
            break;
        }
        case EMR_CREATEPALETTE: {
            const std::uint32_t index = r.u32();
            r.skip(2);
            const std::uint16_t n = r.u16();
            if (!r.ok() || n == 0 || n > r.remaining() / 4) break;
            auto pal = std::make_shared<gdi::Palette>();
            pal->entries.resize(n);
            for (auto& e : pal->entries) {
                e.peRed = r.u8();
                e.peGreen = r.u8();
                e.peBlue = r.u8();
                e.peFlags = r.u8();
            }
            p.put_object(index, pal);
            break;
        }
        case EMR_SELECTOBJECT:
        case EMR_SELECTPALETTE: {
            const std::uint32_t index = r.u32();
            if (!r.ok()) break;
            if (index & kStockFlag)
                p.select_stock(static_cast<int>(index & 0x7FFFFFFF));
            else
                p.select_object(index);
            break;
        }
        case EMR_DELETEOBJECT: {
            const std::uint32_t index = r.u32();
            if (r.ok() && !(index & kStockFlag)) p.delete_object(index);
            break;
        }
        case EMR_REALIZEPALETTE:
            p.realize_palette();
            break;
        case EMR_EXTTEXTOUTA:
            text_record(p, rec, false);
            break;
        case EMR_EXTTEXTOUTW:
            text_record(p, rec, true);
            break;
        case EMR_BITBLT:
            blt_record(p, rec, false);
            break;
        case EMR_STRETCHBLT:
            blt_record(p, rec, true);
            break;
        case EMR_STRETCHDIBITS:
            stretch_dibits_record(p, rec);
            break;
        default:
            break;  // not drawn here
    }
}

// Walks the records from first to EMR_EOF or the last whole record.
template <typename Each>
void walk(std::span<const std::uint8_t> data, std::size_t first, Each each) {
    std::size_t at = first;
    while (data.size() - at >= 8) {
        ByteReader r(data.subspan(at, 8));
        const std::uint32_t type = r.u32(), size = r.u32();
        if (size < 8 || size > data.size() - at) return;
        if (type == EMR_EOF) return;
        each(type, data.subspan(at, size));
        at += size;
    }
}

int frame_pixels(std::int64_t himetric, std::int64_t device, std::int64_t mm) {
    return static_cast<int>(
        std::clamp<std::int64_t>(himetric * device / (mm * 100), -(1 << 24), 1 << 24));
}

}  // namespace

int himetric_to_pixels(std::int64_t himetric) {
    return static_cast<int>(
        std::clamp<std::int64_t>((himetric * 96 + 1270) / 2540, -(1 << 24), 1 << 24));
}

bool read_emf(std::span<const std::uint8_t> data, MetaPictureData& out) {
    ByteReader r(data);
    const std::uint32_t type = r.u32(), size = r.u32();
    RECT bounds, frame;
    bounds.left = r.i32();
    bounds.top = r.i32();
    bounds.right = r.i32();
    bounds.bottom = r.i32();
    std::int32_t fl = r.i32(), ft = r.i32(), fr = r.i32(), fb = r.i32();
    const std::uint32_t signature = r.u32();
    r.skip(4);
    const std::uint32_t bytes = r.u32();
    r.skip(20);
    const std::uint32_t pal_entries = r.u32();
    const std::int32_t dev_cx = r.i32(), dev_cy = r.i32(), mm_cx = r.i32(), mm_cy = r.i32();
    if (!r.ok() || type != EMR_HEADER || signature != kEmfSignature || size < kMinHeader ||
        size > data.size())
        return false;
    auto records = std::make_shared<Records>();
    const std::size_t length = bytes >= size && bytes <= data.size() ? bytes : data.size();
    records->bytes.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
    records->first = size;
    if (dev_cx > 0 && dev_cy > 0 && mm_cx > 0 && mm_cy > 0) {
        records->device = {dev_cx, dev_cy};
        records->millimeters = {mm_cx, mm_cy};
        frame = {frame_pixels(fl, dev_cx, mm_cx), frame_pixels(ft, dev_cy, mm_cy),
                 frame_pixels(fr, dev_cx, mm_cx), frame_pixels(fb, dev_cy, mm_cy)};
    } else {
        frame = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    }
    if (frame.right == frame.left || frame.bottom == frame.top)
        frame = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};

    MetaPictureData result;
    std::memcpy(result.header.data(), data.data(), std::min<std::size_t>(size, kEnhHeaderCopy));
    result.bounds = bounds;
    result.palette_entries = pal_entries;
    result.metafile = std::make_shared<gdi::EnhMetafile>();
    result.metafile->frame = frame;
    result.metafile->play = [records](gdi::DC& dc) {
        MetaMapping mapping;
        mapping.device_cx = records->device.cx;
        mapping.device_cy = records->device.cy;
        mapping.mm_cx = records->millimeters.cx;
        mapping.mm_cy = records->millimeters.cy;
        MetaPlayer player(dc, mapping);
        walk(records->bytes, records->first,
             [&](std::uint32_t t, std::span<const std::uint8_t> rec) {
                 play_record(player, t, rec);
             });
        return true;
    };
    out = std::move(result);
    return true;
}

}  // namespace imaging
