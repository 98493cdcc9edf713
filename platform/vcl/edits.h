#pragma once
// Single-line edit boxes.

#include <string>

#include "platform/vcl/controls.h"

class QLineEdit;

namespace platform::vcl {

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* AOwner);

    std::string GetText() const;
    void SetText(const std::string& v);
    int GetMaxLength() const { return max_length_; }
    void SetMaxLength(int v);
    bool GetReadOnly() const;
    void SetReadOnly(bool v);

    // GBK.
    Property<&TEdit::GetText, &TEdit::SetText> Text{this};
    // Characters; 0 is no limit.
    Property<&TEdit::GetMaxLength, &TEdit::SetMaxLength> MaxLength{this};
    Property<&TEdit::GetReadOnly, &TEdit::SetReadOnly> ReadOnly{this};

    // Fires on every change of the text, the program's own included.
    TNotifyEvent OnChange;

    void Clear() { SetText(""); }
    void SelectAll();

    QLineEdit* line_edit() const;

protected:
    void font_changed() override;
    void color_changed() override;

private:
    int max_length_ = 0;
};

}  // namespace platform::vcl
