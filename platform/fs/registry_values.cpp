/*
 * Stores registry string values in small text files, one folder per key. A key is split by
 * key_names and mapped to a folder by key_folder; both the read and the write go through that
 * mapping, then parse the whole "values" file into a list. A write changes the list, puts every
 * value back in escaped form and swaps the file in through ReplacingFile.
 */
#include "platform/fs/registry_values.h"

#include <sys/stat.h>

#include <cstdlib>
#include <vector>

#include "platform/base/letter_case.h"
#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/fs/replacing_file.h"

namespace platform::fs {

namespace {

constexpr const char* kValuesFile = "values";

struct Value {
    std::string name;
    std::string text;
};

// Unset and empty variables both give "", so registry_folder moves on to its next choice in either
// case.
std::string from_environment(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr ? std::string(v) : std::string();
}

// A key's names: "\"-separated, empty names (doubled or trailing separators) left out; a name
// that would leave the registry folder is refused.
bool key_names(std::string_view key, std::vector<std::string>& names) {
    std::size_t pos = 0;
    // The "<=" lets an empty key pass once; its one empty name is dropped, and the function
    // answers false.
    while (pos <= key.size()) {
        std::size_t end = key.find('\\', pos);
        if (end == std::string_view::npos) end = key.size();
        std::string name(key.substr(pos, end - pos));
        if (name == "." || name == ".." || name.find('/') != std::string::npos) return false;
        if (!name.empty()) names.push_back(std::move(name));
        pos = end + 1;
    }
    return !names.empty();
}

// The key's folder: existing folders are matched without regard to case.
bool key_folder(std::string_view key, std::string& folder) {
    std::vector<std::string> names;
    if (!key_names(key, names)) return false;
    std::string windows;
    // Joined again from the cleaned names, so "A\\B\" and "A\B" lead to the same folder.
    for (const std::string& n : names) windows += (windows.empty() ? "" : "\\") + n;
    folder = resolve_windows_path(windows, registry_folder());
    return true;
}

// Line breaks are escaped to keep a value on one line, and backslashes are doubled so that
// unescaped can tell them apart: "c:\new" is stored as "c:\\new", otherwise its "\n" would come
// back as a line break. It works on bytes, so a GBK trail byte 0x5C is doubled as well and halved
// again on reading.
std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else {
            out += c;
        }
    }
    return out;
}

std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        out += c == 'n' ? '\n' : c == 'r' ? '\r' : c;
    }
    return out;
}

// Names are GBK text escaped like values, so "=" cannot appear unescaped in them.
std::vector<Value> parse(std::string_view file) {
    std::vector<Value> values;
    std::size_t pos = 0;
    while (pos < file.size()) {
        std::size_t end = file.find('\n', pos);
        if (end == std::string_view::npos) end = file.size();
        const std::string_view line = file.substr(pos, end - pos);
        // The first "=" splits the line, so the text may contain others without being escaped.
        const std::size_t eq = line.find('=');
        if (eq != std::string_view::npos) {
            values.push_back({unescaped(line.substr(0, eq)), unescaped(line.substr(eq + 1))});
        }
        pos = end + 1;
    }
    return values;
}

bool make_folders(const std::string& folder) {
    // Starting at 1 skips the root, whose part would be an empty path. "/a/b" tries "/a" at 2 and
    // "/a/b" at 4, parents first because mkdir makes one level.
    for (std::size_t pos = 1; pos <= folder.size(); ++pos) {
        if (pos != folder.size() && folder[pos] != '/') continue;
        const std::string part = folder.substr(0, pos);
        struct stat st;
        if (stat(part.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode)) return false;
            continue;
        }
        if (mkdir(part.c_str(), 0700) != 0) return false;
    }
    return true;
}

}  // namespace

std::string registry_folder() {
    if (std::string dir = from_environment("SUITE_REGISTRY_DIR"); !dir.empty()) return dir;
    if (std::string xdg = from_environment("XDG_CONFIG_HOME"); !xdg.empty())
        return xdg + "/edusuite/registry";
    if (std::string home = from_environment("HOME"); !home.empty())
        return home + "/.config/edusuite/registry";
    return "./edusuite/registry";
}

RegistryStatus read_registry_string(std::string_view key, std::string_view name, std::string& value,
                                    std::size_t room) {
    std::string folder;
    struct stat st;
    // A missing folder means no such key; a folder without a readable values file is a key without
    // that value.
    if (!key_folder(key, folder) || stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return RegistryStatus::kNoKey;
    const platform::base::FileBytes file =
        platform::base::read_whole_file(folder + "/" + kValuesFile);
    if (!file.ok()) return RegistryStatus::kNoValue;
    for (const Value& v : parse(file.text())) {
        if (platform::base::compare_no_case(v.name, name) != 0) continue;
        // room counts the terminator: a text of 9 bytes needs a room of 10.
        if (v.text.size() >= room) return RegistryStatus::kMoreData;
        value = v.text;
        return RegistryStatus::kOk;
    }
    return RegistryStatus::kNoValue;
}

bool write_registry_string(std::string_view key, std::string_view name, std::string_view value) {
    std::string folder;
    // make_folders comes last, so an empty name or a refused key creates nothing on disk.
    if (name.empty() || !key_folder(key, folder) || !make_folders(folder)) return false;
    const std::string path = folder + "/" + kValuesFile;
    std::vector<Value> values;
    if (const platform::base::FileBytes file = platform::base::read_whole_file(path); file.ok())
        values = parse(file.text());
    bool replaced = false;
    // No early exit: if a name occurs more than once, every copy gets the new text.
    for (Value& v : values) {
        if (platform::base::compare_no_case(v.name, name) == 0) {
            v.text = value;
            replaced = true;
        }
    }
    if (!replaced) values.push_back({std::string(name), std::string(value)});
    std::string text;
    for (const Value& v : values) {
        std::string n = escaped(v.name);
        // "=" ends the name; one inside it would split the line elsewhere.
        for (std::size_t i = n.find('='); i != std::string::npos; i = n.find('=', i)) n.erase(i, 1);
        text += n + "=" + escaped(v.text) + "\n";
    }
    ReplacingFile out(path);
    return out.IsOpen() && out.Write(text.data(), text.size()) && out.Commit();
}

}  // namespace platform::fs
