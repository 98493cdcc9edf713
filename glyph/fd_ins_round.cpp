// Rounding: the round states and the instructions that round a value.
#include "glyph/fd_hint.h"

namespace fd_ins {

// 0x19 RTHG, 0x18 RTG, 0x3D RTDG, 0x7D RDTG, 0x7C RUTG, 0x7A ROFF: ->. Modes 0 to 5.
void RTHG(FD_InterpState* is) { is->gs.roundState = 0; }
void RTG(FD_InterpState* is) { is->gs.roundState = 1; }
void RTDG(FD_InterpState* is) { is->gs.roundState = 2; }
void RDTG(FD_InterpState* is) { is->gs.roundState = 3; }
void RUTG(FD_InterpState* is) { is->gs.roundState = 4; }
void ROFF(FD_InterpState* is) { is->gs.roundState = 5; }

// 0x76 SROUND, 0x77 S45ROUND: n ->. Both round the same way (modes 6 and 7).
void SROUND(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    if (FD_Failed()) return;
    is->gs.roundState = static_cast<uint16_t>((n & 0xFF) << 8 | (6 + (g_fdContext.opcode & 1)));
}

// 0x68-0x6B ROUND[ab]: v -> rounded v + compensation[ab].
void ROUND(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (FD_Failed()) return;
    int ab = g_fdContext.opcode & 3;
    int64_t w = static_cast<int64_t>(v) + (ab < 3 ? is->compensation[ab] : 0);
    FD_Push(is, FD_Round(is->gs.roundState, FD_Wrap(w)));
}

// 0x6C-0x6F NROUND[ab]: v -> v + compensation[ab].
void NROUND(FD_InterpState* is) {
    int32_t v = FD_Pop(is);
    if (FD_Failed()) return;
    int ab = g_fdContext.opcode & 3;
    FD_Push(is, FD_Wrap(static_cast<int64_t>(v) + (ab < 3 ? is->compensation[ab] : 0)));
}

}  // namespace fd_ins
