// Flow control and definitions: IF, ELSE, EIF, the jumps, FDEF, IDEF, ENDF, CALL, LOOPCALL.
#include "glyph/fd_hint.h"

namespace {

// The position after the instruction at p with its inline data; end when that runs past it.
const uint8_t* stepOver(const uint8_t* p, const uint8_t* end) {
    uint8_t op = *p;
    int64_t size = 1;
    if (op == 0x40 || op == 0x41) {
        if (end - p < 2) return end;
        size = 2 + static_cast<int64_t>(p[1]) * (op == 0x41 ? 2 : 1);
    } else if (op >= 0xB0 && op <= 0xB7) {
        size = 1 + (op - 0xB0 + 1);
    } else if (op >= 0xB8 && op <= 0xBF) {
        size = 1 + 2 * (op - 0xB8 + 1);
    }
    return end - p <= size ? end : p + size;
}

// The first ENDF at or after from and before to (definitions do not nest).
const uint8_t* findEndf(const uint8_t* from, const uint8_t* to) {
    for (const uint8_t* p = from; p < to; p = stepOver(p, to)) {
        if (*p == 0x2D) return p;
    }
    return nullptr;
}

// The ELSE (when wanted) or EIF that closes the IF block open at the position, with nesting
// counted; the position moves past it. Error when the block has no end.
void skipBlock(FD_InterpState* is, bool stopAtElse) {
    int depth = 0;
    for (const uint8_t* p = is->position; p < is->end; p = stepOver(p, is->end)) {
        if (*p == 0x58) {
            ++depth;
        } else if (*p == 0x59) {
            if (depth-- == 0) {
                is->position = p + 1;
                return;
            }
        } else if (*p == 0x1B && depth == 0 && stopAtElse) {
            is->position = p + 1;
            return;
        }
    }
    FD_SetError();
}

void jump(FD_InterpState* is, int32_t offset) {
    int64_t at = (g_fdContext.opcodePosition - is->program) + static_cast<int64_t>(offset);
    if (at < 0) {
        FD_SetError();  // before the program: nothing there to run
        return;
    }
    // At or past the end the run simply ends, as the loop's test has it.
    is->position = at >= is->end - is->program ? is->end : is->program + at;
}

bool define(FD_InterpState* is, FD_CodeRange* entry) {
    const uint8_t* endf = findEndf(is->position, is->end);
    if (endf == nullptr) {
        FD_SetError();
        return false;
    }
    *entry = {is->program, is->position, endf + 1};
    is->position = endf + 1;
    return true;
}

}  // namespace

namespace fd_ins {

// 0x58 IF: e ->.
void IF(FD_InterpState* is) {
    int32_t e = FD_Pop(is);
    if (!FD_Failed() && e == 0) skipBlock(is, true);
}

// 0x1B ELSE: ->. Reached at the end of the IF branch.
void ELSE(FD_InterpState* is) { skipBlock(is, false); }

// 0x59 EIF: ->.
void EIF(FD_InterpState*) {}

// 0x1C JMPR: offset ->.
void JMPR(FD_InterpState* is) {
    int32_t offset = FD_Pop(is);
    if (!FD_Failed()) jump(is, offset);
}

// 0x78 JROT, 0x79 JROF: offset e ->.
void JROT(FD_InterpState* is) {
    int32_t e = FD_Pop(is);
    int32_t offset = FD_Pop(is);
    if (FD_Failed()) return;
    bool onTrue = g_fdContext.opcode == 0x78;
    if ((e != 0) == onTrue) jump(is, offset);
}

// 0x2C FDEF: f ->.
void FDEF(FD_InterpState* is) {
    auto n = static_cast<uint16_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (n >= is->functionCount) {
        FD_SetError();
        return;
    }
    if (is->programKind == 2 && !FD_InterpOwnDefinitions(is)) {
        FD_SetError();
        return;
    }
    define(is, &is->functions[n]);
}

// 0x89 IDEF: opcode ->.
void IDEF(FD_InterpState* is) {
    auto op = static_cast<uint8_t>(FD_Pop(is));
    if (FD_Failed()) return;
    if (is->programKind == 2 && !FD_InterpOwnDefinitions(is)) {
        FD_SetError();
        return;
    }
    define(is, &is->instructions[op]);
}

// 0x2D ENDF: ->.
void ENDF(FD_InterpState* is) {
    if (is->loopLeft > 0) {
        --is->loopLeft;
        uint32_t n = is->loopFunction & 0xFFFF;
        if (n >= is->functionCount || is->functions[n].start == nullptr) {
            FD_SetError();
            return;
        }
        is->program = is->functions[n].program;
        is->position = is->functions[n].start;
        is->end = is->functions[n].end;
        return;
    }
    if (is->callDepth <= 0) {
        FD_SetError();
        return;
    }
    const FD_CallFrame& frame = is->calls[--is->callDepth];
    is->program = frame.program;
    is->position = frame.position;
    is->end = frame.end;
}

// 0x2B CALL: f ->.
void CALL(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    if (FD_Failed()) return;
    is->loopFunction = static_cast<uint16_t>(n);
    is->loopLeft = 0;
    FD_CallFunction(is, static_cast<uint32_t>(n));
}

// 0x2A LOOPCALL: count f ->.
void LOOPCALL(FD_InterpState* is) {
    int32_t n = FD_Pop(is);
    int32_t count = FD_Pop(is);
    if (FD_Failed()) return;
    is->loopFunction = static_cast<uint16_t>(n);
    is->loopLeft = FD_Wrap(static_cast<int64_t>(count) - 1);
    if (count > 0) FD_CallFunction(is, static_cast<uint32_t>(n));
}

}  // namespace fd_ins
