/*
 * Forwards the clipboard component to the window layer's functions, and reports a negative format
 * as absent before the cast to UINT could make it a large value.
 */
#include "platform/vcl/clipbrd.h"

namespace platform::vcl {

std::string TClipboard::GetAsText() const { return clipboard_text(); }

void TClipboard::SetAsText(const std::string& v) { set_clipboard_text(v); }

void TClipboard::Clear() { clear_clipboard(); }

bool TClipboard::HasFormat(int Format) const {
    return Format >= 0 && IsClipboardFormatAvailable(static_cast<UINT>(Format)) != FALSE;
}

TClipboard* Clipboard() {
    static TClipboard clipboard;
    return &clipboard;
}

}  // namespace platform::vcl
