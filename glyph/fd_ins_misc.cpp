// Information: the sizes the programs see and the engine's answer to GETINFO.
#include "glyph/fd_hint.h"

namespace fd_ins {

// 0x4B MPPEM: -> pixels per em (unitsPerEm).
void MPPEM(FD_InterpState* is) { FD_Push(is, is->pixelsPerEm); }

// 0x4C MPS: -> point size at 96 dots per inch.
void MPS(FD_InterpState* is) {
    FD_Push(is, static_cast<int32_t>((is->unitsPerEm * 72u + 48u) / 96u));
}

// 0x88 GETINFO: selector -> 3, whatever was asked.
void GETINFO(FD_InterpState* is) {
    FD_Pop(is);
    if (!FD_Failed()) FD_Push(is, 3);
}

}  // namespace fd_ins
