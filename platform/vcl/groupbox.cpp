#include "platform/vcl/groupbox.h"

#include <QPainter>

#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TGroupBox::TGroupBox(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 105);
    SetColor(clBtnFace);
}

TRect TGroupBox::align_rect() const {
    const int caption_h = detail::text_size(*GetFont(), "0", false).height();
    return {2, caption_h, GetWidth() - 2, GetHeight() - 2};
}

void TGroupBox::paint(QPainter& painter) {
    painter.fillRect(QRect(0, 0, GetWidth(), GetHeight()), detail::qcolor(GetColor()));
    const std::string caption = GetCaption();
    const QSize ts = detail::text_size(*GetFont(), caption.empty() ? "0" : caption, true);
    // The frame's top runs through the middle of the caption.
    QRect frame(0, ts.height() / 2 - 1, GetWidth(), GetHeight() - ts.height() / 2 + 1);
    detail::frame3d(painter, frame, clBtnShadow, clBtnHighlight, 1);
    detail::frame3d(painter, frame, clBtnHighlight, clBtnShadow, 1);
    if (caption.empty()) return;
    const QRect text_rect(8, 0, ts.width() + 2, ts.height());
    painter.fillRect(text_rect, detail::qcolor(GetColor()));
    detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), text_rect.adjusted(1, 0, 0, 0),
                      Qt::AlignLeft | Qt::AlignTop, caption, true);
}

}  // namespace platform::vcl
