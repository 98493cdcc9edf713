// Windows-metafile records: a 32-bit size in 16-bit words (the six bytes of the head
// included), a 16-bit function, then 16-bit parameters, most of them in reverse order (y
// before x, bottom before top). Every count is checked against the record's own size.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "imaging/meta_player.h"
#include "imaging/meta_records.h"
#include "imaging/metafile_file.h"
#include "platform/base/byte_reader.h"

namespace imaging {

namespace gdi = platform::gdi;
using platform::base::ByteReader;

namespace {

// Function numbers of the records. In those of fixed length the high byte is the count of
// parameter words: META_LINETO, 0x0213, has two and META_ELLIPSE, 0x0418, has four. play_record
// compares the whole number and takes the amount of data from the record's size, not from this
// byte.
enum : std::uint16_t {
    META_EOF = 0x0000,
    META_SAVEDC = 0x001E,
    META_REALIZEPALETTE = 0x0035,
    META_CREATEPALETTE = 0x00F7,
    META_SETBKMODE = 0x0102,
    META_SETROP2 = 0x0104,
    META_SETPOLYFILLMODE = 0x0106,
    META_SETSTRETCHBLTMODE = 0x0107,
    META_RESTOREDC = 0x0127,
    META_SELECTOBJECT = 0x012D,
    META_SETTEXTALIGN = 0x012E,
    META_DIBCREATEPATTERNBRUSH = 0x0142,
    META_DELETEOBJECT = 0x01F0,
    META_CREATEPATTERNBRUSH = 0x01F9,
    META_SETBKCOLOR = 0x0201,
    META_SETTEXTCOLOR = 0x0209,
    META_SETWINDOWORG = 0x020B,
    META_SETWINDOWEXT = 0x020C,
    META_LINETO = 0x0213,
    META_MOVETO = 0x0214,
    META_SELECTPALETTE = 0x0234,
    META_CREATEPENINDIRECT = 0x02FA,
    META_CREATEFONTINDIRECT = 0x02FB,
    META_CREATEBRUSHINDIRECT = 0x02FC,
    META_POLYGON = 0x0324,
    META_POLYLINE = 0x0325,
    META_EXCLUDECLIPRECT = 0x0415,
    META_INTERSECTCLIPRECT = 0x0416,
    META_ELLIPSE = 0x0418,
    META_RECTANGLE = 0x041B,
    META_ROUNDRECT = 0x061C,
    META_ARC = 0x0817,
    META_PIE = 0x081A,
    META_CHORD = 0x0830,
    META_TEXTOUT = 0x0521,
    META_POLYPOLYGON = 0x0538,
    META_CREATEREGION = 0x06FF,
    META_DIBBITBLT = 0x0940,
    META_EXTTEXTOUT = 0x0A32,
    META_DIBSTRETCHBLT = 0x0B41,
    META_SETDIBTODEV = 0x0D33,
    META_STRETCHDIB = 0x0F43,
};

// The standard header is nine words; a header that claims fewer is still taken as this long.
constexpr std::size_t kHeaderBytes = 18;

// A private copy of the metafile, shared with the play function so that it outlives the caller's
// buffer. first never exceeds the size of bytes; walk relies on that.
struct Wmf {
    std::vector<std::uint8_t> bytes;  // from the metafile header on
    std::size_t first = 0;            // the first record
};

// A window in logical units. right may be less than left, and bottom less than top, when the
// extent is negative.
struct Box {
    int left = 0, top = 0, right = 0, bottom = 0;
};

// Walks the records to META_EOF or the last whole record.
template <typename Each>
void walk(const Wmf& w, Each each) {
    const std::span<const std::uint8_t> data(w.bytes);
    std::size_t at = w.first;
    // at never passes the end, so this unsigned subtraction cannot wrap.
    while (data.size() - at >= 6) {
        ByteReader r(data.subspan(at, 6));
        // Widened before doubling: 0x80000000 words would wrap to 0 in 32 bits. A META_LINETO
        // record of 5 words is 10 bytes, 6 of head and 4 of parameters.
        const std::uint64_t size = std::uint64_t{r.u32()} * 2;
        const std::uint16_t function = r.u16();
        // A size below 6 could not cover the head, and a size of 0 would keep the loop on the same
        // record for ever.
        if (size < 6 || size > data.size() - at || function == META_EOF) return;
        each(function, data.subspan(at + 6, static_cast<std::size_t>(size - 6)));
        at += static_cast<std::size_t>(size);
    }
}

// Reads the three bitmap records that carry a raster operation. With stretch the source and
// destination have their own extents, the source's ahead of its point; without it one extent
// follows the source point and serves both. dib_coords says that the source y is already a DIB
// row, and with_usage that a colour usage word follows the operation.
void blt(MetaPlayer& p, std::span<const std::uint8_t> params, bool stretch, bool dib_coords,
         bool with_usage) {
    ByteReader r(params);
    const std::uint32_t rop = r.u32();
    const unsigned usage = with_usage ? r.u16() : gdi::DIB_RGB_COLORS;
    int hs = 0, ws = 0;
    if (stretch) {
        hs = r.i16();
        ws = r.i16();
    }
    const int ys = r.i16(), xs = r.i16();
    if (!stretch) {
        hs = r.i16();
        ws = r.i16();
    }
    int hd = hs, wd = ws;
    if (stretch) {
        hd = r.i16();
        wd = r.i16();
    }
    const int yd = r.i16(), xd = r.i16();
    // One test covers all the reads above; a record cut short draws nothing.
    if (!r.ok()) return;
    std::span<const std::uint8_t> bmi, bits;
    if (!split_packed_dib(params.subspan(r.pos()), usage, bmi, bits)) {
        // Too few bytes for a bitmap header mean that the record brings no picture, and only the
        // operation is applied to the destination. A longer remainder that cannot be split is
        // passed over.
        if (r.remaining() < gdi::kBitmapInfoHeaderSize) p.pat_blt(xd, yd, wd, hd, rop);
        return;
    }
    const int ys_dib = dib_coords ? ys : dib_source_row(bmi, ys, hs);
    p.stretch_dib(xd, yd, wd, hd, xs, ys_dib, ws, hs, bmi, bits, usage, rop);
}

// The plain record has count, string, y and x; the extended one has y, x, count, options, an
// optional box, the string and optional widths.
void text(MetaPlayer& p, std::span<const std::uint8_t> params, bool extended) {
    ByteReader r(params);
    if (!extended) {
        const std::uint16_t n = r.u16();
        const auto s = r.view(n);
        // The string fills whole words: 5 characters take 6 bytes, and y would be read one byte
        // off without this.
        r.skip(n & 1);
        const int y = r.i16(), x = r.i16();
        if (r.ok()) p.text_out(x, y, {reinterpret_cast<const char*>(s.data()), s.size()});
        return;
    }
    const int y = r.i16(), x = r.i16();
    const std::uint16_t n = r.u16(), options = r.u16();
    RECT box{};
    // The box is in the record only when one of these options is set; reading it regardless would
    // eat the start of the string.
    const bool boxed = options & (MetaPlayer::ETO_OPAQUE | MetaPlayer::ETO_CLIPPED);
    if (boxed) {
        // Unlike the parameters of the shape records, this box is stored left, top, right, bottom.
        box.left = r.i16();
        box.top = r.i16();
        box.right = r.i16();
        box.bottom = r.i16();
    }
    const auto s = r.view(n);
    // Tested before the pad byte is skipped, so a record that ends right after an odd string is
    // still drawn.
    if (!r.ok()) return;
    // The widths, one a byte, follow the string padded to a word; older writers leave them out.
    r.skip(n & 1);
    std::vector<int> dx;
    // Either every byte has its width or dx stays empty; a partial list is not used.
    if (r.remaining() >= std::size_t{n} * 2)
        for (std::uint16_t i = 0; i < n; ++i) dx.push_back(r.i16());
    std::vector<std::string> chars;
    std::vector<int> advances;
    gbk_characters({reinterpret_cast<const char*>(s.data()), s.size()}, dx, chars, advances);
    p.ext_text_out(x, y, options, boxed ? &box : nullptr, chars, advances);
}

// SetDIBitsToDevice: the parameters in reverse, then the packed DIB.
void set_dibits(MetaPlayer& p, std::span<const std::uint8_t> params) {
    ByteReader r(params);
    const unsigned usage = r.u16();
    const unsigned scans = r.u16(), start_scan = r.u16();
    const int ys = r.i16(), xs = r.i16(), h = r.i16(), w = r.i16(), yd = r.i16(), xd = r.i16();
    if (!r.ok()) return;
    std::span<const std::uint8_t> bmi, bits;
    // There is no raster operation to fall back on as in blt, so without a readable DIB nothing is
    // drawn.
    if (!split_packed_dib(params.subspan(r.pos()), usage, bmi, bits)) return;
    p.set_dibits(xd, yd, w, h, xs, ys, start_scan, scans, bmi, bits, usage);
}

MetaSetting setting_of(std::uint16_t function) {
    switch (function) {
        case META_SETBKMODE:
            return MetaSetting::kBkMode;
        case META_SETROP2:
            return MetaSetting::kRop2;
        case META_SETPOLYFILLMODE:
            return MetaSetting::kPolyFillMode;
        case META_SETSTRETCHBLTMODE:
            return MetaSetting::kStretchBltMode;
        case META_SETTEXTALIGN:
            return MetaSetting::kTextAlign;
        case META_SETTEXTCOLOR:
            return MetaSetting::kTextColor;
        // Of the functions play_record passes in, only META_SETBKCOLOR gets here. A setting added
        // there needs its own case, or it would change the background colour.
        default:
            return MetaSetting::kBkColor;
    }
}

// Plays one record. The bounds are measured and the picture is drawn through this same function,
// so both follow the same rules. A record whose parameters are cut short is dropped and the walk
// goes on with the next. text, blt and set_dibits are given the whole parameters and read them
// from the start.
void play_record(MetaPlayer& p, std::uint16_t function, std::span<const std::uint8_t> params) {
    ByteReader r(params);
    // A reference into the player: a window change made through it holds for the records that
    // follow.
    MetaMapping& m = p.mapping();
    switch (function) {
        case META_SETWINDOWORG:
        case META_SETWINDOWEXT: {
            // Coordinates are signed 16-bit words, so 0xFF9C is -100, and y comes first.
            const int y = r.i16(), x = r.i16();
            if (r.ok())
                apply_mapping(m,
                              function == META_SETWINDOWORG ? MetaMappingRecord::kWindowOrg
                                                            : MetaMappingRecord::kWindowExt,
                              x, y);
            break;
        }
        case META_SETBKMODE:
        case META_SETROP2:
        case META_SETPOLYFILLMODE:
        case META_SETSTRETCHBLTMODE:
        case META_SETTEXTALIGN: {
            const std::uint16_t v = r.u16();
            if (r.ok()) apply_setting(p, setting_of(function), v);
            break;
        }
        case META_SETBKCOLOR:
        case META_SETTEXTCOLOR: {
            // A colour takes two words, where the modes above take one.
            const std::uint32_t c = r.u32();
            if (r.ok()) apply_setting(p, setting_of(function), c);
            break;
        }
        case META_SAVEDC:
            p.save_dc();
            break;
        case META_RESTOREDC: {
            const int rel = r.i16();
            if (r.ok()) p.restore_dc(rel);
            break;
        }
        case META_MOVETO:
        case META_LINETO: {
            const int y = r.i16(), x = r.i16();
            if (!r.ok()) break;
            if (function == META_MOVETO)
                p.move_to(x, y);
            else
                p.line_to(x, y);
            break;
        }
        case META_RECTANGLE:
        case META_ELLIPSE:
        case META_INTERSECTCLIPRECT:
        case META_EXCLUDECLIPRECT: {
            // Stored bottom, right, top, left, and handed on as left, top, right, bottom.
            const int b = r.i16(), rr = r.i16(), t = r.i16(), l = r.i16();
            if (!r.ok()) break;
            const MetaBox box = function == META_RECTANGLE           ? MetaBox::kRectangle
                                : function == META_ELLIPSE           ? MetaBox::kEllipse
                                : function == META_INTERSECTCLIPRECT ? MetaBox::kIntersectClip
                                                                     : MetaBox::kExcludeClip;
            play_box(p, box, l, t, rr, b);
            break;
        }
        case META_ROUNDRECT: {
            const int ch = r.i16(), cw = r.i16();
            const int b = r.i16(), rr = r.i16(), t = r.i16(), l = r.i16();
            if (r.ok()) p.round_rect(l, t, rr, b, cw, ch);
            break;
        }
        case META_ARC:
        case META_PIE:
        case META_CHORD: {
            // The end point comes ahead of the start point, and both come ahead of the box.
            const int ye = r.i16(), xe = r.i16(), ys = r.i16(), xs = r.i16();
            const int b = r.i16(), rr = r.i16(), t = r.i16(), l = r.i16();
            if (!r.ok()) break;
            const auto kind = function == META_ARC   ? MetaPlayer::ArcKind::kArc
                              : function == META_PIE ? MetaPlayer::ArcKind::kPie
                                                     : MetaPlayer::ArcKind::kChord;
            p.arc(kind, l, t, rr, b, xs, ys, xe, ye);
            break;
        }
        case META_POLYGON:
        case META_POLYLINE: {
            const std::uint16_t n = r.u16();
            const auto pts = read_points(r, n, false);
            if (!r.ok()) break;
            if (function == META_POLYGON)
                p.polygon(pts);
            else
                p.polyline(pts);
            break;
        }
        case META_POLYPOLYGON: {
            const std::uint16_t polys = r.u16();
            // Each count takes two bytes, so 10 bytes left allow at most 5 polygons. Testing this
            // first keeps a false number from sizing the vector.
            if (!r.ok() || polys > r.remaining() / 2) break;
            std::vector<std::uint32_t> counts(polys);
            std::uint64_t total = 0;
            // All the counts stand before the first point, so their sum tells how many points to
            // read. It is kept in 64 bits.
            for (auto& c : counts) total += (c = r.u16());
            const auto pts = read_points(r, total, false);
            if (r.ok()) p.poly_polygon(pts, counts);
            break;
        }
        case META_TEXTOUT:
            text(p, params, false);
            break;
        case META_EXTTEXTOUT:
            text(p, params, true);
            break;
        case META_CREATEPENINDIRECT: {
            const std::uint16_t style = r.u16();
            const int width = r.i16();
            // The pen's width is stored as a point, of which only x is used; this skips y.
            r.skip(2);
            const std::uint32_t colour = r.u32();
            if (r.ok())
                p.put_object(p.free_index(),
                             gdi::Pen{style & 0x0F, std::max(0, width), colour & 0x03FFFFFF});
            break;
        }
        case META_CREATEBRUSHINDIRECT: {
            const std::uint16_t style = r.u16();
            const std::uint32_t colour = r.u32();
            const std::uint16_t hatch = r.u16();
            if (r.ok()) p.put_object(p.free_index(), logbrush(style, colour & 0x03FFFFFF, hatch));
            break;
        }
        case META_CREATEFONTINDIRECT: {
            gdi::LogFont f;
            f.height = r.i16();
            f.width = r.i16();
            f.escapement = r.i16();
            f.orientation = r.i16();
            f.weight = r.i16();
            read_logfont_flags(r, f);
            if (!r.ok()) break;
            // The name may be shorter than its 32-byte field when the record ends early.
            const auto face = r.view(std::min<std::size_t>(r.remaining(), 32));
            std::string name(reinterpret_cast<const char*>(face.data()), face.size());
            // Cuts the name at its first zero byte, dropping the padding: "Arial" and three zeros
            // shrink from 8 to 5. A name without a zero keeps its whole length.
            name.resize(std::strlen(name.c_str()));
            f.face_name = name;
            p.put_object(p.free_index(), f);
            break;
        }
        case META_CREATEPALETTE: {
            // A palette that cannot be read still takes its slot.
            if (auto pal = read_logpalette(r))
                p.put_object(p.free_index(), std::move(pal));
            else
                p.put_object(p.free_index(), MetaPlaceholder{});
            break;
        }
        case META_DIBCREATEPATTERNBRUSH:
        case META_CREATEPATTERNBRUSH:
        case META_CREATEREGION:
            // Records refer to objects by slot number, so these must take one although they are
            // not built. After a pen, a region and a brush in slots 0, 1 and 2, leaving out the
            // region would put the brush in slot 1, and selecting 2 would miss it.
            p.put_object(p.free_index(), MetaPlaceholder{});
            break;
        case META_SELECTOBJECT:
        case META_SELECTPALETTE: {
            const std::uint16_t index = r.u16();
            if (r.ok()) select_record(p, index);
            break;
        }
        case META_DELETEOBJECT: {
            const std::uint16_t index = r.u16();
            if (r.ok()) p.delete_object(index);
            break;
        }
        case META_REALIZEPALETTE:
            p.realize_palette();
            break;
        case META_STRETCHDIB:
            // The only one of the three with a usage word and with its source y given as a DIB
            // row.
            blt(p, params, true, true, true);
            break;
        case META_SETDIBTODEV:
            set_dibits(p, params);
            break;
        case META_DIBSTRETCHBLT:
            blt(p, params, true, false, false);
            break;
        case META_DIBBITBLT:
            blt(p, params, false, false, false);
            break;
        default:
            break;  // not drawn here
    }
}

// The window the records set before their first drawing, if they set an extent.
std::optional<Box> window_of_records(const Wmf& w) {
    int ox = 0, oy = 0;
    std::optional<Box> box;
    walk(w, [&](std::uint16_t f, std::span<const std::uint8_t> params) {
        ByteReader r(params);
        if (f == META_SETWINDOWORG) {
            const int y = r.i16(), x = r.i16();
            if (r.ok()) ox = x, oy = y;
        } else if (f == META_SETWINDOWEXT && !box) {
            const int y = r.i16(), x = r.i16();
            // An extent with a zero side describes no window and is passed over, so a later one
            // can still be taken.
            if (r.ok() && x != 0 && y != 0) box = Box{0, 0, x, y};
        }
    });
    // The origin may come after the extent, so the two are joined only when the walk is over:
    // origin 100, 50 with extent 800, 600 gives 100, 50, 900, 650.
    if (box) *box = {ox, oy, ox + box->right, oy + box->bottom};
    return box;
}

// Maps the box's left and top to 0, 0 and its extent to the frame. With a window 1000 wide from
// 200 and a frame of 50, x = 700 lands on 25.
MetaMapping mapping_onto(const Box& box, int frame_w, int frame_h) {
    MetaMapping m;
    m.mode = gdi::MM_ANISOTROPIC;
    m.wox = box.left;
    m.woy = box.top;
    // The extent is a divisor when points are mapped, so an empty side counts as 1.
    m.wex = box.right != box.left ? box.right - box.left : 1;
    m.wey = box.bottom != box.top ? box.bottom - box.top : 1;
    m.vex = frame_w;
    m.vey = frame_h;
    return m;
}

// Plays the records into a scratch DC and gives the union of what they drew.
std::optional<RECT> played_bounds(const Wmf& w, const MetaMapping& mapping) {
    gdi::DC scratch;
    std::optional<RECT> bounds;
    {
        MetaPlayer player(scratch, mapping);
        walk(w, [&](std::uint16_t f, std::span<const std::uint8_t> params) {
            play_record(player, f, params);
        });
        // Empty when no record drew anything; each caller has its own substitute.
        if (player.has_bounds()) bounds = player.bounds();
    }
    return bounds;
}

// Copies the bytes because h is a byte array, in the machine's own order. The caller keeps at + 4
// within the array.
void put32(std::array<std::uint8_t, kEnhHeaderCopy>& h, std::size_t at, std::uint32_t v) {
    std::memcpy(h.data() + at, &v, 4);
}

}  // namespace

// Turns a metafile into a picture that plays its records on demand, behind an enhanced-metafile
// header filled in here. The window comes from the placeable head, else from the records, else
// from what they draw. out is assigned only at the end, so a false result leaves it as it was.
bool convert_wmf(std::span<const std::uint8_t> file, MetaPictureData& out) {
    if (file.size() < 4) return false;
    ByteReader r(file);
    const std::uint32_t key = r.u32();
    std::optional<Box> box;
    std::size_t start = 0;
    if (key == kPlaceableKey) {
        r.skip(2);
        const std::uint16_t l = r.u16(), t = r.u16(), rr = r.u16(), b = r.u16();
        box = Box{l, t, rr, b};
        // Length of the placeable head: 4 bytes of key, 2 skipped, 8 of box and 8 more that are
        // not read.
        start = 22;
    }
    // Without the key, the four bytes read above belong to the metafile header, so reading starts
    // again at 0.
    if (!r.seek(start)) return false;
    r.skip(2);  // type
    const std::uint16_t header_words = r.u16();
    r.skip(2);  // version
    const std::uint32_t size_words = r.u32();
    const std::uint16_t objects = r.u16();
    if (!r.ok()) return false;
    // The length the header gives, bounded by the bytes there are.
    const std::uint64_t length =
        std::min<std::uint64_t>(std::uint64_t{size_words} * 2, file.size() - start);
    const std::uint64_t header_bytes =
        std::max<std::uint64_t>(std::uint64_t{header_words} * 2, kHeaderBytes);
    // This keeps first within the bytes copied below, as walk needs.
    if (length < header_bytes) return false;

    auto wmf = std::make_shared<Wmf>();
    wmf->bytes.assign(file.begin() + static_cast<std::ptrdiff_t>(start),
                      file.begin() + static_cast<std::ptrdiff_t>(start + length));
    wmf->first = static_cast<std::size_t>(header_bytes);

    if (!box) box = window_of_records(*wmf);
    if (!box) {
        MetaMapping identity;
        // The bounds include their last pixel, so 1 is added to right and bottom: drawing from 0
        // to 99 gives a window 100 wide. A file that draws nothing gets a window of 1 by 1.
        if (auto drawn = played_bounds(*wmf, identity))
            box = Box{drawn->left, drawn->top, drawn->right + 1, drawn->bottom + 1};
        else
            box = Box{0, 0, 1, 1};
    }
    const int ext_x = box->right - box->left, ext_y = box->bottom - box->top;
    int frame_w = himetric_to_pixels(ext_x), frame_h = himetric_to_pixels(ext_y);
    // A small extent can round to 0 pixels; it becomes 1 with the extent's sign, so the picture is
    // neither lost nor mirrored.
    if (frame_w == 0) frame_w = ext_x < 0 ? -1 : 1;
    if (frame_h == 0) frame_h = ext_y < 0 ? -1 : 1;
    const MetaMapping mapping = mapping_onto(*box, frame_w, frame_h);
    // Played once more, now with the final mapping, because the header wants bounds in the units
    // of the frame.
    const RECT bounds = played_bounds(*wmf, mapping).value_or(RECT{});

    MetaPictureData result;
    // The offsets are those of ENHMETAHEADER: bounds from 8, the frame's right and bottom at 32
    // and 36, the total size at 48.
    auto& h = result.header;
    put32(h, 0, 1);    // EMR_HEADER
    put32(h, 4, 100);  // its size
    put32(h, 8, static_cast<std::uint32_t>(bounds.left));
    put32(h, 12, static_cast<std::uint32_t>(bounds.top));
    put32(h, 16, static_cast<std::uint32_t>(bounds.right));
    put32(h, 20, static_cast<std::uint32_t>(bounds.bottom));
    put32(h, 32, static_cast<std::uint32_t>(ext_x));
    put32(h, 36, static_cast<std::uint32_t>(ext_y));
    put32(h, 40, kEmfSignature);
    put32(h, 44, 0x10000);
    put32(h, 48, static_cast<std::uint32_t>(100 + length));
    // Enhanced metafiles keep handle 0 for themselves, hence one more than the objects: 255 gives
    // 256, stored low byte first as 0 and 1.
    h[56] = static_cast<std::uint8_t>((objects + 1) & 0xFF);
    h[57] = static_cast<std::uint8_t>((objects + 1) >> 8);
    // The reference device: 1024 by 768 pixels on 271 by 203 millimetres, about 3.78 pixels to the
    // millimetre.
    put32(h, 72, 1024);
    put32(h, 76, 768);
    put32(h, 80, 271);
    put32(h, 84, 203);
    result.bounds = bounds;
    result.palette_entries = 0;
    result.metafile = std::make_shared<gdi::EnhMetafile>();
    result.metafile->frame = {0, 0, frame_w, frame_h};
    // The captures keep the bytes alive for as long as the metafile exists. Each playing starts a
    // new player from the same mapping, so window changes made by the records do not carry over to
    // the next one.
    result.metafile->play = [wmf, mapping](gdi::DC& dc) {
        MetaPlayer player(dc, mapping);
        walk(*wmf, [&](std::uint16_t f, std::span<const std::uint8_t> params) {
            play_record(player, f, params);
        });
        return true;
    };
    out = std::move(result);
    return true;
}

}  // namespace imaging
