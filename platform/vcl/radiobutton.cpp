/*
 * Presents a QRadioButton as a control and keeps the checked state in the widget alone. The
 * toggled signal runs Click when the button turns on, so a user's choice and SetChecked(true) take
 * the same path.
 */
#include "platform/vcl/radiobutton.h"

#include <QRadioButton>

#include "platform/text/qtext.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TRadioButton::TRadioButton(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::NativeWidget<QRadioButton>(this);
    // Must come before any call that uses radio_button(), whose cast relies on this widget type.
    set_widget(w);
    QObject::connect(w, &QRadioButton::toggled, w, [this](bool on) {
        if (on) detail::run_guarded(this, [this] { Click(); });
    });
    SetBounds(0, 0, 113, 17);
    detail::apply_font(w, *GetFont());
}

QRadioButton* TRadioButton::radio_button() const { return static_cast<QRadioButton*>(widget()); }

bool TRadioButton::GetChecked() const { return radio_button()->isChecked(); }

void TRadioButton::SetChecked(bool v) {
    if (v == GetChecked()) return;
    // Qt refuses to uncheck the checked button of an exclusive group directly.
    QRadioButton* b = radio_button();
    if (!v) b->setAutoExclusive(false);
    // When checking, toggled fires inside this call, so Click has run before SetChecked returns.
    b->setChecked(v);
    // Back in the group, so that checking a sibling unchecks this button again.
    if (!v) b->setAutoExclusive(true);
}

void TRadioButton::caption_changed() {
    radio_button()->setText(platform::text::to_qstring(GetCaption()));
}

void TRadioButton::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

}  // namespace platform::vcl
