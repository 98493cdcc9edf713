#pragma once
// Check boxes.

#include "platform/vcl/controls.h"

class QCheckBox;

namespace platform::vcl {

class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool GetChecked() const;
    void SetChecked(bool v);

    // A change of Checked clicks the box, whether the user or the program made it.
    Property<&TCheckBox::GetChecked, &TCheckBox::SetChecked> Checked{this};

    QCheckBox* check_box() const;

protected:
    void caption_changed() override;
    void font_changed() override;
};

}  // namespace platform::vcl
