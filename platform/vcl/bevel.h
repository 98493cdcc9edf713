#pragma once
// Bevels: a 3-D box, frame or line in the button highlight and shadow colours, for grouping
// controls on a form without a window of its own.

#include "platform/vcl/controls.h"

namespace platform::vcl {

enum TBevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
enum TBevelStyle { bsLowered, bsRaised };

// A bevel is decoration: it lies below every sibling, graphic ones included, and lets the
// mouse through to whatever is under it.
class TBevel : public TGraphicControl {
public:
    explicit TBevel(TComponent* AOwner);

    TBevelShape GetShape() const { return shape_; }
    void SetShape(TBevelShape v);
    TBevelStyle GetStyle() const { return style_; }
    void SetStyle(TBevelStyle v);

    // bsBox: top and left edges in the first colour, bottom and right in the second, one
    // pixel wide; bsFrame: an etched two-pixel outline; the lines: an etched two-pixel line
    // along that side; bsSpacer: nothing. Lowered starts with the shadow, raised with the
    // highlight.
    Property<&TBevel::GetShape, &TBevel::SetShape> Shape{this};
    Property<&TBevel::GetStyle, &TBevel::SetStyle> Style{this};

protected:
    void paint(QPainter& painter) override;

private:
    TBevelShape shape_ = bsBox;
    TBevelStyle style_ = bsLowered;
};

}  // namespace platform::vcl
