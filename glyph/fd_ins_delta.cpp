// Deltas: exceptions for one size. Programs see pixels per em = unitsPerEm, so a pair applies
// only where unitsPerEm - (argument >> 4) equals the base.
#include "glyph/fd_hint.h"

namespace {

uint16_t deltaBase(const FD_InterpState* is) {
    uint8_t op = g_fdContext.opcode;
    int range = (op == 0x71 || op == 0x74) ? 1 : (op == 0x72 || op == 0x75) ? 2 : 0;
    return static_cast<uint16_t>(is->gs.deltaBase + 16 * range);
}

// The step of a pair that applies, in 26.6; false when the pair is for another size.
bool step(const FD_InterpState* is, int32_t argument, int32_t* amount) {
    if (static_cast<int64_t>(is->pixelsPerEm) - (argument >> 4) != deltaBase(is)) return false;
    int32_t s = (argument & 15) - 8;
    if (s >= 0) ++s;
    // The shift count is taken modulo 32, as the processor the engine was built for did.
    *amount = (s * 64) >> (is->gs.deltaShift & 31);
    return true;
}

}  // namespace

namespace fd_ins {

// 0x5D DELTAP1, 0x71 DELTAP2, 0x72 DELTAP3: argn pn .. arg1 p1 n ->.
void DELTAP(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    for (int32_t i = 0; i < n && !FD_Failed(); ++i) {
        int32_t p = FD_Pop(is);
        int32_t argument = FD_Pop(is);
        int32_t amount;
        if (FD_Failed() || !step(is, argument, &amount)) continue;
        if (!FD_PointExists(is, 1, p)) {
            FD_SetError();
            return;
        }
        FD_MovePoint(is, is->gs.zp0, p, amount);
    }
}

// 0x73 DELTAC1, 0x74 DELTAC2, 0x75 DELTAC3: argn cn .. arg1 c1 n ->.
void DELTAC(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    for (int32_t i = 0; i < n && !FD_Failed(); ++i) {
        int32_t c = FD_Pop(is);
        int32_t argument = FD_Pop(is);
        int32_t amount;
        if (FD_Failed() || !step(is, argument, &amount)) continue;
        if (c < 0 || c >= is->cvtCount) {
            FD_SetError();
            return;
        }
        is->cvt[c] = FD_Wrap(static_cast<int64_t>(is->cvt[c]) + amount);
    }
}

}  // namespace fd_ins
