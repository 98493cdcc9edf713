/*
 * Lets the user resize an aligned control by dragging the bar beside it. A left press records the
 * grip point, each move while dragging resizes the neighbour through drag_to, and the release
 * applies the last position before it runs OnMoved. The neighbour is looked up afresh from
 * alignment and bounds at each step, so no pointer to it is kept between events.
 */
#include "platform/vcl/splitter.h"

#include <QPainter>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TSplitter::TSplitter(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
    SetCursor(crHSplit);
    SetParentColor(true);
}

bool TSplitter::vertical_bar() const { return GetAlign() == alLeft || GetAlign() == alRight; }

// Edges must match exactly, so a gap of one pixel finds nothing. The first match in the parent's
// control order wins; without a parent or a match the result is null, and drag_to then does
// nothing.
TControl* TSplitter::resized_control() const {
    const TWinControl* parent = GetParent();
    if (parent == nullptr) return nullptr;
    const TRect me = GetBoundsRect();
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        TControl* c = parent->GetControl(i);
        if (c == this || !c->GetVisible() || c->GetAlign() != GetAlign()) continue;
        const TRect r = c->GetBoundsRect();
        const bool touches = GetAlign() == alTop      ? r.Bottom == me.Top
                             : GetAlign() == alBottom ? r.Top == me.Bottom
                             : GetAlign() == alLeft   ? r.Right == me.Left
                                                      : r.Left == me.Right;
        if (touches) return c;
    }
    return nullptr;
}

void TSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft) return;
    dragging_ = true;
    down_ = {X, Y};
}

void TSplitter::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (dragging_) drag_to(X, Y);
}

void TSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!dragging_ || Button != mbLeft) return;
    drag_to(X, Y);
    dragging_ = false;
    if (OnMoved) OnMoved(this);
}

// X and Y are the splitter's own coordinates; it moves with the control it resizes.
void TSplitter::drag_to(int X, int Y) {
    TControl* c = resized_control();
    TWinControl* parent = GetParent();
    if (c == nullptr || parent == nullptr) return;
    // Once the splitter has followed the resized control, the pointer is back over down_, so delta
    // holds just the movement since then. A press at X = 1 and a move to X = 6 give 5: a
    // left-aligned control of 100 grows to 105, a right-aligned one shrinks to 95.
    const int delta = vertical_bar() ? X - down_.x : Y - down_.y;
    if (delta == 0) return;
    const bool grows_forward = GetAlign() == alTop || GetAlign() == alLeft;
    const int old_size = vertical_bar() ? c->GetWidth() : c->GetHeight();
    const int room = vertical_bar() ? parent->GetClientWidth() : parent->GetClientHeight();
    const int thickness = vertical_bar() ? GetWidth() : GetHeight();
    // The other aligned controls of the parent keep their share.
    int others = 0;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        const TControl* o = parent->GetControl(i);
        if (o == this || o == c || !o->GetVisible() || o->GetAlign() == alClient ||
            o->GetAlign() == alNone)
            continue;
        // Only controls aligned along the dragged axis use up room, other splitters among them.
        if (vertical_bar() == (o->GetAlign() == alLeft || o->GetAlign() == alRight))
            others += vertical_bar() ? o->GetWidth() : o->GetHeight();
    }
    // With room 400, others 50, thickness 3 and MinSize 30, most is 317. The outer max keeps it
    // from falling below MinSize, as std::clamp needs its bounds in order.
    const int most = std::max(MinSize, room - others - thickness - MinSize);
    const int size = std::clamp(old_size + (grows_forward ? delta : -delta), MinSize, most);
    if (size == old_size) return;
    if (vertical_bar())
        c->Width = size;
    else
        c->Height = size;
}

void TSplitter::paint(QPainter& painter) {
    QRect r(0, 0, GetWidth(), GetHeight());
    painter.fillRect(r, detail::qcolor(GetColor()));
    if (Beveled) detail::bevel(painter, r, true);
}

}  // namespace platform::vcl
