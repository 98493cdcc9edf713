#pragma once
// What the editor's operations need of the window behind the DC they are handed.

#include "formula/formula.h"
#include "platform/mfc/wnd.h"

namespace formula {

// The window the DC draws into; null for a memory DC.
CWnd* window_of(CDC* pDC);
// The window is painted again, its background erased first.
void invalidate_window(CDC* pDC);
// The first node of the current line (the line index set right first); null without one.
CEquation* current_node_of_line(CFormula& f);

}  // namespace formula
