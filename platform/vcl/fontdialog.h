#pragma once
// The font dialog: Execute shows it modal with Font chosen, and on OK takes the face, height
// and styles the user picked into Font; colour, charset and pitch stay.

#include <memory>

#include "platform/vcl/classes.h"
#include "platform/vcl/graphics.h"

namespace platform::vcl {

class TFontDialog : public TComponent {
public:
    explicit TFontDialog(TComponent* AOwner);

    TFont* GetFont() const { return font_.get(); }
    void SetFont(TFont* v) { font_->Assign(v); }
    Property<&TFontDialog::GetFont, &TFontDialog::SetFont> Font{this};

    // True when the user confirmed a font.
    bool Execute();

private:
    std::unique_ptr<TFont> font_;
};

}  // namespace platform::vcl
