#include "platform/user/window_handle.h"

#include <QWidget>

#include "platform/user/window_internal.h"
#include "platform/user/window_presenter.h"

namespace platform::user {

HWND hwnd_of(QWidget* widget) {
    if (widget == nullptr) return nullptr;
    if (auto* presenter = dynamic_cast<detail::WindowWidget*>(widget)) return presenter->hwnd();
    return detail::foreign_handle(widget);
}

QWidget* widget_of(HWND window) {
    const std::shared_ptr<detail::Window> w = detail::find(window);
    if (!w) return nullptr;
    if (w->foreign) return w->foreign_widget.data();
    return w->widget;
}

}  // namespace platform::user
