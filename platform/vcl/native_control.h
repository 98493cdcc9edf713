#pragma once
// The Qt widgets behind the windowed controls that Qt draws itself (edits, memos, combo
// boxes, push buttons). Not part of the library's interface: tests reach them through
// TControl::widget().

#include <QWidget>
#include <functional>

#include "platform/vcl/control_widget.h"
#include "platform/vcl/graphics.h"

namespace platform::vcl::detail {

// A Qt widget that knows the control it presents.
template <class QtWidget>
class NativeWidget : public QtWidget, public WidgetLink {
public:
    explicit NativeWidget(TControl* c) { control = c; }
};

// Runs an event handler from a Qt signal; an exception goes to the application, as the
// old message loop did.
void run_guarded(TObject* sender, const std::function<void()>& f);

// The control's font, text colour and background colour on a Qt widget.
void apply_font(QWidget* w, const TFont& font);
void apply_background(QWidget* w, TColor color);

}  // namespace platform::vcl::detail
