#pragma once
// The open-picture dialog: Execute shows it modal and on OK keeps the chosen existing file's
// name (GBK), which the next Execute proposes again.

#include <string>

#include "platform/vcl/classes.h"
#include "platform/vcl/savedialog.h"

namespace platform::vcl {

class TOpenPictureDialog : public TComponent {
public:
    explicit TOpenPictureDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title;
    // Pairs of description and patterns, each part ended by "|": "Bitmaps (*.bmp)|*.bmp".
    std::string Filter;
    std::string FileName;
    std::string InitialDir;
    TOpenOptions Options = ofHideReadOnly;

    // True when the user chose a file.
    bool Execute();
};

}  // namespace platform::vcl
