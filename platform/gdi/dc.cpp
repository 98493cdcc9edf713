/*
 * Draws on a surface through the state a device context holds. A shape call locks the DC and its
 * surface, maps logical points to device pixels, rasterises them into span sets within raster_clip
 * and hands these to paint, which fills first and strokes after. The fills cut the spans by the
 * effective clip and apply the raster mode. Text becomes spans of ink and ends in the same fills;
 * block transfers meet in blit. Changes of mapping refresh identity_, and changes of clip or
 * bitmap call clip_changed, because to_device and clip_spans work from these cached values.
 */
#include "platform/gdi/dc.h"

#include <QColor>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <numbers>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/gdi/font_qt.h"
#include "platform/gdi/hatch.h"
#include "platform/gdi/palette.h"
#include "platform/gdi/qt_bridge.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/rop3.h"
#include "platform/gdi/text_measurer.h"
#include "platform/text/qtext.h"

namespace platform::gdi {

// Pixels a pen covers, and for a styled pen the pixels between its dashes.
struct DC::Stroke {
    SpanSet on;
    // Filled only for a styled pen. paint gives these pixels the background colour when the mode
    // is OPAQUE and leaves them alone when it is TRANSPARENT.
    SpanSet gaps;
};

namespace {

// 128 bits, so that the product of two 64-bit values in mul_div_round and the products of doubled
// coordinates in Arc can't overflow.
__extension__ typedef __int128 Wide;

// Coordinates beyond this are held at it: far past any surface, and the sums the shapes make
// of them (pen widths, doubled centres, box corners) stay within int.
constexpr int kCoordLimit = 1 << 30;
// Wider pens draw as this wide; it already covers any surface from far beyond it.
constexpr int kMaxPenWidth = 1 << 16;

int hold(int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); }
POINT hold(POINT p) { return {hold(p.x), hold(p.y)}; }
// For sums formed in 64 bits before they are narrowed: 2^30 + 2^30 is 2^31, one past the largest
// int, and comes back as 2^30 instead of wrapping.
int hold(long long v) {
    return static_cast<int>(std::clamp<long long>(v, -kCoordLimit, kCoordLimit));
}

// Widths of zero and below draw as one pixel, so callers can compare the result with 1 and need no
// other test.
int pen_width(const Pen& pen) { return std::clamp(pen.width, 1, kMaxPenWidth); }

// Dashes belong to pens of width 1 or less; a PS_DASH pen of width 3 draws solid. The drawing
// methods ask this of the pen after device_pen has scaled it. The range test relies on the styles
// from PS_DASH to PS_DASHDOTDOT having consecutive values.
bool pen_styled(const Pen& pen) {
    return pen.width <= 1 && pen.style >= PS_DASH && pen.style <= PS_DASHDOTDOT;
}

// On and off lengths in pixels of each style's repeating pattern.
bool dash_on(int style, int pos) {
    static constexpr int kDash[] = {18, 6};
    static constexpr int kDot[] = {1, 1};
    static constexpr int kDashDot[] = {9, 6, 3, 6};
    static constexpr int kDashDotDot[] = {9, 3, 3, 3, 3, 3};
    const int* pattern;
    int count;
    switch (style) {
        case PS_DASH:
            pattern = kDash;
            count = 2;
            break;
        case PS_DOT:
            pattern = kDot;
            count = 2;
            break;
        case PS_DASHDOT:
            pattern = kDashDot;
            count = 4;
            break;
        case PS_DASHDOTDOT:
            pattern = kDashDotDot;
            count = 6;
            break;
        default:
            return true;
    }
    int period = 0;
    for (int i = 0; i < count; ++i) period += pattern[i];
    int p = pos % period;
    // The remainder keeps the sign of pos, so a negative position is moved up into 0 .. period -
    // 1.
    if (p < 0) p += period;
    // Even entries are drawn and odd ones skipped. PS_DASHDOT at position 16: 16 - 9 = 7, then 7 -
    // 6 = 1, and 1 < 3 at entry 2, so the pixel is on.
    for (int i = 0; i < count; ++i) {
        if (p < pattern[i]) return i % 2 == 0;
        p -= pattern[i];
    }
    return true;
}

// Every style's pattern repeats after this many pixels.
constexpr int kStylePeriod = 24;

// Adds consecutive one-pixel path pixels, the first at pattern position start.
void add_path(SpanSet& on, SpanSet& gaps, const std::vector<POINT>& path, const Pen& pen,
              long long start) {
    const bool styled = pen_styled(pen);
    // The four patterns repeat after 24, 2, 24 and 24 pixels, and each of these divides
    // kStylePeriod, so wrapping the position here changes no pixel. A new pattern needs a period
    // that divides 24 as well, or its dashes would jump at the wrap.
    int pos = static_cast<int>(start % kStylePeriod);
    for (const POINT& p : path) {
        if (!styled || dash_on(pen.style, pos))
            on.add_pixel(p.x, p.y);
        else
            gaps.add_pixel(p.x, p.y);
        pos = (pos + 1) % kStylePeriod;
    }
}

// A one-pixel segment whose pattern starts at style_pos; style_pos moves past it.
void add_segment(SpanSet& on, SpanSet& gaps, POINT a, POINT b, const Pen& pen, int& style_pos,
                 const RECT& clip) {
    std::vector<POINT> path;
    // The path holds only what the clip lets through, so the returned offset is added to the
    // pattern position: dashes fall where they would on the unclipped line.
    const long long first = raster::line_pixels(a, b, path, clip);
    add_path(on, gaps, path, pen, style_pos + first);
    // Moves by the full length of the segment, not by path.size(), so that clipping one segment
    // doesn't shift the dashes of the next. From position 20, a length of 10 gives 30 % 24 = 6.
    style_pos = static_cast<int>((style_pos + raster::line_length(a, b)) % kStylePeriod);
}

constexpr double kTwoPi = 2 * std::numbers::pi;

// Brings an angle into one turn starting at 0. fmod keeps the sign of its argument, so a negative
// remainder gets a full circle added: -pi/2 becomes 3 pi/2.
double norm_angle(double a) {
    a = std::fmod(a, kTwoPi);
    return a < 0 ? a + kTwoPi : a;
}

// Angle counter-clockwise on screen (y grows down) of a vector from the centre.
double screen_angle(double vx, double vy) { return norm_angle(std::atan2(-vy, vx)); }

// The band a pen of the given width draws for the ellipse in the box, and the pixels inside
// it. The band straddles the one-pixel outline, the extra width going outwards first.
struct Ring {
    SpanSet band;
    SpanSet inside;
};

Ring ellipse_ring(int l, int t, int r, int b, int width, const RECT& clip) {
    // The outline's own pixel is one of the width; the rest is split between the two sides. Width
    // 4 gives 3 / 2 = 1 pixel outwards and 2 inwards, width 2 gives 0 and 1, and odd widths split
    // evenly.
    const int out = (width - 1) / 2;
    const int in = width - 1 - out;
    const SpanSet outer = raster::ellipse_fill(l - out, t - out, r + out, b + out, clip);
    Ring ring;
    // When the pen's inner part uses up the box there is no inside, and the band is the whole
    // outer ellipse. The subtraction is in 64 bits because a box held at both limits is 2^31 wide.
    // For width 1 the two ellipses are the same, and the band is the rim that interior takes off.
    if (static_cast<long long>(r) - l - 2 * in > 0 && static_cast<long long>(b) - t - 2 * in > 0)
        ring.inside = raster::interior(raster::ellipse_fill(l + in, t + in, r - in, b - in, clip));
    ring.band = outer.subtracted(ring.inside);
    return ring;
}

// Band pixels ordered counter-clockwise from the start angle, for the pen pattern.
std::vector<POINT> ordered_by_angle(const SpanSet& band, double cx, double cy, double start) {
    struct Item {
        double angle;
        POINT p;
    };
    std::vector<Item> items;
    for (const Span& s : band.spans())
        for (int x = s.x0; x < s.x1; ++x)
            items.push_back(
                {norm_angle(screen_angle(x + 0.5 - cx, s.y + 0.5 - cy) - start), {x, s.y}});
    // Pixels at the same angle are ordered by row and then by column. std::sort doesn't keep equal
    // items in order, and without the tie-break the dashes could fall differently.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.angle != b.angle) return a.angle < b.angle;
        return a.p.y != b.p.y ? a.p.y < b.p.y : a.p.x < b.p.x;
    });
    std::vector<POINT> out;
    out.reserve(items.size());
    for (const Item& it : items) out.push_back(it.p);
    return out;
}

// Clamps before it orders, so corners may come in either order and the later sums start from held
// values. Afterwards l <= r and t <= b; equal edges remain, and the callers treat such a box as
// having nothing to draw.
void normalize_box(int& l, int& t, int& r, int& b) {
    l = hold(l), t = hold(t), r = hold(r), b = hold(b);
    if (l > r) std::swap(l, r);
    if (t > b) std::swap(t, b);
}

// The band pixels whose angle from the centre, counter-clockwise from start, is at most
// sweep; in any order, for a solid pen. A wide pen's band may cover the surface: a pixel more
// than two pixels off both rays' lines is inside or outside by its sides of them alone, and
// only the few near them take the arctangent.
SpanSet band_within(const SpanSet& band, double cx, double cy, double start, double sweep) {
    const double sx = std::cos(start), sy = std::sin(start);
    const double ex = std::cos(start + sweep), ey = std::sin(start + sweep);
    // Up to half a turn, a pixel must lie past the start ray and before the end ray. Beyond that
    // the sector is wider than a half-plane and one of the two is enough: with a sweep of 270
    // degrees only the pixels failing both tests are left out.
    const bool reflex = sweep > std::numbers::pi;
    SpanSet out;
    for (const Span& s : band.spans()) {
        const double vy = s.y + 0.5 - cy;
        for (int x = s.x0; x < s.x1; ++x) {
            const double vx = x + 0.5 - cx;
            // Counter-clockwise on screen is with y up: the sides of (vx, -vy).
            const double from_start = sx * -vy - sy * vx, from_end = ex * -vy - ey * vx;
            bool in;
            // The ray vectors have length 1, so these cross products are the pixel's distances
            // from the two lines, and their signs tell the side. Close to a line, rounding could
            // give the wrong side, so those pixels are decided by their angle.
            if (std::fabs(from_start) >= 2 && std::fabs(from_end) >= 2)
                in = reflex ? from_start > 0 || from_end < 0 : from_start > 0 && from_end < 0;
            else
                in = norm_angle(screen_angle(vx, vy) - start) <= sweep;
            if (in) out.add_pixel(x, s.y);
        }
    }
    return out;
}

}  // namespace

namespace {

// Every drawing call holds the DC, then its surface.
struct Locked {
    // Both mutexes are recursive, and the code needs that: methods holding them call others that
    // lock again, and blit locks the source surface even when it is the DC's own.
    std::scoped_lock<std::recursive_mutex, std::recursive_mutex> lock;
    explicit Locked(const DC& dc) : lock(dc.mutex(), dc.surface().mutex()) {}
};

// Rounded as the old mapping rounded: half away from zero.
int mul_div_round(long long v, long long num, long long den) {
    // A zero divisor gives 0 instead of a trap.
    if (den == 0) return 0;
    const Wide n = Wide(v) * num;
    Wide q = n / den;
    const Wide r = n % den;
    // 5 / 2 gives quotient 2 and remainder 1; twice 1 reaches 2, so the result is 3, and -5 / 2
    // likewise gives -3. The direction comes from the signs of n and den because the quotient may
    // be 0 and have no sign: -1 / 2 must still step to -1.
    if (2 * (r < 0 ? -r : r) >= (den < 0 ? -den : den)) q += ((n < 0) != (den < 0)) ? -1 : 1;
    // Held while still in 128 bits, before the cast to int could cut the value.
    if (q > kCoordLimit) return kCoordLimit;
    if (q < -kCoordLimit) return -kCoordLimit;
    return static_cast<int>(q);
}

bool is_rect(const SpanSet& s) {
    const RECT b = s.bounds();
    // Pixels form one rectangle exactly when there are as many of them as their bounding box
    // holds: an L of three pixels in a 2 x 2 box has 3 of 4. The product is taken in size_t, since
    // the area of a large box can exceed int.
    return s.pixel_count() ==
           static_cast<std::size_t>(b.right - b.left) * static_cast<std::size_t>(b.bottom - b.top);
}

}  // namespace

namespace {

// The addresses of the DCs between construction and destruction, under a lock of their own rather
// than any DC's, so that a pointer can be looked up before it is known whether its DC still
// exists.
struct LiveDCs {
    std::mutex mutex;
    std::unordered_set<const DC*> set;
};

LiveDCs& live_dcs() {
    static LiveDCs* l = new LiveDCs;  // DCs may end during exit
    return *l;
}

}  // namespace

// Only compares the address and doesn't follow it, so a pointer to an ended DC may be asked about.
// The answer holds for the moment of the call unless the caller keeps the DC from ending, and a
// new DC at a reused address counts as alive.
bool dc_alive(const DC* dc) {
    LiveDCs& l = live_dcs();
    const std::lock_guard lock(l.mutex);
    return l.set.count(dc) != 0;
}

// The Qt fonts of the last few logical fonts, per thread: drawing code makes a font for each
// run of text, and building a Qt font and its metrics costs more than drawing the run.
struct DC::Text {
    struct Entry {
        LogFont font;
        QFont qfont;
        QFontMetrics metrics;
    };
    static const Entry& of(const LogFont& lf) {
        // Ordered from the most to the least recently used. The entries sit behind unique_ptr, so
        // reordering the vector doesn't move them; a returned reference stays good until its entry
        // is pushed out by other fonts on the same thread.
        thread_local std::vector<std::unique_ptr<Entry>> recent;
        for (std::size_t i = 0; i < recent.size(); ++i) {
            if (!(recent[i]->font == lf)) continue;
            // Brings entry i to the front and keeps the order of the others: a b c d with i = 2
            // becomes c a b d.
            if (i != 0)
                std::rotate(recent.begin(), recent.begin() + static_cast<long>(i),
                            recent.begin() + static_cast<long>(i) + 1);
            return *recent.front();
        }
        constexpr std::size_t kKept = 16;
        // The last entry is the one unused for longest, so a program that keeps switching between
        // up to 16 fonts builds each of them once per thread.
        if (recent.size() == kKept) recent.pop_back();
        QFont f = make_qfont(lf);
        // Made while f still holds the font; the next statement moves f into the entry.
        QFontMetrics m(f);
        recent.insert(recent.begin(), std::make_unique<Entry>(Entry{lf, std::move(f), m}));
        return *recent.front();
    }
};

// The surface is held by pointer and not owned, so it must outlive the DC. Only the handles are
// set here; the pen, brush and font values drawn with are those DCState starts with. The DC enters
// the live set last, once its state is filled in.
DC::DC(Surface& surface) : surface_(&surface) {
    state_.pen_handle = GetStockObject(BLACK_PEN);
    state_.brush_handle = GetStockObject(WHITE_BRUSH);
    state_.font_handle = GetStockObject(SYSTEM_FONT);
    state_.palette_handle = GetStockObject(DEFAULT_PALETTE);
    LiveDCs& l = live_dcs();
    const std::lock_guard lock(l.mutex);
    l.set.insert(this);
}

namespace {

// What a memory DC stands on for the moment before its stock bitmap is in place.
Surface& no_surface() {
    static Surface* s = new Surface;
    return *s;
}

}  // namespace

DC::DC() : DC(no_surface()) {
    // A new memory DC holds the stock bitmap: one monochrome pixel, shared by all of them.
    memory_ = true;
    bitmap_handle_ = default_bitmap();
    bitmap_ = bitmap_of(bitmap_handle_);
    // surface_ points into the object that bitmap_ keeps alive, so the two must change together,
    // here and in SelectObject.
    surface_ = bitmap_->surface.get();
}

DC::~DC() {
    LiveDCs& l = live_dcs();
    const std::lock_guard lock(l.mutex);
    l.set.erase(this);
}

// Pens, brushes and fonts are copied into the state: drawing uses the value read at selection, and
// the handle is kept to be handed back later. The result is the handle selected before, or null
// for an object that can't be selected. A region is the exception: its result is the kind of the
// new clip, carried in the handle type.
HGDIOBJ DC::SelectObject(HGDIOBJ object) {
    const std::lock_guard lock(mutex_);
    switch (GetObjectType(object)) {
        case OBJ_PEN: {
            Pen pen;
            pen_of(object, &pen);
            state_.pen = pen;
            return std::exchange(state_.pen_handle, object);
        }
        case OBJ_BRUSH: {
            Brush brush;
            brush_of(object, &brush);
            state_.brush = brush;
            return std::exchange(state_.brush_handle, object);
        }
        case OBJ_FONT: {
            LogFont font;
            font_of(object, &font);
            state_.font = font;
            return std::exchange(state_.font_handle, object);
        }
        case OBJ_BITMAP: {
            // Only a memory DC can change what it draws on; one made over a given surface keeps
            // that surface, and the call fails without touching the state.
            if (!memory_) return nullptr;
            std::shared_ptr<BitmapObject> b = bitmap_of(object);
            if (!b || !b->surface) return nullptr;
            // The bitmap given up may end here: it must outlive the lock on its surface.
            std::shared_ptr<BitmapObject> given_up = bitmap_;
            // Locals end in reverse order of declaration, so this lock, declared after given_up,
            // is released before the old surface and its mutex can go. Keep the two in this order.
            const std::lock_guard surface_lock(surface_->mutex());
            bitmap_ = std::move(b);
            surface_ = bitmap_->surface.get();
            // The effective clip is cut to the surface's bounds, and the new bitmap may have
            // another size.
            clip_changed();
            return std::exchange(bitmap_handle_, object);
        }
        case OBJ_REGION: {
            const Region* r = region_of(object);
            return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(SelectClipRgn(r)));
        }
        case OBJ_PAL:
            return SelectPalette(static_cast<HPALETTE>(object), false);
        default:
            return nullptr;
    }
}

HGDIOBJ DC::GetCurrentObject(int type) const {
    const std::lock_guard lock(mutex_);
    switch (type) {
        case OBJ_PEN:
            return state_.pen_handle;
        case OBJ_BRUSH:
            return state_.brush_handle;
        case OBJ_FONT:
            return state_.font_handle;
        case OBJ_PAL:
            return state_.palette_handle;
        case OBJ_BITMAP:
            return bitmap_handle_;
        default:
            return nullptr;
    }
}

// The bool is accepted and has no effect. Anything but a palette returns null and leaves the
// selection as it was. The new palette counts for colours already set, because they are resolved
// when drawn.
HPALETTE DC::SelectPalette(HPALETTE palette, bool) {
    const std::lock_guard lock(mutex_);
    if (GetObjectType(palette) != OBJ_PAL) return nullptr;
    state_.palette = palette_of(palette);
    return static_cast<HPALETTE>(std::exchange(state_.palette_handle, palette));
}

unsigned DC::RealizePalette() {
    // A true-colour surface has no hardware palette to load; the selected palette only
    // decides how palette-relative colours resolve.
    const std::lock_guard lock(mutex_);
    return 0;
}

// A pen given by value has no handle behind it, so the handle is cleared; GetCurrentObject and the
// next SelectObject of a pen then give null. SelectBrush and SelectFont follow the same rule. The
// caller gets the old value and can restore it by passing it back, though its handle is not
// restored.
Pen DC::SelectPen(const Pen& pen) {
    const std::lock_guard lock(mutex_);
    state_.pen_handle = nullptr;
    return std::exchange(state_.pen, pen);
}

Brush DC::SelectBrush(const Brush& brush) {
    const std::lock_guard lock(mutex_);
    state_.brush_handle = nullptr;
    return std::exchange(state_.brush, brush);
}

LogFont DC::SelectFont(const LogFont& font) {
    const std::lock_guard lock(mutex_);
    state_.font_handle = nullptr;
    return std::exchange(state_.font, font);
}

Pen DC::GetPen() const {
    const std::lock_guard lock(mutex_);
    return state_.pen;
}
Brush DC::GetBrush() const {
    const std::lock_guard lock(mutex_);
    return state_.brush;
}
LogFont DC::GetFont() const {
    const std::lock_guard lock(mutex_);
    return state_.font;
}

int DC::SetROP2(int rop2) {
    const std::lock_guard lock(mutex_);
    // A mode out of range returns 0 and changes nothing; otherwise the previous mode is returned.
    // The background, fill and stretch mode setters work the same way.
    if (!valid_rop2(rop2)) return 0;
    return std::exchange(state_.rop2, rop2);
}
int DC::GetROP2() const {
    const std::lock_guard lock(mutex_);
    return state_.rop2;
}

int DC::SetBkMode(int mode) {
    const std::lock_guard lock(mutex_);
    if (mode != TRANSPARENT && mode != OPAQUE) return 0;
    return std::exchange(state_.bk_mode, mode);
}
int DC::GetBkMode() const {
    const std::lock_guard lock(mutex_);
    return state_.bk_mode;
}

COLORREF DC::SetBkColor(COLORREF color) {
    const std::lock_guard lock(mutex_);
    // Stored as given, palette-relative or not, and resolved only when something is drawn.
    return std::exchange(state_.bk_color, color);
}
COLORREF DC::GetBkColor() const {
    const std::lock_guard lock(mutex_);
    return state_.bk_color;
}
COLORREF DC::SetTextColor(COLORREF color) {
    const std::lock_guard lock(mutex_);
    return std::exchange(state_.text_color, color);
}
COLORREF DC::GetTextColor() const {
    const std::lock_guard lock(mutex_);
    return state_.text_color;
}

int DC::SetPolyFillMode(int mode) {
    const std::lock_guard lock(mutex_);
    if (mode != ALTERNATE && mode != WINDING) return 0;
    return std::exchange(state_.poly_fill_mode, mode);
}
int DC::GetPolyFillMode() const {
    const std::lock_guard lock(mutex_);
    return state_.poly_fill_mode;
}

unsigned DC::SetTextAlign(unsigned align) {
    const std::lock_guard lock(mutex_);
    return std::exchange(state_.text_align, align);
}
unsigned DC::GetTextAlign() const {
    const std::lock_guard lock(mutex_);
    return state_.text_align;
}

int DC::SetStretchBltMode(int mode) {
    const std::lock_guard lock(mutex_);
    if (mode < BLACKONWHITE || mode > HALFTONE) return 0;
    return std::exchange(state_.stretch_mode, mode);
}
int DC::GetStretchBltMode() const {
    const std::lock_guard lock(mutex_);
    return state_.stretch_mode;
}

// Device pixels: the origin goes to the tile fill as it is, without the mapping, so moving the
// window or viewport origin doesn't move the brush pattern.
POINT DC::SetBrushOrg(int x, int y) {
    const std::lock_guard lock(mutex_);
    return std::exchange(state_.brush_org, POINT{x, y});
}
POINT DC::GetBrushOrg() const {
    const std::lock_guard lock(mutex_);
    return state_.brush_org;
}

// ---- mapping

namespace {

// Origins move MM_TEXT too; only its extents are fixed.
bool identity_mapping(const Mapping& m) {
    // Equal extents scale by 1 whatever their size, so 100 x 100 over 100 x 100 counts as
    // identity. The result is cached in identity_, which lets to_device, DPtoLP and the scale
    // functions skip their divisions; each change to the mapping has to compute it again.
    return m.window_org == POINT{} && m.viewport_org == POINT{} &&
           (m.mode == MM_TEXT || m.window_ext == m.viewport_ext);
}

// MM_ISOTROPIC: the viewport extent shrinks on the axis whose scale is larger, so both
// scales are the same; signs are kept.
void fit_isotropic(Mapping& m) {
    // A zero window extent would be divided by below, so such a mapping is left as it is.
    if (m.mode != MM_ISOTROPIC || m.window_ext.cx == 0 || m.window_ext.cy == 0) return;
    const double sx = std::fabs(double(m.viewport_ext.cx) / m.window_ext.cx);
    const double sy = std::fabs(double(m.viewport_ext.cy) / m.window_ext.cy);
    // Window 100 x 100 with viewport 200 x 50 has scales 2 and 0.5, so the viewport's width
    // becomes 100 * 50 / 100 = 50 and both scales are 0.5. The fitted extent replaces the one that
    // was set; a later change of either extent starts from the fitted value, not from the one
    // first asked for.
    if (sx > sy) {
        const int cx = mul_div_round(std::abs(m.window_ext.cx), std::abs(m.viewport_ext.cy),
                                     std::abs(m.window_ext.cy));
        m.viewport_ext.cx = m.viewport_ext.cx < 0 ? -cx : cx;
    } else if (sy > sx) {
        const int cy = mul_div_round(std::abs(m.window_ext.cy), std::abs(m.viewport_ext.cx),
                                     std::abs(m.window_ext.cx));
        m.viewport_ext.cy = m.viewport_ext.cy < 0 ? -cy : cy;
    }
}

}  // namespace

int DC::SetMapMode(int mode) {
    const std::lock_guard lock(mutex_);
    if (mode != MM_TEXT && mode != MM_ISOTROPIC && mode != MM_ANISOTROPIC) return 0;
    Mapping& m = state_.mapping;
    const int old = std::exchange(m.mode, mode);
    // Resets the extents as well, so a later switch to a scaling mode starts from 1 to 1 and not
    // from extents set before.
    if (mode == MM_TEXT) m.window_ext = m.viewport_ext = SIZE{1, 1};
    // Fitting comes before the identity test because it may change the extents that the test
    // compares.
    fit_isotropic(m);
    identity_ = identity_mapping(m);
    return old;
}
int DC::GetMapMode() const {
    const std::lock_guard lock(mutex_);
    return state_.mapping.mode;
}

POINT DC::SetWindowOrg(int x, int y) {
    const std::lock_guard lock(mutex_);
    const POINT old = std::exchange(state_.mapping.window_org, hold(POINT{x, y}));
    identity_ = identity_mapping(state_.mapping);
    return old;
}
POINT DC::OffsetWindowOrg(int dx, int dy) {
    const std::lock_guard lock(mutex_);
    const POINT o = state_.mapping.window_org;
    // SetWindowOrg locks again, which the recursive mutex allows. Holding the lock across both
    // steps keeps another thread from moving the origin between the read and the write.
    return SetWindowOrg(hold(static_cast<long long>(o.x) + dx),
                        hold(static_cast<long long>(o.y) + dy));
}
POINT DC::GetWindowOrg() const {
    const std::lock_guard lock(mutex_);
    return state_.mapping.window_org;
}
POINT DC::SetViewportOrg(int x, int y) {
    const std::lock_guard lock(mutex_);
    const POINT old = std::exchange(state_.mapping.viewport_org, hold(POINT{x, y}));
    identity_ = identity_mapping(state_.mapping);
    return old;
}
POINT DC::OffsetViewportOrg(int dx, int dy) {
    const std::lock_guard lock(mutex_);
    const POINT o = state_.mapping.viewport_org;
    return SetViewportOrg(hold(static_cast<long long>(o.x) + dx),
                          hold(static_cast<long long>(o.y) + dy));
}
POINT DC::GetViewportOrg() const {
    const std::lock_guard lock(mutex_);
    return state_.mapping.viewport_org;
}

bool DC::SetWindowExt(int cx, int cy, SIZE* old) {
    const std::lock_guard lock(mutex_);
    // Written before the checks, so the caller gets the current extent even when the call then
    // returns false.
    if (old) *old = state_.mapping.window_ext;
    if (state_.mapping.mode == MM_TEXT) return false;
    // Extents are divisors: the window's in to_device, the viewport's in DPtoLP. Zero is therefore
    // refused; negative values are allowed and turn the axis round.
    if (cx == 0 || cy == 0) return false;
    state_.mapping.window_ext = SIZE{hold(cx), hold(cy)};
    fit_isotropic(state_.mapping);
    identity_ = identity_mapping(state_.mapping);
    return true;
}
bool DC::SetViewportExt(int cx, int cy, SIZE* old) {
    const std::lock_guard lock(mutex_);
    if (old) *old = state_.mapping.viewport_ext;
    if (state_.mapping.mode == MM_TEXT) return false;
    if (cx == 0 || cy == 0) return false;
    state_.mapping.viewport_ext = SIZE{hold(cx), hold(cy)};
    // In MM_ISOTROPIC the extent stored may be smaller on one axis than the one asked for, so
    // GetViewportExt can return something other than what was passed here.
    fit_isotropic(state_.mapping);
    identity_ = identity_mapping(state_.mapping);
    return true;
}
SIZE DC::GetWindowExt() const {
    const std::lock_guard lock(mutex_);
    return state_.mapping.window_ext;
}
SIZE DC::GetViewportExt() const {
    const std::lock_guard lock(mutex_);
    return state_.mapping.viewport_ext;
}

// Takes no lock; the callers here hold the DC's. Each axis is (p - window origin) * viewport
// extent / window extent + viewport origin: x = 60 with window origin 10, extents 200 over 100 and
// viewport origin 5 gives 50 * 2 + 5 = 105. Each result is held within the coordinate limit.
POINT DC::to_device(POINT p) const {
    if (identity_) return hold(p);
    const Mapping& m = state_.mapping;
    return {hold(mul_div_round(static_cast<long long>(p.x) - m.window_org.x, m.viewport_ext.cx,
                               m.window_ext.cx) +
                 static_cast<long long>(m.viewport_org.x)),
            hold(mul_div_round(static_cast<long long>(p.y) - m.window_org.y, m.viewport_ext.cy,
                               m.window_ext.cy) +
                 static_cast<long long>(m.viewport_org.y))};
}

bool DC::LPtoDP(POINT* pts, int n) const {
    const std::lock_guard lock(mutex_);
    if (pts == nullptr || n < 0) return false;
    for (int i = 0; i < n; ++i) pts[i] = to_device(pts[i]);
    return true;
}

bool DC::DPtoLP(POINT* pts, int n) const {
    const std::lock_guard lock(mutex_);
    if (pts == nullptr || n < 0) return false;
    // Under the identity mapping the points are left exactly as given, not even clamped.
    if (identity_) return true;
    const Mapping& m = state_.mapping;
    // The inverse of to_device with the two extents exchanged. Both directions round, so a round
    // trip need not return the same point: at half scale 3 maps to 1.5, rounded to 2, and 2 maps
    // back to 4.
    for (int i = 0; i < n; ++i) {
        pts[i] = {hold(mul_div_round(static_cast<long long>(pts[i].x) - m.viewport_org.x,
                                     m.window_ext.cx, m.viewport_ext.cx) +
                       static_cast<long long>(m.window_org.x)),
                  hold(mul_div_round(static_cast<long long>(pts[i].y) - m.viewport_org.y,
                                     m.window_ext.cy, m.viewport_ext.cy) +
                       static_cast<long long>(m.window_org.y))};
    }
    return true;
}

// For lengths, which have no origin: only the scale applies, and the sign a negative extent would
// bring is dropped.
int DC::scale_x(int v) const {
    if (identity_) return v;
    return std::abs(mul_div_round(v, state_.mapping.viewport_ext.cx, state_.mapping.window_ext.cx));
}
int DC::scale_y(int v) const {
    if (identity_) return v;
    return std::abs(mul_div_round(v, state_.mapping.viewport_ext.cy, state_.mapping.window_ext.cy));
}

LogFont DC::device_font() const {
    LogFont lf = state_.font;
    if (identity_) return lf;
    // In the Windows convention a negative height asks for a character height and a positive one
    // for a cell height, so only the size is scaled and the sign put back: -20 at twice the scale
    // becomes -40.
    const int h = scale_y(std::abs(lf.height));
    lf.height = lf.height < 0 ? -h : h;
    lf.width = scale_x(std::abs(lf.width));
    return lf;
}

// ---- clipping

void DC::clip_changed() { clip_dirty_ = true; }

// Rebuilds the effective clip on the first use after a change: the surface's rectangle, cut by the
// system clip and by the DC's own. Null means that neither is set, while an empty set means that
// nothing may be drawn; callers must keep the two apart. The pointer leads into effective_clip_
// and is good until the next rebuild.
const SpanSet* DC::clip_spans() const {
    if (clip_dirty_) {
        clip_dirty_ = false;
        effective_clip_.reset();
        if (system_clip_ || state_.clip) {
            SpanSet c = SpanSet::rect(0, 0, surface_->width(), surface_->height());
            if (system_clip_) c = c.intersected(*system_clip_);
            if (state_.clip) c = c.intersected(*state_.clip);
            effective_clip_ = std::move(c);
        }
    }
    return effective_clip_ ? &*effective_clip_ : nullptr;
}

// Shapes are rasterised only this far round what may be drawn, whatever their size and pen:
// the pixels drawn are the same as unclipped, and the work and memory of a shape are bounded
// by the surface's. The margin keeps an outline's neighbours and a styled pen's pattern as
// they were.
RECT DC::raster_clip() const {
    constexpr int kMargin = 3;
    RECT r{0, 0, surface_->width(), surface_->height()};
    if (const SpanSet* c = clip_spans()) {
        r = c->bounds();
        // Returned without the margin, which would otherwise turn an empty clip into a 6 x 6 area
        // worth rasterising.
        if (r.right <= r.left) return RECT{0, 0, 0, 0};
    }
    // A 640 x 480 surface without a clip gives -3, -3, 643, 483. The result may thus reach past
    // the surface and the clip, and what is rasterised within it still has to be clipped before it
    // is drawn.
    return {r.left - kMargin, r.top - kMargin, r.right + kMargin, r.bottom + kMargin};
}

// The kind of the effective clip, system clip included, so the answer can be COMPLEXREGION
// although the DC's own clip is a plain rectangle. Without a clip the surface itself is the
// region.
int DC::clip_kind() const {
    const SpanSet* c = clip_spans();
    if (!c) return surface_->empty() ? NULLREGION : SIMPLEREGION;
    if (c->empty()) return NULLREGION;
    return is_rect(*c) ? SIMPLEREGION : COMPLEXREGION;
}

int DC::SelectClipRgn(const Region* region) { return ExtSelectClipRgn(region, RGN_COPY); }

int DC::ExtSelectClipRgn(const Region* region, int mode) {
    const std::lock_guard lock(mutex_);
    // This test relies on the modes from RGN_AND to RGN_COPY being consecutive. Each ERROR return
    // leaves the clip as it was.
    if (mode < RGN_AND || mode > RGN_COPY) return ERROR;
    if (region == nullptr) {
        // A null region has a meaning only for RGN_COPY, where it removes the DC's own clip; the
        // system clip stays.
        if (mode != RGN_COPY) return ERROR;
        state_.clip.reset();
    } else if (mode == RGN_COPY) {
        // A region's pixels are device pixels and are taken without the mapping, unlike the
        // logical rectangles of IntersectClipRect and ExcludeClipRect.
        state_.clip = region->pixels();
    } else {
        // Without a clip, the combination is with the whole surface.
        const SpanSet now =
            state_.clip ? *state_.clip : SpanSet::rect(0, 0, surface_->width(), surface_->height());
        switch (mode) {
            case RGN_AND:
                state_.clip = now.intersected(region->pixels());
                break;
            case RGN_OR:
                state_.clip = now.united(region->pixels());
                break;
            case RGN_XOR:
                state_.clip = now.xored(region->pixels());
                break;
            case RGN_DIFF:
                state_.clip = now.subtracted(region->pixels());
                break;
        }
    }
    clip_changed();
    return clip_kind();
}

namespace {

// A logical rectangle as device pixels, ordered.
SpanSet device_rect(const DC& dc, int l, int t, int r, int b) {
    // Mapped corners can change places when an extent is negative or the caller gave them
    // reversed, so they are put in order before the rectangle is made.
    POINT a = dc.to_device({l, t}), c = dc.to_device({r, b});
    if (a.x > c.x) std::swap(a.x, c.x);
    if (a.y > c.y) std::swap(a.y, c.y);
    return SpanSet::rect(a.x, a.y, c.x, c.y);
}

}  // namespace

int DC::IntersectClipRect(int l, int t, int r, int b) {
    const std::lock_guard lock(mutex_);
    const SpanSet rect = device_rect(*this, l, t, r, b);
    // With no clip set, the surface's rectangle takes its place, so the stored clip is cut to the
    // size the surface has now.
    state_.clip =
        state_.clip ? state_.clip->intersected(rect)
                    : rect.intersected(SpanSet::rect(0, 0, surface_->width(), surface_->height()));
    clip_changed();
    return clip_kind();
}

int DC::ExcludeClipRect(int l, int t, int r, int b) {
    const std::lock_guard lock(mutex_);
    const SpanSet rect = device_rect(*this, l, t, r, b);
    const SpanSet now =
        state_.clip ? *state_.clip : SpanSet::rect(0, 0, surface_->width(), surface_->height());
    // Leaves a clip in place even where there was none before. On a 100 x 100 surface, excluding
    // 0, 0, 10, 10 stores 9,900 pixels; they don't fill their bounding box, so the kind becomes
    // COMPLEXREGION.
    state_.clip = now.subtracted(rect);
    clip_changed();
    return clip_kind();
}

int DC::OffsetClipRgn(int dx, int dy) {
    const std::lock_guard lock(mutex_);
    // By the mapping's scale, sign kept (a negative extent turns the offset round too).
    if (state_.clip)
        state_.clip->translate(
            identity_
                ? dx
                : mul_div_round(dx, state_.mapping.viewport_ext.cx, state_.mapping.window_ext.cx),
            identity_
                ? dy
                : mul_div_round(dy, state_.mapping.viewport_ext.cy, state_.mapping.window_ext.cy));
    // Without a clip of its own the DC has nothing to move; the kind is still reported.
    clip_changed();
    return clip_kind();
}

int DC::GetClipBox(RECT* box) const {
    const std::lock_guard lock(mutex_);
    if (box == nullptr) return ERROR;
    const SpanSet* c = clip_spans();
    RECT r = c ? c->bounds() : RECT{0, 0, surface_->width(), surface_->height()};
    // Any empty box becomes all zeros before it is mapped, so the logical result doesn't depend on
    // where an empty clip lay.
    if (r.right <= r.left || r.bottom <= r.top) r = RECT{};
    POINT pts[2] = {{r.left, r.top}, {r.right, r.bottom}};
    // The box is wanted in logical units, and a negative extent can exchange the corners on the
    // way; the minimum and maximum below put them in order again.
    DPtoLP(pts, 2);
    *box = {std::min(pts[0].x, pts[1].x), std::min(pts[0].y, pts[1].y),
            std::max(pts[0].x, pts[1].x), std::max(pts[0].y, pts[1].y)};
    return clip_kind();
}

// Reports only the clip the DC itself was given, not the system clip or the surface's bounds: 1
// with the region filled in, 0 when there is none, and -1 for a null argument. On 0 the region is
// left untouched.
int DC::GetClipRgn(Region* region) const {
    const std::lock_guard lock(mutex_);
    if (region == nullptr) return -1;
    if (!state_.clip) return 0;
    *region = Region(*state_.clip);
    return 1;
}

bool DC::PtVisible(int x, int y) const {
    const std::lock_guard lock(mutex_);
    const POINT p = to_device({x, y});
    // The effective clip is already cut to the surface, so containment alone decides; the bounds
    // test below is for a DC without a clip.
    if (const SpanSet* c = clip_spans()) return c->contains(p.x, p.y);
    return p.x >= 0 && p.y >= 0 && p.x < surface_->width() && p.y < surface_->height();
}

bool DC::RectVisible(const RECT& r) const {
    const std::lock_guard lock(mutex_);
    SpanSet d = device_rect(*this, r.left, r.top, r.right, r.bottom);
    if (const SpanSet* c = clip_spans()) return !d.intersected(*c).empty();
    return !d.intersected(SpanSet::rect(0, 0, surface_->width(), surface_->height())).empty();
}

// Kept outside state_, so SaveDC and RestoreDC neither store nor bring it back. An empty optional
// removes it, while an empty span set blocks all drawing that goes through the clip.
void DC::set_system_clip(std::optional<SpanSet> region) {
    const std::lock_guard lock(mutex_);
    system_clip_ = std::move(region);
    clip_changed();
}

int DC::SaveDC() {
    const std::lock_guard lock(mutex_);
    // The state is copied whole, with its own clip, mapping, colours and style position. The
    // selected bitmap isn't part of it, so RestoreDC leaves the bitmap as it is. The new depth is
    // the level to restore: the first save returns 1.
    saved_.push_back(state_);
    return static_cast<int>(saved_.size());
}

bool DC::RestoreDC(int level) {
    const std::lock_guard lock(mutex_);
    const int depth = static_cast<int>(saved_.size());
    // With three states saved, -1 gives 3 - 1 + 1 = 3, the latest, and -3 gives 1. Level 0 stays 0
    // and fails the range test.
    const int target = level < 0 ? depth + level + 1 : level;  // the level to pop back to
    if (target < 1 || target > depth) return false;
    // Copied out before the resize drops it. Restoring level 1 of three discards levels 2 and 3
    // too.
    state_ = saved_[static_cast<std::size_t>(target - 1)];
    saved_.resize(static_cast<std::size_t>(target - 1));
    // identity_ and the effective clip are derived from the state but stored beside it, so both
    // have to follow the restored values.
    identity_ = identity_mapping(state_.mapping);
    clip_changed();
    return true;
}

DCState DC::state() const {
    const std::lock_guard lock(mutex_);
    return state_;
}

POINT DC::GetCurrentPosition() const {
    const std::lock_guard lock(mutex_);
    return state_.pos;
}

// ---- colours and fills

COLORREF DC::resolve(COLORREF color) const {
    // The palette is applied first, so that the reduction to black or white on a monochrome
    // surface sees a true colour and not a palette reference.
    COLORREF c = resolve_color(color, state_.palette.get());
    if (surface_->format() == PixelFormat::Mono) c = to_mono(c);
    return c;
}

Pattern DC::brush_pattern() const {
    const Brush& b = state_.brush;
    switch (b.style) {
        case BS_NULL:
            return Pattern::null();
        case BS_HATCHED: {
            Pattern p;
            p.kind = Pattern::Kind::Tile;
            const COLORREF fg = resolve(b.color), bg = resolve(state_.bk_color);
            // The gaps get the background colour whatever the background mode, so a block transfer
            // with a hatched brush has a full tile. fill_with_brush leaves the gaps out itself
            // when the mode is TRANSPARENT.
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    p.tile[static_cast<std::size_t>(y * 8 + x)] =
                        is_hatch_pixel(b.hatch, x, y) ? fg : bg;
            p.origin_x = state_.brush_org.x;
            p.origin_y = state_.brush_org.y;
            return p;
        }
        case BS_PATTERN: {
            // Besides drawing nothing, this keeps a width or height of zero away from the
            // remainders below.
            if (!b.pattern || b.pattern->empty()) return Pattern::null();
            Pattern p;
            p.kind = Pattern::Kind::Tile;
            const Surface& s = *b.pattern;
            // The pattern is a surface with its own mutex, held so that its pixels don't change
            // while the tile is read.
            const std::lock_guard lock(s.mutex());
            const bool mono = s.format() == PixelFormat::Mono;
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x) {
                    // The tile has 8 x 8 pixels in rows, index y * 8 + x. A pattern 4 wide
                    // repeats, as columns 0 1 2 3 0 1 2 3; from one larger than the tile only the
                    // top left 8 x 8 are used.
                    COLORREF c = s.pixel(x % s.width(), y % s.height());
                    // A monochrome pattern takes the DC's colours: black the text colour,
                    // white the background.
                    if (mono) c = c == 0 ? state_.text_color : state_.bk_color;
                    p.tile[static_cast<std::size_t>(y * 8 + x)] = resolve(c);
                }
            p.origin_x = state_.brush_org.x;
            p.origin_y = state_.brush_org.y;
            return p;
        }
        default:
            return Pattern::solid(resolve(b.color));
    }
}

// Solid-colour fills end here: the pixels are cut by the effective clip and the colour is resolved
// for this surface. The caller holds the DC and the surface.
void DC::fill_color(const SpanSet& pixels, COLORREF color, int rop2) {
    if (const SpanSet* c = clip_spans())
        rop2_fill(*surface_, pixels.intersected(*c), resolve(color), rop2);
    else
        rop2_fill(*surface_, pixels, resolve(color), rop2);
}

void DC::fill_with_brush(const SpanSet& pixels) {
    const Brush& b = state_.brush;
    if (b.style == BS_NULL) return;
    // A plain colour needs no tile and takes the shorter path through fill_color.
    if (b.style != BS_HATCHED && b.style != BS_PATTERN) {
        fill_color(pixels, b.color, state_.rop2);
        return;
    }
    const Pattern p = brush_pattern();
    // brush_pattern gives a null pattern when a pattern brush has no usable bitmap; nothing is
    // filled then.
    if (p.kind != Pattern::Kind::Tile) return;
    // Hatch lines in the brush colour; between them the background colour when OPAQUE,
    // nothing when TRANSPARENT.
    std::array<bool, 64> skip{};
    if (b.style == BS_HATCHED && state_.bk_mode == TRANSPARENT)
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                skip[static_cast<std::size_t>(y * 8 + x)] = !is_hatch_pixel(b.hatch, x, y);
    const SpanSet* c = clip_spans();
    rop2_fill_tile(*surface_, c ? pixels.intersected(*c) : pixels, p.tile, skip, p.origin_x,
                   p.origin_y, state_.rop2);
}

// Takes the pen's style and colour from state_, so callers put the scaled pen there for the length
// of the call. Everything passed in is in device pixels.
void DC::paint(const Stroke& stroke, const SpanSet* fill) {
    const bool pen = state_.pen.style != PS_NULL;
    if (fill != nullptr && state_.brush.style != BS_NULL) {
        // Outline pixels are left to the pen so that none is written twice.
        SpanSet inside = pen ? fill->subtracted(stroke.on).subtracted(stroke.gaps) : *fill;
        fill_with_brush(inside);
    }
    if (!pen) return;
    fill_color(stroke.on, state_.pen.color, state_.rop2);
    // A dashed path that crosses itself can have one pixel both in a dash and in a gap; the dash
    // wins, and the pixel is written once.
    if (state_.bk_mode == OPAQUE && !stroke.gaps.empty())
        fill_color(stroke.gaps.subtracted(stroke.on), state_.bk_color, state_.rop2);
}

// ---- lines and shapes (logical coordinates in, device pixels drawn)

namespace {

// An inside-frame pen keeps a rectangle's or ellipse's outline inside its box: the box
// shrinks by the part of the pen that would lie outside.
void inside_frame(const Pen& pen, int& l, int& t, int& r, int& b) {
    if (pen.style != PS_INSIDEFRAME || pen.width <= 1) return;
    // Width 5 gives 2, so a box from 0 to 20 becomes 2 to 18, and the two pixels the pen reaches
    // outwards end at the old edges.
    const int out = (std::clamp(pen.width, 1, kMaxPenWidth) - 1) / 2;
    // A box that the shrink would use up is left as it is, so the shape is still drawn.
    if (r - l <= 2 * out || b - t <= 2 * out) return;
    l += out, t += out, r -= out, b -= out;
}

// A geometric pen's width scales with the mapping; a one-pixel pen stays one pixel.
Pen device_pen(const Pen& pen, int scaled_width) {
    Pen p = pen;
    // Never below one pixel: width 3 at a tenth of the scale rounds to 0 and is held at 1. The
    // callers scale by the horizontal factor alone, so a mapping with unequal scales gives no oval
    // pen.
    if (pen.width > 1) p.width = std::max(1, scaled_width);
    return p;
}

}  // namespace

POINT DC::MoveTo(int x, int y) {
    const std::lock_guard lock(mutex_);
    // The dash pattern starts afresh after a move, while LineTo calls that follow one another
    // carry it on through the corners.
    state_.style_pos = 0;
    return std::exchange(state_.pos, hold(POINT{x, y}));
}

bool DC::LineTo(int x, int y) {
    const Locked lock(*this);
    const POINT from = to_device(state_.pos);
    // The start point is mapped before the position moves. The position is kept in logical units,
    // so a change of mapping between two lines also changes where the second one starts on the
    // surface.
    state_.pos = hold(POINT{x, y});
    const POINT to = to_device(state_.pos);
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    // A one-pixel solid line covers its path once and leaves no gaps: painted straight from
    // the path, the pixels are those of its span set, at a fraction of the cost.
    if (pen_width(pen) == 1 && pen.style != PS_NULL && !pen_styled(pen)) {
        // Kept between calls, so a run of short lines reuses the storage instead of allocating for
        // each.
        thread_local std::vector<POINT> path;
        path.clear();
        raster::line_pixels(from, to, path, clip);
        // A solid line shows no pattern but still moves the position, so a dashed pen selected
        // midway goes on from here as it would after a dashed line.
        state_.style_pos =
            static_cast<int>((state_.style_pos + raster::line_length(from, to)) % kStylePeriod);
        if (const SpanSet* c = clip_spans())
            std::erase_if(path, [c](const POINT& p) { return !c->contains(p.x, p.y); });
        rop2_points(*surface_, path, resolve(pen.color), state_.rop2);
        return true;
    }
    Stroke stroke;
    // Wide, styled and null pens come this way. For a one-pixel null pen add_segment still moves
    // the style position, although paint then draws nothing.
    if (pen_width(pen) > 1)
        raster::wide_segment(stroke.on, from, to, pen_width(pen), clip);
    else
        add_segment(stroke.on, stroke.gaps, from, to, pen, state_.style_pos, clip);
    // The logical pen has to come back afterwards. If the scaled one stayed, its width would be
    // scaled again by the next call: at twice the scale 2 would become 4 and then 8. The other
    // outline methods make the same exchange.
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, nullptr);
    state_.pen = saved;
    return true;
}

bool DC::Polyline(const POINT* pts, int n) {
    if (pts == nullptr || n < 2) return false;
    const Locked lock(*this);
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    // One stroke collects all segments before anything is painted, so pixels shared at corners or
    // crossings are written once, which an inverting raster mode depends on.
    Stroke stroke;
    // A counter of its own: the pattern runs on through the corners, but the call neither reads
    // nor moves the style position or current position that LineTo uses.
    int style_pos = 0;
    for (int i = 0; i + 1 < n; ++i) {
        const POINT a = to_device(pts[i]), b = to_device(pts[i + 1]);
        if (pen_width(pen) > 1)
            raster::wide_segment(stroke.on, a, b, pen_width(pen), clip);
        else
            add_segment(stroke.on, stroke.gaps, a, b, pen, style_pos, clip);
    }
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, nullptr);
    state_.pen = saved;
    return true;
}

bool DC::Polygon(const POINT* points, int n) {
    if (points == nullptr || n < 2) return false;
    const Locked lock(*this);
    std::vector<POINT> pts(points, points + n);
    for (POINT& p : pts) p = to_device(p);
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    Stroke stroke;
    if (pen.style != PS_NULL) {
        int style_pos = 0;
        for (int i = 0; i < n; ++i) {
            // The index wraps to close the figure: with four points the last edge runs from 3 to
            // 0. With two points the line is traced there and back.
            const POINT a = pts[i], b = pts[(i + 1) % n];
            if (pen_width(pen) > 1)
                raster::wide_segment(stroke.on, a, b, pen_width(pen), clip);
            else
                add_segment(stroke.on, stroke.gaps, a, b, pen, style_pos, clip);
        }
    }
    // Made from the same mapped points as the outline, so the two fit together; paint takes the
    // outline's pixels out of the fill.
    const SpanSet fill = raster::polygon_fill(pts.data(), n, state_.poly_fill_mode, clip);
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, &fill);
    state_.pen = saved;
    return true;
}

bool DC::Rectangle(int l, int t, int r, int b) {
    const Locked lock(*this);
    const POINT a = to_device({l, t}), c = to_device({r, b});
    l = a.x, t = a.y, r = c.x, b = c.y;
    normalize_box(l, t, r, b);
    // An empty box draws nothing and still counts as success.
    if (r <= l || b <= t) return true;
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    inside_frame(pen, l, t, r, b);
    Stroke stroke;
    SpanSet fill;
    if (pen.style == PS_NULL) {
        // Without an outline the fill stops short of the right and bottom edges, as before.
        fill = raster::rect_fill(l, t, r - 1, b - 1, clip);
    } else if (pen_width(pen) > 1) {
        const int w = pen_width(pen);
        // Width 4 on a box from 0 to 20 gives out = 1 and in = 2. The fill runs from 3 to 17 and
        // the stroke from -1 to 21 without it, which leaves four columns on each side: -1 .. 2 and
        // 17 .. 20.
        const int out = (w - 1) / 2, in = w - 1 - out;
        fill = raster::rect_fill(l + in + 1, t + in + 1, r - in - 1, b - in - 1, clip);
        stroke.on = raster::rect_fill(l - out, t - out, r + out, b + out, clip).subtracted(fill);
    } else {
        // Clockwise from the top-left corner, so a styled pen's pattern runs round it.
        int pos = 0;
        // Each segment stops before its end point, so no corner is counted twice. A box of 4 x 3
        // pixels gets 4 along the top, 2 down the right, 3 back along the bottom and 1 up the
        // left: 10, its whole rim. pos carries the pattern from side to side.
        add_segment(stroke.on, stroke.gaps, {l, t}, {r, t}, pen, pos, clip);
        add_segment(stroke.on, stroke.gaps, {r - 1, t + 1}, {r - 1, b}, pen, pos, clip);
        // In a box one pixel high the bottom row is the top row, and the side is skipped so that
        // it isn't traced again. The next test does the same for the left side of a box one pixel
        // wide or at most two high.
        if (b - 1 > t)
            add_segment(stroke.on, stroke.gaps, {r - 2, b - 1}, {l - 1, b - 1}, pen, pos, clip);
        if (r - 1 > l && b - 2 > t)
            add_segment(stroke.on, stroke.gaps, {l, b - 2}, {l, t}, pen, pos, clip);
        fill = raster::rect_fill(l + 1, t + 1, r - 1, b - 1, clip);
    }
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, &fill);
    state_.pen = saved;
    return true;
}

bool DC::Ellipse(int l, int t, int r, int b) {
    const Locked lock(*this);
    const POINT a = to_device({l, t}), c = to_device({r, b});
    l = a.x, t = a.y, r = c.x, b = c.y;
    normalize_box(l, t, r, b);
    if (r <= l || b <= t) return true;
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    inside_frame(pen, l, t, r, b);
    Stroke stroke;
    SpanSet fill;
    if (pen.style == PS_NULL) {
        fill = raster::ellipse_fill(l, t, r, b, clip);
    } else {
        Ring ring = ellipse_ring(l, t, r, b, pen_width(pen), clip);
        fill = std::move(ring.inside);
        if (pen_styled(pen)) {
            // Start angle 0 points to the right, so the dashes begin at the three o'clock side and
            // run counter-clockwise.
            add_path(stroke.on, stroke.gaps,
                     ordered_by_angle(ring.band, (l + r) / 2.0, (t + b) / 2.0, 0.0), pen, 0);
        } else {
            stroke.on = std::move(ring.band);
        }
    }
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, &fill);
    state_.pen = saved;
    return true;
}

bool DC::Arc(int l, int t, int r, int b, int x_start, int y_start, int x_end, int y_end) {
    const Locked lock(*this);
    const POINT a = to_device({l, t}), c = to_device({r, b});
    l = a.x, t = a.y, r = c.x, b = c.y;
    normalize_box(l, t, r, b);
    if (r <= l || b <= t) return true;
    if (state_.pen.style == PS_NULL) return true;
    // These two points only give the directions of the rays from the centre and need not lie on
    // the ellipse.
    const POINT ps = to_device({x_start, y_start}), pe = to_device({x_end, y_end});
    x_start = ps.x, y_start = ps.y, x_end = pe.x, y_end = pe.y;
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    const double cx = (double(l) + r) / 2.0, cy = (double(t) + b) / 2.0;
    const double start = screen_angle(x_start - cx, y_start - cy);
    const double end = screen_angle(x_end - cx, y_end - cy);
    // Rays in the same direction (compared exactly, in doubled coordinates) close the arc.
    const long long sx = 2LL * x_start - l - r, sy = 2LL * y_start - t - b;
    const long long ex = 2LL * x_end - l - r, ey = 2LL * y_end - t - b;
    // A zero cross product puts both rays on one line, and a dot product that isn't negative puts
    // them on the same side. A point at the exact centre makes both products zero and so also
    // gives the whole ellipse. Doubled terms can reach 2^32 and their products 2^64, hence the
    // 128-bit type.
    const bool full = Wide(sx) * ey - Wide(sy) * ex == 0 && Wide(sx) * ex + Wide(sy) * ey >= 0;
    // The arc runs counter-clockwise from start to end, and the difference may wrap: from 350 to
    // 10 degrees gives -340, which becomes a sweep of 20.
    const double sweep = full ? kTwoPi : norm_angle(end - start);

    const Ring ring = ellipse_ring(l, t, r, b, pen_width(pen), raster_clip());
    Stroke stroke;
    if (!pen_styled(pen)) {
        // A solid pen needs no order along the arc.
        stroke.on = full ? ring.band : band_within(ring.band, cx, cy, start, sweep);
    } else {
        std::vector<POINT> path;
        // Ordered from the start ray, so the pen's pattern begins at the arc's first pixel; the
        // pixels past the sweep are then dropped.
        for (const POINT& p : ordered_by_angle(ring.band, cx, cy, start)) {
            const double an = norm_angle(screen_angle(p.x + 0.5 - cx, p.y + 0.5 - cy) - start);
            if (full || an <= sweep) path.push_back(p);
        }
        add_path(stroke.on, stroke.gaps, path, pen, 0);
    }
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, nullptr);
    state_.pen = saved;
    return true;
}

// The points and the fill are already device pixels; only the pen's width goes through the
// mapping. A null fill paints the outlines alone.
bool DC::PaintFigures(const std::vector<Figure>& figures, const SpanSet* fill) {
    const Locked lock(*this);
    const RECT clip = raster_clip();
    const Pen pen = device_pen(state_.pen, scale_x(state_.pen.width));
    Stroke stroke;
    if (pen.style != PS_NULL) {
        for (const Figure& f : figures) {
            const std::size_t n = f.points.size();
            // Each figure begins the dash pattern anew.
            int style_pos = 0;
            // A closed figure has one more edge than an open one. With four points an open figure
            // has edges 0-1, 1-2 and 2-3, and a closed one adds 3-0. A closed figure of two points
            // is not traced back, and one with fewer than two has no edges.
            for (std::size_t i = 0; i + 1 < n + (f.closed && n > 2); ++i) {
                const POINT a = f.points[i], b = f.points[(i + 1) % n];
                if (pen_width(pen) > 1)
                    raster::wide_segment(stroke.on, a, b, pen_width(pen), clip);
                else
                    add_segment(stroke.on, stroke.gaps, a, b, pen, style_pos, clip);
            }
        }
    }
    const Pen saved = std::exchange(state_.pen, pen);
    paint(stroke, fill);
    state_.pen = saved;
    return true;
}

// Device pixels filled with the selected brush in the current raster mode, unlike FillSpans, which
// takes a colour and replaces what is there.
bool DC::PaintSpans(const SpanSet& pixels) {
    const Locked lock(*this);
    fill_with_brush(pixels);
    return true;
}

COLORREF DC::SetPixel(int x, int y, COLORREF color) {
    const Locked lock(*this);
    const POINT p = to_device({x, y});
    if (p.x < 0 || p.y < 0 || p.x >= surface_->width() || p.y >= surface_->height())
        return CLR_INVALID;
    // A pixel off the surface or outside the clip is refused with CLR_INVALID and not written.
    if (const SpanSet* c = clip_spans(); c && !c->contains(p.x, p.y)) return CLR_INVALID;
    // Written directly, without the raster mode; the palette and the reduction to monochrome still
    // apply.
    surface_->set_pixel(p.x, p.y, resolve(color));
    // Reads the pixel back, so the caller learns the colour the surface really holds, which may be
    // less exact than the one given, as in a 16-bit format.
    return surface_->pixel(p.x, p.y);
}

COLORREF DC::GetPixel(int x, int y) const {
    const Locked lock(*this);
    const POINT p = to_device({x, y});
    return surface_->pixel(p.x, p.y);
}

bool DC::FillRect(const RECT& rect, COLORREF color) {
    // Tested on the logical rectangle, so one given with reversed edges is empty; edges that a
    // negative extent reverses are put in order below.
    if (rect.right <= rect.left || rect.bottom <= rect.top) return true;
    const Locked lock(*this);
    const POINT a = to_device({rect.left, rect.top}), c = to_device({rect.right, rect.bottom});
    // A fill has no outline or dash pattern to preserve, so the surface's own bounds suffice
    // without the margin of raster_clip.
    const RECT bounds{0, 0, surface_->width(), surface_->height()};
    fill_color(raster::rect_fill(std::min(a.x, c.x), std::min(a.y, c.y), std::max(a.x, c.x),
                                 std::max(a.y, c.y), bounds),
               color, R2_COPYPEN);
    return true;
}

bool DC::FillSpans(const SpanSet& pixels, COLORREF color) {
    const Locked lock(*this);
    fill_color(pixels, color, R2_COPYPEN);
    return true;
}

bool DC::InvertSpans(const SpanSet& pixels) {
    const Locked lock(*this);
    // R2_NOT inverts what is on the surface and takes nothing from the colour, so the 0 has no
    // effect.
    fill_color(pixels, 0, R2_NOT);
    return true;
}

// The region is taken in device pixels, as in the two functions below; the mapping isn't applied
// to it.
bool FillRgn(DC& dc, const Region& rgn, COLORREF color) {
    return dc.FillSpans(rgn.pixels(), color);
}

bool PaintRgn(DC& dc, const Region& rgn) { return dc.PaintSpans(rgn.pixels()); }

bool InvertRgn(DC& dc, const Region& rgn) { return dc.InvertSpans(rgn.pixels()); }

// ---- text

namespace {

// The pixels a text's glyphs cover, relative to the top-left of its cell, with the cell's
// size: drawing the same text again (every repaint) fills these without shaping the text.
struct Ink {
    int width = 0;
    int height = 0;
    int ascent = 0;
    SpanSet pixels;
};

// Runs of the mask's pixels whose red is above their blue (ink) and the others (background).
void mask_runs(const QImage& mask, int ox, int oy, SpanSet& ink, SpanSet* back) {
    const int mw = mask.width(), mh = mask.height();
    for (int yy = 0; yy < mh; ++yy) {
        const auto* row = reinterpret_cast<const QRgb*>(mask.constScanLine(yy));
        int xx = 0;
        while (xx < mw) {
            const QRgb p = row[xx];
            // A pixel that nothing was drawn on belongs neither to the ink nor to the background.
            if (qAlpha(p) == 0) {
                ++xx;
                continue;
            }
            const bool is_ink = qRed(p) > qBlue(p);
            const int start = xx;
            // Extends the run while the pixels are drawn and of the same kind, with an exclusive
            // end: ink, ink, background, empty gives ink 0 .. 2 and background 2 .. 3.
            while (xx < mw && qAlpha(row[xx]) != 0 && (qRed(row[xx]) > qBlue(row[xx])) == is_ink)
                ++xx;
            if (is_ink)
                ink.add(oy + yy, ox + start, ox + xx);
            else if (back != nullptr)
                back->add(oy + yy, ox + start, ox + xx);
        }
    }
}

// Glyphs may reach past their cells (an integral sign does, an italic's last letter does);
// they are drawn whole. A margin of half the cell holds them without shaping the text once
// more to find its bounds.
QRect with_margin(const QRect& cell) {
    // A cell of 100 x 20 gets a margin of 12 on each side and becomes 124 x 44.
    const int m = cell.height() / 2 + 2;
    return cell.adjusted(-m, -m, m, m);
}

// Recently drawn upright texts, per thread, found by their text and then their font.
class InkCache {
public:
    const Ink& get(const LogFont& lf, std::string_view gbk, const QFont& font,
                   const QFontMetrics& fm) {
        // The text is looked up as a view, so a hit makes no string. Then the few fonts it was
        // drawn with are compared in turn; font and fm come from lf, so lf alone identifies the
        // result.
        if (const auto it = texts_.find(gbk); it != texts_.end()) {
            for (const std::unique_ptr<Slot>& slot : it->second) {
                if (slot->font == lf) return slot->ink;
            }
        }
        // Texts come back page after page; when too many gather, they start again.
        constexpr std::size_t kKept = 256;
        // Counts texts with their fonts, not distinct texts. Clearing ends every Ink handed out
        // before, so a caller must not keep the reference past its next call of get.
        if (count_ >= kKept) {
            texts_.clear();
            count_ = 0;
        }
        auto slot = std::make_unique<Slot>();
        slot->font = lf;
        const QString s = font_text(lf, gbk);
        Ink& ink = slot->ink;
        ink.width = fm.horizontalAdvance(s);
        ink.ascent = fm.ascent();
        ink.height = fm.ascent() + fm.descent();
        const QRect area = with_margin(QRect(0, 0, ink.width, ink.height));
        // A text without width or height is still stored, with no pixels, so that its size is
        // found again without shaping.
        if (ink.width > 0 && ink.height > 0) {
            QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
            mask.fill(0);
            {
                QPainter painter(&mask);
                // Without smoothing, a pixel is either ink or not, which is what a span set can
                // hold.
                painter.setRenderHint(QPainter::TextAntialiasing, false);
                painter.setFont(font);
                painter.setPen(QColor(255, 0, 0));
                // drawText takes the left end of the baseline. The mask begins at the margin's
                // corner, so a margin of 12 puts the baseline at 12 to the right and 12 + ascent
                // down.
                painter.drawText(QPoint(-area.left(), -area.top() + ink.ascent), s);
            }
            // The offset turns mask positions back into positions in the cell; glyph parts that
            // reach out to the left or above get negative coordinates.
            mask_runs(mask, area.left(), area.top(), ink.pixels, nullptr);
        }
        auto& kept = texts_[std::string(gbk)];
        kept.push_back(std::move(slot));
        ++count_;
        return kept.back()->ink;
    }

private:
    struct Slot {
        LogFont font;
        Ink ink;
    };
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>()(s);
        }
    };
    std::unordered_map<std::string, std::vector<std::unique_ptr<Slot>>, TextHash, std::equal_to<>>
        texts_;
    std::size_t count_ = 0;
};

// Texts this tall or taller are not kept: a few of them would take the cache's memory.
constexpr int kCachedTextHeight = 256;

}  // namespace

bool DC::TextOut(int x, int y, std::string_view gbk) {
    const Locked lock(*this);
    // No text has no width: nothing to draw and the current position stays.
    if (gbk.empty()) return true;
    const LogFont lf = device_font();
    const Text::Entry& face = Text::of(lf);
    const QFont& font = face.qfont;
    const QFontMetrics& fm = face.metrics;
    // Escapement counts tenths of a degree, so 3600 is a full turn and leaves the text upright.
    const bool turned = lf.escapement % 3600 != 0;
    // Only upright text of moderate size and length is kept, since a cached entry holds unturned
    // pixels and its memory grows with the text.
    const bool cached = !turned && fm.height() < kCachedTextHeight && gbk.size() < 1024;
    thread_local InkCache ink_cache;
    const Ink* ink = cached ? &ink_cache.get(lf, gbk, font, fm) : nullptr;
    // The cached ink already carries the pixels and sizes, so the string is built only for text
    // that is drawn below.
    const QString s = ink ? QString() : font_text(lf, gbk);
    const int w = ink ? ink->width : fm.horizontalAdvance(s);
    const int ascent = ink ? ink->ascent : fm.ascent();
    const int h = ink ? ink->height : fm.ascent() + fm.descent();
    const unsigned align = state_.text_align;
    const POINT ref = to_device((align & TA_UPDATECP) ? state_.pos : POINT{x, y});
    int dx = 0;
    // TA_CENTER contains the bit of TA_RIGHT, as TA_BASELINE contains that of TA_BOTTOM. The wider
    // value is therefore compared whole and tested first; a plain bit test would take
    // right-aligned text for centred.
    if ((align & TA_CENTER) == TA_CENTER)
        dx = -w / 2;
    else if (align & TA_RIGHT)
        dx = -w;
    int dy = 0;
    if ((align & TA_BASELINE) == TA_BASELINE)
        dy = -ascent;
    else if (align & TA_BOTTOM)
        dy = -h;
    // ref is already taken, so moving the position doesn't shift this text. It moves to the right
    // after left-aligned text, to the left after right-aligned text and not at all for centred
    // text. This comes before the test for an empty surface, so the position moves even when
    // nothing can be drawn.
    if (align & TA_UPDATECP) {
        if ((align & TA_CENTER) != TA_CENTER)
            state_.pos.x =
                hold(static_cast<long long>(state_.pos.x) + ((align & TA_RIGHT) ? -w : w));
    }
    if (surface_->empty() || w <= 0 || h <= 0) return true;
    const bool opaque = state_.bk_mode == OPAQUE;
    const RECT limit = raster_clip();
    const int left = hold(static_cast<long long>(ref.x) + dx);
    const int top = hold(static_cast<long long>(ref.y) + dy);

    // Upright text has a rectangle behind it; turned text takes its cell from the mask.
    if (opaque && !turned)
        fill_color(raster::rect_fill(left, top, hold(static_cast<long long>(left) + w),
                                     hold(static_cast<long long>(top) + h), limit),
                   state_.bk_color, R2_COPYPEN);
    if (ink) {
        // Without a clip the shared spans are drawn at an offset and needn't be copied. With one
        // they must be in surface coordinates to be cut, so a copy is moved and the cached set
        // stays relative to its cell.
        if (clip_spans() == nullptr) {
            rop2_fill(*surface_, ink->pixels, resolve(state_.text_color), R2_COPYPEN, left, top);
            return true;
        }
        SpanSet pixels = ink->pixels;
        pixels.translate(left, top);
        fill_color(pixels, state_.text_color, R2_COPYPEN);
        return true;
    }

    // The text is drawn as a mask first, so that it passes the clip like every other drawing.
    QTransform turn;
    // A point of the text is turned first and moved to the reference point after, so the alignment
    // offsets dx and dy turn with the text. Qt's positive angles run clockwise on screen, hence
    // the minus sign below: escapement 900 becomes -90 degrees.
    turn.translate(ref.x, ref.y);
    // Escapement turns the text about its reference point, counter-clockwise on screen.
    if (turned) turn.rotate(-lf.escapement / 10.0);
    const QRect box(dx, dy, w, h);
    // The turned cell is cut to what may be drawn, so the mask's memory is bounded by the surface
    // and not by the font's size.
    const QRect area = turn.mapRect(with_margin(box))
                           .intersected(QRect(limit.left, limit.top, limit.right - limit.left,
                                              limit.bottom - limit.top));
    if (area.isEmpty()) return true;
    QImage mask(area.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(0);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.translate(-area.left(), -area.top());
        // The true combines the turn with the shift set just before instead of replacing it; the
        // result maps text coordinates straight to mask pixels.
        painter.setTransform(turn, true);
        // Blue marks the turned cell as background for mask_runs. The red glyphs are drawn over
        // it, so no pixel counts as both.
        if (opaque && turned) painter.fillRect(box, QColor(0, 0, 255));
        painter.setFont(font);
        painter.setPen(QColor(255, 0, 0));
        painter.drawText(QPoint(dx, dy + ascent), s);
    }
    SpanSet ink_pixels, back;
    mask_runs(mask, area.left(), area.top(), ink_pixels, &back);
    if (!back.empty()) fill_color(back, state_.bk_color, R2_COPYPEN);
    fill_color(ink_pixels, state_.text_color, R2_COPYPEN);
    return true;
}

SIZE DC::GetTextExtent(std::string_view gbk) const {
    const std::lock_guard lock(mutex_);
    // Measured with the font at its device size and then scaled back: a width of 51 pixels with
    // window extent 100 and viewport extent 200 gives 25.5, rounded to 26.
    SIZE s = current_text_measurer()->extent(device_font(), gbk);
    if (!identity_) {
        // Back to logical units.
        s.cx = std::abs(
            mul_div_round(s.cx, state_.mapping.window_ext.cx, state_.mapping.viewport_ext.cx));
        s.cy = std::abs(
            mul_div_round(s.cy, state_.mapping.window_ext.cy, state_.mapping.viewport_ext.cy));
    }
    return s;
}

TextMetric DC::GetTextMetrics() const {
    const std::lock_guard lock(mutex_);
    return current_text_measurer()->metrics(device_font());
}

// ---- blits

namespace {

// The source rectangle as the destination reads it: between a monochrome and a colour
// surface, white stands for the background colour and black for the text colour.
struct Converted {
    Surface surface;
    int x = 0, y = 0;  // where the rectangle begins in it
};

// True when exactly one of the two is monochrome; two monochrome surfaces or two colour ones are
// copied as they are.
bool needs_conversion(const Surface& src, const Surface& dst) {
    return (src.format() == PixelFormat::Mono) != (dst.format() == PixelFormat::Mono);
}

}  // namespace

// The common path of the copying calls; the caller already holds each DC involved and the
// destination surface. A null src means there is no source. A src without src_dc is a bare surface
// whose coordinates are already pixels.
bool DC::blit(int xd, int yd, int wd, int hd, const Surface* src, const DC* src_dc, int xs, int ys,
              int ws, int hs, std::uint32_t rop, bool stretch) {
    // Logical rectangles to device ones, each through its own DC's mapping.
    POINT d0 = to_device({xd, yd});
    // The far corner is mapped instead of the size, so neighbouring rectangles still meet without
    // a gap or overlap after rounding. The sizes become negative when the mapping or the caller
    // turns the rectangle round.
    POINT d1 =
        to_device({hold(static_cast<long long>(xd) + wd), hold(static_cast<long long>(yd) + hd)});
    int dw = d1.x - d0.x, dh = d1.y - d0.y;
    int sx = xs, sy = ys, sw = stretch ? ws : wd, sh = stretch ? hs : hd;
    if (src_dc != nullptr && src != nullptr) {
        const POINT s0 = src_dc->to_device({xs, ys});
        const POINT s1 = src_dc->to_device(
            {hold(static_cast<long long>(xs) + sw), hold(static_cast<long long>(ys) + sh)});
        sx = s0.x, sy = s0.y, sw = s1.x - s0.x, sh = s1.y - s0.y;
    } else if (src != nullptr && !stretch) {
        // A bare surface has no mapping of its own, so an unstretched copy reads as many pixels as
        // the mapped destination takes.
        sw = dw, sh = dh;
    }
    const Pattern pattern = rop3_uses_pattern(rop) ? brush_pattern() : Pattern::null();
    const SpanSet* clip = clip_spans();
    // A raster operation that reads no source ignores one that was given, and its surface isn't
    // locked.
    if (src == nullptr || !rop3_uses_source(rop)) {
        rop3_stretch_blit(*surface_, d0.x, d0.y, dw, dh, nullptr, 0, 0, dw, dh, pattern, rop, clip);
        return true;
    }
    const std::lock_guard src_lock(src->mutex());
    const Surface* from = src;
    std::optional<Converted> conv;
    if (needs_conversion(*src, *surface_)) {
        // Only the rectangle read is converted.
        int x0 = std::min(sx, sx + sw), y0 = std::min(sy, sy + sh);
        // Sizes may be negative, so the corners are ordered first and then cut to the source; the
        // loop below reads no pixel outside it.
        int x1 = std::max(sx, sx + sw), y1 = std::max(sy, sy + sh);
        x0 = std::max(x0, 0), y0 = std::max(y0, 0);
        x1 = std::min(x1, src->width()), y1 = std::min(y1, src->height());
        // The rectangle lies wholly outside the source: nothing is drawn, and the call still
        // succeeds.
        if (x0 >= x1 || y0 >= y1) return true;
        conv.emplace();
        const bool to_mono_dst = surface_->format() == PixelFormat::Mono;
        conv->surface.reset(x1 - x0, y1 - y0, surface_->format());
        // Towards monochrome, pixels of the source DC's background colour become white and the
        // rest black; a bare surface counts white as its background. Towards colour, black becomes
        // this DC's text colour and white its background colour.
        const COLORREF src_bk = src_dc ? src_dc->state_.bk_color : RGB(255, 255, 255);
        const COLORREF fg = resolve_color(state_.text_color, state_.palette.get());
        const COLORREF bg = resolve_color(state_.bk_color, state_.palette.get());
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const COLORREF c = src->pixel(x, y);
                COLORREF out;
                if (to_mono_dst)
                    out = c == (src_bk & 0xFFFFFFu) ? RGB(255, 255, 255) : RGB(0, 0, 0);
                else
                    out = c == 0 ? fg : bg;
                conv->surface.set_pixel(x - x0, y - y0, out);
            }
        // The copy begins at x0, y0, so the source origin moves with it: sx = 10 with x0 = 10
        // becomes 0. An origin cut at the edge stays outside: sx = -5 with x0 = 0 remains -5.
        sx -= x0, sy -= y0;
        from = &conv->surface;
    }
    // A stretch whose mapped sizes come out equal is a plain copy and takes that path.
    if (!stretch || (sw == dw && sh == dh))
        rop3_blit(*surface_, d0.x, d0.y, dw, dh, from, sx, sy, pattern, rop, clip);
    else
        rop3_stretch_blit(*surface_, d0.x, d0.y, dw, dh, from, sx, sy, sw, sh, pattern, rop, clip);
    return true;
}

bool DC::BitBlt(int xd, int yd, int w, int h, const DC* src, int xs, int ys, std::uint32_t rop) {
    // With no other DC there is one pair of locks. A DC copied onto itself passes its own surface,
    // so the source is read from where it is drawn.
    if (src == nullptr || src == this) {
        const Locked lock(*this);
        return blit(xd, yd, w, h, src ? surface_ : nullptr, src, xs, ys, w, h, rop, false);
    }
    // The DCs come first, because SelectObject can change surface_ and only the DC's lock holds it
    // still. scoped_lock takes its pair without deadlock, so two threads copying between the same
    // DCs in opposite directions can't block each other on it.
    const std::scoped_lock lock(mutex_, src->mutex_);
    const std::scoped_lock surfaces(surface_->mutex(), src->surface_->mutex());
    return blit(xd, yd, w, h, src->surface_, src, xs, ys, w, h, rop, false);
}

bool DC::BitBlt(int xd, int yd, int w, int h, const Surface* src, int xs, int ys,
                std::uint32_t rop) {
    // A null source is accepted only when the raster operation doesn't read one.
    if (src == nullptr && rop3_uses_source(rop)) return false;
    const Locked lock(*this);
    return blit(xd, yd, w, h, src, nullptr, xs, ys, w, h, rop, false);
}

bool DC::StretchBlt(int xd, int yd, int wd, int hd, const DC* src, int xs, int ys, int ws, int hs,
                    std::uint32_t rop) {
    if (src == nullptr || src == this) {
        const Locked lock(*this);
        return blit(xd, yd, wd, hd, src ? surface_ : nullptr, src, xs, ys, ws, hs, rop, true);
    }
    const std::scoped_lock lock(mutex_, src->mutex_);
    const std::scoped_lock surfaces(surface_->mutex(), src->surface_->mutex());
    return blit(xd, yd, wd, hd, src->surface_, src, xs, ys, ws, hs, rop, true);
}

bool DC::StretchBlt(int xd, int yd, int wd, int hd, const Surface* src, int xs, int ys, int ws,
                    int hs, std::uint32_t rop) {
    if (src == nullptr && rop3_uses_source(rop)) return false;
    const Locked lock(*this);
    return blit(xd, yd, wd, hd, src, nullptr, xs, ys, ws, hs, rop, true);
}

bool DC::PatBlt(int x, int y, int w, int h, std::uint32_t rop) {
    // The cast picks the surface overload, which a bare null would leave ambiguous with the DC
    // one. That overload also makes the call fail when the raster operation needs a source.
    return BitBlt(x, y, w, h, static_cast<const Surface*>(nullptr), 0, 0, rop);
}

int DC::StretchDIBits(int xd, int yd, int wd, int hd, int xs, int ys, int ws, int hs,
                      const void* bits, const BITMAPINFO* bmi, unsigned usage, std::uint32_t rop) {
    if (bmi == nullptr || (bits == nullptr && rop3_uses_source(rop))) return 0;
    const Locked lock(*this);
    DibInfo info;
    if (!dib_info_of(bmi, usage, state_.palette.get(), info)) return 0;
    DibPixels px;
    // The call carries no buffer length, so the size follows from the header; the caller must
    // supply at least that many bytes. With null bits the span is empty.
    const std::span<const std::uint8_t> data(static_cast<const std::uint8_t*>(bits),
                                             bits ? dib_bits_size(info.header) : 0);
    // A stream that ends early still draws what it held.
    if (decode_dib(info, data, px) == DibStatus::kInvalid) return 0;
    Surface source;
    if (!pixels_to_surface(px, source)) return 0;
    // On a monochrome surface the source is reduced to black and white before the raster
    // operation, so that the operation combines values the surface can hold.
    if (surface_->format() == PixelFormat::Mono)
        for (int y = 0; y < source.height(); ++y) {
            std::uint32_t* row = source.row32(y);
            for (int x = 0; x < source.width(); ++x) row[x] = to_argb(to_mono(from_argb(row[x])));
        }
    // Worked out in 64 bits from the caller's ys and hs and held before it is narrowed to int.
    const auto top = static_cast<int>(
        std::clamp<std::int64_t>(dib_source_top(info.header, ys, hs), -kCoordLimit, kCoordLimit));
    const POINT d0 = to_device({xd, yd});
    const POINT d1 =
        to_device({hold(static_cast<long long>(xd) + wd), hold(static_cast<long long>(yd) + hd)});
    const Pattern pattern = rop3_uses_pattern(rop) ? brush_pattern() : Pattern::null();
    // Only the destination goes through the mapping; the source rectangle is in the DIB's own
    // pixels.
    rop3_stretch_blit(*surface_, d0.x, d0.y, d1.x - d0.x, d1.y - d0.y, &source, xs, top, ws, hs,
                      pattern, rop, clip_spans());
    // The number of rows asked for, not of rows drawn: a negative height counts by its size, and
    // clipping doesn't lower it.
    return std::abs(hs);
}

bool DC::TransparentBlt(int xd, int yd, int wd, int hd, const DC& src, int xs, int ys, int ws,
                        int hs, COLORREF key) {
    if (&src == this) return TransparentBlt(xd, yd, wd, hd, *surface_, xs, ys, ws, hs, key);
    // Keeps both DCs still while the source rectangle goes through the source's mapping. The
    // surface overload then locks this DC again, with both surfaces, and takes the source in
    // pixels.
    const std::scoped_lock lock(mutex_, src.mutex_);
    const POINT s0 = src.to_device({xs, ys});
    const POINT s1 = src.to_device({xs + ws, ys + hs});
    return TransparentBlt(xd, yd, wd, hd, *src.surface_, s0.x, s0.y, s1.x - s0.x, s1.y - s0.y, key);
}

bool DC::TransparentBlt(int xd, int yd, int wd, int hd, const Surface& src, int xs, int ys, int ws,
                        int hs, COLORREF key) {
    // Both sizes must be positive, so the source can't be mirrored here; this fails before any
    // lock is taken.
    if (wd <= 0 || hd <= 0 || ws <= 0 || hs <= 0) return false;
    const Locked lock(*this);
    const POINT d0 = to_device({xd, yd});
    const POINT d1 = to_device({xd + wd, yd + hd});
    const std::lock_guard src_lock(src.mutex());
    transparent_blit(*surface_, d0.x, d0.y, d1.x - d0.x, d1.y - d0.y, src, xs, ys, ws, hs, key,
                     clip_spans());
    return true;
}

}  // namespace platform::gdi
