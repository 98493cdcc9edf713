/*
 * Loads and saves a course's settings, kept in an INI file, and its script, kept in a text file of
 * its own. Two tables tie INI keys to members, and Read and Write walk the same tables, so a new
 * row is both loaded and saved. Script lines end in LF in memory and in CR LF on disk.
 */
#include "player/engine/course_info.h"

#include "platform/base/whole_file.h"
#include "platform/fs/file_names.h"
#include "platform/fs/private_profile.h"
#include "platform/fs/replacing_file.h"
#include "platform/text/gbk.h"

namespace player {

namespace {

// GetPrivateProfileString's buffer of 10,240 characters holds 10,239 and the terminator.
constexpr std::size_t kValueLimit = 10239;

// Shortens a value at a character boundary. A two-byte character at offset 10238 would end at
// 10240, past the limit, so it is dropped whole and 10238 bytes remain.
std::string Cut(std::string value) {
    if (value.size() <= kValueLimit) return value;
    std::size_t end = 0;
    while (end < value.size()) {
        const std::size_t next = platform::text::gbk_next(value, end);
        if (next > kValueLimit) break;
        end = next;
    }
    value.resize(end);
    return value;
}

struct Key {
    const char* section;
    const char* key;
    // A pointer to member, so one constant table serves every CCourseInfo object.
    std::string CCourseInfo::*field;
};

constexpr Key kStringKeys[] = {
    {"NAME", "NAME", &CCourseInfo::m_strName},
    {"NAME", "FULLNAME", &CCourseInfo::m_strFullName},
    {"NAME", "STARTMMLNAME", &CCourseInfo::m_strStartName},
    {"INFO", "VERSION", &CCourseInfo::m_strVersion},
    {"INFO", "CREATEDATE", &CCourseInfo::m_strCreateDate},
    {"INFO", "THEME", &CCourseInfo::m_strTitle},
    {"GROUP", "MANAGER", &CCourseInfo::m_strManager},
    {"GROUP", "FOOT", &CCourseInfo::m_strFoot},
    {"GROUP", "ART", &CCourseInfo::m_strArt},
    {"GROUP", "MUSIC", &CCourseInfo::m_strMusic},
    {"GROUP", "OTHER", &CCourseInfo::m_strOther},
};

struct IntKey {
    const char* key;
    int CCourseInfo::*field;
    int fallback;
};

constexpr IntKey kIntKeys[] = {
    {"CX", &CCourseInfo::m_nWidth, 640},
    {"CY", &CCourseInfo::m_nHeight, 480},
    {"BORDER", &CCourseInfo::m_nBorder, 1},
};

}  // namespace

void CCourseInfo::Read(const std::string& ini_gbk, const std::string& spt_gbk) {
    platform::fs::PrivateProfile ini;
    ini.Load(ini_gbk);
    // Every listed field is assigned, with the default where needed, so a second Read keeps no
    // setting from the first.
    for (const Key& k : kStringKeys) this->*k.field = Cut(ini.GetString(k.section, k.key, ""));
    for (const IntKey& k : kIntKeys) this->*k.field = ini.GetInt("WIN", k.key, k.fallback);

    // Cleared before the file is read, so a script that can't be read leaves an empty one instead
    // of the previous course's. Read reports no failure.
    m_strScript.clear();
    const platform::base::FileBytes spt =
        platform::base::read_whole_file(platform::fs::resolve_windows_path(spt_gbk));
    if (!spt.ok()) return;
    // Read in text mode: CR LF becomes LF.
    const std::string_view text = spt.text();
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before LF is dropped; a lone CR stays in the script.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        m_strScript += text[i];
    }
}

bool CCourseInfo::Write(const std::string& ini_gbk, const std::string& spt_gbk) const {
    platform::fs::PrivateProfile ini;
    ini.Load(ini_gbk);  // kept: comments and keys of others
    for (const Key& k : kStringKeys) ini.Set(k.section, k.key, this->*k.field);
    for (const IntKey& k : kIntKeys) ini.Set("WIN", k.key, std::to_string(this->*k.field));
    // The result is kept for the end, so the script is still written when the INI file fails.
    const bool ini_written = ini.Save(ini_gbk);

    std::string script;
    for (char c : m_strScript) {
        // Reverses the conversion in Read: "a\nb" is written as "a\r\nb".
        if (c == '\n') script += '\r';
        script += c;
    }
    platform::fs::ReplacingFile spt(platform::fs::resolve_windows_path(spt_gbk));
    const bool spt_written = spt.Write(script.data(), script.size()) && spt.Commit();
    return ini_written && spt_written;
}

}  // namespace player
