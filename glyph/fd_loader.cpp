/*
 * Turns one glyf record into the points and contours of a glyph element. FD_LoadGlyph picks the
 * glyph, opens the font file and calls loadByIndex, which reads the record and hands it to
 * parseSimple or parseComposite; parseComposite calls loadByIndex again for its components. One
 * LoadContext goes through the whole recursion with the chain of glyphs, the open file and the
 * flag that gives the load up. A glyph's own instructions run once its points are in place, so
 * components are hinted before the composite that places them.
 */
#include "glyph/fd_loader.h"

#include "glyph/fd_bytes.h"
#include "glyph/fd_cmap.h"
#include "glyph/fd_file.h"
#include "glyph/fd_interp.h"
#include "glyph/fd_reader.h"
#include "glyph/fd_scale.h"

namespace {

// Bits of a component record's flag word that the loader acts on. Of the three scale bits only the
// first one set counts, in the order kHaveScale, kHaveXYScale, kHaveTwoByTwo.
enum ComponentFlags : uint16_t {
    kArgWords = 0x0001,
    kArgsAreXY = 0x0002,
    kRoundXY = 0x0004,
    kHaveScale = 0x0008,
    kMoreComponents = 0x0020,
    kHaveXYScale = 0x0040,
    kHaveTwoByTwo = 0x0080,
    kHaveInstructions = 0x0100,
};

struct LoadContext {
    FD_FontRecord* font;
    FD_File* file;
    uint16_t chain[kFdMaxComponentDepth + 1];  // glyphs being loaded, outermost first
    bool abandoned;                            // a cycle or too deep a nesting
    bool outerMetrics;                         // the outermost glyph's metrics read up front
};

int loadByIndex(LoadContext* ctx, FD_GlyphElement* view, uint16_t glyph, int depth);

// Takes the glyph from chain[depth], so loadByIndex must have entered it there first. Metrics that
// cannot be had become an advance of one em and a zero bearing, and the load goes on.
void readMetrics(LoadContext* ctx, FD_GlyphElement* view, int depth) {
    FD_FontRecord* font = ctx->font;
    if (!FD_GetMetrics(font, ctx->chain[depth], &view->advanceWidth, &view->leftSideBearing,
                       ctx->file)) {
        view->advanceWidth = font->head.unitsPerEm;
        view->leftSideBearing = 0;
    }
}

// Inside the load, metrics matter only to a glyph's own instructions (its phantom points),
// so they are read when those run: a file read less per glyph and component of a font whose
// metrics are not held.
void hintGlyph(LoadContext* ctx, FD_GlyphElement* view, int depth, const uint8_t* instructions,
               uint32_t length) {
    if (length == 0) return;
    FD_InterpState* interp = &ctx->font->interp;
    bool readAlready = depth == 0 && ctx->outerMetrics;
    if (!readAlready && interp->valid && !(interp->gs.instructControl & 1)) {
        readMetrics(ctx, view, depth);
    }
    FD_InterpHintGlyph(interp, view, instructions, static_cast<int32_t>(length));
}

// Reads the glyph's points; 1 on success, 0 when the data do not fit its header or bytes.
int parseSimple(LoadContext* ctx, FD_GlyphElement* view, const uint8_t* b, uint32_t len,
                int16_t contours, int depth) {
    // The record needs its 10 header bytes, two bytes per contour and at least one more: with 2
    // contours, len 14 fails and 15 passes. The caller has checked that len is at least 10, so the
    // subtraction cannot wrap.
    if (len - 10 <= static_cast<uint32_t>(contours) * 2 || contours > view->contourCapacity) {
        return 0;
    }
    int32_t previous = -1;
    for (int k = 0; k < contours; ++k) {
        int32_t last = FD_Be16(b + 10 + 2 * k);
        // End points rise strictly; anything else does not describe contours.
        if (last <= previous) return 0;
        // End points 3 and 7 give the contours 0 to 3 and 4 to 7.
        view->pFirst[k] = static_cast<uint16_t>(previous + 1);
        view->pLast[k] = static_cast<uint16_t>(last);
        previous = last;
    }
    uint32_t p = 10 + 2u * contours;
    // Here and below p never passes len, which keeps the unsigned len - p from wrapping.
    if (len - p < 2) return 0;
    uint32_t insLength = FD_Be16(b + p);
    p += 2;
    if (len - p < insLength) return 0;
    const uint8_t* instructions = b + p;
    p += insLength;
    auto count = static_cast<int16_t>(previous + 1);
    // A last end point of 32767 or more wraps in the int16_t count to zero or less and ends here
    // too, with nContours still 0.
    if (count < 1) return 1;  // empty
    if (count > view->pointCapacity) return 0;
    uint8_t* flags = view->pFlags;
    for (int32_t i = 0; i < count;) {
        if (p >= len) return 0;
        uint8_t f = b[p++];
        flags[i++] = f;
        if (f & 0x08) {
            if (p >= len) return 0;
            uint32_t repeat = b[p++];
            // The repeat count excludes the flag just stored: a count of 3 fills four points. It
            // must not run past the last point.
            if (repeat > static_cast<uint32_t>(count - i)) return 0;
            while (repeat--) flags[i++] = f;
        }
    }
    int32_t v = 0;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t f = flags[i];
        // Coordinates are stored as differences, so v carries over from point to point. With 0x02
        // the difference is one byte and 0x10 is its sign: byte 5 adds 5 with 0x10 and subtracts 5
        // without. Without 0x02, 0x10 means no change and no bytes.
        if (f & 0x02) {
            if (p >= len) return 0;
            v += (f & 0x10) ? b[p] : -b[p];
            p += 1;
        } else if (!(f & 0x10)) {
            if (len - p < 2) return 0;
            v += FD_BeI16(b + p);
            p += 2;
        }
        view->pX[i] = v;
    }
    v = 0;
    for (int32_t i = 0; i < count; ++i) {
        uint8_t f = flags[i];
        if (f & 0x04) {
            if (p >= len) return 0;
            v += (f & 0x20) ? b[p] : -b[p];
            p += 1;
        } else if (!(f & 0x20)) {
            if (len - p < 2) return 0;
            v += FD_BeI16(b + p);
            p += 2;
        }
        view->pY[i] = v;
    }
    // The raw flags were needed until both coordinate passes were done. Now their other bits go,
    // so that none is taken for an end mark of the element.
    for (int32_t i = 0; i < count; ++i) flags[i] &= kFdOnCurve;
    flags[count - 1] |= kFdGlyphEnd;
    view->nContours = contours;
    // The result is not looked at: a failed run leaves the unhinted points.
    hintGlyph(ctx, view, depth, instructions, insLength);
    return 1;
}

// Loads, transforms and appends one component after the other, so a later component lies behind
// the points of the earlier ones. One component that fails makes the whole composite fail; an
// empty one does not.
int parseComposite(LoadContext* ctx, FD_GlyphElement* view, const uint8_t* b, uint32_t len,
                   int depth) {
    const FD_FontRecord* font = ctx->font;
    uint32_t p = 10;
    uint16_t flags = 0;
    do {
        if (len - p < 4) return 0;
        flags = FD_Be16(b + p);
        uint16_t glyph = FD_Be16(b + p + 2);
        p += 4;
        int32_t dx, dy;
        if (flags & kArgWords) {
            if (len - p < 4) return 0;
            dx = FD_BeI16(b + p);
            dy = FD_BeI16(b + p + 2);
            p += 4;
        } else {
            if (len - p < 2) return 0;
            // Byte arguments are signed only as offsets; point numbers are taken as offsets too.
            dx = (flags & kArgsAreXY) ? static_cast<int8_t>(b[p]) : b[p];
            dy = (flags & kArgsAreXY) ? static_cast<int8_t>(b[p + 1]) : b[p + 1];
            p += 2;
        }
        // Rounding comes before the transform and uses the pixel size of each axis, as the offsets
        // are in font units.
        if ((flags & kArgsAreXY) && (flags & kRoundXY)) {
            dx = FD_RoundOffsetToGrid(dx, font->head.unitsPerEm, font->pixelWidth);
            dy = FD_RoundOffsetToGrid(dy, font->head.unitsPerEm, font->pixelHeight);
        }
        // The matrix is in 2.14, where 16384 is 1; a stored 8192 halves the size. Without a scale
        // bit the identity stays.
        int32_t a = 16384, mb = 0, mc = 0, d = 16384;
        if (flags & kHaveScale) {
            if (len - p < 2) return 0;
            a = d = FD_BeI16(b + p);
            p += 2;
        } else if (flags & kHaveXYScale) {
            if (len - p < 4) return 0;
            a = FD_BeI16(b + p);
            d = FD_BeI16(b + p + 2);
            p += 4;
        } else if (flags & kHaveTwoByTwo) {
            if (len - p < 8) return 0;
            a = FD_BeI16(b + p);
            mb = FD_BeI16(b + p + 2);
            mc = FD_BeI16(b + p + 4);
            d = FD_BeI16(b + p + 6);
            p += 8;
        }
        FD_GlyphElement component;
        if (!FD_ElementViewAfter(view, &component)) return 0;
        if (!loadByIndex(ctx, &component, glyph, depth + 1)) return 0;
        FD_ElementTransform(&component, dx, dy, a, mb, mc, d);
        if (!FD_ElementAppend(view, &component)) return 0;
        int32_t points = FD_ElementPoints(view);
        if (points > 0) view->pFlags[points - 1] |= kFdComponentEnd;
    } while (flags & kMoreComponents);
    // Instructions that do not fit the record are not run.
    if ((flags & kHaveInstructions) && len - p >= 2) {
        uint32_t insLength = FD_Be16(b + p);
        if (len - p - 2 >= insLength) hintGlyph(ctx, view, depth, b + p + 2, insLength);
    }
    return 1;
}

// Reads one glyph at the given nesting depth into an empty view; on 0 the view has no contours.
// Only ancestors are compared, so a composite may use the same component twice side by side.
int loadByIndex(LoadContext* ctx, FD_GlyphElement* view, uint16_t glyph, int depth) {
    FD_FontRecord* font = ctx->font;
    for (int i = 0; i < depth; ++i) {
        if (ctx->chain[i] == glyph) ctx->abandoned = true;
    }
    // This must come before the write to chain, whose last index is kFdMaxComponentDepth. The flag
    // stays set, so every level above returns 0 as well.
    if (depth > kFdMaxComponentDepth) ctx->abandoned = true;
    if (ctx->abandoned) return 0;
    ctx->chain[depth] = glyph;
    view->nContours = 0;
    view->advanceWidth = font->head.unitsPerEm;
    view->leftSideBearing = 0;
    // Read before the empty returns below, so that a glyph without an outline still gets its
    // metrics.
    if (depth == 0 && ctx->outerMetrics) readMetrics(ctx, view, depth);
    uint32_t start, next;
    if (!FD_GetGlyphRange(font, glyph, &start, &next)) return 0;
    if (next <= start) return 1;
    uint32_t len = next - start;
    if (len > kFdBlockLimit) return 1;
    // Most records fit the frame; only the larger ones take a block.
    uint8_t local[1024];
    FD_MemBlock block{};
    uint8_t* b = local;
    if (len > sizeof local) {
        if (!FD_AllocScratchBlock(&block, len)) return 0;
        b = static_cast<uint8_t*>(block.pData);
    }
    int result = 0;
    if (ctx->file->readPositioned(font->glyf.offset + start, b, len) && len >= 10) {
        int16_t contours = FD_BeI16(b);
        if (contours < 0) {
            result = parseComposite(ctx, view, b, len, depth);
        } else {
            result = contours == 0 ? 1 : parseSimple(ctx, view, b, len, contours, depth);
        }
    }
    // Freed only here, because parseComposite goes on reading the record after its components have
    // loaded. For a record in local the block is null and nothing is freed.
    FD_FreeBlock(&block);
    if (!result) view->nContours = 0;
    return result;
}

}  // namespace

int FD_LoadGlyph(FD_FontRecord* font, FD_GlyphElement* el, uint16_t code, int glyphIndex,
                 int withMetrics) {
    el->nContours = 0;
    uint16_t glyph = glyphIndex ? code : FD_CodeToGlyph(font, code);
    if (glyph == 0 || glyph >= font->maxp.numGlyphs) return 1;
    FD_GlyphElement view;
    if (!FD_ElementViewAfter(el, &view)) return 0;
    FD_File file;
    if (!file.open(font->path)) return 0;
    LoadContext ctx{font, &file, {}, false, withMetrics != 0};
    int ok = loadByIndex(&ctx, &view, glyph, 0);
    // Tested before ok, since an abandoned load also returns 0. Nothing was appended, so el still
    // has no contours.
    if (ctx.abandoned) return 1;  // loads as an empty glyph
    if (!ok || !FD_ElementAppend(el, &view)) {
        // A failed append must not leave contours behind, as callers get an empty element with 0.
        el->nContours = 0;
        return 0;
    }
    el->advanceWidth = view.advanceWidth;
    el->leftSideBearing = view.leftSideBearing;
    int32_t points = FD_ElementPoints(el);
    if (points > 0) el->pFlags[points - 1] |= kFdGlyphEnd;
    return 1;
}
