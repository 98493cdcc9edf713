#pragma once
// Radio buttons: the buttons with one parent form a group, one of them checked.

#include "platform/vcl/controls.h"

class QRadioButton;

namespace platform::vcl {

class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);

    bool GetChecked() const;
    void SetChecked(bool v);

    // Checking a button unchecks its siblings and clicks it, whether the user or the program
    // checked it; unchecking clicks nothing, and neither does a click on the checked button.
    Property<&TRadioButton::GetChecked, &TRadioButton::SetChecked> Checked{this};

    QRadioButton* radio_button() const;

protected:
    void caption_changed() override;
    void font_changed() override;
};

}  // namespace platform::vcl
