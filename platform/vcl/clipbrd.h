#pragma once
// The clipboard. The program sees Windows text (GBK, "\r\n" line breaks); the desktop gets
// Unicode with "\n".

#include <string>

#include "platform/vcl/classes.h"

namespace platform::vcl {

constexpr int CF_TEXT = 1;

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
