#pragma once
// Building a formula tree in code: a node put after a run of its parent, with the run that
// follows it. The editor's insertion does the same at the caret; tools and tests use this.

#include "formula/equation.h"

namespace formula {

// The text of a run, its right edge from the text's extent in the run's font.
void set_run_text(CEquation* node, int run, const CString& text, CDC* pDC);

// The creation rectangle of a node inserted at the end of the run: as high as the run.
CRect insertion_rect(const CEquation* parent, int run);

// Appends child to the line and links it after run `prev` of the parent, in the slot of that
// run; a new run of the same box, font and height follows it with the given text. Lays the
// tree out and answers the follower run's index.
int attach_child(CEquations& line, CEquation* parent, CEquation* child, int prev,
                 const CString& follower, CDC* pDC);

}  // namespace formula
