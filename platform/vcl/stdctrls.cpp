/*
 * Draws a text label and, while auto_size_ is set, fits its bounds to the caption. Changes of
 * caption, font, word wrap or accelerator display alter the measured size and so go through
 * adjust_bounds; alignment and layout only change what text_flags returns and need just a repaint.
 */
#include "platform/vcl/stdctrls.h"

#include <QFontMetrics>
#include <QPainter>

#include "platform/text/qtext.h"
#include "platform/vcl/paint_util.h"

namespace platform::vcl {

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
    SetBounds(0, 0, 65, 17);
    SetParentColor(true);
    adjust_bounds();
}

void TLabel::SetAutoSize(bool v) {
    auto_size_ = v;
    adjust_bounds();
}

void TLabel::SetTransparent(bool v) {
    transparent_ = v;
    Invalidate();
}

void TLabel::SetAlignment(TAlignment v) {
    alignment_ = v;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout v) {
    layout_ = v;
    Invalidate();
}

void TLabel::SetWordWrap(bool v) {
    word_wrap_ = v;
    adjust_bounds();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool v) {
    show_accel_char_ = v;
    adjust_bounds();
    Invalidate();
}

void TLabel::caption_changed() {
    adjust_bounds();
    Invalidate();
}

void TLabel::font_changed() {
    TGraphicControl::font_changed();
    adjust_bounds();
}

int TLabel::text_flags() const {
    int f = alignment_ == taRightJustify ? Qt::AlignRight
            : alignment_ == taCenter     ? Qt::AlignHCenter
                                         : Qt::AlignLeft;
    f |= layout_ == tlBottom   ? Qt::AlignBottom
         : layout_ == tlCenter ? Qt::AlignVCenter
                               : Qt::AlignTop;
    if (word_wrap_) f |= Qt::TextWordWrap;
    return f;
}

// An unwrapped label takes both width and height from the text. A wrapped one keeps its width, and
// only the height follows.
void TLabel::adjust_bounds() {
    if (!auto_size_) return;
    // An empty caption still measures one line.
    const std::string text = GetCaption().empty() ? std::string(" ") : GetCaption();
    int w = GetWidth();
    int h = 0;
    if (word_wrap_) {
        const QFontMetrics fm(GetFont()->qfont());
        QString s = platform::text::to_qstring(text);
        // The measurement below treats a single & as an accelerator mark and gives it no width.
        // Doubling it makes it count as a character: "A&B" becomes "A&&B" and measures as the
        // three characters shown.
        if (!show_accel_char_) s.replace(QLatin1Char('&'), QLatin1String("&&"));
        h = fm.boundingRect(QRect(0, 0, std::max(1, w), 100000),
                            Qt::TextWordWrap | Qt::TextShowMnemonic, s)
                .height();
    } else {
        const QSize s = detail::text_size(*GetFont(), text, show_accel_char_);
        w = s.width();
        h = s.height();
    }
    int left = GetLeft();
    // A label at left 10 and 65 wide whose text measures 40 moves to 35, so its right edge stays
    // at 75. With word wrap w is the old width and nothing shifts.
    if (alignment_ == taRightJustify) left += GetWidth() - w;
    SetBounds(left, GetTop(), w, h);
}

void TLabel::paint(QPainter& painter) {
    const QRect r(0, 0, GetWidth(), GetHeight());
    if (!transparent_) painter.fillRect(r, detail::qcolor(GetColor()));
    if (GetEnabled())
        detail::draw_text(painter, *GetFont(), GetFont()->GetColor(), r, text_flags(), GetCaption(),
                          show_accel_char_);
    else
        detail::draw_disabled_text(painter, *GetFont(), r, text_flags(), GetCaption(),
                                   show_accel_char_);
}

}  // namespace platform::vcl
