// Inside the hinting interpreter: the global context, the value stack and program stream, the
// geometric operations the handlers share, and the handlers by family.
#pragma once

#include <cstdint>

#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"

// One run at a time in the process, as the engine has always had it.
struct FD_InterpContext {
    FD_InterpState* is;
    FD_GraphicsState* gs;
    uint16_t error;
    uint8_t opcode;
    const uint8_t* opcodePosition;  // where the running opcode was fetched (jumps count from it)
    uint32_t budget;                // instructions left in this run
};
extern FD_InterpContext g_fdContext;

using FD_Handler = void (*)(FD_InterpState* is);
extern const FD_Handler g_fdOpcodeTable[256];

// A program that loops without end is stopped after this many instructions.
inline constexpr uint32_t kFdInstructionBudget = 1000000;

inline void FD_SetError() { g_fdContext.error = 1; }
inline bool FD_Failed() { return g_fdContext.error != 0; }

inline void FD_Push(FD_InterpState* is, int32_t v) {
    if (is->stackDepth < is->stackCapacity) {
        is->stack[is->stackDepth++] = v;
    } else {
        FD_SetError();
    }
}
inline int32_t FD_Pop(FD_InterpState* is) {
    if (is->stackDepth > 0) return is->stack[--is->stackDepth];
    FD_SetError();
    return 0;
}
inline uint8_t FD_FetchByte(FD_InterpState* is) {
    if (is->position < is->end) return *is->position++;
    FD_SetError();
    return 0;
}

// Wrapping 32-bit arithmetic, as the engine's integers behave.
inline int32_t FD_Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint64_t>(v)); }
// Rounds half away from zero; 0 for magnitudes up to 0.0001; saturates.
int32_t FD_RoundDouble(double v);

// Zones: 0 the twilight zone, any other value the glyph zone.
FD_GlyphElement* FD_Zone(const FD_InterpState* is, uint16_t zone, bool base);
int32_t FD_ZonePoints(const FD_InterpState* is, uint16_t zone);
bool FD_PointExists(const FD_InterpState* is, uint16_t zone, int64_t p);

uint16_t FD_VectorKind(int16_t x, int16_t y);
int32_t FD_Project(const FD_GraphicsState* gs, int64_t x, int64_t y);
// Projection of (point b - point a) with each point's zone and version.
int32_t FD_Distance(const FD_InterpState* is, uint16_t zoneA, uint32_t a, bool baseA,
                    uint16_t zoneB, uint32_t b, bool baseB);
// Projection of a point's own coordinates.
int32_t FD_ProjectPoint(const FD_InterpState* is, uint16_t zone, uint32_t p, bool base);
void FD_MovePoint(FD_InterpState* is, uint16_t zone, int64_t p, int32_t d);
void FD_UntouchPoint(FD_InterpState* is, uint16_t zone, int64_t p);
// Sets a vector to the unit vector from a to b (perpendicular when asked).
void FD_UnitVector(int32_t ax, int32_t ay, int32_t bx, int32_t by, bool perpendicular, int16_t* x,
                   int16_t* y);
int32_t FD_Round(uint16_t roundState, int32_t v);
void FD_RoundPoint(FD_InterpState* is, uint16_t zone, int64_t p);
// Interpolates the untouched points of the glyph zone in x (bit 3) or y (bit 4).
void FD_InterpolateUntouched(FD_InterpState* is, bool xDirection);

// Calls function n (CALL, LOOPCALL) or the definition of an opcode without a handler.
void FD_CallFunction(FD_InterpState* is, uint32_t n);
void FD_CallInstruction(FD_InterpState* is, uint8_t opcode);
// Gives a glyph program's working copy its own definition tables (FDEF and IDEF there).
int FD_InterpOwnDefinitions(FD_InterpState* is);

// Handlers, by family.
namespace fd_ins {
// Stack.
void NPUSHB(FD_InterpState*);
void NPUSHW(FD_InterpState*);
void PUSHB(FD_InterpState*);
void PUSHW(FD_InterpState*);
void DUP(FD_InterpState*);
void POP(FD_InterpState*);
void CLEAR(FD_InterpState*);
void SWAP(FD_InterpState*);
void DEPTH(FD_InterpState*);
void CINDEX(FD_InterpState*);
void MINDEX(FD_InterpState*);
void ROLL(FD_InterpState*);
// Storage and CVT.
void RS(FD_InterpState*);
void WS(FD_InterpState*);
void RCVT(FD_InterpState*);
void WCVTP(FD_InterpState*);
void WCVTF(FD_InterpState*);
// Graphics state.
void SVTCA(FD_InterpState*);
void SPVTCA(FD_InterpState*);
void SFVTCA(FD_InterpState*);
void SPVTL(FD_InterpState*);
void SFVTL(FD_InterpState*);
void SDPVTL(FD_InterpState*);
void SPVFS(FD_InterpState*);
void SFVFS(FD_InterpState*);
void GPV(FD_InterpState*);
void GFV(FD_InterpState*);
void SFVTPV(FD_InterpState*);
void SRP0(FD_InterpState*);
void SRP1(FD_InterpState*);
void SRP2(FD_InterpState*);
void SZP0(FD_InterpState*);
void SZP1(FD_InterpState*);
void SZP2(FD_InterpState*);
void SZPS(FD_InterpState*);
void SLOOP(FD_InterpState*);
void SMD(FD_InterpState*);
void SCVTCI(FD_InterpState*);
void SSWCI(FD_InterpState*);
void SSW(FD_InterpState*);
void SDB(FD_InterpState*);
void SDS(FD_InterpState*);
void FLIPON(FD_InterpState*);
void FLIPOFF(FD_InterpState*);
void INSTCTRL(FD_InterpState*);
void SCANCTRL(FD_InterpState*);
void SCANTYPE(FD_InterpState*);
// Rounding.
void RTHG(FD_InterpState*);
void RTG(FD_InterpState*);
void RTDG(FD_InterpState*);
void RDTG(FD_InterpState*);
void RUTG(FD_InterpState*);
void ROFF(FD_InterpState*);
void SROUND(FD_InterpState*);
void ROUND(FD_InterpState*);
void NROUND(FD_InterpState*);
// Flow control and definitions.
void IF(FD_InterpState*);
void ELSE(FD_InterpState*);
void EIF(FD_InterpState*);
void JMPR(FD_InterpState*);
void JROT(FD_InterpState*);
void FDEF(FD_InterpState*);
void IDEF(FD_InterpState*);
void ENDF(FD_InterpState*);
void CALL(FD_InterpState*);
void LOOPCALL(FD_InterpState*);
// Arithmetic and logic.
void COMPARE(FD_InterpState*);
void ODD(FD_InterpState*);
void AND(FD_InterpState*);
void OR(FD_InterpState*);
void NOT(FD_InterpState*);
void ADD(FD_InterpState*);
void SUB(FD_InterpState*);
void DIV(FD_InterpState*);
void MUL(FD_InterpState*);
void ABS(FD_InterpState*);
void NEG(FD_InterpState*);
void FLOOR(FD_InterpState*);
void CEILING(FD_InterpState*);
void MAX(FD_InterpState*);
void MIN(FD_InterpState*);
// Moves and points.
void GC(FD_InterpState*);
void SCFS(FD_InterpState*);
void MD(FD_InterpState*);
void MDAP(FD_InterpState*);
void MIAP(FD_InterpState*);
void MDRP(FD_InterpState*);
void MIRP(FD_InterpState*);
void MSIRP(FD_InterpState*);
void ALIGNRP(FD_InterpState*);
void ALIGNPTS(FD_InterpState*);
void SHPIX(FD_InterpState*);
void FLIPPT(FD_InterpState*);
void FLIPRG(FD_InterpState*);
void UTP(FD_InterpState*);
void ISECT(FD_InterpState*);
// Interpolation and shifts.
void IP(FD_InterpState*);
void IUP(FD_InterpState*);
void SHP(FD_InterpState*);
void SHC(FD_InterpState*);
void SHZ(FD_InterpState*);
// Deltas.
void DELTAP(FD_InterpState*);
void DELTAC(FD_InterpState*);
// Misc.
void MPPEM(FD_InterpState*);
void MPS(FD_InterpState*);
void GETINFO(FD_InterpState*);
}  // namespace fd_ins
