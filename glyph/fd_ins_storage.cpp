// Storage area and control value table.
#include "glyph/fd_hint.h"

namespace fd_ins {

// 0x43 RS: index -> value.
void RS(FD_InterpState* is) {
    auto index = static_cast<uint32_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (index >= is->storageCount) {
        FD_SetError();
        return;
    }
    FD_Push(is, is->storage[index]);
}

// 0x42 WS: index value ->.
void WS(FD_InterpState* is) {
    int32_t value = FD_Pop(is);
    auto index = static_cast<uint32_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (index >= is->storageCount) {
        FD_SetError();
        return;
    }
    is->storage[index] = value;
}

// 0x45 RCVT: index -> value (26.6).
void RCVT(FD_InterpState* is) {
    auto index = static_cast<uint32_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (index >= static_cast<uint32_t>(is->cvtCount)) {
        FD_SetError();
        return;
    }
    FD_Push(is, is->cvt[index]);
}

// 0x44 WCVTP: index value ->; 0x70 WCVTF: index value -> (font units, times 64).
void WCVTP(FD_InterpState* is) {
    int32_t value = FD_Pop(is);
    auto index = static_cast<uint32_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (index >= static_cast<uint32_t>(is->cvtCount)) {
        FD_SetError();
        return;
    }
    is->cvt[index] = value;
}

void WCVTF(FD_InterpState* is) {
    int32_t value = FD_Pop(is);
    auto index = static_cast<uint32_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (index >= static_cast<uint32_t>(is->cvtCount)) {
        FD_SetError();
        return;
    }
    is->cvt[index] = FD_Wrap(static_cast<int64_t>(value) * 64);
}

}  // namespace fd_ins
