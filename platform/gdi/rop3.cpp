#include "platform/gdi/rop3.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

namespace platform::gdi {
namespace {

// The bitwise operations commute with 565 <-> 888 bit replication, so working on the
// destination's own pixel words is exact for both formats.
constexpr std::uint16_t to_565(std::uint32_t argb) { return to_rgb565(from_argb(argb)); }
constexpr std::uint32_t from_565(std::uint16_t p) { return to_argb(from_rgb565(p)); }

template <typename T>
struct Pixel;
template <>
struct Pixel<std::uint32_t> {
    static constexpr std::uint32_t kFixed = 0xFF000000u;  // RGB32 keeps its alpha byte opaque
    static std::uint32_t from_argb32(std::uint32_t p) { return p; }
    static std::uint32_t from_rgb16(std::uint16_t p) { return from_565(p); }
};
template <>
struct Pixel<std::uint16_t> {
    static constexpr std::uint16_t kFixed = 0;
    static std::uint16_t from_argb32(std::uint32_t p) { return to_565(p); }
    static std::uint16_t from_rgb16(std::uint16_t p) { return p; }
};

// Read-only view of source pixels, which may be in either format.
struct SourceView {
    const std::uint8_t* bits = nullptr;
    std::ptrdiff_t stride = 0;
    int width = 0;
    int height = 0;
    bool rgb16 = false;

    template <typename T>
    const T* row_as(int y) const {
        return reinterpret_cast<const T*>(bits + stride * y);
    }
    template <typename T>
    T fetch(int x, int y) const {
        if (rgb16) return Pixel<T>::from_rgb16(row_as<std::uint16_t>(y)[x]);
        return Pixel<T>::from_argb32(row_as<std::uint32_t>(y)[x]);
    }
};

SourceView view_of(const Surface& s) {
    return SourceView{s.bits(), s.stride_bytes(), s.width(), s.height(),
                      s.format() == PixelFormat::Rgb565};
}

// A copy of rows y0 .. y0 + rows of a surface, for a blit whose source and destination
// rectangles overlap on one surface.
struct RowsCopy {
    std::vector<std::uint8_t> bytes;
    SourceView view;
    RowsCopy(const Surface& s, int y0, int rows) {
        const std::size_t stride = static_cast<std::size_t>(s.stride_bytes());
        const std::uint8_t* from = s.bits() + stride * static_cast<std::size_t>(y0);
        bytes.assign(from, from + stride * static_cast<std::size_t>(rows));
        view = SourceView{bytes.data(), s.stride_bytes(), s.width(), rows,
                          s.format() == PixelFormat::Rgb565};
    }
};

// The operation reduced for a fixed pattern word: c[j] is the result word for the source and
// destination minterm j = (S << 1) | D.
template <typename T>
struct Reduced {
    T c[4];
    Reduced(std::uint8_t op, T p) {
        for (int j = 0; j < 4; ++j) {
            T v = 0;
            if (op & (1u << (4 + j))) v |= p;
            if (op & (1u << j)) v |= static_cast<T>(~p);
            c[j] = v;
        }
    }
    // Bitwise selection among the four words by d, then by s.
    T apply(T s, T d) const {
        const T t0 = c[0] ^ ((c[0] ^ c[1]) & d);
        const T t1 = c[2] ^ ((c[2] ^ c[3]) & d);
        return static_cast<T>(t0 ^ ((t0 ^ t1) & s));
    }
};

template <typename T, typename F>
void each_sd(const T* s, T* d, int n, F f) {
    for (int i = 0; i < n; ++i) d[i] = static_cast<T>(f(s[i], d[i]) | Pixel<T>::kFixed);
}
template <typename T, typename F>
void each_d(T* d, int n, F f) {
    for (int i = 0; i < n; ++i) d[i] = static_cast<T>(f(d[i]) | Pixel<T>::kFixed);
}

// One row of the operation; s is nullptr when the operation does not use the source.
template <typename T>
void apply_row(std::uint8_t op, T p, const T* s, T* d, int n) {
    constexpr T kFixed = Pixel<T>::kFixed;
    switch (op) {
        case 0x00:
            std::fill(d, d + n, static_cast<T>(kFixed));
            return;
        case 0xFF:
            std::fill(d, d + n, static_cast<T>(~T{0}));
            return;
        case 0xF0:
            std::fill(d, d + n, static_cast<T>(p | kFixed));
            return;
        case 0x55:
            each_d(d, n, [](T dv) { return static_cast<T>(~dv); });
            return;
        case 0x5A:
            each_d(d, n, [p](T dv) { return static_cast<T>(p ^ dv); });
            return;
        default:
            break;
    }
    if (s) {
        switch (op) {
            case 0xCC:
                each_sd(s, d, n, [](T sv, T) { return sv; });
                return;
            case 0x66:
                each_sd(s, d, n, [](T sv, T dv) { return static_cast<T>(sv ^ dv); });
                return;
            case 0x88:
                each_sd(s, d, n, [](T sv, T dv) { return static_cast<T>(sv & dv); });
                return;
            case 0xEE:
                each_sd(s, d, n, [](T sv, T dv) { return static_cast<T>(sv | dv); });
                return;
            default:
                break;
        }
        const Reduced<T> r(op, p);
        each_sd(s, d, n, [&r](T sv, T dv) { return r.apply(sv, dv); });
        return;
    }
    const Reduced<T> r(op, p);
    each_d(d, n, [&r](T dv) { return r.apply(0, dv); });
}

// A clipped destination rectangle: destination pixels [x0, x1) x [y0, y1).
struct Box {
    int x0, y0, x1, y1;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
};

// Source rows for the destination rows of a blit, converted to T where needed.
template <typename T>
class RowSource {
public:
    RowSource(const SourceView& v, bool direct) : v_(v), direct_(direct) {}
    // Source pixels (sx .. sx + n) of row sy.
    const T* row(int sx, int sy, int n) {
        if (direct_) return v_.row_as<T>(sy) + sx;
        buf_.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) buf_[i] = v_.fetch<T>(sx + i, sy);
        return buf_.data();
    }
    // Source pixels at the columns xs[0 .. n) of row sy.
    const T* gather(const int* xs, int sy, int n) {
        buf_.resize(static_cast<std::size_t>(n));
        if (direct_) {
            const T* line = v_.row_as<T>(sy);
            for (int i = 0; i < n; ++i) buf_[i] = line[xs[i]];
        } else {
            for (int i = 0; i < n; ++i) buf_[i] = v_.fetch<T>(xs[i], sy);
        }
        return buf_.data();
    }

private:
    SourceView v_;
    bool direct_;
    std::vector<T> buf_;
};

// The operation for any three words: the OR of the minterms its byte selects.
template <typename T>
T rop3_word(std::uint8_t op, T p, T s, T d) {
    T r = 0;
    for (int i = 0; i < 8; ++i) {
        if (!(op & (1u << i))) continue;
        r |= static_cast<T>((i & 4 ? p : static_cast<T>(~p)) & (i & 2 ? s : static_cast<T>(~s)) &
                            (i & 1 ? d : static_cast<T>(~d)));
    }
    return r;
}

// One row under a pattern that changes along it (hatch and pattern brushes).
template <typename T>
void apply_row_tiled(std::uint8_t op, const T* p, const T* s, T* d, int n) {
    for (int i = 0; i < n; ++i)
        d[i] = static_cast<T>(rop3_word<T>(op, p[i], s ? s[i] : T{0}, d[i]) | Pixel<T>::kFixed);
}

// The pattern's words along a destination row.
template <typename T>
class PatternRow {
public:
    explicit PatternRow(const Pattern& p) : p_(p) {
        // A NULL brush behaves as a pattern of all zero bits.
        if (p.kind == Pattern::Kind::Solid) word_ = Pixel<T>::from_argb32(to_argb(p.color));
        if (p.kind == Pattern::Kind::Tile)
            for (std::size_t i = 0; i < tile_.size(); ++i)
                tile_[i] = Pixel<T>::from_argb32(to_argb(p.tile[i]));
    }
    bool varies() const { return p_.kind == Pattern::Kind::Tile; }
    T word() const { return word_; }
    // The tile repeats from the brush origin, in device pixels.
    const T* row(int y, int x0, int n) {
        buf_.resize(static_cast<std::size_t>(n));
        const T* line = &tile_[static_cast<std::size_t>(((y - p_.origin_y) & 7) * 8)];
        for (int i = 0; i < n; ++i) buf_[i] = line[(x0 + i - p_.origin_x) & 7];
        return buf_.data();
    }

private:
    const Pattern& p_;
    T word_ = 0;
    std::array<T, 64> tile_{};
    std::vector<T> buf_;
};

template <typename T>
T* row_of(Surface& s, int y);
template <>
std::uint32_t* row_of<std::uint32_t>(Surface& s, int y) {
    return s.row32(y);
}
template <>
std::uint16_t* row_of<std::uint16_t>(Surface& s, int y) {
    return s.row16(y);
}

// Calls f(y, x0, x1) for every run of the rectangle that the clip (if any) keeps.
template <typename F>
void each_segment(const Box& d, const SpanSet* clip, F f) {
    if (d.empty()) return;
    if (!clip) {
        for (int y = d.y0; y < d.y1; ++y) f(y, d.x0, d.x1);
        return;
    }
    const std::vector<platform::gdi::Span>& spans = clip->spans();
    auto it = std::lower_bound(spans.begin(), spans.end(), d.y0,
                               [](const platform::gdi::Span& s, int y) { return s.y < y; });
    for (; it != spans.end() && it->y < d.y1; ++it) {
        const int x0 = std::max(it->x0, d.x0), x1 = std::min(it->x1, d.x1);
        if (x0 < x1) f(it->y, x0, x1);
    }
}

template <typename T>
void blit_rows(Surface& dst, Box d, const SourceView* sv, int sx, int sy, std::uint8_t op,
               const Pattern& pattern, const SpanSet* clip) {
    PatternRow<T> pr(pattern);
    std::optional<RowSource<T>> rows;
    if (sv) rows.emplace(*sv, sv->rgb16 == (sizeof(T) == 2));
    each_segment(d, clip, [&](int y, int x0, int x1) {
        const int n = x1 - x0;
        T* drow = row_of<T>(dst, y) + x0;
        const T* s = rows ? rows->row(sx + (x0 - d.x0), sy + (y - d.y0), n) : nullptr;
        if (pr.varies())
            apply_row_tiled<T>(op, pr.row(y, x0, n), s, drow, n);
        else
            apply_row<T>(op, pr.word(), s, drow, n);
    });
}

// One axis of a nearest-neighbour stretch, clipped: destination offsets [lo, hi) from the
// rectangle's corner, where offset i takes source index map[i - lo]. Pixel centres are sampled.
struct Axis {
    int lo = 0;
    int hi = 0;
    std::vector<int> map;
};

bool stretch_axis(int d0, int dn, int dlimit, int s0, int sn, int slimit, bool mirror, Axis& a) {
    a.lo = static_cast<int>(std::clamp<std::int64_t>(-std::int64_t{d0}, 0, dn));
    a.hi = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{dlimit} - d0, 0, dn));
    auto source_of = [&](int i) {
        std::int64_t k = (2 * std::int64_t{i} + 1) * sn / (2 * std::int64_t{dn});
        if (mirror) k = sn - 1 - k;
        return std::int64_t{s0} + k;
    };
    // The map is monotonic, so the offsets whose source lies inside form one range.
    while (a.lo < a.hi && (source_of(a.lo) < 0 || source_of(a.lo) >= slimit)) ++a.lo;
    while (a.hi > a.lo && (source_of(a.hi - 1) < 0 || source_of(a.hi - 1) >= slimit)) --a.hi;
    if (a.lo >= a.hi) return false;
    a.map.resize(static_cast<std::size_t>(a.hi - a.lo));
    for (int i = a.lo; i < a.hi; ++i) a.map[i - a.lo] = static_cast<int>(source_of(i));
    return true;
}

// Orders a rectangle given by a corner and a signed extent, as GDI orders its two corners;
// false when the ordered rectangle leaves the coordinate range.
bool normalize(int& pos, int& extent) {
    if (extent == INT32_MIN) return false;
    if (extent >= 0) return std::int64_t{pos} + extent <= INT32_MAX;
    const std::int64_t p = std::int64_t{pos} + extent;
    if (p < INT32_MIN) return false;
    pos = static_cast<int>(p);
    extent = static_cast<int>(-std::int64_t{extent});
    return true;
}

// Locks both surfaces without risking a lock-order deadlock between threads.
class BothLocked {
public:
    BothLocked(const Surface& a, const Surface* b) {
        if (!b || b == &a) {
            one_.emplace(a.mutex());
        } else {
            two_.emplace(a.mutex(), b->mutex());
        }
    }

private:
    std::optional<std::unique_lock<std::recursive_mutex>> one_;
    std::optional<std::scoped_lock<std::recursive_mutex, std::recursive_mutex>> two_;
};

template <typename T>
void stretch_rows(Surface& dst, int xd, int yd, const Axis& ax, const Axis& ay,
                  const SourceView& sv, std::uint8_t op, const Pattern& pattern,
                  const SpanSet* clip) {
    PatternRow<T> pr(pattern);
    RowSource<T> rows(sv, sv.rgb16 == (sizeof(T) == 2));
    const Box d{xd + ax.lo, yd + ay.lo, xd + ax.hi, yd + ay.hi};
    each_segment(d, clip, [&](int y, int x0, int x1) {
        const int n = x1 - x0;
        const T* s = rows.gather(ax.map.data() + (x0 - d.x0), ay.map[y - d.y0], n);
        T* drow = row_of<T>(dst, y) + x0;
        if (pr.varies())
            apply_row_tiled<T>(op, pr.row(y, x0, n), s, drow, n);
        else
            apply_row<T>(op, pr.word(), s, drow, n);
    });
}

template <typename T>
void transparent_rows(Surface& dst, int xd, int yd, const Axis& ax, const Axis& ay,
                      const SourceView& sv, COLORREF key, const SpanSet* clip) {
    // The key is compared in the source's own format, as the source bitmap stores it.
    const std::uint32_t key32 = to_argb(key) & 0x00FFFFFFu;
    const std::uint16_t key16 = to_565(to_argb(key));
    const Box d{xd + ax.lo, yd + ay.lo, xd + ax.hi, yd + ay.hi};
    each_segment(d, clip, [&](int y, int x0, int x1) {
        T* out = row_of<T>(dst, y) + x0;
        const int* xs = ax.map.data() + (x0 - d.x0);
        const int sy = ay.map[y - d.y0];
        const int n = x1 - x0;
        if (sv.rgb16) {
            const std::uint16_t* s = sv.row_as<std::uint16_t>(sy);
            for (int i = 0; i < n; ++i) {
                const std::uint16_t v = s[xs[i]];
                if (v != key16) out[i] = Pixel<T>::from_rgb16(v);
            }
        } else {
            const std::uint32_t* s = sv.row_as<std::uint32_t>(sy);
            for (int i = 0; i < n; ++i) {
                const std::uint32_t v = s[xs[i]];
                if ((v & 0x00FFFFFFu) != key32)
                    out[i] = static_cast<T>(Pixel<T>::from_argb32(v) | Pixel<T>::kFixed);
            }
        }
    });
}

bool rects_overlap(int ax, int ay, int bx, int by, int w, int h) {
    return ax < bx + w && bx < ax + w && ay < by + h && by < ay + h;
}

}  // namespace

Pattern Pattern::solid(COLORREF color) {
    Pattern p;
    p.kind = Kind::Solid;
    p.color = color;
    return p;
}

Pattern Pattern::null() {
    Pattern p;
    p.kind = Kind::Null;
    return p;
}

void rop3_blit(Surface& dst, int xd, int yd, int w, int h, const Surface* src, int xs, int ys,
               const Pattern& pattern, std::uint32_t rop, const SpanSet* clip) {
    dst.mark_changed();
    if (w < 0 || h < 0) {
        rop3_stretch_blit(dst, xd, yd, w, h, src, xs, ys, w, h, pattern, rop, clip);
        return;
    }
    const std::uint8_t op = rop3_byte(rop);
    const bool uses_src = rop3_uses_source(rop);
    if (uses_src && (!src || src->empty())) return;
    if (dst.empty() || w == 0 || h == 0) return;
    BothLocked lock(dst, uses_src ? src : nullptr);

    // Clip to the destination, then to the source, moving both rectangles together.
    std::int64_t x0 = xd, y0 = yd, x1 = std::int64_t{xd} + w, y1 = std::int64_t{yd} + h;
    const std::int64_t ox = uses_src ? std::int64_t{xs} - xd : 0;
    const std::int64_t oy = uses_src ? std::int64_t{ys} - yd : 0;
    x0 = std::max<std::int64_t>(x0, 0);
    y0 = std::max<std::int64_t>(y0, 0);
    x1 = std::min<std::int64_t>(x1, dst.width());
    y1 = std::min<std::int64_t>(y1, dst.height());
    if (uses_src) {
        x0 = std::max(x0, -ox);
        y0 = std::max(y0, -oy);
        x1 = std::min(x1, src->width() - ox);
        y1 = std::min(y1, src->height() - oy);
    }
    if (x0 >= x1 || y0 >= y1) return;
    const Box d{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1),
                static_cast<int>(y1)};
    const int n = d.x1 - d.x0, rows = d.y1 - d.y0;
    int sx = static_cast<int>(x0 + ox), sy = static_cast<int>(y0 + oy);

    std::optional<RowsCopy> copy;
    std::optional<SourceView> sv;
    if (uses_src) {
        if (src == &dst && rects_overlap(sx, sy, d.x0, d.y0, n, rows)) {
            // Overlapping rectangles of one surface: read from a copy of the source rows.
            copy.emplace(*src, sy, rows);
            sv = copy->view;
            sy = 0;
        } else {
            sv = view_of(*src);
        }
    }
    const SourceView* svp = sv ? &*sv : nullptr;
    if (dst.format() == PixelFormat::Rgb565)
        blit_rows<std::uint16_t>(dst, d, svp, sx, sy, op, pattern, clip);
    else
        blit_rows<std::uint32_t>(dst, d, svp, sx, sy, op, pattern, clip);
}

void rop3_stretch_blit(Surface& dst, int xd, int yd, int wd, int hd, const Surface* src, int xs,
                       int ys, int ws, int hs, const Pattern& pattern, std::uint32_t rop,
                       const SpanSet* clip) {
    dst.mark_changed();
    const bool uses_src = rop3_uses_source(rop);
    if (!uses_src) {
        if (normalize(xd, wd) && normalize(yd, hd))
            rop3_blit(dst, xd, yd, wd, hd, nullptr, 0, 0, pattern, rop, clip);
        return;
    }
    if (!src || src->empty() || dst.empty()) return;
    if (wd == 0 || hd == 0 || ws == 0 || hs == 0) return;
    const bool mirror_x = (wd < 0) != (ws < 0);
    const bool mirror_y = (hd < 0) != (hs < 0);
    if (!normalize(xd, wd) || !normalize(yd, hd) || !normalize(xs, ws) || !normalize(ys, hs))
        return;
    if (!mirror_x && !mirror_y && wd == ws && hd == hs) {
        rop3_blit(dst, xd, yd, wd, hd, src, xs, ys, pattern, rop, clip);
        return;
    }
    BothLocked lock(dst, src);
    Axis ax, ay;
    if (!stretch_axis(xd, wd, dst.width(), xs, ws, src->width(), mirror_x, ax)) return;
    if (!stretch_axis(yd, hd, dst.height(), ys, hs, src->height(), mirror_y, ay)) return;

    // One surface on both sides: read from a copy, since the rectangles may overlap.
    std::optional<RowsCopy> copy;
    if (src == &dst) copy.emplace(*src, 0, src->height());
    const SourceView sv = copy ? copy->view : view_of(*src);
    const std::uint8_t op = rop3_byte(rop);
    if (dst.format() == PixelFormat::Rgb565)
        stretch_rows<std::uint16_t>(dst, xd, yd, ax, ay, sv, op, pattern, clip);
    else
        stretch_rows<std::uint32_t>(dst, xd, yd, ax, ay, sv, op, pattern, clip);
}

void transparent_blit(Surface& dst, int xd, int yd, int wd, int hd, const Surface& src, int xs,
                      int ys, int ws, int hs, COLORREF key, const SpanSet* clip) {
    dst.mark_changed();
    // TransparentBlt refuses negative extents rather than mirroring.
    if (wd <= 0 || hd <= 0 || ws <= 0 || hs <= 0 || dst.empty() || src.empty()) return;
    if (!normalize(xd, wd) || !normalize(yd, hd) || !normalize(xs, ws) || !normalize(ys, hs))
        return;
    BothLocked lock(dst, &src);
    Axis ax, ay;
    if (!stretch_axis(xd, wd, dst.width(), xs, ws, src.width(), false, ax)) return;
    if (!stretch_axis(yd, hd, dst.height(), ys, hs, src.height(), false, ay)) return;

    std::optional<RowsCopy> copy;
    if (&src == &dst) copy.emplace(src, 0, src.height());
    const SourceView sv = copy ? copy->view : view_of(src);
    if (dst.format() == PixelFormat::Rgb565)
        transparent_rows<std::uint16_t>(dst, xd, yd, ax, ay, sv, key, clip);
    else
        transparent_rows<std::uint32_t>(dst, xd, yd, ax, ay, sv, key, clip);
}

}  // namespace platform::gdi
