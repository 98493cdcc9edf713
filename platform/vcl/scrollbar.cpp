/*
 * Wraps a QScrollBar as a form-library control. The accessors read and write the Qt widget
 * directly, so it holds the range, position and steps; only the kind is stored twice, in kind_ and
 * as the widget's orientation. Changes come back through valueChanged, which runs OnChange under
 * run_guarded.
 */
#include "platform/vcl/scrollbar.h"

#include <QScrollBar>

#include "platform/vcl/native_control.h"

namespace platform::vcl {

TScrollBar::TScrollBar(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::NativeWidget<QScrollBar>(this);
    w->setOrientation(Qt::Horizontal);
    w->setRange(0, 100);
    w->setSingleStep(1);
    w->setPageStep(1);
    set_widget(w);
    // Qt emits valueChanged only when the value differs, so setting Position to its present value
    // runs no OnChange.
    QObject::connect(w, &QScrollBar::valueChanged, w, [this](int) {
        detail::run_guarded(this, [this] {
            if (OnChange) OnChange(this);
        });
    });
    SetBounds(0, 0, 121, 16);
}

// The cast holds because the constructor gives set_widget a QScrollBar.
QScrollBar* TScrollBar::scroll_bar() const { return static_cast<QScrollBar*>(widget()); }

int TScrollBar::GetPosition() const { return scroll_bar()->value(); }
void TScrollBar::SetPosition(int v) { scroll_bar()->setValue(v); }
int TScrollBar::GetMin() const { return scroll_bar()->minimum(); }
void TScrollBar::SetMin(int v) { scroll_bar()->setMinimum(v); }
int TScrollBar::GetMax() const { return scroll_bar()->maximum(); }
void TScrollBar::SetMax(int v) { scroll_bar()->setMaximum(v); }
int TScrollBar::GetSmallChange() const { return scroll_bar()->singleStep(); }
void TScrollBar::SetSmallChange(int v) { scroll_bar()->setSingleStep(v); }
int TScrollBar::GetLargeChange() const { return scroll_bar()->pageStep(); }
void TScrollBar::SetLargeChange(int v) { scroll_bar()->setPageStep(v); }

void TScrollBar::SetKind(TScrollBarKind v) {
    kind_ = v;
    scroll_bar()->setOrientation(v == sbVertical ? Qt::Vertical : Qt::Horizontal);
}

}  // namespace platform::vcl
