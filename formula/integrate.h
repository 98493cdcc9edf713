#pragma once
// CIntegrate: one, two or three integral signs, plain or with a contour circle, and the
// single sign with limits to its right; the integrand follows the signs.

#include "formula/equation.h"

namespace formula {

constexpr int kIntegral = 1111111;
constexpr int kIntegralLimits = 1111112;
constexpr int kIntegral2 = 1111113;
constexpr int kIntegral3 = 1111114;
constexpr int kContour = 1111115;
constexpr int kContour2 = 1111116;
constexpr int kContour3 = 1111117;
constexpr int kIntegralUnder = 1111118;
constexpr int kIntegral2Under = 1111119;
constexpr int kIntegral3Under = 1111120;
constexpr int kContourUnder = 1111121;
constexpr int kContour2Under = 1111122;
constexpr int kContour3Under = 1111123;

// How many signs a kind of either integral class draws (1 to 3), and whether it circles them.
int integral_signs(int kind);
bool integral_contour(int kind);

// The integral's shared steps: the signs with their contour ellipse ending at contour_base
// plus the form's reach, the runs, and placing the integrand right of the signs and limits.
void draw_integral(CEquation& node, CDC* pDC, int contour_base);
void place_integrand(CEquation& node, int sign_right);

class CIntegrate : public CEquation {
    DECLARE_SERIAL(CIntegrate)
public:
    CIntegrate() = default;
    CIntegrate(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
    int SignRight() const;

private:
    bool has_slots() const { return Box(0) && Box(1) && Box(2) && Run(2); }
};

}  // namespace formula
