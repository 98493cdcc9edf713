#pragma once
// CDivide2: the in-line fraction, numerator and denominator side by side about a slanted
// stroke.

#include "formula/equation.h"

namespace formula {

class CDivide2 : public CEquation {
    DECLARE_SERIAL(CDivide2)
public:
    CDivide2() = default;
    CDivide2(int left, int top, int right, int bottom, int kind = kDivide2, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;

private:
    bool has_slots() const { return Box(0) && Box(1) && Box(2) && Run(2); }
};

}  // namespace formula
