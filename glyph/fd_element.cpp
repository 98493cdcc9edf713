/*
 * Keeps one outline in a single scratch block: a count slot, contour start and end indices, flags,
 * then 32-bit x and y arrays, all sized by the capacities given at creation. A further part can be
 * built in place by taking a view of the free room, filling it with indices from 0 and appending
 * it. Finished outlines leave through FD_ElementWriteOutline, which copies, or
 * FD_ElementToOutline, which packs the block itself. The point count is derived from the last
 * contour's end, so contours must lie in ascending order.
 */
#include "glyph/fd_element.h"

#include <cstring>

#include "glyph/fd_bytes.h"

uint32_t FD_ElementSize(uint32_t contourCapacity, uint32_t pointCapacity) {
    return contourCapacity * 4 + pointCapacity * 9 + 2;
}

int FD_ElementCreate(FD_GlyphElement* el, uint32_t contourCapacity, uint32_t pointCapacity) {
    *el = FD_GlyphElement{};
    // Summed in 64 bits so that huge capacities cannot wrap to a small size. At 4 bytes a contour
    // and 9 a point, the limit also keeps both capacities within int16_t.
    if (static_cast<uint64_t>(contourCapacity) * 4 + static_cast<uint64_t>(pointCapacity) * 9 + 2 >
        kFdBlockLimit) {
        return 0;
    }
    // Layout: contour count, first and last indices, flags, then x and y on a 4-byte boundary.
    uint32_t coords = (2 + contourCapacity * 4 + pointCapacity + 3) & ~3u;
    if (!FD_AllocScratchBlock(&el->block, coords + pointCapacity * 8)) return 0;
    auto* base = static_cast<uint8_t*>(el->block.pData);
    el->pFirst = reinterpret_cast<uint16_t*>(base + 2);
    el->pLast = el->pFirst + contourCapacity;
    el->pFlags = reinterpret_cast<uint8_t*>(el->pLast + contourCapacity);
    el->pX = reinterpret_cast<int32_t*>(base + coords);
    el->pY = el->pX + pointCapacity;
    el->contourCapacity = static_cast<int16_t>(contourCapacity);
    el->pointCapacity = static_cast<int16_t>(pointCapacity);
    return 1;
}

void FD_ElementFree(FD_GlyphElement* el) {
    FD_FreeBlock(&el->block);
    *el = FD_GlyphElement{};
}

int32_t FD_ElementPoints(const FD_GlyphElement* el) {
    if (el->nContours <= 0) return 0;
    // An end index of 32767 or more turns negative or 0 in 16 bits and counts as no points.
    auto n = static_cast<int16_t>(el->pLast[el->nContours - 1] + 1);
    return n < 0 ? 0 : n;
}

void FD_ElementClearFlags(FD_GlyphElement* el, uint8_t mask) {
    int32_t n = FD_ElementPoints(el);
    for (int32_t i = 0; i < n; ++i) el->pFlags[i] &= static_cast<uint8_t>(~mask);
}

int FD_ElementViewAfter(const FD_GlyphElement* el, FD_GlyphElement* view) {
    int32_t contours = el->nContours < 0 ? 0 : el->nContours;
    int32_t points = FD_ElementPoints(el);
    *view = FD_GlyphElement{};
    // At least one contour and one point must be free. The view shares el's arrays and owns no
    // memory, so it is usable only while el's block lives.
    if (el->contourCapacity - contours <= 0 || el->pointCapacity - points <= 0) return 0;
    view->pFirst = el->pFirst + contours;
    view->pLast = el->pLast + contours;
    view->pFlags = el->pFlags + points;
    view->pX = el->pX + points;
    view->pY = el->pY + points;
    view->contourCapacity = static_cast<int16_t>(el->contourCapacity - contours);
    view->pointCapacity = static_cast<int16_t>(el->pointCapacity - points);
    return 1;
}

int FD_ElementAppend(FD_GlyphElement* el, const FD_GlyphElement* view) {
    int32_t points = FD_ElementPoints(el);
    int32_t added = FD_ElementPoints(view);
    // The total must stay below the capacity, not just reach it; a refusal changes neither
    // element.
    if (el->pointCapacity <= points + added) return 0;
    int32_t contours = el->nContours < 0 ? 0 : el->nContours;
    if (contours + view->nContours > el->contourCapacity) return 0;
    for (int32_t k = 0; k < view->nContours; ++k) {
        // The view's points already sit right behind el's, so only indices change: with 10 points
        // in el, a contour 0 to 3 becomes 10 to 13. Appending the same view twice would shift them
        // twice.
        view->pFirst[k] = static_cast<uint16_t>(view->pFirst[k] + points);
        view->pLast[k] = static_cast<uint16_t>(view->pLast[k] + points);
    }
    el->nContours = static_cast<int16_t>(contours + view->nContours);
    return 1;
}

int FD_ElementCopy(FD_GlyphElement* dst, const FD_GlyphElement* src) {
    int32_t contours = src->nContours < 0 ? 0 : src->nContours;
    int32_t points = FD_ElementPoints(src);
    if (dst->contourCapacity < contours || dst->pointCapacity < points) return 0;
    std::memmove(dst->pFirst, src->pFirst, contours * sizeof(uint16_t));
    std::memmove(dst->pLast, src->pLast, contours * sizeof(uint16_t));
    std::memmove(dst->pFlags, src->pFlags, points);
    std::memmove(dst->pX, src->pX, points * sizeof(int32_t));
    std::memmove(dst->pY, src->pY, points * sizeof(int32_t));
    dst->nContours = static_cast<int16_t>(contours);
    dst->advanceWidth = src->advanceWidth;
    dst->leftSideBearing = src->leftSideBearing;
    return 1;
}

void FD_ElementDropSinglePoints(FD_GlyphElement* el) {
    int32_t kept = 0;
    int32_t write = 0;
    int32_t points = FD_ElementPoints(el);
    for (int32_t k = 0; k < el->nContours; ++k) {
        int32_t first = el->pFirst[k];
        int32_t last = el->pLast[k];
        // Contours 0 to 3, 4 to 4 and 5 to 8 become 0 to 3 and 4 to 7. With ascending contours
        // write never passes first, so no contour still to come is overwritten.
        if (first >= last || last >= points) continue;
        int32_t n = last - first + 1;
        std::memmove(el->pFlags + write, el->pFlags + first, n);
        std::memmove(el->pX + write, el->pX + first, n * sizeof(int32_t));
        std::memmove(el->pY + write, el->pY + first, n * sizeof(int32_t));
        el->pFirst[kept] = static_cast<uint16_t>(write);
        el->pLast[kept] = static_cast<uint16_t>(write + n - 1);
        ++kept;
        write += n;
    }
    el->nContours = static_cast<int16_t>(kept);
}

void FD_ElementTransform(FD_GlyphElement* el, int32_t dx, int32_t dy, int32_t a, int32_t b,
                         int32_t c, int32_t d) {
    int32_t n = FD_ElementPoints(el);
    if (a == 16384 && b == 0 && c == 0 && d == 16384) {
        // The unit matrix, as most components have: the products round back to x and y.
        for (int32_t i = 0; i < n; ++i) {
            el->pX[i] = static_cast<int16_t>(el->pX[i] + dx);
            el->pY[i] = static_cast<int16_t>(el->pY[i] + dy);
        }
        return;
    }
    for (int32_t i = 0; i < n; ++i) {
        // Both are read before either is written, since the new y needs the old x. With a 8192
        // (one half), b 0 and x 101, (827392 + 8192) >> 14 gives 51.
        int64_t x = el->pX[i];
        int64_t y = el->pY[i];
        el->pX[i] = static_cast<int16_t>(((x * a + y * b + 8192) >> 14) + dx);
        el->pY[i] = static_cast<int16_t>(((x * c + y * d + 8192) >> 14) + dy);
    }
}

int32_t FD_ElementWriteOutline(const FD_GlyphElement* el, void* buffer, int32_t size) {
    int32_t n = el->nContours < 0 ? 0 : el->nContours;
    int32_t points = FD_ElementPoints(el);
    // The bound allows 9 bytes a point, though only 5 are written plus a pad byte for odd counts:
    // 1 contour and 3 points need size 33 and return 22.
    if (size < n * 4 + points * 9 + 2) return -1;
    auto* out = static_cast<uint8_t*>(buffer);
    FD_Store16(out, static_cast<uint16_t>(n));
    uint8_t* p = out + 2;
    for (int32_t k = 0; k < n; ++k) FD_Store16(p + 2 * k, el->pFirst[k]);
    p += 2 * n;
    for (int32_t k = 0; k < n; ++k) FD_Store16(p + 2 * k, el->pLast[k]);
    p += 2 * n;
    std::memcpy(p, el->pFlags, points);
    p += points;
    if (points & 1) *p++ = 0;
    for (int32_t i = 0; i < points; ++i) FD_Store16(p + 2 * i, static_cast<uint16_t>(el->pX[i]));
    p += 2 * points;
    for (int32_t i = 0; i < points; ++i) FD_Store16(p + 2 * i, static_cast<uint16_t>(el->pY[i]));
    p += 2 * points;
    return static_cast<int32_t>(p - out);
}

const void* FD_ElementToOutline(FD_GlyphElement* el) {
    int32_t n = el->nContours < 0 ? 0 : el->nContours;
    int32_t points = FD_ElementPoints(el);
    // Needs an element that owns its block; a view's is empty.
    auto* base = static_cast<uint8_t*>(el->block.pData);
    // Every move goes to a lower or equal address than its source, in ascending order.
    FD_Store16(base, static_cast<uint16_t>(n));
    std::memmove(base + 2 + 2 * n, el->pLast, 2 * n);
    uint8_t* flags = base + 2 + 4 * n;
    std::memmove(flags, el->pFlags, points);
    for (int32_t i = 0; i < points; ++i) flags[i] &= kFdOnCurve;
    uint8_t* p = flags + points;
    if (points & 1) *p++ = 0;
    const int32_t* xs = el->pX;
    const int32_t* ys = el->pY;
    // Entry i shrinks from 4 bytes to 2 and lands at or below its source, so going upward never
    // overwrites a coordinate still to be read.
    for (int32_t i = 0; i < points; ++i) FD_Store16(p + 2 * i, static_cast<uint16_t>(xs[i]));
    p += 2 * points;
    for (int32_t i = 0; i < points; ++i) FD_Store16(p + 2 * i, static_cast<uint16_t>(ys[i]));
    return base;
}
