#pragma once
// File names between the page editor's dialogs, the project folder and the pages. The file
// dialogs answer with POSIX paths, pages keep Windows-form names ("Formula\F1.FML"), and the
// project folder may come in either form: the prefix test compares one form, without regard
// to letter case, and every name keeps its own spelling.

#include <string>
#include <string_view>

namespace hypertext {

// "\" separators become "/" (a GBK trail byte 0x5C is not a separator).
std::string slash_form(std::string_view path);
// "/" separators become "\", the form names take inside a page.
std::string backslash_form(std::string_view path);

// True with the part of file after the project folder in the page's form when file lies in
// the folder (compared without regard to case and separator form); false otherwise.
bool project_relative(std::string_view file, std::string_view project_folder,
                      std::string& relative);

// A relative name is the project's: the project folder goes in front of it.
std::string project_full_path(std::string_view file, std::string_view project_folder);

// The name a page stores for a file chosen in the picture or formula dialog: a file in the
// project folder is named relative to it; any other file is copied into the project's
// subfolder ("Formula\" or "Image\", made when missing) under its own name and extension and
// named there. A target that is the source itself (another spelling, a link, "..") is not
// copied. A failed copy keeps the full name.
std::string store_in_project(std::string_view file, std::string_view project_folder,
                             std::string_view subfolder);

// The POSIX path of a name as given (Windows or POSIX form), with the project folder in front
// of a relative one.
std::string posix_path_in_project(std::string_view file, std::string_view project_folder);

}  // namespace hypertext
