/*
 * Presents a QLineEdit as an edit control. Text, read-only state and selection live in the Qt
 * widget, while the length limit is also kept here.
 */
#include "platform/vcl/edits.h"

#include <QLineEdit>

#include "platform/text/qtext.h"
#include "platform/vcl/native_control.h"

namespace platform::vcl {

TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, NoWidget{}) {
    auto* w = new detail::NativeWidget<QLineEdit>(this);
    set_widget(w);
    // The widget is the connection's context, so the connection ends with it. OnChange runs under
    // run_guarded.
    QObject::connect(w, &QLineEdit::textChanged, w, [this] {
        detail::run_guarded(this, [this] {
            if (OnChange) OnChange(this);
        });
    });
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
    detail::apply_font(w, *GetFont());
}

QLineEdit* TEdit::line_edit() const { return static_cast<QLineEdit*>(widget()); }

std::string TEdit::GetText() const { return platform::text::from_qstring(line_edit()->text()); }

void TEdit::SetText(const std::string& v) { line_edit()->setText(platform::text::to_qstring(v)); }

void TEdit::SetMaxLength(int v) {
    max_length_ = std::max(0, v);
    // QLineEdit has no unlimited setting, so 0 becomes its default maximum of 32767. GetMaxLength
    // still returns 0, also after a negative argument.
    line_edit()->setMaxLength(max_length_ == 0 ? 32767 : max_length_);
}

bool TEdit::GetReadOnly() const { return line_edit()->isReadOnly(); }

void TEdit::SetReadOnly(bool v) { line_edit()->setReadOnly(v); }

void TEdit::SelectAll() { line_edit()->selectAll(); }

void TEdit::font_changed() {
    TWinControl::font_changed();
    detail::apply_font(widget(), *GetFont());
}

void TEdit::color_changed() { detail::apply_background(widget(), GetColor()); }

}  // namespace platform::vcl
