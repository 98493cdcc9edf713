#pragma once
// The folder chooser: Qt's folder dialog titled "Select folder" with the buttons "确定" and
// "取消". It answers 1 with the chosen folder (GBK, POSIX form, ending with "/"), or 0 with an
// empty folder when the author cancels. No length limit.

#include <functional>
#include <string>

#include "platform/mfc/afx_types.h"

namespace hypertext {

int SelectFolder(platform::mfc::HWND hOwner, std::string& folder);

// While set, SelectFolder shows nothing and answers what the hook answers (true with a
// folder, false for Cancel); null shows the dialog again.
using FolderChooserAnswer = std::function<bool(std::string& folder)>;
void set_folder_chooser_answer(FolderChooserAnswer answer);

}  // namespace hypertext
