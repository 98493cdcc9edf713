/*
 * Paints a button without a widget of its own and runs its clicks from mouse events. down_ is the
 * lasting choice within a group, while state_ is the look being shown, which also follows the
 * mouse and the enabled flag. Pressing starts a drag, moving updates the look, and releasing
 * inside toggles a grouped button and then clicks. Painting picks the glyph image from state_ and
 * lays it out with the caption.
 */
#include "platform/vcl/buttons.h"

#include <QPainter>
#include <mutex>

#include "platform/gdi/qt_bridge.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TSpeedButton::TSpeedButton(TComponent* AOwner)
    : TGraphicControl(AOwner), glyph_(std::make_unique<TBitmap>()) {
    // The button clicks by itself on release, after OnMouseUp.
    ControlStyle >> csClickEvents;
    SetBounds(0, 0, 23, 22);
    // Drawing on the glyph's canvas or assigning to it also repaints the button.
    glyph_->OnChange = [this](TObject*) { Invalidate(); };
}

// The glyph is destroyed after this body has run, so its handler is cut first and cannot reach a
// half-destroyed button.
TSpeedButton::~TSpeedButton() { glyph_->OnChange = nullptr; }

void TSpeedButton::SetNumGlyphs(TNumGlyphs v) {
    num_glyphs_ = std::clamp(v, 1, 4);
    Invalidate();
}

void TSpeedButton::SetFlat(bool v) {
    flat_ = v;
    Invalidate();
}

void TSpeedButton::SetGroupIndex(int v) {
    group_index_ = v;
    // A down button that joins a group raises the one that was down there.
    update_exclusive();
}

void TSpeedButton::SetAllowAllUp(bool v) {
    allow_all_up_ = v;
    update_exclusive();
}

void TSpeedButton::SetDown(bool v) {
    // The order of the tests matters: an ungrouped request becomes false, an unchanged value ends
    // quietly, and then a down button refuses to rise unless AllowAllUp is set.
    if (group_index_ == 0) v = false;
    if (v == down_) return;
    if (down_ && !allow_all_up_) return;
    down_ = v;
    // A disabled button keeps its disabled look; enabled_changed works out the right one from
    // down_ later.
    if (GetEnabled()) state_ = v ? bsExclusive : bsUp;
    Invalidate();
    if (v) update_exclusive();
}

void TSpeedButton::SetLayout(TButtonLayout v) {
    layout_ = v;
    Invalidate();
}

void TSpeedButton::SetMargin(int v) {
    margin_ = v;
    Invalidate();
}

void TSpeedButton::SetSpacing(int v) {
    spacing_ = v;
    Invalidate();
}

// The other buttons of the group come up and share AllowAllUp.
void TSpeedButton::update_exclusive() {
    TWinControl* parent = GetParent();
    if (group_index_ == 0 || parent == nullptr) return;
    for (int i = 0; i < parent->GetControlCount(); ++i) {
        auto* b = dynamic_cast<TSpeedButton*>(parent->GetControl(i));
        if (b == nullptr || b == this || b->group_index_ != group_index_) continue;
        if (down_ && b->down_) {
            // Written directly, not through SetDown, which would refuse to raise a down button
            // when AllowAllUp is off.
            b->down_ = false;
            if (b->GetEnabled()) b->state_ = bsUp;
            b->Invalidate();
        }
        b->allow_all_up_ = allow_all_up_;
    }
}

void TSpeedButton::enabled_changed() {
    state_ = !GetEnabled() ? bsDisabled : down_ ? bsExclusive : bsUp;
    Invalidate();
}

void TSpeedButton::mouse_enter() {
    mouse_in_ = true;
    if (flat_) Invalidate();
}

void TSpeedButton::mouse_leave() {
    mouse_in_ = false;
    if (flat_) Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseDown(Button, Shift, X, Y);
    if (Button != mbLeft || !GetEnabled()) return;
    if (!down_) {
        state_ = bsDown;
        Invalidate();
    }
    // Set for a button that is already down too, so that its release can toggle it.
    dragging_ = true;
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseMove(Shift, X, Y);
    if (!dragging_) return;
    // Sliding off the button shows it up again and sliding back presses it; a down button keeps
    // its look throughout.
    TButtonState s = down_ ? bsExclusive : bsUp;
    if (GetClientRect().Contains({X, Y}) && !down_) s = bsDown;
    if (s != state_) {
        state_ = s;
        Invalidate();
    }
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    TGraphicControl::MouseUp(Button, Shift, X, Y);
    if (!dragging_ || Button != mbLeft) return;
    dragging_ = false;
    const bool do_click = GetClientRect().Contains({X, Y});
    if (group_index_ == 0) {
        state_ = bsUp;
    } else if (do_click) {
        // Clicking the group's down button without AllowAllUp changes nothing here, yet Click
        // still runs below.
        SetDown(!down_);
    } else {
        state_ = down_ ? bsExclusive : bsUp;
    }
    Invalidate();
    // Comes last, so an OnClick handler already sees the new Down value.
    if (do_click) Click();
}

QImage TSpeedButton::glyph_image() const {
    if (glyph_->GetEmpty()) return {};
    const platform::gdi::Surface& s = glyph_->surface();
    const std::lock_guard lock(s.mutex());
    // Never more images than pixel columns, which keeps each image at least one pixel wide.
    const int count = std::min(num_glyphs_, std::max(1, s.width()));
    const int w = s.width() / count;
    // With a 64 x 16 glyph and NumGlyphs 4, each image is 16 wide and bsDown takes index 2,
    // columns 32 to 47. With NumGlyphs 2 that index does not exist, so the first image is used.
    int index = state_ == bsDisabled ? 1 : state_ == bsDown ? 2 : state_ == bsExclusive ? 3 : 0;
    const bool grey = state_ == bsDisabled && index >= count;
    if (index >= count) index = 0;
    // One key for the whole strip, taken from the bottom-left of the first image, so the other
    // images must use the same background colour.
    const QRgb key = platform::gdi::to_argb(s.pixel(0, s.height() - 1));
    QImage image = platform::gdi::qimage_copy(s)
                       .copy(index * w, 0, w, s.height())
                       .convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((row[x] | 0xFF000000u) == key) row[x] = 0;
    }
    if (!grey) return image;
    // No disabled image of its own: the dark pixels embossed, as the old buttons did.
    QImage out(image.width() + 1, image.height() + 1, QImage::Format_ARGB32);
    out.fill(0);
    const QRgb light = detail::qcolor(clBtnHighlight).rgba();
    const QRgb dark = detail::qcolor(clBtnShadow).rgba();
    // The shadow pass runs second so that it wins where it overlaps the highlight. Transparent
    // pixels and those with a grey value of 192 or more are left out.
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb p = image.pixel(x, y);
                if (qAlpha(p) == 0 || qGray(p) >= 192) continue;
                if (pass == 0)
                    out.setPixel(x + 1, y + 1, light);
                else
                    out.setPixel(x, y, dark);
            }
        }
    }
    return out;
}

void TSpeedButton::paint(QPainter& painter) {
    QRect r(0, 0, GetWidth(), GetHeight());
    const bool pressed = state_ == bsDown || state_ == bsExclusive;
    if (!flat_) {
        painter.fillRect(r, detail::qcolor(clBtnFace));
        if (pressed) {
            detail::frame3d(painter, r, clBtnShadow, clBtnHighlight, 1);
        } else {
            detail::frame3d(painter, r, clBtnHighlight, cl3DDkShadow, 1);
            detail::frame3d(painter, r, cl3DLight, clBtnShadow, 1);
        }
    } else if (pressed || (mouse_in_ && GetEnabled())) {
        detail::bevel(painter, r, !pressed);
    }
    if (state_ == bsExclusive) {
        // A down button shows the checkered face.
        const QColor face = detail::qcolor(clBtnFace);
        const QColor hi = detail::qcolor(clBtnHighlight);
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                painter.fillRect(QRect(x, y, 1, 1), ((x + y) & 1) ? hi : face);
    }
    // Glyph and caption move one pixel down and right together, which makes the face look pushed
    // in.
    const int shift = pressed ? 1 : 0;
    const QImage glyph = glyph_image();
    const std::string caption = GetCaption();
    const QSize ts = caption.empty() ? QSize() : detail::text_size(*GetFont(), caption, true);
    const QSize gs = glyph.isNull() ? QSize() : glyph.size();
    const bool both = !glyph.isNull() && !caption.empty();
    const bool horizontal = layout_ == blGlyphLeft || layout_ == blGlyphRight;
    const int gap = both ? spacing_ : 0;
    const int total = horizontal ? gs.width() + gap + ts.width() : gs.height() + gap + ts.height();
    const int room = horizontal ? GetWidth() : GetHeight();
    // A negative margin centres glyph, gap and caption as one block. In a width of 100, a 16 wide
    // glyph, a spacing of 4 and a 40 wide caption total 60, so the block starts at 20: glyph at 20
    // and caption at 40, or for blGlyphRight caption at 20 and glyph at 64.
    const int start = margin_ >= 0 ? margin_ : (room - total) / 2;
    QPoint gp;
    QPoint tp;
    if (horizontal) {
        const bool glyph_first = layout_ == blGlyphLeft;
        const int gx = glyph_first ? start : start + ts.width() + gap;
        const int tx = glyph_first ? start + gs.width() + gap : start;
        gp = QPoint(gx, (GetHeight() - gs.height()) / 2);
        tp = QPoint(tx, (GetHeight() - ts.height()) / 2);
    } else {
        const bool glyph_first = layout_ == blGlyphTop;
        const int gy = glyph_first ? start : start + ts.height() + gap;
        const int ty = glyph_first ? start + gs.height() + gap : start;
        gp = QPoint((GetWidth() - gs.width()) / 2, gy);
        tp = QPoint((GetWidth() - ts.width()) / 2, ty);
    }
    if (!glyph.isNull()) painter.drawImage(gp + QPoint(shift, shift), glyph);
    if (!caption.empty()) {
        const QRect tr(tp + QPoint(shift, shift), ts);
        const int flags = Qt::AlignLeft | Qt::AlignTop;
        if (GetEnabled())
            detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), tr, flags, caption, true);
        else
            detail::draw_disabled_text(painter, *GetFont(), tr, flags, caption, true);
    }
}

}  // namespace platform::vcl
