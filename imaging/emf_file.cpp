// Enhanced-metafile records: each is a 32-bit type and a 32-bit size (bytes, the eight of the
// head included), then its fields; every count is checked against the record's own size.
#include <algorithm>
#include <cstring>
#include <string>

#include "imaging/meta_player.h"
#include "imaging/meta_records.h"
#include "imaging/metafile_file.h"
#include "platform/base/byte_reader.h"
#include "platform/text/gbk.h"

namespace imaging {

namespace gdi = platform::gdi;
using platform::base::ByteReader;

namespace {

// Turns an enhanced metafile into a picture that can be replayed. read_emf checks the header,
// copies the bytes into a shared Records block, works out the frame in pixels and stores a play
// callback. That callback builds a fresh mapping and MetaPlayer, then walk hands the records after
// the header to play_record, which reads the fields in stored order and calls the player. Mapping
// changes and objects put in numbered slots carry over to later records, so file order matters.
// Text and bitmap records have helpers that take their variable parts through part.
enum : std::uint32_t {
    EMR_HEADER = 1,
    EMR_POLYBEZIER = 2,
    EMR_POLYGON = 3,
    EMR_POLYLINE = 4,
    EMR_POLYBEZIERTO = 5,
    EMR_POLYLINETO = 6,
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
    EMR_ROUNDRECT = 44,
    EMR_ARC = 45,
    EMR_CHORD = 46,
    EMR_PIE = 47,
    EMR_SELECTPALETTE = 48,
    EMR_CREATEPALETTE = 49,
    EMR_REALIZEPALETTE = 52,
    EMR_LINETO = 54,
    EMR_BEGINPATH = 59,
    EMR_ENDPATH = 60,
    EMR_CLOSEFIGURE = 61,
    EMR_FILLPATH = 62,
    EMR_STROKEANDFILLPATH = 63,
    EMR_STROKEPATH = 64,
    EMR_ABORTPATH = 68,
    EMR_BITBLT = 76,
    EMR_STRETCHBLT = 77,
    EMR_SETDIBITSTODEVICE = 80,
    EMR_STRETCHDIBITS = 81,
    EMR_EXTCREATEFONTINDIRECTW = 82,
    EMR_EXTTEXTOUTA = 83,
    EMR_EXTTEXTOUTW = 84,
    EMR_POLYBEZIER16 = 85,
    EMR_POLYGON16 = 86,
    EMR_POLYLINE16 = 87,
    EMR_POLYBEZIERTO16 = 88,
    EMR_POLYLINETO16 = 89,
    EMR_POLYPOLYGON16 = 91,
    EMR_EXTCREATEPEN = 95,
};

constexpr std::uint32_t ETO_GLYPH_INDEX = 0x0010;
// Widths beyond any picture, so that their sums stay small.
constexpr int kMaxAdvance = 1 << 20;
constexpr std::size_t kMinHeader = 88;

// What a replay needs after the caller's buffer is gone: its own copy of the file and the offset
// where walking starts. The play callback keeps it alive through a shared pointer. The default
// sizes stay when the header gives no usable ones; 1024 pixels over 320 mm and 768 over 240 mm
// both make 3.2 pixels a millimetre.
struct Records {
    std::vector<std::uint8_t> bytes;
    std::size_t first = 0;  // the record after the header
    gdi::SIZE device{1024, 768};
    gdi::SIZE millimeters{320, 240};
};

// The part [offset, offset + size) of a record, or empty when it is not all inside.
std::span<const std::uint8_t> part(std::span<const std::uint8_t> rec, std::uint64_t offset,
                                   std::uint64_t size) {
    // Comparing size with what is left after offset cannot wrap, as a sum of the two could. Offset
    // 90 with size 20 in a 100-byte record gives 20 > 10 and an empty span. The offset test has to
    // come first, or the subtraction itself would wrap.
    if (offset > rec.size() || size > rec.size() - offset) return {};
    return rec.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(size));
}

// Reads the five numbers, the flag bytes and the face name in stored order, and converts the name
// from UTF-16 to GBK. The name stops at its first zero, which leaves the reader somewhere inside
// the name field, so nothing further can be read from r at a known place. The caller tests r.ok()
// before using the result.
gdi::LogFont read_logfontw(ByteReader& r) {
    gdi::LogFont f;
    f.height = r.i32();
    f.width = r.i32();
    f.escapement = r.i32();
    f.orientation = r.i32();
    f.weight = r.i32();
    read_logfont_flags(r, f);
    std::u16string face;
    // A name may fill all 32 units without a closing zero, so the count ends the loop as well.
    for (int i = 0; i < 32; ++i) {
        const char16_t c = static_cast<char16_t>(r.u16());
        if (c == 0) break;
        face.push_back(c);
    }
    f.face_name = platform::text::utf16_to_gbk(face);
    return f;
}

// Splits the string into one GBK piece per character, each with its advance, because the player
// takes text piece by piece. wide chooses between UTF-16 units and GBK bytes. The offsets in the
// record count from its first byte, which is why rec must include the eight-byte head.
void text_record(MetaPlayer& p, std::span<const std::uint8_t> rec, bool wide) {
    ByteReader r(rec);
    r.skip(8 + 16 + 12);  // head, bounds, graphics mode and scales
    const int x = r.i32(), y = r.i32();
    const std::uint32_t chars = r.u32(), off = r.u32(), options = r.u32();
    RECT box;
    box.left = r.i32();
    box.top = r.i32();
    box.right = r.i32();
    box.bottom = r.i32();
    const std::uint32_t off_dx = r.u32();
    // Glyph indices name no characters we could draw.
    if (!r.ok() || (options & ETO_GLYPH_INDEX)) return;
    // The byte count is worked out in 64 bits. In 32 bits, 0x80000000 wide characters would come
    // to 0 bytes and pass for an empty string.
    const std::uint64_t unit = wide ? 2 : 1;
    const auto text = part(rec, off, std::uint64_t{chars} * unit);
    // part returns an empty span for a string that reaches past the record, so a differing length
    // drops the record. A count of 0 passes, and its box still goes to the player.
    if (text.size() != std::uint64_t{chars} * unit) return;
    // One width a character unit (a byte, or a UTF-16 unit); none when the record has none.
    std::vector<int> dx;
    // An offset of 0 means no width table. A table that is not wholly inside the record is treated
    // the same way: dx stays empty and the text is drawn without given advances.
    const auto widths = off_dx ? part(rec, off_dx, std::uint64_t{chars} * 4) : decltype(text){};
    if (widths.size() == std::uint64_t{chars} * 4) {
        ByteReader w(widths);
        for (std::uint32_t i = 0; i < chars; ++i)
            dx.push_back(std::clamp(w.i32(), -kMaxAdvance, kMaxAdvance));
    }
    std::vector<std::string> pieces;
    std::vector<int> advances;
    if (wide) {
        for (std::size_t i = 0; i < chars;) {
            std::u16string one(1, static_cast<char16_t>(text[2 * i] | (text[2 * i + 1] << 8)));
            std::size_t n = 1;
            // A high surrogate takes the next unit with it, so the pair becomes one piece and its
            // two widths are added. Units D840 DC00 with widths 12 and 0 give a single piece that
            // advances 12. The i + 1 < chars test keeps a high surrogate at the end of the string
            // from reading past text.
            if (one[0] >= 0xD800 && one[0] < 0xDC00 && i + 1 < chars) {
                one.push_back(static_cast<char16_t>(text[2 * i + 2] | (text[2 * i + 3] << 8)));
                n = 2;
            }
            pieces.push_back(platform::text::utf16_to_gbk(one));
            if (!dx.empty()) advances.push_back(dx[i] + (n == 2 ? dx[i + 1] : 0));
            i += n;
        }
    } else {
        gbk_characters({reinterpret_cast<const char*>(text.data()), text.size()}, dx, pieces,
                       advances);
    }
    // The record has a box in every case, but it means something only when an option asks to fill
    // it or clip to it; otherwise the player gets null.
    const bool boxed = options & (MetaPlayer::ETO_OPAQUE | MetaPlayer::ETO_CLIPPED);
    p.ext_text_out(x, y, options, boxed ? &box : nullptr, pieces, advances);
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
    // The two record kinds share their layout up to here. The plain blit stores no source size, so
    // it copies at the destination's size; the stretching one adds its own two fields at the end.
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
    // dib_source_row is given the header to work out the source row, so a header cut short, or one
    // outside the record, has to be turned away before that call. Pixel data outside the record
    // goes on as an empty span.
    if (bmi.size() < gdi::kBitmapInfoHeaderSize) return;
    p.stretch_dib(xd, yd, wd, hd, xs, dib_source_row(bmi, ys, hs), ws, hs, bmi, bits, usage, rop);
}

// The field order differs from the blit records: the source size comes before the bitmap offsets
// and the destination size comes last. The source row is passed on as stored, without the
// dib_source_row step that blt_record uses.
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

// The default stands for EMR_SETBKCOLOR, the one remaining type that play_record sends here. A
// further setting type needs a case of its own, or it would change the background colour.
MetaSetting setting_of(std::uint32_t type) {
    switch (type) {
        case EMR_SETBKMODE:
            return MetaSetting::kBkMode;
        case EMR_SETPOLYFILLMODE:
            return MetaSetting::kPolyFillMode;
        case EMR_SETROP2:
            return MetaSetting::kRop2;
        case EMR_SETSTRETCHBLTMODE:
            return MetaSetting::kStretchBltMode;
        case EMR_SETTEXTALIGN:
            return MetaSetting::kTextAlign;
        case EMR_SETTEXTCOLOR:
            return MetaSetting::kTextColor;
        default:
            return MetaSetting::kBkColor;
    }
}

// There is no separate destination size, since this record copies without scaling: w and h serve
// both sides. start_scan and scans tell which rows of the bitmap the stored bits hold.
void set_dibits_record(MetaPlayer& p, std::span<const std::uint8_t> rec) {
    ByteReader r(rec);
    r.skip(8 + 16);
    const int xd = r.i32(), yd = r.i32(), xs = r.i32(), ys = r.i32(), w = r.i32(), h = r.i32();
    const std::uint32_t off_bmi = r.u32(), cb_bmi = r.u32(), off_bits = r.u32(), cb_bits = r.u32(),
                        usage = r.u32(), start_scan = r.u32(), scans = r.u32();
    if (!r.ok()) return;
    p.set_dibits(xd, yd, w, h, xs, ys, start_scan, scans, part(rec, off_bmi, cb_bmi),
                 part(rec, off_bits, cb_bits), usage);
}

// Plays one record, given whole with its head; the helpers for text and bitmaps start a reader of
// their own on the same bytes. A new case should read all its fields and then test r.ok() before
// it touches the player or the mapping, so that a record cut short leaves no half-made change.
void play_record(MetaPlayer& p, std::uint32_t type, std::span<const std::uint8_t> rec) {
    ByteReader r(rec);
    r.skip(8);
    // A reference into the player: what the mapping cases change here applies to the records that
    // follow.
    MetaMapping& m = p.mapping();
    switch (type) {
        case EMR_SETMAPMODE: {
            const int mode = r.i32();
            // GDI numbers its mapping modes 1 (MM_TEXT) to 8 (MM_ANISOTROPIC). Another value is
            // ignored and the mode in force stays.
            if (r.ok() && mode >= 1 && mode <= 8) m.mode = mode;
            break;
        }
        case EMR_SETWINDOWEXTEX:
        case EMR_SETWINDOWORGEX:
        case EMR_SETVIEWPORTEXTEX:
        case EMR_SETVIEWPORTORGEX: {
            const int x = r.i32(), y = r.i32();
            if (!r.ok()) break;
            // The entries follow the numbers of the four record types, 9 to 12, so type 11 picks
            // entry 2, the viewport extent. Entries and enum values have to keep the same order.
            const MetaMappingRecord which[] = {
                MetaMappingRecord::kWindowExt, MetaMappingRecord::kWindowOrg,
                MetaMappingRecord::kViewportExt, MetaMappingRecord::kViewportOrg};
            apply_mapping(m, which[type - EMR_SETWINDOWEXTEX], x, y);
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
        case EMR_SETBKMODE:
        case EMR_SETPOLYFILLMODE:
        case EMR_SETROP2:
        case EMR_SETSTRETCHBLTMODE:
        case EMR_SETTEXTALIGN:
        case EMR_SETTEXTCOLOR:
        case EMR_SETBKCOLOR: {
            const std::uint32_t v = r.u32();
            if (r.ok()) apply_setting(p, setting_of(type), v);
            break;
        }
        case EMR_MOVETOEX: {
            // Fields are read into variables before the call because C++ does not fix the order in
            // which arguments are evaluated; reading them inside the call could swap x and y.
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
            const MetaBox box = type == EMR_RECTANGLE           ? MetaBox::kRectangle
                                : type == EMR_ELLIPSE           ? MetaBox::kEllipse
                                : type == EMR_INTERSECTCLIPRECT ? MetaBox::kIntersectClip
                                                                : MetaBox::kExcludeClip;
            play_box(p, box, l, t, rr, b);
            break;
        }
        case EMR_ROUNDRECT: {
            const int l = r.i32(), t = r.i32(), rr = r.i32(), b = r.i32();
            const int cw = r.i32(), ch = r.i32();
            if (r.ok()) p.round_rect(l, t, rr, b, cw, ch);
            break;
        }
        case EMR_ARC:
        case EMR_CHORD:
        case EMR_PIE: {
            const int l = r.i32(), t = r.i32(), rr = r.i32(), b = r.i32();
            // The curve's ends are given as two points, not as angles: it runs between the lines
            // drawn from the centre of the box through them.
            const int xs = r.i32(), ys = r.i32(), xe = r.i32(), ye = r.i32();
            if (!r.ok()) break;
            const auto kind = type == EMR_ARC     ? MetaPlayer::ArcKind::kArc
                              : type == EMR_CHORD ? MetaPlayer::ArcKind::kChord
                                                  : MetaPlayer::ArcKind::kPie;
            p.arc(kind, l, t, rr, b, xs, ys, xe, ye);
            break;
        }
        case EMR_POLYGON:
        case EMR_POLYLINE:
        case EMR_POLYBEZIER:
        case EMR_POLYBEZIERTO:
        case EMR_POLYLINETO:
        case EMR_POLYGON16:
        case EMR_POLYLINE16:
        case EMR_POLYBEZIER16:
        case EMR_POLYBEZIERTO16:
        case EMR_POLYLINETO16: {
            r.skip(16);
            const std::uint32_t n = r.u32();
            // The types with 32-bit points are numbered below EMR_POLYBEZIER16 and their 16-bit
            // twins from there on, so one comparison tells the formats apart: type 3 has wide
            // points and type 86 has short ones.
            const auto pts = read_points(r, n, type < EMR_POLYBEZIER16);
            if (!r.ok()) break;
            switch (type) {
                case EMR_POLYGON:
                case EMR_POLYGON16:
                    p.polygon(pts);
                    break;
                case EMR_POLYLINE:
                case EMR_POLYLINE16:
                    p.polyline(pts);
                    break;
                case EMR_POLYBEZIER:
                case EMR_POLYBEZIER16:
                    p.poly_bezier(pts);
                    break;
                case EMR_POLYBEZIERTO:
                case EMR_POLYBEZIERTO16:
                    p.poly_bezier_to(pts);
                    break;
                default:
                    p.polyline_to(pts);
                    break;
            }
            break;
        }
        case EMR_BEGINPATH:
            p.begin_path();
            break;
        case EMR_ENDPATH:
            p.end_path();
            break;
        case EMR_ABORTPATH:
            p.abort_path();
            break;
        case EMR_CLOSEFIGURE:
            p.close_figure();
            break;
        case EMR_FILLPATH:
            p.fill_path();
            break;
        case EMR_STROKEPATH:
            p.stroke_path();
            break;
        case EMR_STROKEANDFILLPATH:
            p.stroke_and_fill_path();
            break;
        case EMR_POLYPOLYGON:
        case EMR_POLYPOLYGON16: {
            r.skip(16);
            const std::uint32_t polys = r.u32(), total = r.u32();
            // Each polygon has a four-byte count, so there cannot be more polygons than a quarter
            // of the bytes left. Testing this before the vector is made keeps a false count such
            // as 0xFFFFFFFF from asking for gigabytes.
            if (!r.ok() || polys > r.remaining() / 4) break;
            std::vector<std::uint32_t> counts(polys);
            std::uint64_t sum = 0;
            // The 64-bit sum cannot wrap round to match total by accident. Counts 3 and 4 need a
            // total of 7; with a total of 8 the record is dropped, so the player gets counts that
            // add up to its points.
            for (auto& c : counts) sum += (c = r.u32());
            if (sum != total) break;
            const auto pts = read_points(r, total, type == EMR_POLYPOLYGON);
            if (r.ok()) p.poly_polygon(pts, counts);
            break;
        }
        case EMR_CREATEPEN: {
            const std::uint32_t index = r.u32(), style = r.u32();
            const int width = r.i32();
            // The pen's width is stored as a point, of which only x counts; this passes over y.
            r.skip(4);
            const std::uint32_t colour = r.u32();
            if (r.ok())
                p.put_object(index, gdi::Pen{static_cast<int>(style & 0x0F), width, colour});
            break;
        }
        case EMR_EXTCREATEPEN: {
            const std::uint32_t index = r.u32();
            // Passes over the place and size of a pattern bitmap, and the skip below passes over
            // the brush style, so the pen is drawn in its plain colour.
            r.skip(16);
            const std::uint32_t style = r.u32(), width = r.u32();
            r.skip(4);
            const std::uint32_t colour = r.u32();
            // The low four bits hold the line style and the higher ones the pen type, caps and
            // joins: 0x00010201 becomes 1, a dashed line. The width is unsigned and is limited
            // before the cast, so 0xFFFFFFFF becomes 4096 and not -1.
            if (r.ok())
                p.put_object(index, gdi::Pen{static_cast<int>(style & 0x0F),
                                             static_cast<int>(std::min<std::uint32_t>(width, 4096)),
                                             colour});
            break;
        }
        case EMR_CREATEBRUSHINDIRECT: {
            const std::uint32_t index = r.u32(), style = r.u32(), colour = r.u32(), hatch = r.u32();
            if (r.ok()) p.put_object(index, logbrush(style, colour, hatch));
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
            // When no palette could be read, the slot is left as it was.
            if (auto pal = read_logpalette(r)) p.put_object(index, std::move(pal));
            break;
        }
        case EMR_SELECTOBJECT:
        case EMR_SELECTPALETTE: {
            const std::uint32_t index = r.u32();
            if (r.ok()) select_record(p, index);
            break;
        }
        case EMR_DELETEOBJECT: {
            const std::uint32_t index = r.u32();
            // An index with the stock bit names a built-in object and not a slot filled by this
            // file, so a request to delete it is ignored.
            if (r.ok() && !(index & kStockObjectBit)) p.delete_object(index);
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
        case EMR_SETDIBITSTODEVICE:
            set_dibits_record(p, rec);
            break;
        default:
            break;  // not drawn here
    }
}

// Walks the records from first to EMR_EOF or the last whole record.
template <typename Each>
void walk(std::span<const std::uint8_t> data, std::size_t first, Each each) {
    // at never passes the end of data, so the subtraction below cannot wrap: read_emf starts it no
    // further than the end, and each step adds a size that was found to fit.
    std::size_t at = first;
    while (data.size() - at >= 8) {
        ByteReader r(data.subspan(at, 8));
        const std::uint32_t type = r.u32(), size = r.u32();
        // A size below 8 could not cover the record's own head, and a size of 0 would keep the
        // loop in one place for ever. A record that claims 24 bytes when 20 are left ends the walk
        // unplayed.
        if (size < 8 || size > data.size() - at) return;
        if (type == EMR_EOF) return;
        each(type, data.subspan(at, size));
        at += size;
    }
}

// Converts hundredths of a millimetre to device pixels, dropping the fraction: 8000 on a device of
// 1024 pixels and 320 mm gives 8000 * 1024 / 32000 = 256. mm must not be 0, which read_emf checks
// before calling. The limits keep the result well inside an int.
int frame_pixels(std::int64_t himetric, std::int64_t device, std::int64_t mm) {
    return static_cast<int>(
        std::clamp<std::int64_t>(himetric * device / (mm * 100), -(1 << 24), 1 << 24));
}

}  // namespace

// Converts at 96 pixels an inch, an inch being 2540 units. Adding half the divisor rounds a
// positive size to the nearest pixel: 1000 units give 97270 / 2540, which is 38, where plain
// division would give 37.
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
    // The reader's state is tested once for all the fields above. On failure out has not been
    // touched.
    if (!r.ok() || type != EMR_HEADER || signature != kEmfSignature || size < kMinHeader ||
        size > data.size())
        return false;
    auto records = std::make_shared<Records>();
    // The header's own file length is believed only when it covers the header and fits the data;
    // otherwise everything given is kept. Either way length is at least size, which walk needs for
    // its start.
    const std::size_t length = bytes >= size && bytes <= data.size() ? bytes : data.size();
    records->bytes.assign(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(length));
    records->first = size;
    // All four values must be positive, because the millimetre sizes are divisors in frame_pixels
    // and all of them go into the mapping during play.
    if (dev_cx > 0 && dev_cy > 0 && mm_cx > 0 && mm_cy > 0) {
        records->device = {dev_cx, dev_cy};
        records->millimeters = {mm_cx, mm_cy};
        frame = {frame_pixels(fl, dev_cx, mm_cx), frame_pixels(ft, dev_cy, mm_cy),
                 frame_pixels(fr, dev_cx, mm_cx), frame_pixels(fb, dev_cy, mm_cy)};
    } else {
        // The bounds include their last pixel while the frame's right and bottom lie outside it,
        // hence the 1: bounds 0 to 99 make a frame 100 wide.
        frame = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};
    }
    // A frame without width or height, be it stored that way or rounded down to nothing, is
    // replaced by the bounds.
    if (frame.right == frame.left || frame.bottom == frame.top)
        frame = {bounds.left, bounds.top, bounds.right + 1, bounds.bottom + 1};

    MetaPictureData result;
    std::memcpy(result.header.data(), data.data(), std::min<std::size_t>(size, kEnhHeaderCopy));
    result.bounds = bounds;
    result.palette_entries = pal_entries;
    result.metafile = std::make_shared<gdi::EnhMetafile>();
    result.metafile->frame = frame;
    // The callback holds the shared records, so it can run long after data is gone. Mapping and
    // player are made anew on every call, so one replay does not start with the state another left
    // behind.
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
