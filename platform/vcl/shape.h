#pragma once
// Shapes: a rectangle, square, rounded rectangle or ellipse outlined with Pen and filled
// with Brush.

#include <memory>

#include "platform/vcl/controls.h"

namespace platform::vcl {

enum TShapeType { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

class TShape : public TGraphicControl {
public:
    explicit TShape(TComponent* AOwner);
    ~TShape() override;

    TShapeType GetShape() const { return shape_; }
    void SetShape(TShapeType v);
    TBrush* GetBrush() const { return brush_.get(); }
    void SetBrush(TBrush* v);
    TPen* GetPen() const { return pen_.get(); }
    void SetPen(TPen* v);

    Property<&TShape::GetShape, &TShape::SetShape> Shape{this};
    // Pens and brushes tell nobody of a change: whoever sets a colour on them calls
    // Invalidate to show it.
    Property<&TShape::GetBrush, &TShape::SetBrush> Brush{this};
    Property<&TShape::GetPen, &TShape::SetPen> Pen{this};

protected:
    void paint(QPainter& painter) override;

private:
    TShapeType shape_ = stRectangle;
    std::unique_ptr<TBrush> brush_;
    std::unique_ptr<TPen> pen_;
};

}  // namespace platform::vcl
