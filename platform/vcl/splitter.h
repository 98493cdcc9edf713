#pragma once
// Splitters: a bar between an aligned control and the rest of its parent; dragging it
// resizes that control.

#include "platform/vcl/controls.h"

namespace platform::vcl {

class TSplitter : public TGraphicControl {
public:
    explicit TSplitter(TComponent* AOwner);

    // The sibling the splitter resizes: aligned like it and touching its near edge.
    TControl* resized_control() const;

    // The least size left to the resized control and to the rest of the parent.
    int MinSize = 30;
    bool Beveled = false;
    TNotifyEvent OnMoved;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void paint(QPainter& painter) override;

private:
    bool vertical_bar() const;  // alLeft or alRight
    void drag_to(int X, int Y);

    bool dragging_ = false;
    TPoint down_;
};

}  // namespace platform::vcl
