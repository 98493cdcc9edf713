#pragma once
// The clipboard. The program sees Windows text (GBK, "\r\n" line breaks); the desktop gets
// Unicode with "\n". Pictures cross as CF_DIB blocks here and as images on the desktop;
// registered formats cross as bytes under "application/x-suite-<name>".
//
// The Windows calls work as they did: open, empty, set data (the clipboard then owns the
// block), get data (the clipboard keeps it), close. GUI thread only.

#include <string>
#include <vector>

#include "platform/user/global_memory.h"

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

// CF_TEXT while there is text, CF_DIB and CF_BITMAP while there is a picture, a registered
// format while its bytes are there (an in-process one only when this process put it there).
BOOL IsClipboardFormatAvailable(UINT format);

// Fails while another window of this program has it open, or while a test says the
// clipboard is busy.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Frees the blocks the clipboard holds and clears the desktop's clipboard. Needs it open.
BOOL EmptyClipboard();
// Needs the clipboard open; the block then belongs to the clipboard (its handle is the
// answer; null when the clipboard is not open, the format is unknown or block is not one).
// CF_TEXT is zero-terminated GBK; CF_DIB a header, colour table and rows; a registered
// format any bytes (the block's size).
HANDLE SetClipboardData(UINT format, HANDLE block);
// A block the clipboard keeps: the program's own, or one made from what the desktop holds.
// Null when the clipboard is not open or the format is not there. CF_BITMAP is a drawing
// object, not a block: take its picture with clipboard_dib().
HANDLE GetClipboardData(UINT format);
// The same name gives the same id, 0xC000 and up; 0 for an empty name.
UINT RegisterClipboardFormat(const char* name);
int GetClipboardFormatName(UINT format, char* name, int max_count);
// The formats there now, in the order the program put them or CF_TEXT, CF_DIB, CF_BITMAP
// and the registered ones for the desktop's data. 0 after the last; needs it open.
UINT EnumClipboardFormats(UINT format);
int CountClipboardFormats();

// Data under this format is taken only by the process that placed it (its bytes may hold
// addresses); another process's is treated as absent.
void set_clipboard_format_in_process(UINT format);

// The picture there now as a CF_DIB block's bytes; empty without one.
std::vector<std::uint8_t> clipboard_dib();

// The MIME type a format crosses as ("" for the standard formats, which cross as text and
// images), and the one that names the process that placed the data; for tests that play
// another program.
std::string clipboard_mime_type(UINT format);
std::string clipboard_owner_mime_type();

// Tests: while busy, OpenClipboard fails as it did when another program held it.
void set_clipboard_busy(bool busy);

}  // namespace platform::user
