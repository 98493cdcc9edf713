#pragma once
// The one crossing between the system's GBK strings and Qt's QString.

#include <QString>
#include <string>
#include <string_view>

namespace platform::text {

QString to_qstring(std::string_view gbk);
std::string from_qstring(const QString& s);

}  // namespace platform::text
