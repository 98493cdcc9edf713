#pragma once
// Where a logical font meets Qt: the QFont that draws it and its metrics. Only the platform
// layer includes this; code above it measures through a DC or the text measurer.

#include <QFont>
#include <QString>
#include <string_view>

#include "platform/gdi/font.h"
#include "platform/gdi/types.h"

namespace platform::gdi {

// A non-antialiased QFont for the logical font, its families set to the substitutes.
QFont make_qfont(const LogFont& lf);

// The text as the font shows it: GBK, or for the Symbol face its bytes through the Symbol
// table whatever character set the font names (given as the codes of the substitute's own
// Symbol encoding where Qt opens it by that encoding, as the Unicode of the table otherwise).
QString font_text(const LogFont& lf, std::string_view bytes);

TextMetric text_metrics(const QFont& font);
// Advance width and cell height of the GBK text.
SIZE text_extent(const QFont& font, std::string_view gbk);

}  // namespace platform::gdi
