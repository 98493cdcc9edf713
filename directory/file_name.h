#pragma once
// FileName: one file or folder path and the questions the shell tree asks of it: whether it
// exists, and its drive, folder, name, extension and shell type name. The parts are kept as
// strings of any length (the old fixed run-time buffers cut long names).

#include <string>

namespace directory {

class FileName {
public:
    explicit FileName(std::string path = {});
    virtual ~FileName() = default;

    void SetPath(const std::string& path);
    const std::string& GetPath() const { return m_path; }
    // Whether an entry of this name exists; a folder given with a trailing separator and a
    // root ("/", "c:\") count when they have an entry.
    bool Exists() const;
    std::string GetNameAndExt();
    std::string GetFolder();
    std::string GetName();
    std::string GetExt();
    std::string GetTypeName() const;

private:
    void split();

    std::string m_path;
    std::string m_drive;
    std::string m_dir;
    std::string m_fname;
    std::string m_ext;
};

}  // namespace directory
