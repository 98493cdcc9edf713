#pragma once
// The colour dialog: Execute shows it modal with Color chosen, and on OK keeps the colour the
// user picked, so the next Execute opens with it.

#include "platform/vcl/classes.h"
#include "platform/vcl/types.h"

namespace platform::vcl {

class TColorDialog : public TComponent {
public:
    explicit TColorDialog(TComponent* AOwner) : TComponent(AOwner) {}

    TColor Color = clBlack;

    // True when the user confirmed a colour.
    bool Execute();
};

}  // namespace platform::vcl
