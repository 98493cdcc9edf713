#pragma once
// The clipboard. The program sees Windows text (GBK, "\r\n" line breaks); the desktop gets
// Unicode with "\n".

#include <string>

#include "platform/user/types.h"

namespace platform::user {

// Standard clipboard formats.
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_SYLK = 4;
constexpr UINT CF_DIF = 5;
constexpr UINT CF_TIFF = 6;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_UNICODETEXT = 13;
constexpr UINT CF_ENHMETAFILE = 14;

std::string clipboard_text();
void set_clipboard_text(const std::string& gbk);
void clear_clipboard();

// Only text is offered so far.
BOOL IsClipboardFormatAvailable(UINT format);

}  // namespace platform::user
