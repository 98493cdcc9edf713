// The shared library Olvane is the engine's archive linked whole; this unit only gives the
// library target a source of its own.
#include "glyph/olvane.h"
