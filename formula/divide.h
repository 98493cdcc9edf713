#pragma once
// CDivide: two rows about a horizontal line: the fraction, and the long arrows with a label
// above or below.

#include <vector>

#include "formula/text.h"

namespace formula {

class CDivide : public CEquation {
    DECLARE_SERIAL(CDivide)
public:
    CDivide() = default;
    CDivide(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    virtual void CenterRows();

private:
    bool is_fraction() const { return m_nKind == kDivideFraction; }
    // Every run whose top and bottom equal run i's.
    std::vector<CEquText*> row(int i) const;
    void move_row(int i, int dx, int dy);
    int rows_left() const;
    int rows_right() const;
};

}  // namespace formula
