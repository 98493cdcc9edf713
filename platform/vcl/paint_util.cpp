/*
 * Draws frames and text for the controls and measures text. Drawing and measuring both pass the
 * string through display_text, so a measured size fits what is drawn with the same accel value.
 */
#include "platform/vcl/paint_util.h"

#include <QFontMetrics>

#include "platform/text/qtext.h"

namespace platform::vcl::detail {

void frame3d(QPainter& p, QRect& r, TColor top_left, TColor bottom_right, int width) {
    const QColor tl = qcolor(top_left);
    const QColor br = qcolor(bottom_right);
    // Each turn draws one ring and shrinks r, which the caller gets back. It stops when nothing is
    // left: a 3 by 3 rectangle takes two rings, even for a width of 5. The bottom and right lines
    // come last and own the corners they share with the others.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.fillRect(QRect(r.left(), r.top(), r.width(), 1), tl);
        p.fillRect(QRect(r.left(), r.top(), 1, r.height()), tl);
        p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), br);
        p.fillRect(QRect(r.right(), r.top(), 1, r.height()), br);
        r.adjust(1, 1, -1, -1);
    }
}

void bevel(QPainter& p, QRect& r, bool raised) {
    frame3d(p, r, raised ? clBtnHighlight : clBtnShadow, raised ? clBtnShadow : clBtnHighlight, 1);
}

namespace {

QString display_text(const std::string& text, bool accel) {
    QString s = platform::text::to_qstring(text);
    // The mnemonic flag is always set when drawing, so a literal "R&D" must become "R&&D" to keep
    // its ampersand.
    if (!accel) s.replace(QLatin1Char('&'), QLatin1String("&&"));
    return s;
}

}  // namespace

void draw_text(QPainter& p, const TFont& font, TColor color, const QRect& r, int qt_flags,
               const std::string& text, bool accel) {
    p.save();
    p.setFont(font.qfont());
    p.setPen(qcolor(color));
    p.drawText(r, qt_flags | Qt::TextShowMnemonic, display_text(text, accel));
    p.restore();
}

void draw_disabled_text(QPainter& p, const TFont& font, const QRect& r, int qt_flags,
                        const std::string& text, bool accel) {
    draw_text(p, font, clBtnHighlight, r.translated(1, 1), qt_flags, text, accel);
    draw_text(p, font, clBtnShadow, r, qt_flags, text, accel);
}

QSize text_size(const TFont& font, const std::string& text, bool accel) {
    const QFontMetrics fm(font.qfont());
    const QRect b = fm.boundingRect(QRect(0, 0, 100000, 100000),
                                    Qt::AlignLeft | Qt::AlignTop | Qt::TextShowMnemonic,
                                    display_text(text, accel));
    // At least the font's height, so an empty caption still measures one line high.
    return {b.width(), std::max(b.height(), fm.height())};
}

}  // namespace platform::vcl::detail
