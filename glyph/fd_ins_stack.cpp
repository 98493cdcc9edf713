// Stack instructions: the pushes of inline data and the stack arrangements.
#include "glyph/fd_hint.h"

namespace fd_ins {

// 0x40 NPUSHB: n bytes follow -> n values.
void NPUSHB(FD_InterpState* is) {
    int n = FD_FetchByte(is);
    for (int i = 0; i < n && !FD_Failed(); ++i) FD_Push(is, FD_FetchByte(is));
}

// 0x41 NPUSHW: n words follow -> n values.
void NPUSHW(FD_InterpState* is) {
    int n = FD_FetchByte(is);
    for (int i = 0; i < n && !FD_Failed(); ++i) {
        int hi = FD_FetchByte(is);
        int lo = FD_FetchByte(is);
        FD_Push(is, static_cast<int16_t>(hi << 8 | lo));
    }
}

// 0xB0-0xB7 PUSHB[n]: n + 1 bytes follow -> n + 1 values.
void PUSHB(FD_InterpState* is) {
    int n = (g_fdContext.opcode & 7) + 1;
    for (int i = 0; i < n && !FD_Failed(); ++i) FD_Push(is, FD_FetchByte(is));
}

// 0xB8-0xBF PUSHW[n]: n + 1 words follow -> n + 1 values.
void PUSHW(FD_InterpState* is) {
    int n = (g_fdContext.opcode & 7) + 1;
    for (int i = 0; i < n && !FD_Failed(); ++i) {
        int hi = FD_FetchByte(is);
        int lo = FD_FetchByte(is);
        FD_Push(is, static_cast<int16_t>(hi << 8 | lo));
    }
}

// 0x20 DUP: e -> e e.
void DUP(FD_InterpState* is) {
    int32_t e = FD_Pop(is);
    if (FD_Failed()) return;
    FD_Push(is, e);
    FD_Push(is, e);
}

// 0x21 POP, 0x4F DEBUG, 0x7E SANGW, 0x7F AA: e ->.
void POP(FD_InterpState* is) { FD_Pop(is); }

// 0x22 CLEAR: all ->.
void CLEAR(FD_InterpState* is) { is->stackDepth = 0; }

// 0x23 SWAP: a b -> b a.
void SWAP(FD_InterpState* is) {
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (FD_Failed()) return;
    FD_Push(is, b);
    FD_Push(is, a);
}

// 0x24 DEPTH: -> n.
void DEPTH(FD_InterpState* is) { FD_Push(is, is->stackDepth); }

// 0x25 CINDEX: k -> ek (a copy of the entry k places below the top; k = 0 reads the slot k
// itself was popped from).
void CINDEX(FD_InterpState* is) {
    uint16_t k = static_cast<uint16_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (k > is->stackDepth) {
        FD_SetError();
        return;
    }
    FD_Push(is, is->stack[is->stackDepth - k]);
}

// 0x26 MINDEX: k -> ek moved to the top.
void MINDEX(FD_InterpState* is) {
    int32_t k = FD_Pop(is);
    if (FD_Failed()) return;
    if (k < 1 || k > is->stackDepth) {
        FD_SetError();
        return;
    }
    int32_t at = is->stackDepth - k;
    int32_t v = is->stack[at];
    for (int32_t i = at; i < is->stackDepth - 1; ++i) is->stack[i] = is->stack[i + 1];
    is->stack[is->stackDepth - 1] = v;
}

// 0x8A ROLL: a b c -> b c a.
void ROLL(FD_InterpState* is) {
    int32_t c = FD_Pop(is);
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (FD_Failed()) return;
    FD_Push(is, b);
    FD_Push(is, c);
    FD_Push(is, a);
}

}  // namespace fd_ins
