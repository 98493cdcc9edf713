// The hinting interpreter: each open font owns one FD_InterpState, set up when the font is
// opened and prepared again by FD_ChangeSizes. Programs run in font units (pixels per em =
// unitsPerEm); coordinates are 26.6 values of one font unit per pixel while they run.
#pragma once

#include <cstdint>

#include "glyph/fd_element.h"
#include "glyph/fd_memory.h"

struct FD_FontRecord;

// Vector kinds, recomputed whenever a vector is set.
inline constexpr uint16_t kFdVecOblique = 0;
inline constexpr uint16_t kFdVecPosX = 1;
inline constexpr uint16_t kFdVecNegX = 2;  // also the zero vector
inline constexpr uint16_t kFdVecPosY = 4;
inline constexpr uint16_t kFdVecNegY = 8;

inline constexpr int32_t kFdCallCapacity = 1024;

struct FD_GraphicsState {
    uint16_t autoFlip;
    int32_t cvtCutIn;
    uint16_t deltaBase;
    uint16_t deltaShift;
    int16_t projX, projY;  // 2.14
    int16_t freeX, freeY;
    uint16_t projKind;
    uint16_t freeKind;
    uint16_t zp0, zp1, zp2;  // 0 twilight zone, 1 glyph zone
    uint16_t rp0, rp1, rp2;
    uint16_t instructControl;
    uint16_t loop;
    int32_t minDistance;
    uint16_t roundState;  // low byte the mode, high byte the SROUND or S45ROUND value
    uint32_t scanControl;
    int32_t singleWidthCutIn;
    int32_t singleWidthValue;
};

// A function or instruction definition: its body, and the program it lives in (jumps stay
// inside that program).
struct FD_CodeRange {
    const uint8_t* program;
    const uint8_t* start;
    const uint8_t* end;
};

struct FD_CallFrame {
    const uint8_t* program;
    const uint8_t* position;
    const uint8_t* end;
};

struct FD_InterpState;

// What a per-instruction hook is shown: the opcode, where it stands, and the state (stack,
// graphics state, zones, definitions) as it is before the instruction runs, or for `failed`
// as the instruction left it.
struct FD_InstructionStep {
    const FD_InterpState* state;
    uint8_t opcode;
    const uint8_t* position;
};
using FD_InstructionFn = void (*)(void* user, const FD_InstructionStep& step);

// Watches a state's runs, for tracers and tools. Unset, the runs take the loop without it.
struct FD_InstructionHook {
    FD_InstructionFn before = nullptr;  // before every instruction, in calls too
    FD_InstructionFn failed = nullptr;  // after the instruction that raised the error flag
    void* user = nullptr;
};

struct FD_InterpState {
    int16_t valid;
    uint16_t programKind;  // 0 font program, 1 control value program, 2 glyph program
    uint16_t resolution;
    int32_t compensation[3];
    uint16_t unitsPerEm;
    uint16_t pixelsPerEm;
    FD_GraphicsState gs;
    FD_GlyphElement twilightBase;
    FD_GlyphElement twilight;
    FD_GlyphElement glyphBase;
    FD_GlyphElement* glyph;  // the glyph current zone: the glyph being hinted
    int32_t cvtCount;
    int16_t* cvtRaw;  // font units, as read
    int32_t* cvt;     // 26.6
    const uint8_t* prep;
    uint32_t prepLength;
    const uint8_t* fpgm;
    uint32_t fpgmLength;
    uint16_t functionCount;
    FD_CodeRange* functions;
    uint16_t instructionCount;
    FD_CodeRange* instructions;
    int32_t loopLeft;
    uint32_t loopFunction;
    int32_t callDepth;
    int32_t callCapacity;
    FD_CallFrame* calls;
    int32_t* stack;
    uint16_t stackDepth;
    uint16_t stackCapacity;
    int32_t* storage;
    uint16_t storageCount;
    const uint8_t* program;  // start of the running program, the lower bound of jumps
    const uint8_t* position;
    const uint8_t* end;
    FD_MemBlock cvtRawBlock, cvtBlock, prepBlock, fpgmBlock, stackBlock, storageBlock,
        functionBlock, instructionBlock, callBlock;
    // A glyph program's copy owns copies of the definition tables once it defines something,
    // so that no definition outlives the glyph bytes it points into.
    FD_MemBlock ownFunctionBlock, ownInstructionBlock;
    // Set on an open font's state; a glyph program's working copy inherits it.
    FD_InstructionHook hook;
};

// 1 when the interpreter is usable; on 0 its buffers are released and the state is invalid.
int FD_InterpSetup(FD_FontRecord* font, FD_InterpState* state);
// Runs the font program and the control value program again (FD_ChangeSizes).
int FD_InterpPrepare(FD_InterpState* state, uint16_t pixelHeight, uint16_t pixelWidth);
// Runs a glyph's instructions on its points in font units, on a working copy of the font's
// prepared state; 1 when they ran without error.
int FD_InterpHintGlyph(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* instructions,
                       int32_t length);
// Runs one program on a glyph with the state itself (kind 0, 1 or 2); 1 without error.
int FD_InterpRun(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* program,
                 int32_t length, uint16_t kind);
void FD_InterpRelease(FD_InterpState* state);

// Glyph program runs since the process started, and how many ended with the error flag (the
// loader does not look at the result; tests and tools do).
struct FD_HintCounters {
    uint32_t runs;
    uint32_t errors;
};
FD_HintCounters* FD_GetHintCounters();

// Where the interpreter's one diagnostic goes (a call stack too small for the program's
// calls); stderr when none is set.
using FD_DiagnosticHook = void (*)(const char* text);
void FD_SetDiagnosticHook(FD_DiagnosticHook hook);
