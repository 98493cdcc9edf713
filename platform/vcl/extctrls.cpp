/*
 * Draws bevelled panels and bitmap images as controls. A panel setter stores its value and asks
 * for a repaint, and those that change the frame realign the children too. An image listens to its
 * picture: a change leads to picture_changed, which may resize the control and asks for one
 * update, and paint then draws a copy of the bitmap taken under the surface's lock.
 */
#include "platform/vcl/extctrls.h"

#include <QMetaObject>
#include <QPainter>
#include <QThread>
#include <QWidget>
#include <mutex>

#include "platform/gdi/qt_bridge.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl {

// TPanel -----------------------------------------------------------------------------------

TPanel::TPanel(TComponent* AOwner) : TWinControl(AOwner) {
    SetBounds(0, 0, 185, 41);
    SetColor(clBtnFace);
}

void TPanel::frame_changed() {
    Realign();
    Invalidate();
}

void TPanel::SetBevelOuter(TBevelCut v) {
    bevel_outer_ = v;
    frame_changed();
}

void TPanel::SetBevelInner(TBevelCut v) {
    bevel_inner_ = v;
    frame_changed();
}

void TPanel::SetBevelWidth(int v) {
    bevel_width_ = std::max(1, v);
    frame_changed();
}

void TPanel::SetBorderWidth(int v) {
    border_width_ = std::max(0, v);
    frame_changed();
}

void TPanel::SetBorderStyle(TBorderStyle v) {
    border_style_ = v;
    // The children sit in the client area, which moves with the edge.
    reposition_children();
    frame_changed();
}

void TPanel::SetAlignment(TAlignment v) {
    alignment_ = v;
    Invalidate();
}

// A 185 by 41 panel with a bsSingle edge has a client area of 181 by 37.
int TPanel::GetClientWidth() const { return std::max(0, GetWidth() - 2 * edge()); }

int TPanel::GetClientHeight() const { return std::max(0, GetHeight() - 2 * edge()); }

TPoint TPanel::client_origin() const { return {edge(), edge()}; }

// Aligned children stay inside the bevels and the border. With a border width of 5 and both bevels
// shown at width 2, each side moves in by 5 + 2 + 2 = 9.
TRect TPanel::align_rect() const {
    TRect r = GetClientRect();
    int inset = border_width_;
    if (bevel_outer_ != bvNone) inset += bevel_width_;
    if (bevel_inner_ != bvNone) inset += bevel_width_;
    return {r.Left + inset, r.Top + inset, r.Right - inset, r.Bottom - inset};
}

// Works from the outside in, with r handed from frame to frame: edge, outer bevel, border, inner
// bevel, then face and caption. The widths must agree with edge() and align_rect, or children
// would cover the frame.
void TPanel::paint(QPainter& painter) {
    QRect r(0, 0, GetWidth(), GetHeight());
    if (border_style_ == bsSingle) {
        detail::frame3d(painter, r, clBtnShadow, clBtnHighlight, 1);
        detail::frame3d(painter, r, cl3DDkShadow, cl3DLight, 1);
    }
    auto bevel_colors = [](TBevelCut cut, TColor& tl, TColor& br) {
        tl = cut == bvLowered ? clBtnShadow : clBtnHighlight;
        br = cut == bvLowered ? clBtnHighlight : clBtnShadow;
    };
    TColor tl = 0;
    TColor br = 0;
    if (bevel_outer_ != bvNone) {
        bevel_colors(bevel_outer_, tl, br);
        detail::frame3d(painter, r, tl, br, bevel_width_);
    }
    detail::frame3d(painter, r, GetColor(), GetColor(), border_width_);
    if (bevel_inner_ != bvNone) {
        bevel_colors(bevel_inner_, tl, br);
        detail::frame3d(painter, r, tl, br, bevel_width_);
    }
    painter.fillRect(r, detail::qcolor(GetColor()));
    if (GetCaption().empty()) return;
    const int h = alignment_ == taLeftJustify    ? Qt::AlignLeft
                  : alignment_ == taRightJustify ? Qt::AlignRight
                                                 : Qt::AlignHCenter;
    detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), r, h | Qt::AlignVCenter,
                      GetCaption(), true);
}

// TImage -----------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner)
    : TGraphicControl(AOwner), picture_(std::make_unique<TPicture>()) {
    SetBounds(0, 0, 105, 105);
    picture_->OnChange = [this](TObject*) { picture_changed(); };
}

// picture_ is destroyed after this body, and a change it raised then would call into an image
// already torn down.
TImage::~TImage() { picture_->OnChange = nullptr; }

TCanvas* TImage::GetCanvas() const {
    // The size is set only while there is no graphic, so resizing the control later does not touch
    // an existing bitmap.
    if (picture_->GetGraphic() == nullptr) {
        TBitmap* b = picture_->GetBitmap();
        b->SetSize(GetWidth(), GetHeight());
    }
    return picture_->GetBitmap()->GetCanvas();
}

void TImage::SetAutoSize(bool v) {
    auto_size_ = v;
    // Goes through picture_changed so that turning it on fits the control to the present picture
    // at once.
    picture_changed();
}

void TImage::SetStretch(bool v) {
    stretch_ = v;
    Invalidate();
}

void TImage::SetCenter(bool v) {
    center_ = v;
    Invalidate();
}

void TImage::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

// Canvas drawing lands here on every call, possibly from a worker thread: a coalesced
// update, posted to the widget's thread when need be.
void TImage::picture_changed() {
    QWidget* w = widget();
    if (w == nullptr) return;
    if (QThread::currentThread() != w->thread()) {
        QMetaObject::invokeMethod(
            w, [w] { w->update(); }, Qt::QueuedConnection);
        // Leaves before the resize and update_pending_, which are thus used on the widget's thread
        // only.
        return;
    }
    if (auto_size_ && picture_->GetGraphic() != nullptr && !picture_->GetGraphic()->GetEmpty())
        SetBounds(GetLeft(), GetTop(), picture_->GetWidth(), picture_->GetHeight());
    // A tick draws thousands of lines; one pending update covers them all, and Qt's own
    // merging of each would cost more than the lines.
    if (update_pending_ || !w->isVisible()) return;
    // Set only for a visible widget: a hidden one gets no paint to clear the flag, and later
    // changes would be dropped.
    update_pending_ = true;
    w->update();
}

void TImage::paint(QPainter& painter) {
    // Cleared before the early return below, so a paint that draws nothing still lets the next
    // change ask for an update.
    update_pending_ = false;
    TGraphic* g = picture_->GetGraphic();
    auto* bitmap = dynamic_cast<TBitmap*>(g);
    if (bitmap == nullptr || bitmap->GetEmpty()) return;
    const platform::gdi::Surface& s = bitmap->surface();
    // Held to the end of the paint, since another thread may be drawing on the bitmap.
    const std::lock_guard lock(s.mutex());
    QImage image = platform::gdi::qimage_copy(s);
    if (transparent_) {
        image = image.convertToFormat(QImage::Format_ARGB32);
        // Pixels are compared with their alpha forced to FF, so 0x00FF00FF matches a key of
        // 0xFFFF00FF. A match becomes 0, fully transparent.
        const QRgb key = platform::gdi::to_argb(ColorToRGB(bitmap->GetTransparentColor()));
        for (int y = 0; y < image.height(); ++y) {
            auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                if ((row[x] | 0xFF000000u) == key) row[x] = 0;
        }
    }
    // Stretch wins over Center. Centred in a control 105 wide, an image 55 wide starts at 25 and
    // one 205 wide at -50, cut equally on both sides.
    QRect target(0, 0, image.width(), image.height());
    if (stretch_)
        target = QRect(0, 0, GetWidth(), GetHeight());
    else if (center_)
        target.moveTo((GetWidth() - image.width()) / 2, (GetHeight() - image.height()) / 2);
    painter.drawImage(target, image);
}

}  // namespace platform::vcl
