#pragma once
// Push buttons.

#include "platform/vcl/controls.h"

class QPushButton;

namespace platform::vcl {

class TForm;

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    int GetModalResult() const { return modal_result_; }
    void SetModalResult(int v) { modal_result_ = v; }

    // A click sets the form's ModalResult to this (when not mrNone) before OnClick.
    Property<&TButton::GetModalResult, &TButton::SetModalResult> ModalResult{this};
    // Kept for the code that sets them.
    bool Default = false;
    bool Cancel = false;

    void Click() override;

    QPushButton* push_button() const;
    // The form the button sits on, or nullptr.
    TForm* parent_form() const;

protected:
    void caption_changed() override;
    void font_changed() override;

private:
    int modal_result_ = 0;
};

}  // namespace platform::vcl
