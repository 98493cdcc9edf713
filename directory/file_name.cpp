/*
 * Splits a stored path into drive, folder, name and extension, and tells whether the path exists.
 * The path is the only source: each getter of a part runs split again, so SetPath needs no further
 * step, and the part members hold the result for the path last split. Both separators are
 * accepted, and GBK characters are stepped over whole while splitting.
 */
#include "directory/file_name.h"

#include "directory/paths.h"
#include "platform/fs/find_file.h"
#include "platform/shell/shell_types.h"

namespace directory {

namespace fs = platform::fs;

namespace {

bool is_separator(char c) { return c == '\\' || c == '/'; }
bool is_lead_byte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }

bool found(const std::string& spec) {
    fs::WIN32_FIND_DATA data;
    const fs::FIND_HANDLE h = fs::FindFirstFile(spec, &data);
    if (h == fs::INVALID_FIND_HANDLE) return false;
    fs::FindClose(h);
    return true;
}

}  // namespace

FileName::FileName(std::string path) : m_path(std::move(path)) {}

void FileName::SetPath(const std::string& path) { m_path = path; }

bool FileName::Exists() const {
    std::string copy = m_path;
    // Taken before the trailing separator is cut: "C:\" loses its only backslash there, yet the
    // wildcard search must still become "C:\*.*".
    const bool windows_form = copy.find('\\') != std::string::npos;
    if (!copy.empty() && is_separator(copy.back())) copy.pop_back();
    if (!copy.empty() && found(copy)) return true;
    return found(copy + (windows_form ? "\\*.*" : "/*.*"));
}

// As the run-time's path splitter: drive "x:", folder up to the last separator, name up to
// the last dot after it, extension from that dot.
void FileName::split() {
    m_drive.clear();
    m_dir.clear();
    m_fname.clear();
    m_ext.clear();
    std::size_t start = 0;
    if (m_path.size() >= 2 && m_path[1] == ':') {
        m_drive = m_path.substr(0, 2);
        start = 2;
    }
    std::size_t last_sep = std::string::npos, last_dot = std::string::npos;
    for (std::size_t i = start; i < m_path.size(); ++i) {
        const auto c = static_cast<unsigned char>(m_path[i]);
        // The second byte of a GBK character can equal a backslash (0x5C), so both bytes are
        // passed over together.
        if (is_lead_byte(c) && i + 1 < m_path.size()) {
            ++i;
            continue;
        }
        if (is_separator(static_cast<char>(c))) {
            last_sep = i;
            // A dot before this separator belongs to a folder name: "a.b/c" has no extension.
            last_dot = std::string::npos;
        } else if (c == '.') {
            last_dot = i;
        }
    }
    const std::size_t name_start = last_sep == std::string::npos ? start : last_sep + 1;
    m_dir = m_path.substr(start, name_start - start);
    if (last_dot == std::string::npos) {
        m_fname = m_path.substr(name_start);
    } else {
        // "C:\d\a.b.txt" ends up as "C:", "\d\", "a.b" and ".txt".
        m_fname = m_path.substr(name_start, last_dot - name_start);
        m_ext = m_path.substr(last_dot);
    }
}

std::string FileName::GetNameAndExt() {
    split();
    return m_fname + m_ext;
}

std::string FileName::GetFolder() {
    split();
    return m_drive + m_dir;
}

std::string FileName::GetName() {
    split();
    return m_fname;
}

std::string FileName::GetExt() {
    split();
    return m_ext;
}

std::string FileName::GetTypeName() const {
    return platform::shell::file_type_name(to_posix_path(m_path));
}

}  // namespace directory
