#include "platform/text/qtext.h"

#include "platform/text/gbk.h"

namespace platform::text {

QString to_qstring(std::string_view gbk) {
    std::u16string u = gbk_to_utf16(gbk);
    return QString(reinterpret_cast<const QChar*>(u.data()), static_cast<qsizetype>(u.size()));
}

std::string from_qstring(const QString& s) {
    return utf16_to_gbk(std::u16string_view(reinterpret_cast<const char16_t*>(s.utf16()),
                                            static_cast<std::size_t>(s.size())));
}

}  // namespace platform::text
