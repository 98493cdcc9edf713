// The engine's glyph run traced for the reference report: an instruction hook looks at the
// state before every instruction, to record where the engine's own rules and common practice
// part.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "glyph/fd_element.h"
#include "glyph/fd_interp.h"

namespace hint_trace {

// Runs a glyph program with FD_InterpHintGlyph and adds the name of every rule met to causes.
// Returns the run's result.
int tracedHint(FD_InterpState* state, FD_GlyphElement* glyph, const uint8_t* instructions,
               int32_t length, std::set<std::string>* causes);

}  // namespace hint_trace
