#pragma once
// CIntegrate1: the integral signs with a lower limit centred under them.

#include "formula/integrate.h"

namespace formula {

class CIntegrate1 : public CEquation {
    DECLARE_SERIAL(CIntegrate1)
public:
    CIntegrate1() = default;
    CIntegrate1(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
    int SignRight() const;

private:
    bool has_slots() const { return Box(0) && Box(1) && Box(2) && Run(0) && Run(1) && Run(2); }
};

}  // namespace formula
