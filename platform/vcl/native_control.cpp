/*
 * Runs event handlers under the application's exception handling and carries a control's font and
 * colours over to a Qt widget.
 */
#include "platform/vcl/native_control.h"

#include <QPalette>

#include "platform/user/handler_guard.h"
#include "platform/vcl/application.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl::detail {

void run_guarded(TObject* sender, const std::function<void()>& f) {
    platform::user::run_guarded(f, [sender] { Application->HandleException(sender); });
}

void apply_font(QWidget* w, const TFont& font) {
    w->setFont(font.qfont());
    QPalette p = w->palette();
    const QColor c = qcolor(font.GetColor());
    // Qt draws text with different palette roles depending on the widget, such as Text in edits
    // and ButtonText on push buttons, so all three get the colour.
    p.setColor(QPalette::Text, c);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    w->setPalette(p);
}

void apply_background(QWidget* w, TColor color) {
    QPalette p = w->palette();
    p.setColor(QPalette::Base, qcolor(color));
    w->setPalette(p);
}

}  // namespace platform::vcl::detail
