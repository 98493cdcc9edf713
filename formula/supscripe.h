#pragma once
// CSupscripe: a superscript, a subscript or both, attached to the text before the node.

#include "formula/text.h"

namespace formula {

class CSupscripe : public CEquation {
    DECLARE_SERIAL(CSupscripe)
public:
    CSupscripe() = default;
    CSupscripe(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
};

}  // namespace formula
