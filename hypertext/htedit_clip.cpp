// The page editor's clipboard: element lists under the private format "super text edit",
// plain text in the current format, and pasted bitmaps saved as 24-bit bitmap files.
//
// The private item's block names this process and a token; the list itself stays in this
// process, in one slot, so no other process can take the block's bytes for an address.
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "hypertext/htedit.h"
#include "platform/fs/file_names.h"
#include "platform/gdi/dib.h"
#include "platform/mfc/common_dialogs.h"
#include "platform/user/clipboard.h"

namespace gdi = platform::gdi;
namespace user = platform::user;
using platform::mfc::CClientDC;

namespace {

constexpr UINT kCmdPaste = 53005;
constexpr char kMagic[8] = {'H', 'T', 'E', 'D', 'L', 'I', 'S', 'T'};

// All three fields must match before list_on_clipboard hands out a list. The token tells the
// newest block this process placed from any it placed earlier.
struct ClipItem {
    char magic[8];
    std::int64_t process;
    std::uint64_t token;
};

// The list the private item stands for.
struct ClipSlot {
    // Owned by the slot until GetpListFromClip hands it to a caller, or place_list or EmptyMyClip
    // deletes it. Null means that nothing is held.
    CMyList* list = nullptr;
    std::uint64_t token = 0;
};
ClipSlot& slot() {
    static ClipSlot s;
    return s;
}

// The list of the private item on the (open) clipboard, when this process placed it.
CMyList* list_on_clipboard() {
    if (!g_nClipFormat || !user::IsClipboardFormatAvailable(g_nClipFormat)) return nullptr;
    const user::HANDLE block = user::GetClipboardData(g_nClipFormat);
    // A block may be larger than was asked for, so only one too short to fill a ClipItem is
    // refused; the memcpy below relies on this.
    if (!block || user::GlobalSize(block) < sizeof(ClipItem)) return nullptr;
    ClipItem item{};
    const void* data = user::GlobalLock(block);
    if (!data) return nullptr;
    std::memcpy(&item, data, sizeof item);
    user::GlobalUnlock(block);
    // place_list raises the token each time, so a block written with token 4 stops matching once
    // the slot has moved on to 5, and its bytes can't be taken for the newer list.
    if (std::memcmp(item.magic, kMagic, sizeof kMagic) != 0 || item.process != getpid() ||
        item.token != slot().token)
        return nullptr;
    // The slot still owns this list. It is null once GetpListFromClip has taken it, even when the
    // block matches, and a caller that takes or deletes it must clear the slot.
    return slot().list;
}

// A null list has no group. The walk starts after m_pHead, which carries no element of its own.
bool list_has_group(const CMyList* list) {
    for (const CLink* l = list ? list->m_pHead->m_pNext : nullptr; l; l = l->m_pNext)
        if (l->m_nKind == kLinkColumnGroup) return true;
    return false;
}

// Appends the low bytes of v, lowest first: 0x1234 with bytes = 2 gives 0x34, 0x12. Keep bytes at
// 4 or less, since a shift of 32 or more on a 32-bit value is undefined.
void put_le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Used by PastBmpCopy when no save_bitmap hook is set. On cancel path is left as it was.
bool default_save_bitmap(platform::mfc::CWnd* owner, std::string& path) {
    platform::mfc::CFileDialog dialog(
        platform::mfc::FALSE, "*.bmp", "1.bmp",
        platform::mfc::OFN_HIDEREADONLY | platform::mfc::OFN_OVERWRITEPROMPT,
        "BMP Files (*.bmp)|*.bmp|", owner);
    if (dialog.DoModal() != user::IDOK) return false;
    path = static_cast<const char*>(dialog.GetPathName());
    return true;
}

}  // namespace

// Takes ownership of list, on failure too, and expects the clipboard to be open already. The list
// held before is deleted here, so no caller may keep a pointer to it.
void CHTEdit::place_list(CMyList* list) {
    ClipSlot& s = slot();
    delete s.list;
    s.list = list;
    ++s.token;
    const user::HGLOBAL block =
        user::GlobalAlloc(user::GMEM_MOVEABLE | user::GMEM_DDESHARE, sizeof(ClipItem));
    // Without a block nothing could ever lead back to the list, so it is dropped. The clipboard
    // has not been emptied yet and keeps its contents.
    if (!block) {
        delete s.list;
        s.list = nullptr;
        return;
    }
    ClipItem item{};
    std::memcpy(item.magic, kMagic, sizeof kMagic);
    item.process = getpid();
    item.token = s.token;
    std::memcpy(user::GlobalLock(block), &item, sizeof item);
    user::GlobalUnlock(block);
    user::set_clipboard_format_in_process(g_nClipFormat);
    // Emptying first removes the other formats, so no text or bitmap from an earlier copy is left
    // beside the new list.
    user::EmptyClipboard();
    user::SetClipboardData(g_nClipFormat, block);
}

// Puts a copy of each element on the clipboard and uses up the caller's list: pList is deleted and
// nulled even when the clipboard can't be opened. A null or empty list returns at once, with pList
// and the clipboard unchanged.
void CHTEdit::AddpListToClip(CMyList*& pList) {
    if (!pList || pList->IsEmpty()) return;
    auto* copy = new CMyList;
    for (const CLink* l = pList->m_pHead->m_pNext; l; l = l->m_pNext)
        copy->Append(hypertext::copy_link(*l));
    copy->First();
    delete pList;
    pList = nullptr;
    if (!user::OpenClipboard(nullptr)) {
        delete copy;
        return;
    }
    place_list(copy);
    user::CloseClipboard();
}

// Moves the list out instead of copying it, so it can be fetched once. On success the caller's old
// list is deleted and the new one is the caller's to delete; on 0 pList is untouched.
int CHTEdit::GetpListFromClip(CMyList*& pList) {
    if (!user::OpenClipboard(nullptr)) return 0;
    CMyList* list = list_on_clipboard();
    if (!list) {
        user::CloseClipboard();
        return 0;
    }
    delete pList;
    pList = list;
    // Ownership has passed to the caller. A pointer left here would be deleted a second time by
    // the next place_list.
    slot().list = nullptr;
    user::EmptyClipboard();
    user::CloseClipboard();
    return 1;
}

void CHTEdit::EmptyMyClip() {
    if (!user::OpenClipboard(m_hWnd)) return;
    if (CMyList* list = list_on_clipboard()) {
        // A group's columns go only when no group of the document still uses them.
        release_list(list);
        delete list;
        slot().list = nullptr;
    }
    user::EmptyClipboard();
    user::CloseClipboard();
}

// Moves the selection into m_pBuffer and from there to the clipboard, or discards it when bToClip
// is 0. Returns what take_selection reports, or 0 when the list isn't this editor's, nothing is
// selected or the clipboard is busy.
int CHTEdit::OnCut(CMyList* pList, int bToClip) {
    if (pList != m_pList || !has_selection()) {
        delete m_pBuffer;
        m_pBuffer = new CMyList;
        return 0;
    }
    // The clipboard first: when it cannot be had the selection stays in the document.
    if (bToClip && !user::OpenClipboard(m_hWnd)) return 0;
    delete m_pBuffer;
    m_pBuffer = new CMyList;
    if (bToClip) {
        if (hypertext::FormatToolbar* bar = tool_bar()) bar->set_indeterminate(kCmdPaste, true);
    }
    const int cut = take_selection(*m_pBuffer);
    if (bToClip) {
        if (cut && !m_pBuffer->IsEmpty()) {
            // place_list now owns the buffer, so the member is nulled to keep the next cut or copy
            // from deleting it again. When nothing was cut, the clipboard keeps its earlier
            // contents.
            place_list(m_pBuffer);
            m_pBuffer = nullptr;
        }
        user::CloseClipboard();
    } else {
        release_list(m_pBuffer);
    }
    return cut;
}

void CHTEdit::OnCopy(CMyList* pList) {
    delete m_pBuffer;
    m_pBuffer = new CMyList;
    // For a foreign list the buffer stays empty, and AddpListToClip then leaves the clipboard
    // alone.
    if (pList == m_pList) copy_selection(*m_pBuffer);
    AddpListToClip(m_pBuffer);
}

void CHTEdit::OnInsertCut() {
    CHTEdit* target = command_target();
    if (target != this) {
        target->OnInsertCut();
        return;
    }
    OnCut(m_pList, 1);
    refresh_after_edit(true);
    m_SelAnchor = m_SelEnd = {0, 0, 0};
}

void CHTEdit::OnInsertCopy() {
    CHTEdit* target = command_target();
    if (target != this) {
        target->OnInsertCopy();
        return;
    }
    OnCopy(m_pList);
    if (m_hWnd) Invalidate(platform::mfc::TRUE);
    m_SelAnchor = m_SelEnd = {0, 0, 0};
}

// Tries the private list first, then text, then a bitmap. The first two end up as a list in source
// and share the insertion loop; a bitmap goes through PastBmpCopy.
void CHTEdit::OnInsertPaste() {
    CHTEdit* target = command_target();
    if (target != this) {
        target->OnInsertPaste();
        return;
    }
    if (!m_pList) return;
    // The clipboard is opened, its format chosen and the group check made before the
    // selection goes, so a busy or unusable clipboard loses nothing.
    if (!user::OpenClipboard(m_hWnd)) return;
    CMyList* from_text = nullptr;
    const CMyList* source = list_on_clipboard();
    if (!source && user::IsClipboardFormatAvailable(user::CF_TEXT)) {
        std::string text = user::clipboard_text();
        // A CR LF, or a lone CR, is one break.
        std::string breaks;
        // "a\r\nb\rc" becomes "a\nb\nc"; a lone LF passes through unchanged.
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\r') {
                breaks += '\n';
                if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            } else {
                breaks += text[i];
            }
        }
        // Empty text leaves source null, so a bitmap on the same clipboard still gets its turn.
        if (!breaks.empty()) {
            from_text = new CMyList;
            CLink* run = new CLink;
            InitLink(run);
            run->m_Param[0] = {1, 0, breaks};
            from_text->Append(run);
            from_text->First();
            source = from_text;
        }
    }
    if (!source) {
        const bool bitmap = user::IsClipboardFormatAvailable(user::CF_BITMAP);
        if (bitmap) {
            CMyList gone;
            take_selection(gone);
            release_list(&gone);
            PastBmpCopy();
        }
        user::CloseClipboard();
        if (bitmap) {
            refresh_after_edit(true);
            m_SelAnchor = m_SelEnd = {0, 0, 0};
        }
        return;
    }
    if (m_nEditID != -1 && list_has_group(source)) {
        // Groups do not nest: nothing is pasted, and the selection stays.
        user::CloseClipboard();
        delete from_text;
        return;
    }
    CMyList gone;
    take_selection(gone);
    release_list(&gone);
    // Copies are inserted, so the slot's list stays whole and can be pasted again. source may
    // belong to the slot or be from_text, and only from_text is deleted below.
    for (const CLink* l = source->m_pHead->m_pNext; l; l = l->m_pNext) {
        CLink* copy = hypertext::copy_link(*l);
        if (copy->m_nKind == kLinkColumnGroup) unmark_foreign_group(*copy);
        InsertLinkInCurr(copy, m_pList);
    }
    user::CloseClipboard();
    delete from_text;
    refresh_after_edit(true);
    m_SelAnchor = m_SelEnd = {0, 0, 0};
}

bool CHTEdit::write_bitmap_file(const std::vector<std::uint8_t>& dib, const std::string& path) {
    gdi::DibInfo info;
    std::span<const std::uint8_t> bits;
    if (!gdi::parse_packed_dib(dib, info, bits)) return false;
    gdi::DibPixels px;
    if (gdi::decode_dib(info, bits, px) == gdi::DibStatus::kInvalid) return false;
    const std::uint32_t w = static_cast<std::uint32_t>(px.width);
    const std::uint32_t h = static_cast<std::uint32_t>(px.height);
    // Rows are padded to a multiple of four bytes: w = 5 gives 15 bytes of pixels, row = 16 and
    // one pad byte. With h = 2, size is 32 and the file is 86 bytes, 54 of them header.
    const std::uint32_t row = (3 * w + 3) / 4 * 4;
    const std::uint32_t size = h * row;
    std::vector<std::uint8_t> out;
    out.reserve(54 + size);
    out.push_back('B');
    out.push_back('M');
    put_le(out, 54 + size, 4);
    put_le(out, 0, 4);
    put_le(out, 54, 4);
    put_le(out, 40, 4);
    put_le(out, w, 4);
    put_le(out, h, 4);
    put_le(out, 1, 2);
    put_le(out, 24, 2);
    put_le(out, 0, 4);
    put_le(out, size, 4);
    for (int i = 0; i < 4; ++i) put_le(out, 0, 4);
    // A positive height in the header means bottom-up rows, so the last row is written first.
    // Within a pixel the low byte goes first, which gives the blue, green, red order of the
    // format.
    for (int y = px.height - 1; y >= 0; --y) {
        const std::uint32_t* p = px.row(y);
        for (int x = 0; x < px.width; ++x) {
            out.push_back(static_cast<std::uint8_t>(p[x]));
            out.push_back(static_cast<std::uint8_t>(p[x] >> 8));
            out.push_back(static_cast<std::uint8_t>(p[x] >> 16));
        }
        for (std::uint32_t pad = 3 * w; pad < row; ++pad) out.push_back(0);
    }
    std::ofstream file(platform::fs::resolve_windows_path(path), std::ios::binary);
    if (!file) return false;
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// Runs while OnInsertPaste holds the clipboard open. No bitmap, a cancelled dialog, an empty name
// or a failed write each end it with nothing inserted.
void CHTEdit::PastBmpCopy() {
    const std::vector<std::uint8_t> dib = user::clipboard_dib();
    if (dib.empty()) return;
    hypertext::EditorDialogs& dialogs = hypertext::editor_dialogs();
    std::string path;
    const bool named =
        dialogs.save_bitmap ? dialogs.save_bitmap(this, path) : default_save_bitmap(this, path);
    if (!named || path.empty()) return;
    if (!write_bitmap_file(dib, path)) return;
    CLink* image = new CLink;
    image->m_nKind = kLinkImage;
    // The same slots as in OnInsertImage: file, transparency, scale.
    image->m_Param[0] = {1, 0, path};
    image->m_Param[1] = {0, 0, {}};
    image->m_Param[2] = {0, 100, {}};
    InsertLinkInCurr(image, m_pList);
}
