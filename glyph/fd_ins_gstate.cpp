// Graphics state: vectors, reference points, zone pointers and the plain settings.
#include "glyph/fd_hint.h"

namespace {

void setProjection(FD_GraphicsState* gs, int16_t x, int16_t y) {
    gs->projX = x;
    gs->projY = y;
    gs->projKind = FD_VectorKind(x, y);
}

void setFreedom(FD_GraphicsState* gs, int16_t x, int16_t y) {
    gs->freeX = x;
    gs->freeY = y;
    gs->freeKind = FD_VectorKind(x, y);
}

// The unit vector of the line p1 (zone zp1) to p2 (zone zp2); false with the error flag when
// a point does not exist.
bool lineVector(FD_InterpState* is, bool base, int16_t* x, int16_t* y) {
    int32_t p1 = FD_Pop(is);
    int32_t p2 = FD_Pop(is);
    if (FD_Failed()) return false;
    if (!FD_PointExists(is, is->gs.zp1, p1) || !FD_PointExists(is, is->gs.zp2, p2)) {
        FD_SetError();
        return false;
    }
    const FD_GlyphElement* a = FD_Zone(is, is->gs.zp1, base);
    const FD_GlyphElement* b = FD_Zone(is, is->gs.zp2, base);
    FD_UnitVector(a->pX[p1], a->pY[p1], b->pX[p2], b->pY[p2], g_fdContext.opcode & 1, x, y);
    return true;
}

uint16_t popZone(FD_InterpState* is) { return FD_Pop(is) != 0 ? 1 : 0; }

}  // namespace

namespace fd_ins {

// 0x00 SVTCA[y], 0x01 SVTCA[x]: ->.
void SVTCA(FD_InterpState* is) {
    bool x = g_fdContext.opcode & 1;
    setProjection(&is->gs, x ? 16384 : 0, x ? 0 : 16384);
    setFreedom(&is->gs, x ? 16384 : 0, x ? 0 : 16384);
}

// 0x02 SPVTCA[y], 0x03 SPVTCA[x]: ->.
void SPVTCA(FD_InterpState* is) {
    bool x = g_fdContext.opcode & 1;
    setProjection(&is->gs, x ? 16384 : 0, x ? 0 : 16384);
}

// 0x04 SFVTCA[y], 0x05 SFVTCA[x]: ->.
void SFVTCA(FD_InterpState* is) {
    bool x = g_fdContext.opcode & 1;
    setFreedom(&is->gs, x ? 16384 : 0, x ? 0 : 16384);
}

// 0x06 SPVTL[parallel], 0x07 SPVTL[perpendicular]: p2 p1 ->.
void SPVTL(FD_InterpState* is) {
    int16_t x, y;
    if (lineVector(is, false, &x, &y)) setProjection(&is->gs, x, y);
}

// 0x08 SFVTL[parallel], 0x09 SFVTL[perpendicular]: p2 p1 ->.
void SFVTL(FD_InterpState* is) {
    int16_t x, y;
    if (lineVector(is, false, &x, &y)) setFreedom(&is->gs, x, y);
}

// 0x86 SDPVTL[parallel], 0x87 SDPVTL[perpendicular]: p2 p1 ->. Base coordinates; there is
// no separate dual projection vector.
void SDPVTL(FD_InterpState* is) {
    int16_t x, y;
    if (lineVector(is, true, &x, &y)) setProjection(&is->gs, x, y);
}

// 0x0A SPVFS: x y ->.
void SPVFS(FD_InterpState* is) {
    auto y = static_cast<int16_t>(FD_Pop(is));
    auto x = static_cast<int16_t>(FD_Pop(is));
    if (!FD_Failed()) setProjection(&is->gs, x, y);
}

// 0x0B SFVFS: x y ->.
void SFVFS(FD_InterpState* is) {
    auto y = static_cast<int16_t>(FD_Pop(is));
    auto x = static_cast<int16_t>(FD_Pop(is));
    if (!FD_Failed()) setFreedom(&is->gs, x, y);
}

// 0x0C GPV: -> x y.
void GPV(FD_InterpState* is) {
    FD_Push(is, is->gs.projX);
    FD_Push(is, is->gs.projY);
}

// 0x0D GFV: -> x y.
void GFV(FD_InterpState* is) {
    FD_Push(is, is->gs.freeX);
    FD_Push(is, is->gs.freeY);
}

// 0x0E SFVTPV: ->.
void SFVTPV(FD_InterpState* is) { setFreedom(&is->gs, is->gs.projX, is->gs.projY); }

// 0x10 SRP0, 0x11 SRP1, 0x12 SRP2: p ->.
void SRP0(FD_InterpState* is) { is->gs.rp0 = static_cast<uint16_t>(FD_Pop(is)); }
void SRP1(FD_InterpState* is) { is->gs.rp1 = static_cast<uint16_t>(FD_Pop(is)); }
void SRP2(FD_InterpState* is) { is->gs.rp2 = static_cast<uint16_t>(FD_Pop(is)); }

// 0x13 SZP0, 0x14 SZP1, 0x15 SZP2, 0x16 SZPS: zone ->. Any non-zero value is the glyph zone.
void SZP0(FD_InterpState* is) { is->gs.zp0 = popZone(is); }
void SZP1(FD_InterpState* is) { is->gs.zp1 = popZone(is); }
void SZP2(FD_InterpState* is) { is->gs.zp2 = popZone(is); }
void SZPS(FD_InterpState* is) { is->gs.zp0 = is->gs.zp1 = is->gs.zp2 = popZone(is); }

// 0x17 SLOOP: n ->.
void SLOOP(FD_InterpState* is) { is->gs.loop = static_cast<uint16_t>(FD_Pop(is)); }

// 0x1A SMD: d ->.
void SMD(FD_InterpState* is) { is->gs.minDistance = FD_Pop(is); }

// 0x1D SCVTCI, 0x1E SSWCI, 0x1F SSW: v ->, as popped.
void SCVTCI(FD_InterpState* is) { is->gs.cvtCutIn = FD_Pop(is); }
void SSWCI(FD_InterpState* is) { is->gs.singleWidthCutIn = FD_Pop(is); }
void SSW(FD_InterpState* is) { is->gs.singleWidthValue = FD_Pop(is); }

// 0x5E SDB, 0x5F SDS: n ->.
void SDB(FD_InterpState* is) { is->gs.deltaBase = static_cast<uint16_t>(FD_Pop(is)); }
void SDS(FD_InterpState* is) { is->gs.deltaShift = static_cast<uint16_t>(FD_Pop(is)); }

// 0x4D FLIPON, 0x4E FLIPOFF: ->.
void FLIPON(FD_InterpState* is) { is->gs.autoFlip = 1; }
void FLIPOFF(FD_InterpState* is) { is->gs.autoFlip = 0; }

// 0x8E INSTCTRL: value selector ->. The selector is not looked at.
void INSTCTRL(FD_InterpState* is) {
    FD_Pop(is);
    int32_t value = FD_Pop(is);
    if (!FD_Failed()) is->gs.instructControl = static_cast<uint16_t>(value);
}

// 0x85 SCANCTRL, 0x8D SCANTYPE: n ->. Collected for nobody: the filler has its own rules.
void SCANCTRL(FD_InterpState* is) { is->gs.scanControl |= static_cast<uint16_t>(FD_Pop(is)); }
void SCANTYPE(FD_InterpState* is) {
    is->gs.scanControl |= static_cast<uint32_t>(static_cast<uint16_t>(FD_Pop(is))) << 16;
}

}  // namespace fd_ins
