/*
 * Turns the names a host gives into the control's own path form and converts that form for the
 * disk. Drive roots are answered with the home folder before any other resolution takes place.
 */
#include "directory/paths.h"

#include "platform/fs/file_names.h"
#include "platform/shell/shell_folder.h"
#include "platform/text/gbk.h"

namespace directory {

namespace {

bool is_drive_root(const std::string& p) {
    const bool letter = p.size() >= 2 && p[1] == ':' &&
                        ((p[0] >= 'a' && p[0] <= 'z') || (p[0] >= 'A' && p[0] <= 'Z'));
    // "c:", "c:\" and "c:/" match; "c:\x" does not.
    return letter && (p.size() == 2 || (p.size() == 3 && (p[2] == '\\' || p[2] == '/')));
}

}  // namespace

std::string default_folder() { return platform::shell::home_folder(); }

std::string to_posix_path(const std::string& gbk) {
    // An empty name stays empty instead of becoming the home folder.
    if (gbk.empty()) return {};
    if (is_drive_root(gbk)) return default_folder();
    std::string out;
    const bool windows_form =
        gbk.find('\\') != std::string::npos || (gbk.size() >= 2 && gbk[1] == ':');
    if (windows_form) {
        // The resolver's result is UTF-8, so it is converted back to keep the return value GBK in
        // both branches.
        out = platform::text::utf8_to_gbk(platform::fs::resolve_windows_path(gbk));
    } else {
        out = gbk;
    }
    while (out.size() > 1 && out.back() == '/') out.pop_back();
    return out;
}

std::string join_folder(const std::string& folder, const std::string& name) {
    return platform::shell::join_path(folder, name);
}

std::string disk_path(const std::string& gbk) { return platform::text::gbk_to_utf8(gbk); }

}  // namespace directory
