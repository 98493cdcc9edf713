#pragma once
// Drawing helpers the controls share: colours, 3-D frames and text in a control's font.

#include <QColor>
#include <QPainter>
#include <QRect>
#include <string>

#include "platform/vcl/graphics.h"
#include "platform/vcl/types.h"

namespace platform::vcl::detail {

inline QColor qcolor(TColor c) { return QColor::fromRgb(platform::gdi::to_argb(ColorToRGB(c))); }

// Lines of the given width, top and left in one colour, bottom and right in the other; the
// rectangle shrinks by the width.
void frame3d(QPainter& p, QRect& r, TColor top_left, TColor bottom_right, int width);

// A one-pixel raised or sunken edge pair, as buttons and status panels have.
void bevel(QPainter& p, QRect& r, bool raised);

// Text in the font and colour; "&x" underlines x when accel is set.
void draw_text(QPainter& p, const TFont& font, TColor color, const QRect& r, int qt_flags,
               const std::string& text, bool accel);

// Disabled text: a white copy one pixel down-right under a grey one.
void draw_disabled_text(QPainter& p, const TFont& font, const QRect& r, int qt_flags,
                        const std::string& text, bool accel);

// Width and height of the text in the font ("&" left out when accel is set).
QSize text_size(const TFont& font, const std::string& text, bool accel);

}  // namespace platform::vcl::detail
