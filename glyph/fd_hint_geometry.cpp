// The geometric operations the handlers share: zones, projection, moves along the freedom
// vector, unit vectors, rounding by the round state, and the interpolation of IUP.
#include <cmath>
#include <cstdlib>

#include "glyph/fd_hint.h"

namespace {

int sign(int32_t v) { return (v > 0) - (v < 0); }

// A dot product kept away from 0, so that a move along a vector nearly perpendicular to the
// projection stays finite.
double limitDot(double dot) {
    if (dot > -0.001 && dot < 0.001) return dot > 0 ? 0.001 : -0.001;
    return dot;
}

}  // namespace

int32_t FD_RoundDouble(double v) {
    if (!(std::fabs(v) > 0.0001)) return 0;  // NaN as well
    double r = v > 0 ? std::floor(v + 0.5) : -std::floor(-v + 0.5);
    if (r >= 2147483647.0) return INT32_MAX;
    if (r <= -2147483648.0) return INT32_MIN;
    return static_cast<int32_t>(r);
}

FD_GlyphElement* FD_Zone(const FD_InterpState* is, uint16_t zone, bool base) {
    if (zone == 0) {
        return base ? const_cast<FD_GlyphElement*>(&is->twilightBase)
                    : const_cast<FD_GlyphElement*>(&is->twilight);
    }
    return base ? const_cast<FD_GlyphElement*>(&is->glyphBase) : is->glyph;
}

int32_t FD_ZonePoints(const FD_InterpState* is, uint16_t zone) {
    return FD_ElementPoints(FD_Zone(is, zone, false));
}

bool FD_PointExists(const FD_InterpState* is, uint16_t zone, int64_t p) {
    return p >= 0 && p < FD_ZonePoints(is, zone);
}

uint16_t FD_VectorKind(int16_t x, int16_t y) {
    if (x != 0 && y != 0) return kFdVecOblique;
    if (y == 0) return x > 0 ? kFdVecPosX : kFdVecNegX;
    return y > 0 ? kFdVecPosY : kFdVecNegY;
}

int32_t FD_Project(const FD_GraphicsState* gs, int64_t x, int64_t y) {
    if (gs->projKind != kFdVecOblique) return FD_Wrap(sign(gs->projX) * x + sign(gs->projY) * y);
    double py = static_cast<double>(y) * gs->projY / 16384.0;
    double px = static_cast<double>(x) * gs->projX / 16384.0;
    return FD_Wrap(static_cast<int64_t>(FD_RoundDouble(py)) + FD_RoundDouble(px));
}

int32_t FD_Distance(const FD_InterpState* is, uint16_t zoneA, uint32_t a, bool baseA,
                    uint16_t zoneB, uint32_t b, bool baseB) {
    const FD_GlyphElement* za = FD_Zone(is, zoneA, baseA);
    const FD_GlyphElement* zb = FD_Zone(is, zoneB, baseB);
    return FD_Project(&is->gs, static_cast<int64_t>(zb->pX[b]) - za->pX[a],
                      static_cast<int64_t>(zb->pY[b]) - za->pY[a]);
}

int32_t FD_ProjectPoint(const FD_InterpState* is, uint16_t zone, uint32_t p, bool base) {
    const FD_GlyphElement* z = FD_Zone(is, zone, base);
    return FD_Project(&is->gs, z->pX[p], z->pY[p]);
}

void FD_MovePoint(FD_InterpState* is, uint16_t zone, int64_t p, int32_t d) {
    if (!FD_PointExists(is, zone, p)) return;
    FD_GlyphElement* z = FD_Zone(is, zone, false);
    const FD_GraphicsState& gs = is->gs;
    int64_t dx, dy;
    if (gs.freeKind == kFdVecOblique) {
        double dot = limitDot((gs.projX / 16384.0) * (gs.freeX / 16384.0) +
                              (gs.projY / 16384.0) * (gs.freeY / 16384.0));
        double k = d / dot;
        dx = FD_RoundDouble(k * gs.freeX / 16384.0);
        dy = FD_RoundDouble(k * gs.freeY / 16384.0);
    } else if (gs.projKind != kFdVecOblique) {
        int dot = sign(gs.freeX) * sign(gs.projX) + sign(gs.freeY) * sign(gs.projY);
        if (dot == 0) dot = 1;
        int32_t m = d / dot;
        dx = static_cast<int64_t>(sign(gs.freeX)) * m;
        dy = static_cast<int64_t>(sign(gs.freeY)) * m;
    } else {
        double dot =
            limitDot((gs.projX / 16384.0) * sign(gs.freeX) + (gs.projY / 16384.0) * sign(gs.freeY));
        int32_t m = FD_RoundDouble(d / dot);
        dx = static_cast<int64_t>(sign(gs.freeX)) * m;
        dy = static_cast<int64_t>(sign(gs.freeY)) * m;
    }
    z->pX[p] = FD_Wrap(z->pX[p] + dx);
    z->pY[p] = FD_Wrap(z->pY[p] + dy);
    if (std::abs(gs.freeX) > 1) z->pFlags[p] |= kFdTouchedX;
    if (std::abs(gs.freeY) > 1) z->pFlags[p] |= kFdTouchedY;
}

void FD_UntouchPoint(FD_InterpState* is, uint16_t zone, int64_t p) {
    FD_GlyphElement* z = FD_Zone(is, zone, false);
    if (std::abs(is->gs.freeX) > 1) z->pFlags[p] &= static_cast<uint8_t>(~kFdTouchedX);
    if (std::abs(is->gs.freeY) > 1) z->pFlags[p] &= static_cast<uint8_t>(~kFdTouchedY);
}

void FD_UnitVector(int32_t ax, int32_t ay, int32_t bx, int32_t by, bool perpendicular, int16_t* x,
                   int16_t* y) {
    if (ax == bx && ay == by) {
        *x = perpendicular ? 0 : 16384;
        *y = perpendicular ? 16384 : 0;
        return;
    }
    double vx = (static_cast<double>(bx) - ax) / 256.0;
    double vy = (static_cast<double>(by) - ay) / 256.0;
    double len = std::sqrt(vx * vx + vy * vy);
    auto ux = static_cast<int16_t>(FD_RoundDouble(16384.0 * vx / len));
    auto uy = static_cast<int16_t>(FD_RoundDouble(16384.0 * vy / len));
    *x = perpendicular ? static_cast<int16_t>(-uy) : ux;
    *y = perpendicular ? ux : uy;
}

int32_t FD_Round(uint16_t roundState, int32_t v) {
    int64_t w = v;
    switch (roundState & 0xFF) {
        case 0:
            return FD_Wrap((w + 16) & -32);
        case 1:
            return FD_Wrap((w + 32) & -64);
        case 2:
            return FD_Wrap((w + 64) & -128);
        case 3:
            return FD_Wrap(w & -64);
        case 4:
            return FD_Wrap((w + 63) & -64);
        case 6:
        case 7:
            break;
        default:
            return v;
    }
    int n = roundState >> 8;
    int64_t period = 32LL << ((n >> 6) & 3);
    int64_t phase = 16LL * ((n >> 4) & 3);
    int64_t threshold = (n & 15) == 0 ? period - 1 : (((n & 15) - 4) * period) >> 3;
    int64_t q = w - phase + threshold;
    int64_t floored = (q >= 0 ? q / period : -((-q + period - 1) / period)) * period;
    int64_t r = floored + phase;
    if (v > 0 && r < 0) r = phase;
    if (v < 0 && r > 0) r = -phase;
    return FD_Wrap(r);
}

void FD_RoundPoint(FD_InterpState* is, uint16_t zone, int64_t p) {
    if (!FD_PointExists(is, zone, p)) return;
    FD_GlyphElement* z = FD_Zone(is, zone, false);
    const FD_GraphicsState& gs = is->gs;
    if (gs.freeKind == kFdVecOblique && std::abs(gs.freeX) >= 128 && std::abs(gs.freeY) >= 128) {
        z->pX[p] = FD_Round(gs.roundState, z->pX[p]);
        z->pY[p] = FD_Round(gs.roundState, z->pY[p]);
    } else if (gs.freeX != 0) {
        z->pX[p] = FD_Round(gs.roundState, z->pX[p]);
    } else {
        z->pY[p] = FD_Round(gs.roundState, z->pY[p]);
    }
}

namespace {

int64_t interpolate(int64_t bq, int64_t ba, int64_t ca, int64_t bb, int64_t cb) {
    if (ba == bb) return bq + ((ca + cb - ba - bb + 1) >> 1);
    if ((bq >= ba && bq <= bb) || (bq >= bb && bq <= ba)) {
        int64_t dOrig = bb - ba;
        int64_t dCur = cb - ca;
        int64_t t = bq - ba;
        if (dOrig < 0) {
            dOrig = -dOrig;
            t = -t;
        }
        if (dOrig < 512) return ca + (t * dCur + dOrig / 2) / dOrig;
        return ca + ((((t * 2048 + dOrig / 2) / dOrig) * dCur + 1024) >> 11);
    }
    int64_t toB = bq - bb < 0 ? bb - bq : bq - bb;
    int64_t toA = bq - ba < 0 ? ba - bq : bq - ba;
    return toB >= toA ? bq + (ca - ba) : bq + (cb - bb);
}

}  // namespace

void FD_InterpolateUntouched(FD_InterpState* is, bool xDirection) {
    if (is->gs.zp2 == 0) return;
    FD_GlyphElement* cur = is->glyph;
    const FD_GlyphElement* base = &is->glyphBase;
    int32_t points = FD_ElementPoints(cur);
    uint8_t bit = xDirection ? kFdTouchedX : kFdTouchedY;
    int32_t* c = xDirection ? cur->pX : cur->pY;
    const int32_t* b = xDirection ? base->pX : base->pY;
    for (int32_t k = 0; k < cur->nContours; ++k) {
        int32_t first = cur->pFirst[k];
        int32_t last = cur->pLast[k];
        if (first >= last || last >= points) continue;
        int32_t touched = 0, firstTouched = -1;
        for (int32_t i = first; i <= last; ++i) {
            if (cur->pFlags[i] & bit) {
                if (firstTouched < 0) firstTouched = i;
                ++touched;
            }
        }
        if (touched == 0) continue;
        if (touched == 1) {
            int64_t shift = static_cast<int64_t>(c[firstTouched]) - b[firstTouched];
            for (int32_t i = first; i <= last; ++i) {
                if (i != firstTouched) c[i] = FD_Wrap(b[i] + shift);
            }
            continue;
        }
        int32_t n = last - first + 1;
        // Walk from each touched point to the next one around the contour.
        int32_t a = firstTouched;
        for (int32_t step = 0; step < n;) {
            int32_t next = a;
            int32_t gap = 0;
            do {
                next = next == last ? first : next + 1;
                ++gap;
            } while (!(cur->pFlags[next] & bit));
            for (int32_t q = a == last ? first : a + 1; q != next; q = q == last ? first : q + 1) {
                c[q] = FD_Wrap(interpolate(b[q], b[a], c[a], b[next], c[next]));
            }
            step += gap;
            a = next;
        }
    }
}
