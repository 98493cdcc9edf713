#pragma once
// Windows private-profile (".ini") files: "[section]" lines and "key=value" lines, GBK.
// Sections and keys match without regard to case; a rewrite keeps comments, blank lines,
// unknown sections and keys as they were and changes only the values set.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::fs {

class PrivateProfile {
public:
    // Reads the file (a Windows-form GBK name); false when it cannot be opened, leaving the
    // profile empty, as a missing file reads as one without keys.
    bool Load(std::string_view path_gbk);
    // Writes every line back, CR LF ended; false when the file cannot be written.
    bool Save(std::string_view path_gbk) const;

    void Parse(std::string_view content);
    std::string Serialize() const;

    // The value with blanks around it removed and one pair of enclosing quotes dropped, as
    // GetPrivateProfileString gives it; nullopt when the key is absent.
    std::optional<std::string> Get(std::string_view section, std::string_view key) const;
    std::string GetString(std::string_view section, std::string_view key,
                          std::string_view fallback) const;
    // GetPrivateProfileInt: the leading decimal number of the value, fallback when absent.
    int GetInt(std::string_view section, std::string_view key, int fallback) const;

    void Set(std::string_view section, std::string_view key, std::string_view value);

private:
    std::vector<std::string> lines_;
};

}  // namespace platform::fs
