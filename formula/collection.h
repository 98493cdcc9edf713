#pragma once
// CCollection: the big operators, a summation or product sign with optional upper and lower
// limits centred on it and the operand to its right.

#include "formula/equation.h"

namespace formula {

constexpr int kSumBoth = 1111150;
constexpr int kSumLower = 1111151;
constexpr int kSumPlain = 1111152;
constexpr int kProductBoth = 1111153;
constexpr int kProductLower = 1111154;
constexpr int kProductPlain = 1111155;

class CCollection : public CEquation {
    DECLARE_SERIAL(CCollection)
public:
    CCollection() = default;
    CCollection(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void Widen(int dx) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
    void CenterLimits();

private:
    bool has_slots() const { return Box(0) && Box(1) && Box(2) && Run(0) && Run(1) && Run(2); }
    bool has_upper() const { return m_nKind == kSumBoth || m_nKind == kProductBoth; }
    bool has_lower() const { return m_nKind != kSumPlain && m_nKind != kProductPlain; }
    bool is_sum() const { return m_nKind >= kSumBoth && m_nKind <= kSumPlain; }
};

}  // namespace formula
