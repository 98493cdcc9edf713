/*
 * Wraps a Qt push button as a control: Qt's clicked signal runs Click through a guard, and caption
 * and font changes are passed on to the widget.
 */
#include "platform/vcl/button.h"

#include <QPushButton>

#include "platform/text/qtext.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::NativeWidget<QPushButton>(this);
    set_widget(w);
    // Qt makes buttons in a dialog auto-default, which would let Enter press them.
    w->setAutoDefault(false);
    QObject::connect(w, &QPushButton::clicked, w,
                     [this] { detail::run_guarded(this, [this] { Click(); }); });
    SetBounds(0, 0, 75, 25);
    detail::apply_font(w, *GetFont());
}

QPushButton* TButton::push_button() const { return static_cast<QPushButton*>(widget()); }

TForm* TButton::parent_form() const {
    for (TWinControl* p = GetParent(); p != nullptr; p = p->GetParent())
        if (auto* f = dynamic_cast<TForm*>(p)) return f;
    return nullptr;
}

void TButton::Click() {
    // Set before the inherited Click, so an OnClick handler can still overrule the result; zero
    // leaves the form's value alone.
    if (modal_result_ != 0)
        if (TForm* f = parent_form()) f->ModalResult = modal_result_;
    TWinControl::Click();
}

void TButton::caption_changed() {
    push_button()->setText(platform::text::to_qstring(GetCaption()));
}

void TButton::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

}  // namespace platform::vcl
