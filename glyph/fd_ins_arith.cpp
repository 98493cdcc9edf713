// Arithmetic and logic on 32-bit values, with 26.6 multiplication and division.
#include "glyph/fd_hint.h"

namespace fd_ins {

// 0x50 LT, 0x51 LTEQ, 0x52 GT, 0x53 GTEQ, 0x54 EQ, 0x55 NEQ: e1 e2 -> 0/1.
void COMPARE(FD_InterpState* is) {
    int32_t e2 = FD_Pop(is);
    int32_t e1 = FD_Pop(is);
    if (FD_Failed()) return;
    bool r = false;
    switch (g_fdContext.opcode) {
        case 0x50:
            r = e1 < e2;
            break;
        case 0x51:
            r = e1 <= e2;
            break;
        case 0x52:
            r = e1 > e2;
            break;
        case 0x53:
            r = e1 >= e2;
            break;
        case 0x54:
            r = e1 == e2;
            break;
        default:
            r = e1 != e2;
            break;
    }
    FD_Push(is, r ? 1 : 0);
}

// 0x56 ODD, 0x57 EVEN: v -> 0/1, on v rounded by the round state.
void ODD(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (FD_Failed()) return;
    bool odd = (FD_Round(is->gs.roundState, v) & 64) != 0;
    FD_Push(is, odd == (g_fdContext.opcode == 0x56) ? 1 : 0);
}

// 0x5A AND, 0x5B OR: e1 e2 -> 0/1.
void AND(FD_InterpState* is) {
    int32_t e2 = FD_Pop(is);
    int32_t e1 = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, e1 != 0 && e2 != 0 ? 1 : 0);
}
void OR(FD_InterpState* is) {
    int32_t e2 = FD_Pop(is);
    int32_t e1 = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, e1 != 0 || e2 != 0 ? 1 : 0);
}

// 0x5C NOT: e -> 0/1.
void NOT(FD_InterpState* is) {
    int32_t e = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, e == 0 ? 1 : 0);
}

// 0x60 ADD, 0x61 SUB: a b -> a + b, a - b.
void ADD(FD_InterpState* is) {
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap(static_cast<int64_t>(a) + b));
}
void SUB(FD_InterpState* is) {
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap(static_cast<int64_t>(a) - b));
}

// 0x62 DIV: a b -> (a * 64 + b / 2) / b; a divisor of 0 divides by 1.
void DIV(FD_InterpState* is) {
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (FD_Failed()) return;
    if (b == 0) b = 1;
    int32_t numerator = FD_Wrap(static_cast<int64_t>(a) * 64 + (b >> 1));
    FD_Push(is, FD_Wrap(static_cast<int64_t>(numerator) / b));
}

// 0x63 MUL: a b -> (a * b + 32) >> 6.
void MUL(FD_InterpState* is) {
    int32_t b = FD_Pop(is);
    int32_t a = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap((static_cast<int64_t>(a) * b + 32) >> 6));
}

// 0x64 ABS, 0x65 NEG: v -> |v|, -v.
void ABS(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap(v < 0 ? -static_cast<int64_t>(v) : v));
}
void NEG(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap(-static_cast<int64_t>(v)));
}

// 0x66 FLOOR, 0x67 CEILING: v -> multiple of 64.
void FLOOR(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, v & -64);
}
void CEILING(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, FD_Wrap((static_cast<int64_t>(v) + 63) & -64));
}

// 0x8B MAX, 0x8C MIN: e1 e2 -> e.
void MAX(FD_InterpState* is) {
    int32_t e2 = FD_Pop(is);
    int32_t e1 = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, e1 > e2 ? e1 : e2);
}
void MIN(FD_InterpState* is) {
    int32_t e2 = FD_Pop(is);
    int32_t e1 = FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, e1 < e2 ? e1 : e2);
}

}  // namespace fd_ins
