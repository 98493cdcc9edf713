/*
 * Rasterises a glyph outline into a one-bit bitmap by recording where its edges cross the pixel
 * centre lines and filling between the crossings. FI_Fill resets the shared g_scan and passes each
 * accepted contour to flattenContour, which breaks curves into short segments; generateEdge then
 * appends their crossings to the caller's row and column lists. Crossings that do not fit go to
 * g_overflow. Once the contours are done, lists and overflow are sorted, rows are filled by
 * winding count, and parts too thin for a scan get single pixels. The state is file-wide, so one
 * fill must end before another begins.
 */
#include "glyph/fi_fill.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "glyph/fd_bytes.h"
#include "glyph/olvane.h"

namespace {

// Directions on the screen, y growing downward. A horizontal segment is kRightDown or kLeftUp and
// a vertical one kLeftDown or kRightUp, so each segment of nonzero length has exactly one
// direction.
enum Direction { kRightDown, kLeftDown, kLeftUp, kRightUp };

// Crossings beyond a list's 16 values, as (list key << 16 | value); sorted before use.
std::vector<uint64_t> g_overflow;
// Merge buffers for widenedList. There are two so that the A and B views of one row can be held at
// once; a view is good until its buffer is used again.
std::vector<uint16_t> g_wideA;
std::vector<uint16_t> g_wideB;

// State of the fill in progress. Point coordinates are in 1/64 pixel, and the two list pointers
// are the caller's arrays.
struct FI_ScanState {
    int32_t width = 0;
    int32_t height = 0;
    // Largest coordinates clampPoint lets through. A width of 16 gives 960, whose cell (960 + 31)
    // >> 6 is 15, the last column.
    int32_t maxX = 0;
    int32_t maxY = 0;
    int32_t bytesPerRow = 0;
    uint16_t* rows = nullptr;
    uint16_t* columns = nullptr;
    // Edge generator: the contour's start point, first distinct point, previous and current.
    int32_t startX = 0, startY = 0;
    int32_t firstX = 0, firstY = 0;
    int32_t prevX = 0, prevY = 0;
    int32_t curX = 0, curY = 0;
    bool started = false;
};

FI_ScanState g_scan;

// Index of the first pixel centre at or after v. Centres lie at 64k + 32, so 32 gives 0 and 33
// gives 1.
inline int32_t cellOf(int32_t v) { return ((v + 31) & ~63) >> 6; }

// Appends a crossing to list `which` (0 = A, 1 = B) of a row (kind 0) or a column (kind 1).
void recordWide(int kind, int32_t index, int which, uint16_t* list, uint16_t v);

// A list keeps its count in element 0 and its values behind it. An index outside the bitmap is
// dropped, the unsigned compare catching negative ones as well, and a value is held to 0..65535.
inline __attribute__((always_inline)) void record(int kind, int32_t index, int which,
                                                  int32_t value) {
    FI_ScanState& s = g_scan;
    if (static_cast<uint32_t>(index) >= static_cast<uint32_t>(kind == 0 ? s.height : s.width))
        return;
    uint16_t* list = (kind == 0 ? s.rows : s.columns) + index * kFiListStride + which * kFiListB;
    auto v = static_cast<uint16_t>(value < 0 ? 0 : value > 0xFFFF ? 0xFFFF : value);
    uint16_t n = list[0];
    if (n < kFiListCapacity) {
        list[1 + n] = v;
        list[0] = static_cast<uint16_t>(n + 1);
        return;
    }
    recordWide(kind, index, which, list, v);
}

// The count keeps growing although the value goes elsewhere: a count above kFiListCapacity is how
// sortedList knows to look in g_overflow. With the key above the value, one sort groups the
// entries by list and orders them within it. List B of row 5 has key 5 * 2 + 1 = 11.
void recordWide(int kind, int32_t index, int which, uint16_t* list, uint16_t v) {
    uint16_t n = list[0];
    // A full list is widened with the overflow store.
    uint64_t key = static_cast<uint64_t>(kind) << 32 | static_cast<uint64_t>(index) * 2 | which;
    g_overflow.push_back(key << 16 | v);
    if (n < 0xFFFF) list[0] = static_cast<uint16_t>(n + 1);
}

// In generateEdge, downward edges go to a row's A list and upward ones to B; leftward edges go to
// a column's A list and rightward ones to B.
inline void rowA(int32_t r, int32_t c) { record(0, r, 0, c); }
inline void rowB(int32_t r, int32_t c) { record(0, r, 1, c); }
inline void colA(int32_t c, int32_t r) { record(1, c, 0, r); }
inline void colB(int32_t c, int32_t r) { record(1, c, 1, r); }

// The lists are short and nearly sorted, where insertion sort does best.
inline void insertionSort(uint16_t* v, int n) {
    for (int i = 1; i < n; ++i) {
        uint16_t x = v[i];
        int j = i - 1;
        while (j >= 0 && v[j] > x) {
            v[j + 1] = v[j];
            --j;
        }
        v[j + 1] = x;
    }
}

// Points into a caller's list or a merge buffer and owns neither.
struct ListView {
    const uint16_t* values;
    int count;
};

ListView widenedList(int kind, int32_t index, int which, const uint16_t* list,
                     std::vector<uint16_t>& wide);

// The sorted values of a list, its overflow merged in when it has one.
inline ListView sortedList(int kind, int32_t index, int which, std::vector<uint16_t>& wide) {
    // Relies on sortLists and the sort of g_overflow having run; before that, both the search and
    // the merge would work on unordered values.
    FI_ScanState& s = g_scan;
    const uint16_t* list =
        (kind == 0 ? s.rows : s.columns) + index * kFiListStride + which * kFiListB;
    if (list[0] <= kFiListCapacity) return {list + 1, list[0]};
    return widenedList(kind, index, which, list, wide);
}

ListView widenedList(int kind, int32_t index, int which, const uint16_t* list,
                     std::vector<uint16_t>& wide) {
    uint64_t key = static_cast<uint64_t>(kind) << 32 | static_cast<uint64_t>(index) * 2 | which;
    // A value fills the low 16 bits, so the entries of this list lie from key << 16 up to, but not
    // including, (key + 1) << 16.
    auto lo = std::lower_bound(g_overflow.begin(), g_overflow.end(), key << 16);
    auto hi = std::lower_bound(lo, g_overflow.end(), (key + 1) << 16);
    wide.resize(kFiListCapacity + static_cast<size_t>(hi - lo));
    size_t k = 0;
    const uint16_t* in = list + 1;
    int i = 0;
    // Merges the full list with its spilled values. When the overflow runs out, 0xFFFF is a mere
    // filler: the it == hi test makes the list's own value win, so the filler is not stored.
    for (auto it = lo; it != hi || i < kFiListCapacity;) {
        auto ov = it != hi ? static_cast<uint16_t>(*it & 0xFFFF) : uint16_t{0xFFFF};
        if (i < kFiListCapacity && (it == hi || in[i] <= ov)) {
            wide[k++] = in[i++];
        } else {
            wide[k++] = ov;
            ++it;
        }
    }
    return {wide.data(), static_cast<int>(k)};
}

// Row rule and column rule for a vertex that lies on a sampling line.
void vertexRules(int32_t px, int32_t py, int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t dx,
                 int32_t dy, Direction dir, bool onRow, bool onCol) {
    bool down = dir == kRightDown || dir == kLeftDown;
    bool right = dir == kRightDown || dir == kRightUp;
    int32_t c = cellOf(x0);
    int32_t r = cellOf(y0);
    // On a pixel centre the B value goes one past it, so that A c and B c + 1 enclose that pixel.
    int32_t hx = onCol ? 1 : 0;
    int32_t hy = onRow ? 1 : 0;
    // The sign of the cross product of the incoming and outgoing segments: t is true for a
    // counterclockwise turn on the screen. h and v mark two horizontal or two vertical segments in
    // a row, where the product is zero and t cannot decide.
    bool t = static_cast<int64_t>(x0 - px) * dy < static_cast<int64_t>(y0 - py) * dx;
    bool h = dy == 0 && py == y0;
    bool v = dx == 0 && px == x0;
    if (onRow) {
        // True when the path came from the side it now heads to, as at a tip. The points (64, 64),
        // (32, 32), (0, 64) turn counterclockwise on the centre of pixel 0 and record A 0 and B 1,
        // which fills it. With the tip at x 20 both values are 0, a dropout pixel. The same tip
        // walked the other way records nothing.
        bool fromSide = (down && py > y0) || (!down && py < y0);
        if ((t || v) && fromSide) {
            rowA(r, c);
            rowB(r, c + hx);
        } else if (down && t) {
            rowA(r, c);
        } else if (h && dir == kRightDown && px > x0) {
            rowA(r, c);
        } else if (py < y0 && y0 < y1) {
            // A path that passes through the line is recorded once, in A going down and in B going
            // up.
            rowA(r, c);
        } else if (!down && t) {
            rowB(r, c + hx);
        } else if (h && dir == kLeftUp && px < x0) {
            rowB(r, c + hx);
        } else if (py > y0 && y0 > y1) {
            rowB(r, c + hx);
        }
    }
    // The same for a column line, with leftward movement in the part of down and rightward
    // movement in the part of up.
    if (onCol) {
        bool fromSide = (right && px > x0) || (!right && px < x0);
        if ((t || h) && fromSide) {
            colA(c, r);
            colB(c, r + hy);
        } else if (!right && t) {
            colA(c, r);
        } else if (v && dir == kLeftDown && py > y0) {
            colA(c, r);
        } else if (px > x0 && x0 > x1) {
            colA(c, r);
        } else if (right && t) {
            colB(c, r + hy);
        } else if (v && dir == kRightUp && y0 > py) {
            colB(c, r + hy);
        } else if (px < x0 && x0 < x1) {
            colB(c, r + hy);
        }
    }
}

// Crossings of the segment (x0, y0)-(x1, y1) whose previous vertex is (px, py).
void generateEdge(int32_t px, int32_t py, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    int32_t dx = x1 - x0;
    int32_t dy = y1 - y0;
    // Two zero differences would end up as kRightUp. The polyline functions drop repeated points,
    // so a segment has some length here.
    Direction dir;
    if (dx > 0 && dy >= 0) {
        dir = kRightDown;
    } else if (dx <= 0 && dy > 0) {
        dir = kLeftDown;
    } else if (dx < 0 && dy <= 0) {
        dir = kLeftUp;
    } else {
        dir = kRightUp;
    }
    bool down = dir == kRightDown || dir == kLeftDown;
    bool right = dir == kRightDown || dir == kRightUp;
    int32_t c = cellOf(x0);
    int32_t r = cellOf(y0);
    int32_t ec = (x1 + 31) >> 6;
    int32_t er = (y1 + 31) >> 6;
    if (!right && (x1 & 63) == 32) ++ec;
    if (!down && (y1 & 63) == 32) ++er;
    bool onRow = (y0 & 63) == 32;
    bool onCol = (x0 & 63) == 32;
    if (onRow || onCol) vertexRules(px, py, x0, y0, x1, y1, dx, dy, dir, onRow, onCol);

    if (r != er && c != ec) {
        if (onRow && down) {
            // vertexRules has already dealt with the line the vertex lies on, so the walk starts
            // at the next one.
            ++r;
        } else if (onCol && right) {
            ++c;
        }
        int64_t cornerY = 64 * static_cast<int64_t>(r) + (down ? 32 : -32);
        int64_t cornerX = 64 * static_cast<int64_t>(c) + (right ? 32 : -32);
        // The sign of e tells whether the next row line or the next column line comes first along
        // the segment. Moving on by one line changes e by stepX or stepY, so no division is
        // needed.
        int64_t e = (cornerY - y0) * dx - (cornerX - x0) * dy;
        int64_t stepX = 64 * static_cast<int64_t>(dx);
        int64_t stepY = 64 * static_cast<int64_t>(dy);
        // Each step crosses one line between the start and the end cell.
        int64_t guard =
            std::abs(static_cast<int64_t>(er) - r) + std::abs(static_cast<int64_t>(ec) - c) + 2;
        // The guard is the number of lines to cross plus 2, a bound beside the returns at er and
        // ec. The segment (0, 0)-(100, 100) has 4 crossings and a guard of 6.
        for (; guard > 0; --guard) {
            // At e = 0 the segment meets both lines in a pixel centre, and the direction decides
            // which goes first. For (0, 0)-(100, 100), e starts at 32 * 100 - 32 * 100 = 0:
            // rowA(0, 0) is recorded, r becomes 1 and e 6400, and colB(0, 1) follows.
            bool rowFirst = (dir == kRightDown || dir == kLeftUp) ? e <= 0 : e > 0;
            if (rowFirst) {
                if (r == er) return;
                if (down) {
                    rowA(r, c);
                    ++r;
                    e += stepX;
                } else {
                    --r;
                    rowB(r, c);
                    e -= stepX;
                }
            } else {
                if (c == ec) return;
                switch (dir) {
                    case kRightDown:
                        colB(c, r);
                        ++c;
                        e -= stepY;
                        break;
                    case kLeftDown:
                        --c;
                        colA(c, r);
                        e += stepY;
                        break;
                    case kLeftUp:
                        --c;
                        colA(c, r);
                        e += stepY;
                        break;
                    case kRightUp:
                        colB(c, r);
                        ++c;
                        e -= stepY;
                        break;
                }
            }
        }
        return;
    }
    // From here the segment stays within one column or one row of cells, so its crossings are all
    // of one kind.
    if (r != er) {
        if (down) {
            for (int32_t i = onRow ? r + 1 : r; i < er; ++i) rowA(i, c);
        } else {
            // With c equal to ec, kRightUp from a centre is a vertical edge. At x 32 it records 1
            // in B, so that an A value of 0 in the same row encloses pixel 0.
            int32_t col = (onCol && dir == kRightUp) ? c + 1 : c;
            for (int32_t i = r - 1; i >= er; --i) rowB(i, col);
        }
        return;
    }
    if (right) {
        // Likewise a horizontal edge running right along a row line records the row below it.
        int32_t row = (onRow && dir == kRightDown) ? r + 1 : r;
        for (int32_t j = onCol ? c + 1 : c; j < ec; ++j) colB(j, row);
    } else {
        for (int32_t j = c - 1; j >= ec; --j) colA(j, r);
    }
}

void clampPoint(int32_t* x, int32_t* y) {
    const FI_ScanState& s = g_scan;
    *x = *x < 1 ? 0 : *x > s.maxX ? s.maxX : *x;
    *y = *y < 1 ? 0 : *y > s.maxY ? s.maxY : *y;
}

// The edge generator takes the polyline point by point; a repeated point adds no segment and
// leaves the previous vertex as it was.
void beginPolyline(int32_t x, int32_t y) {
    FI_ScanState& s = g_scan;
    clampPoint(&x, &y);
    s.startX = x;
    s.startY = y;
    s.curX = x;
    s.curY = y;
    // A contour that never leaves its start point keeps this false, and endPolyline then draws
    // nothing.
    s.started = false;
}

void addPolylinePoint(int32_t x, int32_t y) {
    FI_ScanState& s = g_scan;
    clampPoint(&x, &y);
    if (x == s.curX && y == s.curY) return;
    // generateEdge needs the vertex before the segment, so the first segment is held back. The
    // points S, P, Q, S give the calls (S, P, Q) and (P, Q, S) here and (Q, S, P) in endPolyline.
    if (!s.started) {
        s.started = true;
        s.firstX = x;
        s.firstY = y;
        s.prevX = s.startX;
        s.prevY = s.startY;
    } else {
        generateEdge(s.prevX, s.prevY, s.curX, s.curY, x, y);
        s.prevX = s.curX;
        s.prevY = s.curY;
    }
    s.curX = x;
    s.curY = y;
}

void endPolyline() {
    // The polyline must have come back to its start by now, since the edge into the start point is
    // not added here. flattenContour sees to that.
    FI_ScanState& s = g_scan;
    // Closing vertex: the start point between the last segment and the first.
    if (s.started) generateEdge(s.prevX, s.prevY, s.startX, s.startY, s.firstX, s.firstY);
}

inline int16_t toI16(int32_t v) {
    return static_cast<int16_t>(v < -32768 ? -32768 : v > 32767 ? 32767 : v);
}

// Points go to the edge generator as they come, at the 16-bit precision of the point buffers
// the interface still takes; holding them there first changed nothing but the speed.
inline void appendPoint(int32_t x, int32_t y) { addPolylinePoint(toI16(x), toI16(y)); }

// Appends 2^level points, the last of them exactly (x2, y2); the start point is left to the
// caller.
void drawCurve(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int level) {
    // The stepping below works on values multiplied by 4^level. Halving the curve down to level 5
    // keeps that factor at 1024, so 16-bit coordinates stay within 32 bits. Level 8 becomes 8
    // pieces of 32 steps.
    if (level > 5) {
        int32_t ax = (x0 + x1) / 2, ay = (y0 + y1) / 2;
        int32_t bx = (x1 + x2) / 2, by = (y1 + y2) / 2;
        int32_t mx = (x0 + 2 * x1 + x2 + 2) / 4, my = (y0 + 2 * y1 + y2 + 2) / 4;
        drawCurve(x0, y0, ax, ay, mx, my, level - 1);
        drawCurve(mx, my, bx, by, x2, y2, level - 1);
        return;
    }
    int32_t d = x0 - 2 * x1 + x2;
    int32_t e = y0 - 2 * y1 + y2;
    // vx is the point times 4^level, sx its first difference and 2 * d the second. For x values 0,
    // 64, 64 at level 1, d is -64 and sx 192: the first point is (192 + 2) >> 2 = 48, then sx is
    // 64, vx 256 and the last point 64.
    int32_t vx = x0 * (1 << (2 * level));
    int32_t vy = y0 * (1 << (2 * level));
    int32_t sx = d - (x0 - x1) * (1 << (level + 1));
    int32_t sy = e - (y0 - y1) * (1 << (level + 1));
    int32_t half = 1 << (2 * level - 1);
    for (int k = 0; k < (1 << level); ++k) {
        vx += sx;
        vy += sy;
        appendPoint((vx + half) >> (2 * level), (vy + half) >> (2 * level));
        sx += 2 * d;
        sy += 2 * e;
    }
}

void curveTo(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int32_t ddx = std::abs(x0 - 2 * x1 + x2);
    int32_t ddy = std::abs(y0 - 2 * y1 + y2);
    // Twice the larger second difference plus the smaller one measures the bend. Doubling the
    // steps quarters the deviation from the curve, hence the division by 4: 600 falls to 150 and
    // then 37, which stops at level 3 with 8 steps.
    int32_t measure = ddx < ddy ? ddx + 2 * ddy : ddy + 2 * ddx;
    int level = 1;
    while (measure > 128 && level < 8) {
        ++level;
        measure /= 4;
    }
    drawCurve(x0, y0, x1, y1, x2, y2, level);
}

// A view into the outline's memory, which must stay in place while it is used. The contour count
// is followed by the first indices, the last indices, one flag byte per point, a pad byte if the
// points are odd in number, and the x and y values. One contour of 3 points has its flags at byte
// 6, xs at 10 and ys at 16.
struct OutlineView {
    int32_t contours;
    const uint8_t* first;
    const uint8_t* last;
    const uint8_t* flags;
    const uint8_t* xs;
    const uint8_t* ys;
    int32_t points;
    bool on(int32_t i) const { return flags[i] & 1; }
    int32_t x(int32_t i) const { return FD_LoadI16(xs + 2 * i); }
    int32_t y(int32_t i) const { return FD_LoadI16(ys + 2 * i); }
};

OutlineView viewOutline(const void* outline) {
    const auto* b = static_cast<const uint8_t*>(outline);
    OutlineView v;
    v.contours = FD_Load16(b);
    v.first = b + 2;
    v.last = v.first + 2 * v.contours;
    // The point count is taken from the last contour's last index; FI_Fill checks the other
    // contours against it.
    v.points = v.contours > 0 ? FD_Load16(v.last + 2 * (v.contours - 1)) + 1 : 0;
    v.flags = v.last + 2 * v.contours;
    v.xs = v.flags + v.points + (v.points & 1);
    v.ys = v.xs + 2 * v.points;
    return v;
}

void flattenContour(const OutlineView& o, int32_t s, int32_t e) {
    // A last point equal to the first is dropped, because the walk closes the contour itself. A
    // contour of one point ends with e below s and draws nothing.
    if (o.x(e) == o.x(s) && o.y(e) == o.y(s)) --e;
    if (e <= s) return;
    int32_t startX, startY, seqBegin, closing;
    bool closingOn = true;
    // The walk must start on the curve: at the first point, else at the last, else halfway between
    // these two control points.
    if (o.on(s)) {
        startX = o.x(s);
        startY = o.y(s);
        seqBegin = s + 1;
        closing = s;
    } else if (o.on(e)) {
        startX = o.x(e);
        startY = o.y(e);
        seqBegin = s;
        --e;
        closing = e + 1;
    } else {
        startX = (o.x(e) + o.x(s)) / 2;
        startY = (o.y(e) + o.y(s)) / 2;
        seqBegin = s;
        closing = s;
        closingOn = false;
    }
    // Walk positions 0 .. m, position m being the closing index.
    int32_t m = e - seqBegin + 1;
    // With points 0 to 3 and point 0 on the curve, seqBegin is 1 and m is 3, so positions 0 to 3
    // give the points 1, 2, 3, 0.
    auto at = [&](int32_t j) { return j < m ? seqBegin + j : closing; };
    beginPolyline(startX, startY);
    int32_t lastX = startX, lastY = startY;
    for (int32_t j = 0; j <= m;) {
        // After a midpoint start, the last curve has already ended at that midpoint. Position m is
        // the first control point again, and going on would draw its curve twice.
        if (!closingOn && j == m) break;
        int32_t i = at(j);
        if (o.on(i)) {
            lastX = o.x(i);
            lastY = o.y(i);
            appendPoint(lastX, lastY);
            ++j;
            continue;
        }
        int32_t n = at(j + 1);
        int32_t endX, endY;
        if (o.on(n)) {
            endX = o.x(n);
            endY = o.y(n);
            j += 2;
        } else {
            // Two control points in a row imply a curve point halfway between them. j moves by
            // one, so the second becomes the control point of the next curve.
            endX = (o.x(i) + o.x(n)) / 2;
            endY = (o.y(i) + o.y(n)) / 2;
            j += 1;
        }
        curveTo(lastX, lastY, o.x(i), o.y(i), endX, endY);
        lastX = endX;
        lastY = endY;
    }
    endPolyline();
}

// Sets the pixels from .. to-1: partial bytes at the ends by masks, whole bytes between.
void setSpan(uint8_t* row, int32_t from, int32_t to, int32_t pixels) {
    if (from < 0) from = 0;
    if (to > pixels) to = pixels;
    if (from >= to) return;
    int32_t first = from >> 3;
    int32_t last = (to - 1) >> 3;
    // Pixel 0 is the high bit of a byte. For 3 to 13, head is 0x1F and sets pixels 3..7, and tail
    // is 0xF8 and sets 8..12.
    auto head = static_cast<uint8_t>(0xFF >> (from & 7));
    auto tail = static_cast<uint8_t>(0xFF << (7 - ((to - 1) & 7)));
    if (first == last) {
        row[first] |= head & tail;
        return;
    }
    row[first] |= head;
    if (last - first > 1) std::memset(row + first + 1, 0xFF, static_cast<size_t>(last - first - 1));
    row[last] |= tail;
}

void inkPixel(uint8_t* bitmap, int32_t x, int32_t y) {
    const FI_ScanState& s = g_scan;
    // The limit is the bits a row really has, which can be up to 7 fewer than the width.
    if (x < 0 || y < 0 || x >= s.bytesPerRow * 8 || y >= s.height) return;
    bitmap[y * s.bytesPerRow + (x >> 3)] |= static_cast<uint8_t>(0x80 >> (x & 7));
}

void fillRow(uint8_t* bitmap, int32_t r) {
    const FI_ScanState& s = g_scan;
    uint8_t* row = bitmap + r * s.bytesPerRow;
    // Cleared even when the row has no crossings, so the caller need not clear the bitmap.
    std::memset(row, 0, s.bytesPerRow);
    const uint16_t* lists = s.rows + r * kFiListStride;
    if (lists[0] == 0 && lists[kFiListB] == 0) return;
    ListView a = sortedList(0, r, 0, g_wideA);
    ListView b = sortedList(0, r, 1, g_wideB);
    int i = 0, j = 0, winding = 0;
    int32_t start = 0;
    while (i < a.count || j < b.count) {
        // Tested before the winding count: an equal pair cancels out and neither opens nor closes
        // a span.
        if (i < a.count && j < b.count && a.values[i] == b.values[j]) {
            // A span of zero width: the row's dropout pixel.
            inkPixel(bitmap, a.values[i], r);
            ++i;
            ++j;
            continue;
        }
        int32_t x;
        int step;
        // A counts +1 and B -1, and a span lasts while the sum is not zero, so contours of either
        // direction fill. B 2 followed by A 9 sets pixels 2..8.
        if (j >= b.count || (i < a.count && a.values[i] < b.values[j])) {
            x = a.values[i++];
            step = 1;
        } else {
            x = b.values[j++];
            step = -1;
        }
        if (winding == 0) start = x;
        winding += step;
        if (winding == 0) setSpan(row, start, x, s.bytesPerRow * 8);
    }
    // A span left open runs to the end of its 16-pixel group.
    if (winding != 0) setSpan(row, start, (start | 15) + 1, s.bytesPerRow * 8);
}

// Inks every value the two sorted lists share: a span of zero width.
template <typename Ink>
void dropouts(const ListView& a, const ListView& b, Ink ink) {
    // On a match j stays where it is. A repeated A value then inks the same pixel again, which
    // changes nothing.
    int i = 0, j = 0;
    while (i < a.count && j < b.count) {
        if (a.values[i] < b.values[j]) {
            ++i;
        } else if (b.values[j] < a.values[i]) {
            ++j;
        } else {
            ink(a.values[i]);
            ++i;
        }
    }
}

void sortLists(uint16_t* lists, int32_t count) {
    for (int32_t k = 0; k < count; ++k) {
        uint16_t* a = lists + k * kFiListStride;
        uint16_t* b = a + kFiListB;
        // The count can exceed the capacity, but no more values than that are stored in the list
        // itself.
        if (a[0] > 1) insertionSort(a + 1, a[0] < kFiListCapacity ? a[0] : kFiListCapacity);
        if (b[0] > 1) insertionSort(b + 1, b[0] < kFiListCapacity ? b[0] : kFiListCapacity);
    }
}

}  // namespace

// Crossings spilled so far by the latest fill; they remain until FI_Fill clears the store again.
uint32_t FI_OverflowCount() { return static_cast<uint32_t>(g_overflow.size()); }

extern "C" OLVANE_API int32_t FI_Fill(const void* outline, int32_t width, int32_t height,
                                      uint16_t* rowLists, uint16_t* columnLists,
                                      int16_t* /*xBuffer*/, int16_t* /*yBuffer*/, uint8_t* bitmap) {
    // rowLists needs height * kFiListStride elements, columnLists width * kFiListStride, and
    // bitmap height * (width / 8) bytes. A zero size returns before any of them is touched.
    FI_ScanState& s = g_scan;
    s = FI_ScanState{};
    s.width = width & 0xFFFF;
    s.height = height & 0xFFFF;
    // A row holds whole bytes: a width of 20 gives 2 bytes, and drawing stops at pixel 16.
    s.bytesPerRow = s.width / 8;
    if (s.width == 0 || s.height == 0) return 1;
    s.maxX = (s.width - 1) * 64;
    s.maxY = (s.height - 1) * 64;
    s.rows = rowLists;
    s.columns = columnLists;
    g_overflow.clear();
    // Zero counts are enough to empty the lists, as values beyond a count are not read.
    for (int32_t r = 0; r < s.height; ++r) {
        rowLists[r * kFiListStride] = 0;
        rowLists[r * kFiListStride + kFiListB] = 0;
    }
    for (int32_t c = 0; c < s.width; ++c) {
        columnLists[c * kFiListStride] = 0;
        columnLists[c * kFiListStride + kFiListB] = 0;
    }
    OutlineView o = viewOutline(outline);
    if (o.contours == 0) {
        std::memset(bitmap, 0, static_cast<size_t>(s.bytesPerRow) * s.height);
        return 1;
    }
    int32_t previousLast = -1;
    for (int32_t k = 0; k < o.contours; ++k) {
        int32_t first = FD_Load16(o.first + 2 * k);
        int32_t last = FD_Load16(o.last + 2 * k);
        // Contours out of order or outside the points are not drawn.
        if (first > last || last >= o.points || first <= previousLast) continue;
        previousLast = last;
        flattenContour(o, first, last);
    }
    std::sort(g_overflow.begin(), g_overflow.end());
    sortLists(rowLists, s.height);
    sortLists(columnLists, s.width);
    // Row dropouts are inked while filling (a row's pixels are its own), column dropouts after.
    for (int32_t r = 0; r < s.height; ++r) fillRow(bitmap, r);
    // fillRow clears each row before filling it, so a column dropout inked any earlier would be
    // wiped out.
    for (int32_t c = 0; c < s.width; ++c) {
        const uint16_t* lists = columnLists + c * kFiListStride;
        if (lists[0] == 0 || lists[kFiListB] == 0) continue;
        dropouts(sortedList(1, c, 0, g_wideA), sortedList(1, c, 1, g_wideB),
                 [&](int32_t r) { inkPixel(bitmap, c, r); });
    }
    return 1;
}
