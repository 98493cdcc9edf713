#pragma once
// Group boxes: an etched frame with the caption in its top edge.

#include "platform/vcl/controls.h"

namespace platform::vcl {

class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);

protected:
    void paint(QPainter& painter) override;
    void caption_changed() override { Invalidate(); }
    // Aligned children stay inside the frame, below the caption.
    TRect align_rect() const override;
};

}  // namespace platform::vcl
