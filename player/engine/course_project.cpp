#include "player/engine/course_project.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>

#include "platform/base/letter_case.h"
#include "platform/fs/file_copy.h"
#include "platform/fs/file_names.h"
#include "platform/fs/path_names.h"
#include "platform/fs/replacing_file.h"

namespace player {

namespace {

// Sources are kept in upper case, as the old project files hold them.
constexpr platform::base::LetterCase kUpper = platform::base::LetterCase::kUpper;

}  // namespace

void CCourseProject::SetPath(const std::string& path) {
    m_strPath = path;
    m_strFolder = platform::base::fold_case(platform::fs::GetFolder(path), kUpper);
    m_strName = path.substr(platform::fs::GetFolder(path).size());
}

void CCourseProject::New(const std::string& path) {
    m_aSources.clear();
    m_bOpen = 1;
    m_bWritten = 0;
    SetPath(path);
}

int CCourseProject::Open(const std::string& path) {
    std::FILE* f = std::fopen(platform::fs::resolve_windows_path(path).c_str(), "rb");
    if (f == nullptr) return 0;
    SetPath(path);
    CopyLibraryIn();
    // Old answers belong to the old library; all are listed first, then deleted.
    const std::string folder = platform::fs::resolve_windows_path(m_strFolder);
    std::vector<std::string> answers;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* e = readdir(dir)) {
            const std::string name = e->d_name;
            if (name.size() > 4 &&
                platform::base::compare_no_case(name.substr(name.size() - 4), ".sav") == 0) {
                answers.push_back(folder + "/" + name);
            }
        }
        closedir(dir);
    }
    for (const std::string& a : answers) unlink(a.c_str());

    m_aSources.clear();
    char line[260];
    bool first = true;
    long count = 0;
    while (std::fgets(line, sizeof line, f) != nullptr) {
        std::string s = line;
        if (!s.empty() && s.back() == '\n') s.pop_back();
        if (!s.empty() && s.back() == '\r') s.pop_back();
        if (first) {
            count = std::strtol(s.c_str(), nullptr, 10);
            first = false;
        } else if (static_cast<long>(m_aSources.size()) < count) {
            m_aSources.push_back(s);
        }
    }
    std::fclose(f);
    ReadDescription();
    Build();
    m_bOpen = 1;
    m_bWritten = 0;
    return 1;
}

int CCourseProject::Save() {
    std::string out = std::to_string(m_aSources.size()) + "\r\n";
    for (const std::string& s : m_aSources) out += s + "\r\n";
    platform::fs::ReplacingFile f(platform::fs::resolve_windows_path(m_strPath));
    f.Write(out.data(), out.size()) && f.Commit();
    return 1;
}

bool CCourseProject::DescriptionBase(std::string& base) {
    // The last "." of the file's own name, for reading and writing alike.
    const std::string ext = platform::fs::GetExtension(m_strPath);
    if (ext.empty()) {
        if (m_pSink) m_pSink->Show(kMsgNoExtension, MessageText(kMsgNoExtension, m_strPath));
        return false;
    }
    base = m_strPath.substr(0, m_strPath.size() - ext.size());
    return true;
}

void CCourseProject::ReadDescription() {
    std::string base;
    if (DescriptionBase(base)) m_info.Read(base + ".ini", base + ".spt");
}

bool CCourseProject::WriteDescription() {
    std::string base;
    return DescriptionBase(base) && m_info.Write(base + ".ini", base + ".spt");
}

int CCourseProject::Build() {
    m_bWritten = 0;
    ChangeToFolder();
    m_library.CompileSources(m_aSources, m_aMessages);
    std::string failure;
    if (m_library.WriteLibrary(m_info, &failure) == 1) {
        CopyLibraryOut();
        m_bWritten = 1;
    } else if (m_pSink) {
        m_pSink->Show(kMsgCannotWrite, failure);
    }
    m_pSourcePages.assign(m_aSources.size(), {});
    bool has_start = false;
    for (int r = 0; r < m_library.GetCount(); ++r) {
        const MMLIndexRecord* rec = m_library.GetRecord(r);
        has_start |= platform::base::compare_no_case(FieldText(rec->name, kNameSize), "Start") == 0;
        for (std::size_t s = 0; s < m_aSources.size(); ++s) {
            if (platform::base::compare_no_case(FieldText(rec->source, kSourceSize),
                                                m_aSources[s]) == 0) {
                m_pSourcePages[s].push_back(r);
            }
        }
    }
    if (!has_start) {
        if (m_aMessages.empty()) m_aMessages.emplace_back();
        m_aMessages.back() += MessageText(kMsgNoStartPage) + "\r\n";
    }
    return m_bWritten;
}

std::string CCourseProject::AddSource(const std::string& path) {
    m_aSources.push_back(MakeRelative(path));
    Save();
    Build();
    return m_aSources.back();
}

void CCourseProject::RemoveSource(int index) {
    if (index < 0 || index >= static_cast<int>(m_aSources.size())) return;
    m_aSources.erase(m_aSources.begin() + index);
    Save();
    Build();
}

int CCourseProject::FindSource(const std::string& path) const {
    const std::string relative = MakeRelative(path);
    for (const std::string& s : m_aSources) {
        if (platform::base::compare_no_case(s, relative) == 0) return 1;
    }
    return 0;
}

std::string CCourseProject::MakeRelative(const std::string& path) const {
    const std::string upper = platform::base::fold_case(path, kUpper);
    if (!m_strFolder.empty() && upper.compare(0, m_strFolder.size(), m_strFolder) == 0) {
        return upper.substr(m_strFolder.size());
    }
    return upper;
}

void CCourseProject::CopyLibraryIn() {
    platform::fs::CopyFileWithProgress(m_strFolder + "MML.dat", m_library.DataPath());
    platform::fs::CopyFileWithProgress(m_strFolder + "MML.idx", m_library.IndexPath());
}

void CCourseProject::CopyLibraryOut() {
    platform::fs::CopyFileWithProgress(m_library.DataPath(), m_strFolder + "MML.dat");
    platform::fs::CopyFileWithProgress(m_library.IndexPath(), m_strFolder + "MML.idx");
}

void CCourseProject::Reset() {
    m_bOpen = 0;
    m_bWritten = 0;
    m_aSources.clear();
}

void CCourseProject::ChangeToFolder() {
    if (!m_strFolder.empty()) {
        [[maybe_unused]] const int rc =
            chdir(platform::fs::resolve_windows_path(m_strFolder).c_str());
    }
}

}  // namespace player
