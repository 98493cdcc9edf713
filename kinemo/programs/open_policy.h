// What the statement 打开 may open. An experiment file names the target, so a document must
// lie in or below the experiment's folder and must not be a program, a script or a desktop
// launcher: xdg-open would run those.
#pragma once

#include <string>
#include <string_view>

enum class OpenKind {
    kExperiment,  // .exp, any case: TForm1::OpenFile_By_Name with the target as written
    kAddress,     // "http:" or "mailto:": to the desktop unchanged
    kDocument,    // a file next to the experiment: `target` is its full Windows path
    kRefused,
};

struct OpenDecision {
    OpenKind kind = OpenKind::kRefused;
    std::string target;
};

// file_name: the current experiment (Windows form, GBK); target: the text between the
// parentheses of 打开.
OpenDecision decide_open(std::string_view file_name, std::string_view target);

// The folder part of a Windows path up to and including its last "\", found GBK-aware;
// npos-free: the whole path when it holds no "\".
std::string folder_with_separator(std::string_view path);
