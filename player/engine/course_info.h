#pragma once
// The course description: the ".ini" keys and the ".spt" script text.

#include <string>

namespace player {

struct CCourseInfo {
    std::string m_strName;        // [NAME] NAME
    std::string m_strFullName;    // [NAME] FULLNAME
    std::string m_strStartName;   // [NAME] STARTMMLNAME
    std::string m_strVersion;     // [INFO] VERSION
    std::string m_strCreateDate;  // [INFO] CREATEDATE
    std::string m_strTitle;       // [INFO] THEME, the library header's title
    std::string m_strScript;      // the ".spt" file
    std::string m_strManager;     // [GROUP] MANAGER
    std::string m_strFoot;        // [GROUP] FOOT
    std::string m_strArt;         // [GROUP] ART
    std::string m_strMusic;       // [GROUP] MUSIC
    std::string m_strOther;       // [GROUP] OTHER
    int m_nWidth = 640;           // [WIN] CX
    int m_nHeight = 480;          // [WIN] CY
    int m_nBorder = 1;            // [WIN] BORDER

    // Reads the keys from ini_gbk (absent keys take their defaults) and the script text
    // from spt_gbk when it opens.
    void Read(const std::string& ini_gbk, const std::string& spt_gbk);
    // False when either file cannot be written.
    bool Write(const std::string& ini_gbk, const std::string& spt_gbk) const;
};

}  // namespace player
