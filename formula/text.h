#pragma once
// CText: the plain text node; its only position is run 2 and the runs split off it.

#include "formula/equation.h"

namespace formula {

class CText : public CEquation {
    DECLARE_SERIAL(CText)
public:
    CText() = default;
    CText(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
};

// The templates' placeholder rule for one run: framed and 8 wide in editing mode, zero
// width and unframed outside it while empty.
void set_run_edit_mode(CEquText* run, int bEdit);

// Runs drawn by a node: a dotted black pen and the null brush for the placeholders.
void draw_runs(CEquation& node, CDC* pDC, bool copy_pen);

}  // namespace formula
