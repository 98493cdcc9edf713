/*
 * Paints a bevel from two colours, shadow and highlight: the style decides their order and the
 * shape where they go. The setters store a value and ask for a repaint, and paint reads both each
 * time. An event filter attached in the constructor keeps the widget below its siblings.
 */
#include "platform/vcl/bevel.h"

#include <QEvent>
#include <QPainter>
#include <QWidget>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

namespace {

// Sends the bevel back to the bottom whenever its parent restacks it, as it does with every
// control it takes in.
class StayAtBottom : public QObject {
public:
    // The widget is the filter's parent and deletes it, so the constructor of TBevel needs no
    // pointer to it.
    explicit StayAtBottom(QWidget* w) : QObject(w) { w->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::ZOrderChange || e->type() == QEvent::ParentChange) {
            auto* w = static_cast<QWidget*>(watched);
            const QWidget* parent = w->parentWidget();
            // Qt lists child widgets from bottom to top, so the first is the lowest. The test also
            // ends the recursion: lower() causes another ZOrderChange, which finds the widget
            // already first.
            if (parent != nullptr && parent->children().first() != w) w->lower();
        }
        // The event is only watched and still reaches the widget.
        return false;
    }
};

}  // namespace

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 50, 50);
    widget()->setAttribute(Qt::WA_TransparentForMouseEvents);
    new StayAtBottom(widget());
}

void TBevel::SetShape(TBevelShape v) {
    shape_ = v;
    Invalidate();
}

void TBevel::SetStyle(TBevelStyle v) {
    style_ = v;
    Invalidate();
}

void TBevel::paint(QPainter& painter) {
    const int w = GetWidth();
    const int h = GetHeight();
    if (w <= 0 || h <= 0) return;
    const TColor first_color = style_ == bsLowered ? clBtnShadow : clBtnHighlight;
    const TColor second_color = style_ == bsLowered ? clBtnHighlight : clBtnShadow;
    const QColor first = detail::qcolor(first_color);
    const QColor second = detail::qcolor(second_color);
    auto outline = [&](QRect r, const QColor& c) {
        painter.fillRect(QRect(r.left(), r.top(), r.width(), 1), c);
        painter.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), c);
        painter.fillRect(QRect(r.left(), r.top(), 1, r.height()), c);
        painter.fillRect(QRect(r.right(), r.top(), 1, r.height()), c);
    };
    switch (shape_) {
        case bsBox: {
            QRect r(0, 0, w, h);
            detail::frame3d(painter, r, first_color, second_color, 1);
            break;
        }
        // In a 10 by 10 bevel the inner outline covers 1 to 9 and the outer 0 to 8. The second
        // colour thus shows just inside the top and left edges and just outside the bottom and
        // right ones, which gives the etched look.
        case bsFrame:
            // The inner outline first, so that the outer one keeps its corners.
            outline(QRect(1, 1, w - 1, h - 1), second);
            outline(QRect(0, 0, w - 1, h - 1), first);
            break;
        case bsTopLine:
            painter.fillRect(QRect(0, 0, w, 1), first);
            painter.fillRect(QRect(0, 1, w, 1), second);
            break;
        case bsBottomLine:
            // The pair takes the last two rows, h - 2 and h - 1; at height 1 the first falls
            // outside and only the second colour shows.
            painter.fillRect(QRect(0, h - 2, w, 1), first);
            painter.fillRect(QRect(0, h - 1, w, 1), second);
            break;
        case bsLeftLine:
            painter.fillRect(QRect(0, 0, 1, h), first);
            painter.fillRect(QRect(1, 0, 1, h), second);
            break;
        case bsRightLine:
            painter.fillRect(QRect(w - 2, 0, 1, h), first);
            painter.fillRect(QRect(w - 1, 0, 1, h), second);
            break;
        case bsSpacer:
            break;
    }
}

}  // namespace platform::vcl
