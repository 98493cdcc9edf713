#pragma once
// The save dialog: Execute shows it modal and on OK keeps the chosen file name (GBK), which the
// next Execute proposes again.

#include <string>

#include "platform/vcl/classes.h"

namespace platform::vcl {

enum TOpenOption {
    ofReadOnly = 0x1,
    ofOverwritePrompt = 0x2,
    ofHideReadOnly = 0x4,
    ofNoChangeDir = 0x8,
    ofPathMustExist = 0x800,
    ofFileMustExist = 0x1000,
    ofNoReadOnlyReturn = 0x8000,
};
using TOpenOptions = unsigned;

class TSaveDialog : public TComponent {
public:
    explicit TSaveDialog(TComponent* AOwner) : TComponent(AOwner) {}

    std::string Title;
    std::string DefaultExt;  // without the dot, added when the typed name has none
    // Pairs of description and patterns, each part ended by "|": "Bitmaps|*.bmp|All|*.*".
    std::string Filter;
    std::string FileName;
    std::string InitialDir;
    TOpenOptions Options = ofHideReadOnly;

    // True when the user accepted a file name.
    bool Execute();
};

}  // namespace platform::vcl
