#pragma once
// The file dialogs' filters: "desc|*.a;*.b|desc2|*.c" becomes Qt's "desc (*.a *.b)" entries.

#include <QString>
#include <QStringList>
#include <string>

#include "platform/text/qtext.h"

namespace platform::vcl::detail {

inline QStringList name_filters(const std::string& filter) {
    QStringList parts = platform::text::to_qstring(filter).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out;
}

}  // namespace platform::vcl::detail
