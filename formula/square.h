#pragma once
// CSquare: a radical over its radicand, with or without an index in the sign's crook.

#include "formula/text.h"

namespace formula {

class CSquare : public CEquation {
    DECLARE_SERIAL(CSquare)
public:
    CSquare() = default;
    CSquare(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void Widen(int dx) override;
    void Offset(int dx, int dy) override;
    void FitChild(CEquation* child) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
};

}  // namespace formula
