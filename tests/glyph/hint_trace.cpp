// The traced glyph run: the engine's own run, with a hook that looks at each instruction's
// arguments before it runs.
#include "tests/glyph/hint_trace.h"

#include "glyph/fd_hint.h"

namespace hint_trace {
namespace {

// Works in 64 bits so that differences of 32-bit values, and the absolute value of the smallest
// one, do not overflow.
int64_t abs64(int64_t v) { return v < 0 ? -v : v; }

// Rounding as common practice has it: symmetric for negative values, RTHG to
// half grid, RTDG to multiples of 32, super rounding with its period, phase and threshold.
int64_t commonRound(uint16_t state, int64_t v) {
    // Rounds the magnitude and puts the sign back. For mode 1 and v = -32 this gives -((32 + 32) &
    // -64) = -64, while the engine rounds the two's-complement value and gets 0.
    auto sym = [v](auto f) { return v >= 0 ? f(v) : -f(-v); };
    switch (state & 0xFF) {
        case 0:
            return sym([](int64_t a) { return (a & -64) + 32; });
        case 1:
            return sym([](int64_t a) { return (a + 32) & -64; });
        case 2:
            return sym([](int64_t a) { return (a + 16) & -32; });
        case 3:
            return sym([](int64_t a) { return a & -64; });
        case 4:
            return sym([](int64_t a) { return (a + 63) & -64; });
        case 6:
        case 7:
            break;
        default:
            return v;
    }
    // The high byte holds the SROUND or S45ROUND operand: bits 6-7 choose the period, bits 4-5 the
    // phase in quarters of it, bits 0-3 the threshold in eighths. Operand 0x48 gives period 64,
    // phase 0 and threshold (8 - 4) * 64 / 8 = 32.
    int n = state >> 8;
    int64_t periods[4] = {32, 64, 128, 64};
    int64_t period = periods[(n >> 6) & 3];
    int64_t phase = ((n >> 4) & 3) * period / 4;
    int64_t threshold = (n & 15) == 0 ? period - 1 : ((n & 15) - 4) * period / 8;
    // The mask works because the periods are powers of two. With operand 0x54 (period 64, phase
    // 16, threshold 0), 100 gives (84 & -64) + 16 = 80. For 5 the sum is -48, which has the wrong
    // sign, so the phase 16 is returned.
    if (v >= 0) {
        int64_t r = ((v - phase + threshold) & -period) + phase;
        return r < 0 ? phase : r;
    }
    int64_t r = -((((-v) - phase + threshold) & -period) + phase);
    return r > 0 ? -phase : r;
}

// Watches one run through the instruction hook. It predicts from the arguments still on the stack
// what the coming instruction will do, compares that with common practice and adds a name to
// causes where they part. It writes nothing to the interpreter's state.
struct Tracer {
    std::set<std::string>* causes;
    // Points into the font's own state. The run changes a working copy, so these values stay as a
    // baseline for its graphics state.
    const FD_GraphicsState* prep;        // what the prep left
    const FD_InterpState* is = nullptr;  // the run's working copy, known from its first step
    int32_t phantom = 0;                 // the left side bearing point
    int32_t phantomX = 0;  // its x here (the left side bearing) less its usual x (xMin - lsb)
    // Set once the glyph program has given the setting itself. From then on a difference from prep
    // is the program's choice and is not put down to the default graphics state.
    bool setCutIn = false, setMinDist = false, setRound = false, setSingle = false, setFlip = false;

    // Before the first instruction the glyph's points are still as loaded, in 26.6.
    void start(const FD_InterpState* state) {
        is = state;
        const FD_GlyphElement* glyph = state->glyph;
        int32_t points = FD_ElementPoints(glyph) - 2;  // without the phantom points
        int32_t xMin = 0;
        for (int32_t i = 0; i < points; ++i) {
            // Loaded points are whole units times 64, so the division is exact. A glyph without
            // points keeps xMin = 0.
            if (i == 0 || glyph->pX[i] < xMin * 64) xMin = glyph->pX[i] / 64;
        }
        int32_t lsb = glyph->leftSideBearing;
        phantom = points;
        // For lsb = 37 and xMin = 100 the usual x is 63 and the difference is -26. Zero means that
        // both places agree, and before() then reports nothing for this point.
        phantomX = lsb - (xMin - lsb);
    }
    static void onBefore(void* user, const FD_InstructionStep& step) {
        auto* t = static_cast<Tracer*>(user);
        // The working copy is first reachable here, before any instruction has moved a point,
        // which start() needs for xMin.
        if (t->is == nullptr) t->start(step.state);
        t->before(step.opcode);
    }
    static void onFailed(void* user, const FD_InstructionStep& step) {
        auto* t = static_cast<Tracer*>(user);
        t->add(step.state->stackDepth == 0
                   ? "error flag: missing argument (filled with 0 elsewhere)"
                   : "error flag: other");
    }

    void add(const char* c) { causes->insert(c); }
    // The k-th value from the top, or 0 where the stack is too short: before() runs ahead of the
    // instruction's own check for missing arguments.
    int32_t top(int k) const { return is->stackDepth > k ? is->stack[is->stackDepth - 1 - k] : 0; }

    // Rounds v both ways under the current round state and names the cause by mode if the results
    // differ. The round state itself is compared with the prep's even when the results agree.
    void rounding(int64_t v) {
        uint16_t rs = is->gs.roundState;
        int64_t e = FD_Round(rs, static_cast<int32_t>(v));
        int64_t c = commonRound(rs, v);
        if (e != c) {
            uint8_t mode = rs & 0xFF;
            if (mode == 0 || mode == 2) {
                add("RTHG/RTDG grid (multiples of 32/128)");
            } else if (mode >= 6) {
                add("SROUND/S45ROUND period and phase");
            } else {
                add("negative value rounded on the two's-complement value");
            }
        }
        if (!setRound && prep->roundState != is->gs.roundState) {
            add("default graphics state for every glyph program (round state)");
        }
    }
    // Reads the coordinate straight from the zone, which equals the projection just when both
    // vectors lie on the same axis. Other vectors get their own cause and no rounding comparison.
    // The point is checked before it is used as an index.
    void roundPoint(uint16_t zone, int32_t p) {
        const FD_GraphicsState& gs = is->gs;
        if (gs.freeKind == kFdVecOblique || gs.projKind == kFdVecOblique ||
            (gs.freeX != 0) != (gs.projX != 0)) {
            add("MDAP/MIAP round coordinates, not the projection");
            return;
        }
        if (!FD_PointExists(is, zone, p)) return;
        const FD_GlyphElement* z = FD_Zone(is, zone, false);
        rounding(gs.freeX != 0 ? z->pX[p] : z->pY[p]);
    }
    void twilight(uint16_t zone) {
        if (zone == 0) add("twilight zone (base never updated)");
    }

    void before(uint8_t op) {
        const FD_GraphicsState& gs = is->gs;
        // The instructions that take point numbers. The point may be on top, as for SRP0 and MDRP,
        // or below a value or CVT number, as for SCFS and MIRP, so the top two entries are
        // compared.
        bool pointOp = (op >= 0x10 && op <= 0x12) || (op >= 0x2E && op <= 0x3F) ||
                       (op >= 0x46 && op <= 0x4A) || op >= 0xC0;
        if (phantomX != 0 && pointOp && (top(0) == phantom || top(1) == phantom)) {
            add("phantom point at (left side bearing, 0)");
        }
        switch (op) {
            case 0x1D:
                setCutIn = true;
                break;
            case 0x1A:
                setMinDist = true;
                break;
            case 0x1E:
            case 0x1F:
                setSingle = true;
                break;
            case 0x4D:
            case 0x4E:
                setFlip = true;
                break;
            case 0x18:
            case 0x19:
            case 0x3D:
            case 0x7A:
            case 0x7C:
            case 0x7D:
            case 0x76:
            case 0x77:
                setRound = true;
                break;
            default:
                break;
        }
        if (op == 0x2B || op == 0x2A) {
            if (is->loopLeft > 0) add("CALL inside LOOPCALL ends the loop");
        } else if (op == 0x32 || op == 0x33) {
            if (gs.loop > 1) add("SHP leaves later points untouched");
        } else if (op >= 0x34 && op <= 0x37) {
            add("SHC/SHZ leave later points untouched");
            // Zone numbers are compared as zero or non-zero, as SZP2 stores them: a popped 0 with
            // zp2 = 1 is a mismatch.
            if (op >= 0x36 && (top(0) != 0) != (gs.zp2 != 0)) add("SHZ shifts zp2, not its zone");
        } else if (op == 0x38 || op == 0x80) {
            if (gs.loop > 0) add("SHPIX/FLIPPT do nothing");
        } else if (op == 0x62) {
            if (top(0) == 0) add("DIV by 0 divides by 1");
        } else if (op == 0x88) {
            add("GETINFO always 3");
        } else if (op == 0x86 || op == 0x87) {
            add("SDPVTL sets only the projection vector");
        } else if (op == 0x3A || op == 0x3B) {
            add("MSIRP leaves rp1 and rp2");
            twilight(gs.zp1);
        } else if (op == 0x0F) {
            add("ISECT in whole units");
        } else if (op == 0x27) {
            add("ALIGNPTS");
        } else if ((op >= 0x68 && op <= 0x6B) || op == 0x56 || op == 0x57) {
            // ODD and EVEN round their argument first, so they are traced like ROUND. The depth
            // check keeps top()'s substitute 0 from being treated as an argument.
            if (is->stackDepth > 0) rounding(top(0));
        } else if (op == 0x2F) {
            roundPoint(gs.zp0, top(0));
        } else if (op == 0x3E || op == 0x3F) {
            int32_t n = top(0), p = top(1);
            twilight(gs.zp0);
            // Follows the rounded MIAP: CVT value, sign flip, cut-in test, then rounding. The
            // index and point checks must come first, since the lines below read both.
            if (op == 0x3F && n >= 0 && n < is->cvtCount && FD_PointExists(is, gs.zp0, p)) {
                int64_t c = is->cvt[n];
                int32_t current = FD_ProjectPoint(is, gs.zp0, p, false);
                int32_t base = FD_ProjectPoint(is, gs.zp0, p, true);
                if (gs.autoFlip && (c < 0) != (base < 0)) c = -c;
                // Asks whether the prep's cut-in would have decided otherwise. With a gap of 80, a
                // cut-in of 68 here and 100 in the prep, the point keeps its place in this run but
                // would have taken the CVT value.
                if (!setCutIn && (abs64(c - base) > abs64(gs.cvtCutIn)) !=
                                     (abs64(c - base) > abs64(prep->cvtCutIn))) {
                    add("default graphics state for every glyph program (cvt cut-in)");
                }
                if (abs64(c - base) > abs64(gs.cvtCutIn)) c = current;
                rounding(c);
                if (gs.freeKind != gs.projKind)
                    add("MDAP/MIAP round coordinates, not the projection");
            }
        } else if (op >= 0xC0) {
            bool mirp = op >= 0xE0;
            // MIRP has its CVT number on top and the point below it; MDRP has just the point.
            int32_t p = mirp ? top(1) : top(0);
            int32_t n = mirp ? top(0) : 0;
            twilight(gs.zp0);
            twilight(gs.zp1);
            if (!FD_PointExists(is, gs.zp1, p) || !FD_PointExists(is, gs.zp0, gs.rp0)) return;
            if (mirp && (n < 0 || n >= is->cvtCount)) return;
            if ((op & 8) && !setMinDist && prep->minDistance != gs.minDistance) {
                add("default graphics state for every glyph program (minimum distance)");
            }
            if (!setSingle && (prep->singleWidthCutIn != gs.singleWidthCutIn ||
                               prep->singleWidthValue != gs.singleWidthValue)) {
                add("default graphics state for every glyph program (single width)");
            }
            // Measured between base positions, so earlier moves of rp0 or the point do not count.
            int64_t dist = FD_Distance(is, gs.zp0, gs.rp0, true, gs.zp1, p, true);
            if (!mirp) {
                if (op & 4) rounding(dist);
                return;
            }
            if (!setFlip && prep->autoFlip != gs.autoFlip) {
                add("default graphics state for every glyph program (auto flip)");
            }
            int64_t c = is->cvt[n];
            // Compares magnitudes, strictly: with c = -100, a single width of 96 and a cut-in of 8
            // the gap is 4 and c becomes 96. A cut-in of 0 turns the replacement off. The sign is
            // settled by auto flip afterwards.
            if (abs64(abs64(c) - abs64(gs.singleWidthValue)) < abs64(gs.singleWidthCutIn)) {
                c = gs.singleWidthValue;
            }
            if (gs.autoFlip) c = dist >= 0 ? abs64(c) : -abs64(c);
            if (op & 4) {
                if (!setCutIn && (abs64(c - dist) >= abs64(gs.cvtCutIn)) !=
                                     (abs64(c - dist) >= abs64(prep->cvtCutIn))) {
                    add("default graphics state for every glyph program (cvt cut-in)");
                }
                // The two rules differ just at equality: with c = 164, dist = 100 and a cut-in of
                // 64, this engine falls back to 100, whereas a test with > would keep 164.
                if (abs64(c - dist) == abs64(gs.cvtCutIn)) add("MIRP cut-in test with >=");
                if (abs64(c - dist) >= abs64(gs.cvtCutIn)) c = dist;
                rounding(c);
            }
        }
    }
};

}  // namespace

int tracedHint(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* instructions,
               int32_t length, std::set<std::string>* causes) {
    Tracer tracer{causes, &state->gs};
    // The caller's hook is set aside for the run and put back before returning, because the
    // installed one points to the local tracer.
    const FD_InstructionHook saved = state->hook;
    state->hook = {&Tracer::onBefore, &Tracer::onFailed, &tracer};
    int result = FD_InterpHintGlyph(state, glyph, instructions, length);
    state->hook = saved;
    return result;
}

}  // namespace hint_trace
