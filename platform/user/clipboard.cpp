#include "platform/user/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/text/qtext.h"

namespace platform::user {

std::string clipboard_text() {
    QString t = QGuiApplication::clipboard()->text();
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return platform::text::from_qstring(t);
}

void set_clipboard_text(const std::string& gbk) {
    QString t = platform::text::to_qstring(gbk);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QGuiApplication::clipboard()->setText(t);
}

void clear_clipboard() { QGuiApplication::clipboard()->clear(); }

BOOL IsClipboardFormatAvailable(UINT format) {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return format == CF_TEXT && data != nullptr && data->hasText() ? TRUE : FALSE;
}

}  // namespace platform::user
