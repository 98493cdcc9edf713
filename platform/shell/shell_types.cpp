#include "platform/shell/shell_types.h"

#include <sys/stat.h>

#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QMimeDatabase>
#include <QStandardPaths>
#include <map>
#include <mutex>

#include "platform/base/letter_case.h"
#include "platform/text/gbk.h"
#include "platform/text/qtext.h"

namespace platform::shell {

namespace {

// The cache key: the lower-case extension with its dot, "/" for a folder, "" for none.
std::string kind_of(const std::string& path_gbk, bool is_folder) {
    if (is_folder) return "/";
    const std::size_t slash = path_gbk.find_last_of('/');
    const std::size_t dot = path_gbk.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return platform::base::fold_case(path_gbk.substr(dot));
}

bool is_folder_on_disk(const std::string& path_gbk) {
    struct stat st {};
    return stat(platform::text::gbk_to_utf8(path_gbk).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::mutex g_lock;
std::map<std::string, std::string> g_names;
std::map<std::pair<std::string, int>, ShellIcon> g_icons;

}  // namespace

std::string file_type_name(const std::string& path_gbk) {
    return file_type_name(path_gbk, is_folder_on_disk(path_gbk));
}

std::string file_type_name(const std::string& path_gbk, bool is_folder) {
    const std::string kind = kind_of(path_gbk, is_folder);
    {
        std::lock_guard lock(g_lock);
        if (const auto it = g_names.find(kind); it != g_names.end()) return it->second;
    }
    std::string name;
    static const QMimeDatabase db;
    if (kind == "/") {
        name = platform::text::from_qstring(
            db.mimeTypeForName(QStringLiteral("inode/directory")).comment());
    } else if (!kind.empty()) {
        const QMimeType type = db.mimeTypeForFile(
            QStringLiteral("x") + platform::text::to_qstring(kind), QMimeDatabase::MatchExtension);
        if (!type.isDefault()) name = platform::text::from_qstring(type.comment());
    }
    if (name.empty())
        name = kind.empty() || kind == "/"
                   ? std::string("文件")
                   : platform::base::fold_case(kind.substr(1), platform::base::LetterCase::kUpper) +
                         " 文件";
    std::lock_guard lock(g_lock);
    g_names[kind] = name;
    return name;
}

namespace {

ShellIcon icon_pixels(const QIcon& icon, int size) {
    ShellIcon out;
    if (icon.isNull()) return out;
    const QImage image = icon.pixmap(size, size)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32)
                             .scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (image.isNull()) return out;
    out.width = size;
    out.height = size;
    out.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const int ox = (size - image.width()) / 2, oy = (size - image.height()) / 2;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            out.pixels[static_cast<std::size_t>(y + oy) * static_cast<std::size_t>(size) +
                       static_cast<std::size_t>(x + ox)] = row[x];
    }
    return out;
}

}  // namespace

ShellIcon standard_icon(StandardIcon kind, int size) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
    static const QFileIconProvider provider;
    switch (kind) {
        case StandardIcon::kDrive:
            return icon_pixels(provider.icon(QAbstractFileIconProvider::Drive), size);
        case StandardIcon::kHome: {
            const QIcon home = QIcon::fromTheme(QStringLiteral("user-home"));
            return icon_pixels(
                home.isNull() ? provider.icon(QAbstractFileIconProvider::Folder) : home, size);
        }
        default:
            return icon_pixels(provider.icon(QAbstractFileIconProvider::Folder), size);
    }
}

namespace {

// Outside a desktop session Qt knows no icon theme and every file would get the same page;
// the freedesktop themes' common fallback then gives each kind its generic icon.
void use_fallback_theme_once() {
    static const bool done = [] {
        if (!QIcon::themeName().isEmpty() && QIcon::themeName() != QStringLiteral("hicolor"))
            return true;
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& data :
             QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString icons = data + QStringLiteral("/icons");
            if (!paths.contains(icons) && QDir(icons).exists()) paths.append(icons);
        }
        QIcon::setThemeSearchPaths(paths);
        for (const QString& dir : paths)
            if (QFileInfo::exists(dir + QStringLiteral("/Adwaita/index.theme"))) {
                QIcon::setThemeName(QStringLiteral("Adwaita"));
                break;
            }
        return true;
    }();
    (void)done;
}

}  // namespace

ShellIcon file_icon(const std::string& path_gbk, int size) {
    return file_icon(path_gbk, is_folder_on_disk(path_gbk), size);
}

ShellIcon file_icon(const std::string& path_gbk, bool is_folder, int size) {
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return {};
    use_fallback_theme_once();
    const std::string kind = kind_of(path_gbk, is_folder);
    {
        std::lock_guard lock(g_lock);
        if (const auto it = g_icons.find({kind, size}); it != g_icons.end()) return it->second;
    }
    static const QFileIconProvider provider;
    QIcon icon;
    if (kind == "/") {
        icon = provider.icon(QAbstractFileIconProvider::Folder);
    } else {
        static const QMimeDatabase db;
        const QMimeType type =
            kind.empty()
                ? db.mimeTypeForName(QStringLiteral("application/octet-stream"))
                : db.mimeTypeForFile(QStringLiteral("x") + platform::text::to_qstring(kind),
                                     QMimeDatabase::MatchExtension);
        icon = QIcon::fromTheme(type.iconName());
        if (icon.isNull()) icon = QIcon::fromTheme(type.genericIconName());
        if (icon.isNull()) icon = provider.icon(QAbstractFileIconProvider::File);
    }
    const ShellIcon out = icon_pixels(icon, size);
    std::lock_guard lock(g_lock);
    g_icons[{kind, size}] = out;
    return out;
}

}  // namespace platform::shell
