// The interpreter's set-up, preparation, per-glyph runs and execution loop.
#include "glyph/fd_interp.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "glyph/fd_file.h"
#include "glyph/fd_hint.h"
#include "glyph/fd_reader.h"
#include "glyph/fd_types.h"

// Loads a font's hinting tables, runs its programs and hints glyphs with the result.
// FD_InterpSetup sizes the state from maxp and ends in FD_InterpPrepare, which runs fpgm and then
// prep; the state they leave is the starting point for glyphs. FD_InterpHintGlyph runs a glyph
// program on a working copy, so that its writes to the control values, storage and twilight points
// do not reach the next glyph. Each of these programs goes through FD_InterpRun, which converts
// coordinates to 26.6 and back around the execution loop. Handlers share this one global context,
// so runs must not overlap on different threads.
FD_InterpContext g_fdContext;

namespace {

// While this is null, messages go to stderr.
FD_DiagnosticHook g_diagnostic = nullptr;
FD_HintCounters g_counters;

void diagnose(const char* text) {
    if (g_diagnostic != nullptr) {
        g_diagnostic(text);
    } else {
        std::fprintf(stderr, "Olvane: %s\n", text);
    }
}

// Used by reset and again at the start of a run, so no program inherits a loop count, vector or
// zone from the one before.
void setDefaults(FD_GraphicsState* gs) {
    *gs = FD_GraphicsState{};
    gs->autoFlip = 1;
    // In 26.6 units, 17/16 of a pixel.
    gs->cvtCutIn = 68;
    gs->deltaBase = 9;
    gs->deltaShift = 3;
    // 1.0 in 2.14 format: both vectors start along the x axis.
    gs->projX = gs->freeX = 16384;
    gs->projKind = gs->freeKind = kFdVecPosX;
    gs->zp0 = gs->zp1 = gs->zp2 = 1;
    gs->loop = 1;
    gs->minDistance = 64;
    gs->roundState = 1;
}

// The floor gives small fonts some room: maxOf(10, 20, 64) is 64, maxOf(10, 300, 64) is 300.
uint16_t maxOf(uint16_t a, uint16_t b, uint16_t floor) {
    uint16_t m = a > b ? a : b;
    return m > floor ? m : floor;
}

// One contour over every point of a twilight zone, each on-curve at (0, 0).
void resetTwilight(FD_GlyphElement* zone) {
    // The zone is filled to its capacity, so every twilight point exists before a program has
    // placed it.
    int32_t n = zone->pointCapacity;
    zone->nContours = n > 0 ? 1 : 0;
    if (n <= 0) return;
    zone->pFirst[0] = 0;
    zone->pLast[0] = static_cast<uint16_t>(n - 1);
    std::memset(zone->pFlags, kFdOnCurve, static_cast<size_t>(n));
    std::memset(zone->pX, 0, sizeof(int32_t) * n);
    std::memset(zone->pY, 0, sizeof(int32_t) * n);
}

// Undoes whatever earlier programs left behind, then runs fpgm to define the functions again.
// Returns 0 if that run fails; a font without fpgm succeeds.
int reset(FD_InterpState* is, FD_GlyphElement* dummy) {
    // Programs run at one pixel per font unit, which is why control values need only the factor 64
    // below.
    is->pixelsPerEm = is->unitsPerEm;
    is->resolution = 96;
    is->compensation[0] = is->compensation[1] = is->compensation[2] = 0;
    setDefaults(&is->gs);
    resetTwilight(&is->twilightBase);
    FD_ElementCopy(&is->twilight, &is->twilightBase);
    if (is->stack) std::memset(is->stack, 0, sizeof(int32_t) * is->stackCapacity);
    is->stackDepth = 0;
    if (is->storage) std::memset(is->storage, 0, sizeof(int32_t) * is->storageCount);
    // A zeroed entry has a null start, which the call functions take as undefined.
    if (is->functions) std::memset(is->functions, 0, sizeof(FD_CodeRange) * is->functionCount);
    if (is->instructions) {
        std::memset(is->instructions, 0, sizeof(FD_CodeRange) * is->instructionCount);
    }
    // Starting again from the raw values drops every change a program made to the table.
    for (int32_t i = 0; i < is->cvtCount; ++i) is->cvt[i] = is->cvtRaw[i] * 64;
    FD_ElementClearFlags(&is->twilightBase, kFdTouchedX | kFdTouchedY);
    FD_ElementClearFlags(&is->twilight, kFdTouchedX | kFdTouchedY);
    return FD_InterpRun(is, dummy, is->fpgm, static_cast<int32_t>(is->fpgmLength), 0);
}

// Returns 0 only if allocation or reading fails. A missing or empty table is a success with length
// 0, as these tables are optional.
int readTable(FD_FontRecord* font, FD_File* file, const char* tag, FD_MemBlock* block,
              uint32_t* length) {
    FD_TableEntry entry;
    uint32_t t = static_cast<uint32_t>(static_cast<uint8_t>(tag[0])) << 24 |
                 static_cast<uint32_t>(static_cast<uint8_t>(tag[1])) << 16 |
                 static_cast<uint32_t>(static_cast<uint8_t>(tag[2])) << 8 |
                 static_cast<uint8_t>(tag[3]);
    *length = 0;
    if (!FD_FindTable(&font->directory, t, &entry) || entry.length == 0) return 1;
    if (!FD_AllocBlock(block, entry.length)) return 0;
    if (!file->readAt(entry.offset, block->pData, entry.length)) return 0;
    *length = entry.length;
    return 1;
}

// Any failure returns at once and leaves the blocks made so far in the state, for FD_InterpSetup
// to release.
int setupSteps(FD_FontRecord* font, FD_InterpState* is, FD_File* file) {
    const FD_MaxpTable& m = font->maxp;
    uint16_t twilight = m.maxTwilightPoints > 1024 ? m.maxTwilightPoints : 1024;
    if (!FD_ElementCreate(&is->twilightBase, 1, twilight)) return 0;
    if (!FD_ElementCreate(&is->twilight, 1, twilight)) return 0;
    if (!FD_ElementCreate(&is->glyphBase, maxOf(m.maxContours, m.maxCompositeContours, 64),
                          maxOf(m.maxPoints, m.maxCompositePoints, 1024))) {
        return 0;
    }
    if (!file->open(font->path)) return 0;
    FD_TableEntry cvt;
    if (FD_FindTable(&font->directory, FD_Tag("cvt "), &cvt) && cvt.length > 1) {
        // An odd last byte is dropped: 7 bytes give 3 values.
        is->cvtCount = static_cast<int32_t>(cvt.length / 2);
        if (!FD_AllocBlock(&is->cvtRawBlock, is->cvtCount * 2u)) return 0;
        if (!FD_AllocBlock(&is->cvtBlock, is->cvtCount * 4u)) return 0;
        if (!file->readAt(cvt.offset, is->cvtRawBlock.pData, is->cvtCount * 2u)) return 0;
        is->cvtRaw = static_cast<int16_t*>(is->cvtRawBlock.pData);
        is->cvt = static_cast<int32_t*>(is->cvtBlock.pData);
        // raw and cvtRaw are the same memory, converted from big-endian in place. This works
        // because both bytes of an entry are read before that entry is written; FF 38 becomes
        // -200.
        auto* raw = static_cast<uint8_t*>(is->cvtRawBlock.pData);
        for (int32_t i = 0; i < is->cvtCount; ++i) {
            is->cvtRaw[i] = static_cast<int16_t>(raw[2 * i] << 8 | raw[2 * i + 1]);
        }
    }
    if (!readTable(font, file, "prep", &is->prepBlock, &is->prepLength)) return 0;
    if (!readTable(font, file, "fpgm", &is->fpgmBlock, &is->fpgmLength)) return 0;
    is->prep = static_cast<const uint8_t*>(is->prepBlock.pData);
    is->fpgm = static_cast<const uint8_t*>(is->fpgmBlock.pData);
    // Without definitions the count stays 0, so that any function call raises the error flag.
    if (m.maxFunctionDefs > 0) {
        if (!FD_AllocBlock(&is->functionBlock, m.maxFunctionDefs * sizeof(FD_CodeRange))) return 0;
        is->functionCount = m.maxFunctionDefs;
        is->functions = static_cast<FD_CodeRange*>(is->functionBlock.pData);
    }
    // One slot for each possible opcode, so an opcode byte can index the table without a range
    // check.
    if (!FD_AllocBlock(&is->instructionBlock, 256 * sizeof(FD_CodeRange))) return 0;
    is->instructionCount = 256;
    is->instructions = static_cast<FD_CodeRange*>(is->instructionBlock.pData);
    if (!FD_AllocBlock(&is->callBlock, kFdCallCapacity * sizeof(FD_CallFrame))) return 0;
    is->callCapacity = kFdCallCapacity;
    is->calls = static_cast<FD_CallFrame*>(is->callBlock.pData);
    if (m.maxStackElements > 0) {
        if (!FD_AllocBlock(&is->stackBlock, m.maxStackElements * 4u)) return 0;
        is->stackCapacity = m.maxStackElements;
        is->stack = static_cast<int32_t*>(is->stackBlock.pData);
    }
    if (m.maxStorage > 0) {
        if (!FD_AllocBlock(&is->storageBlock, m.maxStorage * 4u)) return 0;
        is->storageCount = m.maxStorage;
        is->storage = static_cast<int32_t*>(is->storageBlock.pData);
    }
    is->position = is->end = is->program = nullptr;
    is->unitsPerEm = font->head.unitsPerEm == 0 ? 1 : font->head.unitsPerEm;
    // This must be set before the call below, which refuses a state that is not valid.
    is->valid = 1;
    return FD_InterpPrepare(is, font->pixelHeight, font->pixelWidth);
}

// Copies a definition table into a block of the working copy.
int ownTable(FD_MemBlock* block, FD_CodeRange** table, uint16_t count) {
    // A block that is already there means the table was copied earlier; copying again would lose
    // the definitions added since.
    if (block->pData != nullptr || count == 0) return 1;
    if (!FD_AllocScratchBlock(block, count * sizeof(FD_CodeRange))) return 0;
    std::memcpy(block->pData, *table, count * sizeof(FD_CodeRange));
    *table = static_cast<FD_CodeRange*>(block->pData);
    return 1;
}

// Saves the caller's place and continues at the entry. The program pointer is saved too, since a
// definition may lie in another program than its caller. On error nothing is changed but the flag.
void enterFrame(FD_InterpState* is, const FD_CodeRange& entry) {
    if (is->callDepth < 0) {
        FD_SetError();
        return;
    }
    if (is->callDepth >= is->callCapacity) {
        diagnose("ms_pIS->maxFcsp is too small defined!");
        FD_SetError();
        return;
    }
    if (entry.start == nullptr || entry.end == nullptr) {
        FD_SetError();
        return;
    }
    is->calls[is->callDepth++] = {is->program, is->position, is->end};
    is->program = entry.program;
    is->position = entry.start;
    is->end = entry.end;
}

// The execution loop; the hooked one is a separate copy, so that runs without a hook pay
// nothing for it.
template <bool kHooked>
void execute(FD_InterpState* is) {
    while (is->position < is->end && !g_fdContext.error) {
        // Ends programs that loop forever: a budget of 2 lets two instructions run and fails on
        // the third. The failed hook is not called for this error.
        if (g_fdContext.budget-- == 0) {
            FD_SetError();
            break;
        }
        const uint8_t* at = is->position;
        uint8_t op = *at;
        if constexpr (kHooked) {
            // The context still describes the previous instruction at this point; the hook gets
            // the new one through its arguments.
            if (is->hook.before != nullptr) is->hook.before(is->hook.user, {is, op, at});
        }
        g_fdContext.opcodePosition = at;
        // Advanced before the handler runs, so that inline data is fetched from behind the opcode
        // and a call saves the right place to return to.
        is->position = at + 1;
        g_fdContext.opcode = op;
        FD_Handler handler = g_fdOpcodeTable[op];
        if (handler != nullptr) {
            handler(is);
        } else {
            // An opcode without a built-in handler may still be defined by the font itself.
            FD_CallInstruction(is, op);
        }
        if constexpr (kHooked) {
            // at and op are used because the handler may have moved is->position.
            if (g_fdContext.error && is->hook.failed != nullptr) {
                is->hook.failed(is->hook.user, {is, op, at});
            }
        }
    }
}

}  // namespace

void FD_SetDiagnosticHook(FD_DiagnosticHook hook) { g_diagnostic = hook; }

FD_HintCounters* FD_GetHintCounters() { return &g_counters; }

// A glyph's working copy begins by sharing both definition tables with the prepared state. This
// gives it tables of its own, and must succeed before a definition is written or later glyphs
// would see the change. Repeated calls do nothing more.
int FD_InterpOwnDefinitions(FD_InterpState* is) {
    return ownTable(&is->ownFunctionBlock, &is->functions, is->functionCount) &&
           ownTable(&is->ownInstructionBlock, &is->instructions, is->instructionCount);
}

void FD_CallFunction(FD_InterpState* is, uint32_t n) {
    // Only the low 16 bits of n count, so 0x10005 calls function 5.
    if (is->functions == nullptr || (n & 0xFFFF) >= is->functionCount ||
        is->functions[n & 0xFFFF].start == nullptr) {
        FD_SetError();
        return;
    }
    enterFrame(is, is->functions[n & 0xFFFF]);
}

void FD_CallInstruction(FD_InterpState* is, uint8_t opcode) {
    is->loopFunction = opcode;
    is->loopLeft = 0;
    if (is->instructions == nullptr || is->instructions[opcode].start == nullptr) {
        FD_SetError();
        return;
    }
    enterFrame(is, is->instructions[opcode]);
}

// The old content of state is overwritten without being freed, so a state in use must go through
// FD_InterpRelease first. After a failure the state is empty.
int FD_InterpSetup(FD_FontRecord* font, FD_InterpState* state) {
    *state = FD_InterpState{};
    FD_File file;
    if (!setupSteps(font, state, &file)) {
        FD_InterpRelease(state);
        return 0;
    }
    return 1;
}

// The two sizes are ignored. The programs need some glyph to run on, so an empty one is used, with
// room for the two phantom points.
int FD_InterpPrepare(FD_InterpState* is, uint16_t, uint16_t) {
    if (!is->valid) return 0;
    FD_GlyphElement dummy;
    if (!FD_ElementCreate(&dummy, 3, 3)) return 0;
    dummy.advanceWidth = is->unitsPerEm;
    dummy.leftSideBearing = 0;
    int result = reset(is, &dummy);
    if (result) {
        result = FD_InterpRun(is, &dummy, is->prep, static_cast<int32_t>(is->prepLength), 1);
        // With this bit prep asks for its results to be ignored: everything is reset and only fpgm
        // runs again.
        if (result && (is->gs.instructControl & 2)) {
            dummy.nContours = 0;
            result = reset(is, &dummy);
        }
    }
    FD_ElementFree(&dummy);
    return result;
}

int FD_InterpHintGlyph(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* instructions,
                       int32_t length) {
    if (length < 1) return 1;
    if (!state->valid) return 0;
    if (state->gs.instructControl & 1) return 1;  // skipped before any copy is made
    // This copies pointers, not what they point to. The blocks given new memory below are cleared
    // first, or the clean-up at the end would free those of the prepared state. glyphBase and the
    // call stack stay shared, so two glyph runs on one state must not overlap.
    FD_InterpState copy = *state;
    copy.twilightBase = copy.twilight = FD_GlyphElement{};
    copy.cvtBlock = copy.stackBlock = copy.storageBlock = FD_MemBlock{};
    copy.ownFunctionBlock = copy.ownInstructionBlock = FD_MemBlock{};
    int result = 0;
    int32_t twilight = state->twilight.pointCapacity;
    // If a step fails, the rest are skipped, result stays 0 and the clean-up still runs.
    if (FD_ElementCreate(&copy.twilightBase, 1, twilight) &&
        FD_ElementCreate(&copy.twilight, 1, twilight) &&
        FD_ElementCopy(&copy.twilightBase, &state->twilightBase) &&
        FD_ElementCopy(&copy.twilight, &state->twilight) &&
        FD_AllocScratchBlock(&copy.cvtBlock, state->cvtCount * 4u) &&
        FD_AllocScratchBlock(&copy.stackBlock, state->stackCapacity * 4u) &&
        FD_AllocScratchBlock(&copy.storageBlock, state->storageCount * 4u)) {
        copy.cvt = static_cast<int32_t*>(copy.cvtBlock.pData);
        copy.stack = static_cast<int32_t*>(copy.stackBlock.pData);
        copy.storage = static_cast<int32_t*>(copy.storageBlock.pData);
        // An empty table may have null pointers, which memcpy must not be given even for 0 bytes.
        if (state->cvtCount > 0) std::memcpy(copy.cvt, state->cvt, state->cvtCount * 4u);
        if (state->storageCount > 0) {
            std::memcpy(copy.storage, state->storage, state->storageCount * 4u);
        }
        copy.stackDepth = 0;
        copy.callDepth = 0;
        copy.loopLeft = 0;
        result = FD_InterpRun(&copy, glyph, instructions, length, 2);
        // Counts glyph runs only, and only those whose copies could be made.
        ++g_counters.runs;
        if (!result) ++g_counters.errors;
    }
    for (FD_MemBlock* b : {&copy.cvtBlock, &copy.stackBlock, &copy.storageBlock,
                           &copy.ownFunctionBlock, &copy.ownInstructionBlock}) {
        FD_FreeBlock(b);
    }
    FD_ElementFree(&copy.twilightBase);
    FD_ElementFree(&copy.twilight);
    return result;
}

int FD_InterpRun(FD_InterpState* is, FD_GlyphElement* glyph, const uint8_t* program, int32_t length,
                 uint16_t kind) {
    if (!is->valid) return 0;
    is->programKind = kind;
    // Tested before setDefaults, which would clear the bit.
    if (kind == 2 && (is->gs.instructControl & 1)) return 1;
    if (length < 1 || program == nullptr) return 1;
    if (glyph->nContours < 0) glyph->nContours = 0;
    // Phantom points: (left side bearing, 0) and (advance width, 0), one contour each.
    int32_t contours = glyph->nContours;
    int32_t points = FD_ElementPoints(glyph);
    // Nothing has been written to the point arrays yet, so a glyph without room for two more
    // points and contours is returned as it was.
    if (contours > glyph->contourCapacity - 2 || points > glyph->pointCapacity - 2) return 0;
    for (int k = 0; k < 2; ++k) {
        // With 10 points in 2 contours, the phantom points are 10 and 11, in contours 2 and 3.
        glyph->pFirst[contours + k] = glyph->pLast[contours + k] =
            static_cast<uint16_t>(points + k);
        glyph->pFlags[points + k] = kFdOnCurve;
        glyph->pY[points + k] = 0;
    }
    glyph->pX[points] = glyph->leftSideBearing;
    glyph->pX[points + 1] = glyph->advanceWidth;
    glyph->nContours = static_cast<int16_t>(contours + 2);
    int32_t total = points + 2;

    // Put back at the end, so that a run started inside another does not disturb the outer one.
    FD_InterpContext saved = g_fdContext;
    g_fdContext.is = is;
    g_fdContext.gs = &is->gs;
    g_fdContext.error = 0;
    g_fdContext.budget = kFdInstructionBudget;
    is->callDepth = 0;
    setDefaults(&is->gs);
    is->program = program;
    is->position = program;
    is->end = program + length;
    for (int32_t i = 0; i < total; ++i) {
        // Covers the phantom points too, which were stored in font units above. Touch flags are
        // cleared so that only moves of this run count.
        glyph->pX[i] = FD_Wrap(static_cast<int64_t>(glyph->pX[i]) * 64);
        glyph->pY[i] = FD_Wrap(static_cast<int64_t>(glyph->pY[i]) * 64);
        glyph->pFlags[i] &= static_cast<uint8_t>(~(kFdTouchedX | kFdTouchedY));
    }
    // Taken after scaling: this is the original outline that programs measure against, and what
    // the glyph returns to on error. If the copy fails, no program runs but the scaling is still
    // undone.
    bool copied = FD_ElementCopy(&is->glyphBase, glyph) != 0;
    is->glyph = glyph;
    if (copied) {
        if (is->hook.before != nullptr || is->hook.failed != nullptr) {
            execute<true>(is);
        } else {
            execute<false>(is);
        }
        if (g_fdContext.error) FD_ElementCopy(glyph, &is->glyphBase);
    }
    for (int32_t i = 0; i < total; ++i) {
        // Adding 31 rounds halves down: 96 (1.5) gives 1 and 97 gives 2. An unmoved 6400 returns
        // to exactly 100.
        glyph->pX[i] = FD_Wrap(static_cast<int64_t>(glyph->pX[i]) + 31) >> 6;
        glyph->pY[i] = FD_Wrap(static_cast<int64_t>(glyph->pY[i]) + 31) >> 6;
    }
    // The phantom points leave the outline, but their final coordinates stay in the arrays just
    // behind the last point.
    glyph->nContours = static_cast<int16_t>(contours);
    // Must be read before the saved context comes back, as that replaces the error flag.
    int result = copied && !g_fdContext.error ? 1 : 0;
    is->glyph = nullptr;
    g_fdContext = saved;
    return result;
}

// Also handles a state that was only partly set up. The clearing at the end leaves valid at 0, so
// later runs on it are refused.
void FD_InterpRelease(FD_InterpState* is) {
    FD_ElementFree(&is->twilightBase);
    FD_ElementFree(&is->twilight);
    FD_ElementFree(&is->glyphBase);
    for (FD_MemBlock* b :
         {&is->cvtRawBlock, &is->cvtBlock, &is->prepBlock, &is->fpgmBlock, &is->stackBlock,
          &is->storageBlock, &is->functionBlock, &is->instructionBlock, &is->callBlock,
          &is->ownFunctionBlock, &is->ownInstructionBlock}) {
        FD_FreeBlock(b);
    }
    *is = FD_InterpState{};
}
