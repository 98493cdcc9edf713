/*
 * Carries out metafile drawing records on a DC. The drawing methods map logical coordinates
 * through map_, widen bounds_ by what they touch, and then either draw or, while in_path_ is set,
 * add the shape to path_ for a later fill or stroke. Pens, brushes, fonts and palettes wait in a
 * numbered table and are scaled by the mapping only when selected. Saving keeps map_ beside the
 * DC's own level, so both go back together. Two free functions cut packed bitmaps and GBK strings
 * into the pieces that the drawing methods take.
 */
#include "imaging/meta_player.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/byte_reader.h"
#include "platform/gdi/api.h"
#include "platform/gdi/region.h"

namespace imaging {

namespace gdi = platform::gdi;

namespace {

constexpr int MM_LOMETRIC = 2;
constexpr int MM_HIMETRIC = 3;
constexpr int MM_LOENGLISH = 4;
constexpr int MM_HIENGLISH = 5;
constexpr int MM_TWIPS = 6;

// Logical units per millimetre of the metric modes.
double units_per_mm(int mode) {
    // Zero for other modes tells the scale functions to use the window and viewport extents
    // instead.
    switch (mode) {
        case MM_LOMETRIC:
            return 10;
        case MM_HIMETRIC:
            return 100;
        case MM_LOENGLISH:
            // A unit here is a hundredth of an inch, so 100 units fill 25.4 mm, about 3.94 per
            // millimetre.
            return 100 / 25.4;
        case MM_HIENGLISH:
            return 1000 / 25.4;
        case MM_TWIPS:
            return 1440 / 25.4;
        default:
            return 0;
    }
}

int clamp_int(double v) {
    // Must come before the clamp: NaN fails both of its comparisons and would reach the cast,
    // which is undefined for it. Infinities are handled by the clamp.
    if (!(v == v)) return 0;  // NaN
    return static_cast<int>(std::clamp(std::round(v), -1073741824.0, 1073741824.0));
}

}  // namespace

// Finds where the header and colour table end and the pixels begin; both results are views into
// dib, so its bytes must outlive them. A 4-bit image with a 40-byte header and no colour count has
// 16 entries of 4 bytes, so its pixels start at 40 + 64 = 104. On false the outputs are untouched.
bool split_packed_dib(std::span<const std::uint8_t> dib, unsigned usage,
                      std::span<const std::uint8_t>& bmi, std::span<const std::uint8_t>& bits) {
    platform::base::ByteReader r(dib);
    const std::uint32_t size = r.u32();
    r.skip(10);
    const std::uint16_t bit_count = r.u16();
    const std::uint32_t compression = r.u32();
    r.skip(12);
    const std::uint32_t used = r.u32();
    if (!r.ok() || size < gdi::kBitmapInfoHeaderSize || size > dib.size()) return false;
    std::uint64_t table = 0;
    // A count of zero, or one not below the full table, means the full table of 2 to the power of
    // bit_count.
    if (bit_count <= 8) table = used != 0 && used < (1u << bit_count) ? used : (1u << bit_count);
    // With DIB_PAL_COLORS the entries are 16-bit palette indexes, not 4-byte colours.
    table *= usage == gdi::DIB_PAL_COLORS ? 2 : 4;
    // Only the 40-byte header has its colour masks behind it, three or four of 4 bytes each;
    // longer headers hold them inside and add nothing here.
    if (size == gdi::kBitmapInfoHeaderSize &&
        (compression == gdi::BI_BITFIELDS || compression == gdi::BI_ALPHABITFIELDS))
        table += compression == gdi::BI_BITFIELDS ? 12 : 16;
    const std::uint64_t head = size + table;
    if (head > dib.size()) return false;
    bmi = dib.first(static_cast<std::size_t>(head));
    bits = dib.subspan(static_cast<std::size_t>(head));
    return true;
}

// Splits a GBK string into characters of one or two bytes and adds up the advances of each pair.
// Bytes 41 B0 A1 with advances 8, 16, 0 give two characters with advances 8 and 16. A lead byte
// without a valid trail byte stands alone.
void gbk_characters(std::string_view gbk, const std::vector<int>& per_byte,
                    std::vector<std::string>& chars, std::vector<int>& advances) {
    chars.clear();
    advances.clear();
    for (std::size_t i = 0; i < gbk.size();) {
        const auto lead = static_cast<unsigned char>(gbk[i]);
        std::size_t n = 1;
        if (lead >= 0x81 && lead <= 0xFE && i + 1 < gbk.size()) {
            const auto trail = static_cast<unsigned char>(gbk[i + 1]);
            if (trail >= 0x40 && trail <= 0xFE && trail != 0x7F) n = 2;
        }
        chars.emplace_back(gbk.substr(i, n));
        if (per_byte.size() >= i + n)
            advances.push_back(per_byte[i] + (n == 2 ? per_byte[i + 1] : 0));
        i += n;
    }
    // A per-byte list too short for the string leaves some characters without an advance; a
    // partial list is dropped whole, which makes ext_text_out draw the string in one piece.
    if (advances.size() != chars.size()) advances.clear();
}

// Gives DC units per logical unit. In a metric mode it comes from the device's size: 1024 pixels
// over 320 mm at 10 units per millimetre make 0.32. Otherwise it is viewport extent over window
// extent, with 1 for MM_TEXT or a zero window extent.
double MetaMapping::scale_x() const {
    if (const double u = units_per_mm(mode); u != 0) return device_cx / (mm_cx * u);
    if (mode == gdi::MM_TEXT || wex == 0) return 1;
    double sx = vex / wex;
    if (mode == gdi::MM_ISOTROPIC && wey != 0) {
        const double sy = vey / wey;
        // Isotropic mode takes the smaller magnitude for both axes but keeps each axis's own
        // direction: ratios 2 and -0.5 become 0.5 and -0.5.
        sx = std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sx);
    }
    return sx;
}

double MetaMapping::scale_y() const {
    // Negative because y grows upwards in the metric modes and downwards on the device.
    if (const double u = units_per_mm(mode); u != 0) return -device_cy / (mm_cy * u);
    if (mode == gdi::MM_TEXT || wey == 0) return 1;
    double sy = vey / wey;
    if (mode == gdi::MM_ISOTROPIC && wex != 0) {
        const double sx = vex / wex;
        sy = std::copysign(std::min(std::fabs(sx), std::fabs(sy)), sy);
    }
    return sy;
}

POINT MetaMapping::map(double x, double y) const {
    // The window origin is taken off before scaling and the viewport origin added after: x 300
    // with window origin 100, scale 0.5 and viewport origin 10 gives 110.
    return {clamp_int((x - wox) * scale_x() + vox), clamp_int((y - woy) * scale_y() + voy)};
}

MetaPlayer::MetaPlayer(gdi::DC& dc, const MetaMapping& mapping) : dc_(dc), map_(mapping) {}

MetaPlayer::~MetaPlayer() {
    // Restore what the records saved and left saved, then let go of the palettes made here.
    if (!saved_.empty()) dc_.RestoreDC(saved_.front().level);
    for (gdi::HPALETTE h : palette_handles_) gdi::DeleteObject(h);
}

bool MetaPlayer::put_object(std::size_t index, MetaObject object) {
    if (index >= kMaxObjects) return false;
    if (index >= objects_.size()) objects_.resize(index + 1);
    objects_[index] = std::move(object);
    return true;
}

// Gives the lowest empty slot, so a deleted object's number is used again, or the end of the table
// if there is none. A full table gives kMaxObjects, which put_object refuses.
std::size_t MetaPlayer::free_index() const {
    for (std::size_t i = 0; i < objects_.size(); ++i)
        if (std::holds_alternative<std::monostate>(objects_[i])) return i;
    return std::min(objects_.size(), kMaxObjects);
}

void MetaPlayer::select_object(std::size_t index) {
    if (index >= objects_.size()) return;
    const MetaObject& o = objects_[index];
    if (const auto* pen = std::get_if<gdi::Pen>(&o)) {
        // Scaling works on a copy: the table keeps logical sizes, so selecting the object again
        // under another mapping scales it afresh. Widths of 0 and 1 stay as they are, and a wider
        // pen never falls below 1: width 2 at scale 0.1 rounds to 0 and becomes 1.
        gdi::Pen p = *pen;
        if (p.width > 1) p.width = std::max(1, clamp_int(p.width * std::fabs(map_.scale_x())));
        dc_.SelectPen(p);
    } else if (const auto* brush = std::get_if<gdi::Brush>(&o)) {
        dc_.SelectBrush(*brush);
    } else if (const auto* font = std::get_if<gdi::LogFont>(&o)) {
        gdi::LogFont f = *font;
        // The absolute scale keeps the sign of the height, which in a LOGFONT tells character
        // height from cell height.
        f.height = clamp_int(f.height * std::fabs(map_.scale_y()));
        f.width = clamp_int(f.width * std::fabs(map_.scale_x()));
        dc_.SelectFont(f);
    } else if (const auto* pal = std::get_if<std::shared_ptr<gdi::Palette>>(&o)) {
        gdi::HPALETTE h = gdi::CreatePaletteHandle(*pal);
        if (!h) return;
        // Each selection makes a new handle, kept until the destructor because the DC goes on
        // using it.
        palette_handles_.push_back(h);
        dc_.SelectPalette(h, false);
    }
}

void MetaPlayer::select_stock(int stock) {
    if (gdi::HGDIOBJ h = gdi::GetStockObject(stock)) {
        // Palettes are selected through their own call, not through SelectObject.
        if (stock == gdi::DEFAULT_PALETTE)
            dc_.SelectPalette(static_cast<gdi::HPALETTE>(h), false);
        else
            dc_.SelectObject(h);
    }
}

void MetaPlayer::delete_object(std::size_t index) {
    if (index < objects_.size()) objects_[index] = std::monostate{};
}

void MetaPlayer::realize_palette() { dc_.RealizePalette(); }

void MetaPlayer::save_dc() {
    if (saved_.size() >= 4096) return;
    // The DC knows nothing of map_, so the mapping is stored with the level that SaveDC returns.
    saved_.push_back({dc_.SaveDC(), map_});
}

void MetaPlayer::restore_dc(int relative) {
    // Only the records' own saves are undone; -1 is the latest.
    if (relative >= 0 || saved_.empty()) return;
    // Widened before negation, since the lowest int has no positive counterpart. With five saves,
    // -3 takes entry 2 and leaves entries 0 and 1.
    const std::size_t back = static_cast<std::size_t>(-static_cast<std::int64_t>(relative));
    if (back > saved_.size()) return;
    // Copied out because the resize on the next line destroys the entry.
    const Saved to = saved_[saved_.size() - back];
    saved_.resize(saved_.size() - back);
    dc_.RestoreDC(to.level);
    map_ = to.mapping;
}

void MetaPlayer::include(POINT p) {
    if (!has_bounds_) {
        bounds_ = {p.x, p.y, p.x, p.y};
        has_bounds_ = true;
        return;
    }
    bounds_.left = std::min(bounds_.left, p.x);
    bounds_.top = std::min(bounds_.top, p.y);
    bounds_.right = std::max(bounds_.right, p.x);
    bounds_.bottom = std::max(bounds_.bottom, p.y);
}

void MetaPlayer::include_box(POINT a, POINT b) {
    // A box covers up to one short of its right and bottom corners.
    include({std::min(a.x, b.x), std::min(a.y, b.y)});
    // Edges from 10 to 20 cover 10 to 19; a side of zero length still counts as one pixel.
    include({std::max(a.x, b.x) - (a.x != b.x), std::max(a.y, b.y) - (a.y != b.y)});
}

// Maps the points and widens the bounds by each of them. For curves that includes the control
// points, so the bounds can exceed the curve itself.
std::vector<POINT> MetaPlayer::map_all(const std::vector<POINT>& pts) {
    std::vector<POINT> out;
    out.reserve(pts.size());
    for (const POINT& p : pts) {
        out.push_back(map_.map(p.x, p.y));
        include(out.back());
    }
    return out;
}

void MetaPlayer::move_to(int x, int y) {
    const POINT p = map_.map(x, y);
    if (in_path_) path_.move_to(p);
    // The DC's position moves even inside a path, because line_to and poly_bezier_to take their
    // starting point from it.
    dc_.MoveTo(p.x, p.y);
}

void MetaPlayer::line_to(int x, int y) {
    const POINT from = dc_.GetCurrentPosition();
    const POINT p = map_.map(x, y);
    // move_to does not touch the bounds, so the start of the line is counted here.
    include(from);
    include(p);
    if (in_path_) {
        path_.line_to(p, from);
        // Nothing is drawn inside a path, so the position that LineTo would have advanced is moved
        // by hand.
        dc_.MoveTo(p.x, p.y);
        return;
    }
    dc_.LineTo(p.x, p.y);
}

void MetaPlayer::rectangle(int l, int t, int r, int b) {
    const POINT a = map_.map(l, t), c = map_.map(r, b);
    include_box(a, c);
    if (in_path_) {
        const POINT corners[] = {a, {c.x, a.y}, c, {a.x, c.y}};
        path_.add_polygon(corners, 4);
        return;
    }
    dc_.Rectangle(a.x, a.y, c.x, c.y);
}

void MetaPlayer::ellipse(int l, int t, int r, int b) {
    const POINT a = map_.map(l, t), c = map_.map(r, b);
    include_box(a, c);
    if (in_path_) {
        // Four cubic quarters, the usual 0.5523 of the radius out for their controls.
        const double cx = (double(a.x) + c.x) / 2, cy = (double(a.y) + c.y) / 2;
        const double rx = (double(c.x) - a.x) / 2, ry = (double(c.y) - a.y) / 2, k = 0.5523;
        auto at = [&](double x, double y) { return POINT{clamp_int(x), clamp_int(y)}; };
        // Starts at the rightmost point and goes by way of the top, left and bottom when ry is
        // positive. Each row of q holds two controls and an end point as offsets from the centre.
        // For a box from 0 to 100 the first control is (50 + 50, 50 - 27.615), rounded to (100,
        // 22).
        path_.move_to(at(cx + rx, cy));
        const double q[4][6] = {{rx, -k * ry, k * rx, -ry, 0, -ry},
                                {-k * rx, -ry, -rx, -k * ry, -rx, 0},
                                {-rx, k * ry, -k * rx, ry, 0, ry},
                                {k * rx, ry, rx, k * ry, rx, 0}};
        for (const auto& p : q)
            path_.bezier_to(at(cx + p[0], cy + p[1]), at(cx + p[2], cy + p[3]),
                            at(cx + p[4], cy + p[5]), {});
        path_.close_figure();
        return;
    }
    dc_.Ellipse(a.x, a.y, c.x, c.y);
}

void MetaPlayer::polygon(const std::vector<POINT>& pts) {
    if (pts.size() < 2) return;
    const std::vector<POINT> m = map_all(pts);
    if (in_path_) {
        path_.add_polygon(m.data(), static_cast<int>(m.size()));
        return;
    }
    dc_.Polygon(m);
}

void MetaPlayer::polyline(const std::vector<POINT>& pts) {
    if (pts.size() < 2) return;
    const std::vector<POINT> m = map_all(pts);
    if (in_path_) {
        path_.move_to(m.front());
        for (std::size_t i = 1; i < m.size(); ++i) path_.line_to(m[i], m[i - 1]);
        return;
    }
    dc_.Polyline(m.data(), static_cast<int>(m.size()));
}

void MetaPlayer::polyline_to(const std::vector<POINT>& pts) {
    // Going through line_to advances the current position after each point and covers the path
    // case too.
    for (const POINT& p : pts) line_to(p.x, p.y);
}

void MetaPlayer::poly_bezier(const std::vector<POINT>& pts) {
    if (pts.size() < 4) return;
    std::vector<POINT> m = map_all(pts);
    // A curve needs one start point and then three points per segment; leftovers are dropped, so 9
    // points become 7.
    m.resize(1 + (m.size() - 1) / 3 * 3);
    if (in_path_) {
        path_.move_to(m.front());
        for (std::size_t i = 1; i + 2 < m.size(); i += 3)
            path_.bezier_to(m[i], m[i + 1], m[i + 2], m.front());
        return;
    }
    dc_.PolyBezier(m.data(), static_cast<int>(m.size()));
}

void MetaPlayer::poly_bezier_to(const std::vector<POINT>& pts) {
    if (pts.size() < 3) return;
    include(dc_.GetCurrentPosition());
    std::vector<POINT> m = map_all(pts);
    // The start is the current position, so the list holds only groups of three: 7 points become
    // 6.
    m.resize(m.size() / 3 * 3);
    if (in_path_) {
        const POINT from = dc_.GetCurrentPosition();
        for (std::size_t i = 0; i + 2 < m.size(); i += 3)
            path_.bezier_to(m[i], m[i + 1], m[i + 2], from);
        // Leaves the position at the last end point, where the next line_to or curve starts.
        dc_.MoveTo(m.back().x, m.back().y);
        return;
    }
    dc_.PolyBezierTo(m.data(), static_cast<int>(m.size()));
}

void MetaPlayer::arc(ArcKind kind, int l, int t, int r, int b, int xs, int ys, int xe, int ye) {
    // Paths here take lines, curves and closed shapes; an arc inside one is left out.
    if (in_path_) return;
    const POINT a = map_.map(l, t), c = map_.map(r, b);
    const POINT s = map_.map(xs, ys), e = map_.map(xe, ye);
    include_box(a, c);
    switch (kind) {
        case ArcKind::kArc:
            dc_.Arc(a.x, a.y, c.x, c.y, s.x, s.y, e.x, e.y);
            break;
        case ArcKind::kChord:
            dc_.Chord(a.x, a.y, c.x, c.y, s.x, s.y, e.x, e.y);
            break;
        case ArcKind::kPie:
            dc_.Pie(a.x, a.y, c.x, c.y, s.x, s.y, e.x, e.y);
            break;
    }
}

void MetaPlayer::round_rect(int l, int t, int r, int b, int corner_w, int corner_h) {
    if (in_path_) {
        // Inside a path the corners are left square.
        rectangle(l, t, r, b);
        return;
    }
    const POINT a = map_.map(l, t), c = map_.map(r, b);
    include_box(a, c);
    // Corner sizes are lengths, so they take the scale without its sign and without the origins.
    dc_.RoundRect(a.x, a.y, c.x, c.y, clamp_int(corner_w * std::fabs(map_.scale_x())),
                  clamp_int(corner_h * std::fabs(map_.scale_y())));
}

void MetaPlayer::begin_path() {
    path_.clear();
    in_path_ = true;
}

void MetaPlayer::abort_path() {
    path_.clear();
    in_path_ = false;
}

void MetaPlayer::draw_path(bool fill, bool stroke) {
    // Ends recording before drawing; the clear at the end means that a path is used once.
    in_path_ = false;
    if (fill && stroke)
        dc_.StrokeAndFillPath(path_);
    else if (fill)
        dc_.FillPath(path_);
    else
        dc_.StrokePath(path_);
    path_.clear();
}

void MetaPlayer::fill_path() { draw_path(true, false); }
void MetaPlayer::stroke_path() { draw_path(false, true); }
void MetaPlayer::stroke_and_fill_path() { draw_path(true, true); }

void MetaPlayer::poly_polygon(const std::vector<POINT>& pts,
                              const std::vector<std::uint32_t>& counts) {
    const std::vector<POINT> m = map_all(pts);
    if (in_path_) {
        std::size_t at = 0;
        for (std::uint32_t n : counts) {
            // Compared with what is left rather than as at + n, which cannot overflow since at
            // never passes the size. With 10 points and counts 4 and 8, the first polygon is taken
            // and 8 > 6 ends the loop.
            if (n > m.size() - at) break;
            path_.add_polygon(m.data() + at, static_cast<int>(n));
            at += n;
        }
        return;
    }
    // The fill is the polygons' regions combined (alternate: each pixel inside an odd number
    // of them), in device pixels; then each outline with the pen.
    std::vector<POINT> device = m;
    // Regions are built in device pixels, while the outlines below still need the logical points
    // in m.
    if (!device.empty()) dc_.LPtoDP(device.data(), static_cast<int>(device.size()));
    const int fill_mode = dc_.GetPolyFillMode();
    gdi::Region fill;
    std::size_t at = 0;
    for (std::uint32_t n : counts) {
        if (n > device.size() - at) break;
        if (n >= 3) {
            const gdi::Region one =
                gdi::polygon_region(device.data() + at, static_cast<int>(n), fill_mode);
            gdi::Region combined;
            // With one square inside another, XOR leaves the inner one as a hole and OR fills it.
            gdi::CombineRgn(combined, fill, one,
                            fill_mode == gdi::WINDING ? gdi::RGN_OR : gdi::RGN_XOR);
            fill = std::move(combined);
        }
        at += n;
    }
    gdi::PaintRgn(dc_, fill);
    // The interior is already painted, so a null brush makes Polygon add only the outline; the
    // caller's brush goes back afterwards.
    const gdi::Brush old = dc_.SelectBrush(gdi::Brush(gdi::BS_NULL, 0));
    at = 0;
    for (std::uint32_t n : counts) {
        if (n > m.size() - at) break;
        if (n >= 2) dc_.Polygon(m.data() + at, static_cast<int>(n));
        at += n;
    }
    dc_.SelectBrush(old);
}

void MetaPlayer::text_out(int x, int y, std::string_view gbk) {
    const POINT p = map_.map(x, y);
    const gdi::SIZE extent = dc_.GetTextExtent(gbk);
    include(p);
    // Bounds include their last pixel, hence one less than the extent; the floor of 0 covers an
    // empty string.
    include({p.x + std::max(0, extent.cx - 1), p.y + std::max(0, extent.cy - 1)});
    dc_.TextOut(p.x, p.y, gbk);
}

void MetaPlayer::ext_text_out(int x, int y, unsigned options, const RECT* rect,
                              const std::vector<std::string>& chars,
                              const std::vector<int>& advances) {
    // Zero means that no state was saved; a clip rectangle sets it, and the DC is then restored
    // after the text.
    int level = 0;
    if (rect) {
        const POINT a = map_.map(rect->left, rect->top), c = map_.map(rect->right, rect->bottom);
        const RECT box{std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                       std::max(a.y, c.y)};
        if (options & ETO_OPAQUE) {
            include_box(a, c);
            dc_.FillRect(box, dc_.GetBkColor());
        }
        if (options & ETO_CLIPPED) {
            level = dc_.SaveDC();
            dc_.IntersectClipRect(box.left, box.top, box.right, box.bottom);
        }
    }
    if (advances.size() < chars.size()) {
        std::string all;
        for (const std::string& c : chars) all += c;
        text_out(x, y, all);
    } else {
        // Each character at its own advance: the string's width is their sum, which the
        // horizontal alignment applies to as a whole.
        std::int64_t total = 0;
        for (std::size_t i = 0; i < chars.size(); ++i) total += advances[i];
        const unsigned align = dc_.GetTextAlign();
        // The TA_CENTER bits include the TA_RIGHT bit, so this one mask separates left, right and
        // centre.
        const unsigned horizontal = align & gdi::TA_CENTER;
        std::int64_t at = x;
        // With x 100 and advances 10, 20, 10 the total is 40: centred text starts at 80 with
        // characters at 80, 90 and 110, and right-aligned text starts at 60.
        if (horizontal == gdi::TA_CENTER) at -= total / 2;
        if (horizontal == gdi::TA_RIGHT) at -= total;
        // The whole string has been aligned already, so single characters must not be aligned
        // again. Without TA_UPDATECP the DC uses the position given, not its current one. Vertical
        // alignment stays.
        dc_.SetTextAlign(align & ~(gdi::TA_CENTER | gdi::TA_UPDATECP));
        for (std::size_t i = 0; i < chars.size(); ++i) {
            text_out(static_cast<int>(std::clamp<std::int64_t>(at, -(1 << 30), 1 << 30)), y,
                     chars[i]);
            at += advances[i];
        }
        dc_.SetTextAlign(align);
    }
    if (level) dc_.RestoreDC(level);
}

// The rectangle in the DC's logical units, cut to what the DC may still draw on: clipping
// outside that changes nothing, and a hostile rectangle far off the surface would otherwise
// grow the clip region without end.
bool MetaPlayer::clip_rect(int l, int t, int r, int b, RECT& out) {
    const POINT a = map_.map(l, t), c = map_.map(r, b);
    RECT box;
    if (dc_.GetClipBox(&box) == gdi::ERROR) return false;
    // A rectangle wholly outside comes out reversed: 200 to 300 against a clip box of 0 to 100
    // gives left 200 and right 101. Callers must test for that.
    out = {std::max(std::min(a.x, c.x), box.left - 1), std::max(std::min(a.y, c.y), box.top - 1),
           std::min(std::max(a.x, c.x), box.right + 1),
           std::min(std::max(a.y, c.y), box.bottom + 1)};
    return true;
}

void MetaPlayer::intersect_clip(int l, int t, int r, int b) {
    RECT c;
    if (!clip_rect(l, t, r, b, c)) return;
    // No overlap means that nothing may be drawn any more, so the clip becomes empty; exclude_clip
    // has nothing to remove in the same case and returns.
    if (c.left >= c.right || c.top >= c.bottom) c = {0, 0, 0, 0};
    dc_.IntersectClipRect(c.left, c.top, c.right, c.bottom);
}

void MetaPlayer::exclude_clip(int l, int t, int r, int b) {
    RECT c;
    if (!clip_rect(l, t, r, b, c) || c.left >= c.right || c.top >= c.bottom) return;
    dc_.ExcludeClipRect(c.left, c.top, c.right, c.bottom);
}

void MetaPlayer::stretch_dib(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                             std::span<const std::uint8_t> bmi, std::span<const std::uint8_t> bits,
                             unsigned usage, std::uint32_t rop) {
    if (bmi.size() < gdi::kBitmapInfoHeaderSize) return;
    // The header and table in aligned memory with room behind them, so that a table the
    // record cut short reads as zeros rather than past the record.
    const std::size_t room = std::max<std::size_t>(bmi.size(), 124) + 256 * 4 + 16;
    // Words of 32 bits give the alignment that the cast to BITMAPINFO needs.
    std::vector<std::uint32_t> info((room + 3) / 4, 0);
    std::memcpy(info.data(), bmi.data(), bmi.size());
    const auto* header = reinterpret_cast<const gdi::BITMAPINFO*>(info.data());
    // The header is checked before its fields are used to work out how many bytes the pixels take.
    if (!gdi::check_dib_header(header->bmiHeader)) return;
    if (gdi::dib_bits_size(header->bmiHeader) > bits.size()) return;
    // Both corners are mapped, rather than the size scaled, so blocks that share a logical edge
    // share a pixel edge too. A mirrored axis gives a negative width or height. The sums are made
    // in double, where they cannot overflow an int.
    const POINT a = map_.map(xd, yd),
                c = map_.map(static_cast<double>(xd) + wd, static_cast<double>(yd) + hd);
    include_box(a, c);
    dc_.StretchDIBits(a.x, a.y, c.x - a.x, c.y - a.y, xs, ys, ws, hs, bits.data(), header, usage,
                      rop);
}

void MetaPlayer::set_dibits(int xd, int yd, int w, int h, int xs, int ys, unsigned start_scan,
                            unsigned scans, std::span<const std::uint8_t> bmi,
                            std::span<const std::uint8_t> bits, unsigned usage) {
    if (bmi.size() < gdi::kBitmapInfoHeaderSize || scans == 0) return;
    // The bits hold only the rows from start_scan on: the header is told their number and the
    // source counts from the first of them.
    std::vector<std::uint8_t> head(bmi.begin(), bmi.end());
    std::int32_t height;
    std::memcpy(&height, head.data() + 8, 4);
    // The height is widened first so that its absolute value exists even for the lowest int.
    const std::int64_t rows = std::min<std::int64_t>(scans, std::llabs(std::int64_t{height}));
    // The sign says whether rows run top-down (negative) or bottom-up and must survive: height
    // -100 with 30 scans becomes -30.
    const std::int32_t chunk = static_cast<std::int32_t>(height < 0 ? -rows : rows);
    std::memcpy(head.data() + 8, &chunk, 4);
    // Source row 25 with start_scan 20 is row 5 of the bits supplied; a row before the first gives
    // a negative start.
    const auto from = static_cast<int>(
        std::clamp<std::int64_t>(std::int64_t{ys} - start_scan, -(1 << 30), 1 << 30));
    stretch_dib(xd, yd, w, h, xs, from, w, h, head, bits, usage, gdi::SRCCOPY);
}

void MetaPlayer::pat_blt(int x, int y, int w, int h, std::uint32_t rop) {
    const POINT a = map_.map(x, y),
                c = map_.map(static_cast<double>(x) + w, static_cast<double>(y) + h);
    include_box(a, c);
    dc_.PatBlt(a.x, a.y, c.x - a.x, c.y - a.y, rop);
}

}  // namespace imaging
