#pragma once
// The Qt widgets that present controls. Not part of the library's interface: the program
// talks to controls, tests reach the widget through TControl::widget().

#include <QWidget>

namespace platform::vcl {
class TControl;
}

namespace platform::vcl::detail {

// What every presenting widget knows: the control it shows, cleared when the control goes.
class WidgetLink {
public:
    virtual ~WidgetLink() = default;
    TControl* control = nullptr;
};

// A child control's widget: paints through the control and hands it the mouse.
class ControlWidget : public QWidget, public WidgetLink {
public:
    explicit ControlWidget(TControl* c, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
};

}  // namespace platform::vcl::detail
