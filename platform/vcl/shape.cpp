/*
 * Paints a geometric shape within the control's bounds, using a pen and a brush that the shape
 * owns. The setters update this state and call Invalidate; paint then works out the geometry
 * afresh from the current size, shape and pen, so nothing derived is cached.
 */
#include "platform/vcl/shape.h"

#include <QPainter>
#include <algorithm>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TShape::TShape(TComponent* AOwner)
    : TGraphicControl(AOwner), brush_(std::make_unique<TBrush>()), pen_(std::make_unique<TPen>()) {
    SetBounds(0, 0, 65, 65);
}

TShape::~TShape() = default;

void TShape::SetShape(TShapeType v) {
    shape_ = v;
    Invalidate();
}

void TShape::SetBrush(TBrush* v) {
    brush_->Assign(v);
    Invalidate();
}

void TShape::SetPen(TPen* v) {
    pen_->Assign(v);
    Invalidate();
}

void TShape::paint(QPainter& painter) {
    const int pw = pen_->Style == psClear ? 0 : std::max(pen_->Width, 1);
    // The outline lies inside the bounds, as the old control drew it.
    int x = pw / 2;
    // A 65 pixel wide control with a pen of 3 gets x = 1 and w = 63; r is then 62 wide and the
    // outline covers columns 0 to 64.
    int y = pw / 2;
    int w = GetWidth() - pw + 1;
    int h = GetHeight() - pw + 1;
    if (pw == 0) {
        w = GetWidth();
        h = GetHeight();
    }
    // Centres the largest square that fits: 100 by 60 with a pen of 1 gives side 60 and x = 20.
    if (shape_ == stSquare || shape_ == stRoundSquare || shape_ == stCircle) {
        const int side = std::min(w, h);
        x += (w - side) / 2;
        y += (h - side) / 2;
        w = h = side;
    }
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (pw == 0) {
        painter.setPen(Qt::NoPen);
    } else {
        QPen pen(detail::qcolor(pen_->Color));
        pen.setWidth(pw);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
    }
    if (brush_->Style == bsClear)
        painter.setBrush(Qt::NoBrush);
    else
        painter.setBrush(detail::qcolor(brush_->Color));
    // QPainter's outline covers one pixel more to the right and below than its rectangle; a
    // fill alone covers the rectangle exactly.
    const int grow = pw == 0 ? 0 : 1;
    // The lower limit of 0 keeps a control smaller than its pen from giving a negative size.
    const QRect r(x, y, std::max(w - grow, 0), std::max(h - grow, 0));
    switch (shape_) {
        case stRectangle:
        case stSquare:
            painter.drawRect(r);
            break;
        case stRoundRect:
        case stRoundSquare: {
            const int radius = std::min(w, h) / 4;
            painter.drawRoundedRect(r, radius, radius);
            break;
        }
        case stEllipse:
        case stCircle:
            painter.drawEllipse(r);
            break;
    }
}

}  // namespace platform::vcl
