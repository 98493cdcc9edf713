#pragma once
// The control's paths: GBK with "/" separators. A host may give Windows-form names; a drive
// root ("c:\", "c:") stands for the home folder, as the drive the control started from did,
// and every other Windows-form name goes through platform/fs's resolution.

#include <string>

namespace directory {

// The POSIX form (GBK) of a path the host or the property page gave; no trailing "/" except
// for "/" itself.
std::string to_posix_path(const std::string& gbk);

// folder + name with one "/" between them.
std::string join_folder(const std::string& folder, const std::string& name);

// The path on disk (UTF-8) of a control path.
std::string disk_path(const std::string& gbk);

// The default folder of a new control, the panel's first open and the property page.
std::string default_folder();

}  // namespace directory
