#pragma once
// The course project: its list of page sources, its description and its library.

#include <string>
#include <vector>

#include "player/engine/course_info.h"
#include "player/engine/course_messages.h"
#include "player/engine/mml_library.h"

namespace player {

class CCourseProject {
public:
    explicit CCourseProject(MessageSink* sink = nullptr) : m_pSink(sink) {}

    void New(const std::string& path);
    int Open(const std::string& path);
    int Save();
    void ReadDescription();
    // False when there is no extension to name the files after, or a file cannot be written.
    bool WriteDescription();
    int Build();
    std::string AddSource(const std::string& path);
    void RemoveSource(int index);
    int FindSource(const std::string& path) const;
    std::string MakeRelative(const std::string& path) const;
    void CopyLibraryIn();
    void CopyLibraryOut();
    void Reset();
    void ChangeToFolder();

    int m_bOpen = 0;
    int m_bWritten = 0;
    std::vector<std::string> m_aSources;
    std::vector<std::string> m_aMessages;
    std::vector<std::vector<int>> m_pSourcePages;
    std::string m_strPath;
    std::string m_strName;
    std::string m_strFolder;
    CMMLLibrary m_library;
    CCourseInfo m_info;

private:
    // The project path up to the "." of its extension; false (message 61450) when it has none.
    bool DescriptionBase(std::string& base);
    void SetPath(const std::string& path);

    MessageSink* m_pSink;
};

}  // namespace player
