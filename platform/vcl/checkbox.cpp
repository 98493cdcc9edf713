/*
 * Wraps a Qt check box so that a tick made by the user and one made by the program both end in
 * Click.
 */
#include "platform/vcl/checkbox.h"

#include <QCheckBox>

#include "platform/text/qtext.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TCheckBox::TCheckBox(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::NativeWidget<QCheckBox>(this);
    set_widget(w);
    QObject::connect(w, &QCheckBox::clicked, w,
                     [this] { detail::run_guarded(this, [this] { Click(); }); });
    SetBounds(0, 0, 97, 17);
    detail::apply_font(w, *GetFont());
}

QCheckBox* TCheckBox::check_box() const { return static_cast<QCheckBox*>(widget()); }

bool TCheckBox::GetChecked() const { return check_box()->isChecked(); }

void TCheckBox::SetChecked(bool v) {
    if (v == GetChecked()) return;
    check_box()->setChecked(v);
    // QCheckBox::setChecked emits toggled but not clicked, so the constructor's handler stays
    // silent and Click is called here. Setting the value the box already has returned above and
    // clicks nothing.
    Click();
}

void TCheckBox::caption_changed() {
    check_box()->setText(platform::text::to_qstring(GetCaption()));
}

void TCheckBox::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

}  // namespace platform::vcl
