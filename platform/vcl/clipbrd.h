#pragma once
// The clipboard component over the window layer's clipboard.

#include <string>

#include "platform/user/clipboard.h"
#include "platform/vcl/classes.h"

namespace platform::vcl {

using namespace platform::user;

class TClipboard : public TPersistent {
public:
    std::string GetAsText() const;
    void SetAsText(const std::string& v);

    Property<&TClipboard::GetAsText, &TClipboard::SetAsText> AsText{this};

    void Clear();
    bool HasFormat(int Format) const;
};

// The one clipboard of the program.
TClipboard* Clipboard();

}  // namespace platform::vcl
