#include "platform/vcl/clipbrd.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/text/qtext.h"

namespace platform::vcl {

std::string TClipboard::GetAsText() const {
    QString t = QGuiApplication::clipboard()->text();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return platform::text::from_qstring(t);
}

void TClipboard::SetAsText(const std::string& v) {
    QString t = platform::text::to_qstring(v);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(t);
}

void TClipboard::Clear() { QGuiApplication::clipboard()->clear(); }

bool TClipboard::HasFormat(int Format) const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return Format == CF_TEXT && data != nullptr && data->hasText();
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace platform::vcl
