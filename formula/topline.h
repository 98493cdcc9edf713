#pragma once
// CTopLine: a line, a double line or an arrow drawn above or below its content.

#include "formula/text.h"

namespace formula {

class CTopLine : public CEquation {
    DECLARE_SERIAL(CTopLine)
public:
    CTopLine() = default;
    CTopLine(int left, int top, int right, int bottom, int kind, int nReserved = 0);

    void Draw(CDC* pDC) override;
    void RecalcRect() override;
    void Layout(int bUp) override;
    void SetEditMode(int bEdit) override;
};

// A solid pen of width 2 in the node's colour for its symbols.
class SymbolPen {
public:
    SymbolPen(CDC* pDC, COLORREF color);
    ~SymbolPen();
    SymbolPen(const SymbolPen&) = delete;
    SymbolPen& operator=(const SymbolPen&) = delete;
    void line(int x0, int y0, int x1, int y1);

private:
    CDC* dc_;
    CPen pen_;
    CPen* old_;
};

}  // namespace formula
