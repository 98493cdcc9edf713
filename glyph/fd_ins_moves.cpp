// Moves and points: measuring, the direct and indirect moves, alignment, the point flags and
// the intersection.
#include <cmath>

#include "glyph/fd_hint.h"

namespace {

// Handlers that measure, move and align points, working on the graphics state in is->gs and on the
// opcode in g_fdContext, whose low bits select the variant. A handler pops its operands last
// pushed first, tests FD_Failed once for all the pops, checks that its points exist, then measures
// along the projection and moves a point by the difference between the wanted and the current
// position. The relative moves also update the reference points that later instructions start
// from. MIAP, MDRP, MIRP and ISECT ignore a missing point and do nothing, while the others that
// look up single points raise the error flag through need.
int64_t abs64(int64_t v) { return v < 0 ? -v : v; }
// A zero signOf counts as positive: withSign(64, -10) is -64 and withSign(64, 0) is 64.
int32_t withSign(int64_t magnitude, int64_t signOf) {
    int64_t m = abs64(magnitude);
    return FD_Wrap(signOf < 0 ? -m : m);
}

// A point an instruction needs; a missing one raises the error flag.
bool need(FD_InterpState* is, uint16_t zone, int64_t p) {
    if (FD_PointExists(is, zone, p)) return true;
    FD_SetError();
    return false;
}

// The loop count serves one instruction only; left set, it would make the next looping instruction
// pop too many values.
void endLoop(FD_InterpState* is) { is->gs.loop = 1; }

// Moves p (zone zp1) to distance d from rp0 (zone zp0) and sets the reference points.
void placeRelative(FD_InterpState* is, uint32_t p, int32_t d) {
    FD_GraphicsState& gs = is->gs;
    // The current distance is measured, not the original one, so earlier moves count: at 100 now
    // and 128 wanted, p moves by 28.
    int32_t current = FD_Distance(is, gs.zp0, gs.rp0, false, gs.zp1, p, false);
    FD_MovePoint(is, gs.zp1, p, FD_Wrap(static_cast<int64_t>(d) - current));
    // This must come before rp0 may be replaced below, since rp1 takes the old rp0.
    gs.rp1 = gs.rp0;
    gs.rp2 = static_cast<uint16_t>(p);
    if (g_fdContext.opcode & 16) gs.rp0 = static_cast<uint16_t>(p);
}

}  // namespace

namespace fd_ins {

// 0x46 GC[current], 0x47 GC[base]: p -> projection.
void GC(FD_InterpState* is) {
    int32_t p = FD_Pop(is);
    if (FD_Failed() || !need(is, is->gs.zp2, p)) return;
    FD_Push(is, FD_ProjectPoint(is, is->gs.zp2, p, g_fdContext.opcode & 1));
}

// 0x48 SCFS: p value ->.
void SCFS(FD_InterpState* is) {
    // The value lies on top of the point number, so it is popped first.
    int32_t value = FD_Pop(is);
    int32_t p = FD_Pop(is);
    if (FD_Failed() || !need(is, is->gs.zp2, p)) return;
    int32_t current = FD_ProjectPoint(is, is->gs.zp2, p, false);
    FD_MovePoint(is, is->gs.zp2, p, FD_Wrap(static_cast<int64_t>(value) - current));
}

// 0x49 MD[current], 0x4A MD[base]: p1 p2 -> projection of p1 - p2.
void MD(FD_InterpState* is) {
    int32_t p2 = FD_Pop(is);
    int32_t p1 = FD_Pop(is);
    if (FD_Failed() || !need(is, is->gs.zp0, p2) || !need(is, is->gs.zp1, p1)) return;
    // The low bit cannot be used here: it is set in 0x49, the current variant, and clear in 0x4A.
    bool base = g_fdContext.opcode == 0x4A;
    FD_Push(is, FD_Distance(is, is->gs.zp0, p2, base, is->gs.zp1, p1, base));
}

// 0x2E MDAP[no round], 0x2F MDAP[round]: p ->.
void MDAP(FD_InterpState* is) {
    int32_t p = FD_Pop(is);
    if (FD_Failed() || !need(is, is->gs.zp0, p)) return;
    FD_MovePoint(is, is->gs.zp0, p, 0);  // touches only
    if (g_fdContext.opcode & 1) FD_RoundPoint(is, is->gs.zp0, p);
    is->gs.rp0 = is->gs.rp1 = static_cast<uint16_t>(p);
}

// 0x3E MIAP[no round], 0x3F MIAP[round]: p n ->.
void MIAP(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    int32_t p = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    // A bad table index or a missing point leaves the point and the reference points as they were,
    // without an error.
    if (FD_Failed() || n < 0 || n >= is->cvtCount || !FD_PointExists(is, gs.zp0, p)) return;
    int64_t c = is->cvt[n];
    int32_t current = FD_ProjectPoint(is, gs.zp0, p, false);
    bool round = g_fdContext.opcode & 1;
    if (round) {
        int32_t base = FD_ProjectPoint(is, gs.zp0, p, true);
        // The table value takes the side of the original position: with c = -100 and base = 90 it
        // becomes 100. Flip and cut-in apply to the rounding variant only.
        if (gs.autoFlip && (c < 0) != (base < 0)) c = -c;
        // Too far from the original position, the table value gives way to the current one: with c
        // = 130, base = 60 and a cut-in of 68, the gap of 70 rejects it. A gap of exactly 68 keeps
        // it, unlike in MIRP.
        if (abs64(c - base) > abs64(gs.cvtCutIn)) c = current;
        c = FD_Round(gs.roundState, FD_Wrap(c));
    }
    FD_MovePoint(is, gs.zp0, p, FD_Wrap(c - current));
    if (round) FD_RoundPoint(is, gs.zp0, p);
    gs.rp0 = gs.rp1 = static_cast<uint16_t>(p);
}

// 0xC0-0xDF MDRP[abcde]: p ->.
void MDRP(FD_InterpState* is) {
    int32_t p = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    if (FD_Failed() || !FD_PointExists(is, gs.zp1, p) || !FD_PointExists(is, gs.zp0, gs.rp0)) {
        return;
    }
    uint8_t op = g_fdContext.opcode;
    int64_t d = FD_Distance(is, gs.zp0, gs.rp0, true, gs.zp1, p, true);
    // Sizes are compared without sign and the sign is put back afterwards: with a width of 100 and
    // a cut-in of 20, a distance of -90 becomes -100. A cut-in of 0 never matches.
    if (abs64(abs64(d) - abs64(gs.singleWidthValue)) < abs64(gs.singleWidthCutIn)) {
        d = withSign(gs.singleWidthValue, d);
    }
    if (op & 4) d = FD_Round(gs.roundState, FD_Wrap(d));
    // The minimum comes after rounding, so that rounding cannot undo it; an unrounded -50 with a
    // minimum of 64 becomes -64.
    if ((op & 8) && abs64(d) < abs64(gs.minDistance)) d = withSign(gs.minDistance, d);
    placeRelative(is, p, FD_Wrap(d));
}

// 0xE0-0xFF MIRP[abcde]: p n ->.
void MIRP(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    int32_t p = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    if (FD_Failed() || n < 0 || n >= is->cvtCount || !FD_PointExists(is, gs.zp1, p) ||
        !FD_PointExists(is, gs.zp0, gs.rp0)) {
        return;
    }
    uint8_t op = g_fdContext.opcode;
    int64_t dist = FD_Distance(is, gs.zp0, gs.rp0, true, gs.zp1, p, true);
    int64_t c = is->cvt[n];
    // The single width replaces the table value with its own sign; the flip below then corrects it
    // if autoFlip is on.
    if (abs64(abs64(c) - abs64(gs.singleWidthValue)) < abs64(gs.singleWidthCutIn)) {
        c = gs.singleWidthValue;
    }
    // The sign follows the original distance, zero counting as positive: dist = -70 turns c = 80
    // into -80.
    if (gs.autoFlip) c = dist >= 0 ? abs64(c) : -abs64(c);
    if (op & 4) {
        // This runs after the flip, so that a mere difference of sign does not reject the table
        // value. A gap equal to the cut-in already selects the measured distance.
        if (abs64(c - dist) >= abs64(gs.cvtCutIn)) c = dist;
        c = FD_Round(gs.roundState, FD_Wrap(c));
    }
    // The sign comes from dist rather than c, because c may have been rounded to zero.
    if ((op & 8) && abs64(c) < abs64(gs.minDistance)) c = withSign(gs.minDistance, dist);
    placeRelative(is, p, FD_Wrap(c));
}

// 0x3A MSIRP, 0x3B MSIRP[set rp0]: p d ->.
void MSIRP(FD_InterpState* is) {
    int32_t d = FD_Pop(is);
    int32_t p = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    if (FD_Failed() || !need(is, gs.zp1, p) || !need(is, gs.zp0, gs.rp0)) return;
    int32_t current = FD_Distance(is, gs.zp0, gs.rp0, false, gs.zp1, p, false);
    FD_MovePoint(is, gs.zp1, p, FD_Wrap(static_cast<int64_t>(d) - current));
    if (g_fdContext.opcode & 1) gs.rp0 = static_cast<uint16_t>(p);
}

// 0x3C ALIGNRP: p1 .. ploop ->.
void ALIGNRP(FD_InterpState* is) {
    FD_GraphicsState& gs = is->gs;
    for (uint32_t i = 0; i < gs.loop; ++i) {
        int32_t p = FD_Pop(is);
        if (FD_Failed() || !need(is, gs.zp1, p) || !need(is, gs.zp0, gs.rp0)) return;
        // Measuring from p to rp0 gives the move itself, with its sign, that brings their distance
        // to zero.
        FD_MovePoint(is, gs.zp1, p, FD_Distance(is, gs.zp1, p, false, gs.zp0, gs.rp0, false));
    }
    endLoop(is);
}

// 0x27 ALIGNPTS: p1 p2 ->.
void ALIGNPTS(FD_InterpState* is) {
    int32_t p2 = FD_Pop(is);
    int32_t p1 = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    if (FD_Failed() || !need(is, gs.zp0, p2) || !need(is, gs.zp1, p1)) return;
    int32_t d = FD_Distance(is, gs.zp0, p2, false, gs.zp1, p1, false);
    // The two moves must add up to d or the points would not meet: for d = 5, p2 moves by 3 and p1
    // by -2. The 64-bit sum keeps the + 1 from overflowing.
    int32_t half = FD_Wrap((static_cast<int64_t>(d) + 1) >> 1);
    FD_MovePoint(is, gs.zp0, p2, half);
    FD_MovePoint(is, gs.zp1, p1, FD_Wrap(static_cast<int64_t>(half) - d));
}

// 0x38 SHPIX: p1 .. ploop d ->. Nothing moves.
void SHPIX(FD_InterpState* is) {
    // The operands are still popped to keep the stack in step: with a loop count of 3, four values
    // go.
    FD_Pop(is);
    for (uint32_t i = 0; i < is->gs.loop && !FD_Failed(); ++i) FD_Pop(is);
    endLoop(is);
}

// 0x80 FLIPPT: p1 .. ploop ->. Nothing changes.
void FLIPPT(FD_InterpState* is) {
    for (uint32_t i = 0; i < is->gs.loop && !FD_Failed(); ++i) FD_Pop(is);
    endLoop(is);
}

// 0x81 FLIPRGON, 0x82 FLIPRGOFF: low high ->. Glyph zone points only.
void FLIPRG(FD_InterpState* is) {
    int32_t high = FD_Pop(is);
    int32_t low = FD_Pop(is);
    if (FD_Failed()) return;
    int32_t points = FD_ZonePoints(is, 1);
    if (low < 0) low = 0;
    // Both ends are clamped because p indexes pFlags directly: with 10 points, -2 to 12 becomes 0
    // to 9. A low above high changes nothing.
    if (high >= points) high = points - 1;
    for (int32_t p = low; p <= high; ++p) {
        if (g_fdContext.opcode == 0x81) {
            is->glyph->pFlags[p] |= kFdOnCurve;
        } else {
            is->glyph->pFlags[p] &= static_cast<uint8_t>(~kFdOnCurve);
        }
    }
}

// 0x29 UTP: p ->.
void UTP(FD_InterpState* is) {
    int32_t p = FD_Pop(is);
    if (FD_Failed() || !need(is, is->gs.zp0, p)) return;
    FD_UntouchPoint(is, is->gs.zp0, p);
}

// 0x0F ISECT: p a0 a1 b0 b1 ->.
void ISECT(FD_InterpState* is) {
    int32_t b1 = FD_Pop(is);
    int32_t b0 = FD_Pop(is);
    int32_t a1 = FD_Pop(is);
    int32_t a0 = FD_Pop(is);
    int32_t p = FD_Pop(is);
    FD_GraphicsState& gs = is->gs;
    if (FD_Failed() || !FD_PointExists(is, gs.zp0, b1) || !FD_PointExists(is, gs.zp0, b0) ||
        !FD_PointExists(is, gs.zp1, a1) || !FD_PointExists(is, gs.zp1, a0) ||
        !FD_PointExists(is, gs.zp2, p)) {
        return;
    }
    const FD_GlyphElement* zb = FD_Zone(is, gs.zp0, false);
    const FD_GlyphElement* za = FD_Zone(is, gs.zp1, false);
    FD_GlyphElement* zp = FD_Zone(is, gs.zp2, false);
    // Whole units, truncated toward zero.
    double a0x = za->pX[a0] / 64, a0y = za->pY[a0] / 64, a1x = za->pX[a1] / 64,
           a1y = za->pY[a1] / 64;
    double b0x = zb->pX[b0] / 64, b0y = zb->pY[b0] / 64, b1x = zb->pX[b1] / 64,
           b1y = zb->pY[b1] / 64;
    // The cross product of the two directions, zero when the lines are parallel or one has no
    // length. Its inputs are whole numbers, so the small threshold below amounts to a test for
    // zero.
    double det = (b1y - b0y) * (a1x - a0x) - (b1x - b0x) * (a1y - a0y);
    if (std::fabs(det) < 0.0001) {
        // Without a single crossing, p goes to the mean of the four end points at full 26.6
        // precision; the + 2 rounds it, so a sum of 7 gives 2.
        zp->pX[p] = FD_Wrap(
            (static_cast<int64_t>(za->pX[a0]) + za->pX[a1] + zb->pX[b0] + zb->pX[b1] + 2) >> 2);
        zp->pY[p] = FD_Wrap(
            (static_cast<int64_t>(za->pY[a0]) + za->pY[a1] + zb->pY[b0] + zb->pY[b1] + 2) >> 2);
        return;
    }
    double wx = std::trunc(b0x - a0x);
    double wy = std::trunc(b0y - a0y);
    // t is the place along a0 to a1 and is not limited to 0..1, so the lines may cross beyond
    // their ends. For a from (0, 0) to (10, 0) and b from (4, -5) to (4, 5), det is 100, t is 0.4
    // and x is stored as 256.
    double t = ((b1y - b0y) * wx - (b1x - b0x) * wy) / det;
    zp->pX[p] = FD_RoundDouble(64.0 * (a0x + t * (a1x - a0x)));
    zp->pY[p] = FD_RoundDouble(64.0 * (a0y + t * (a1y - a0y)));
}

}  // namespace fd_ins
