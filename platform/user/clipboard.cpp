/*
 * Keeps the program's global memory blocks beside a copy of them on the Qt clipboard, and answers
 * reads from whichever is current. Setting data stores the block in the shared state and publishes
 * the whole set again, tagged with a marker of process id and generation. While the desktop still
 * carries that exact marker, reads hand back the program's own blocks; once something else has
 * replaced it, blocks are built from the desktop's data and kept until close. Emptying, setting,
 * getting and enumerating need a prior OpenClipboard on the same thread, while the text helpers
 * and clipboard_dib work without it.
 */
#include "platform/user/clipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>
#include <map>
#include <set>
#include <span>

#include "platform/base/letter_case.h"
#include "platform/gdi/dib.h"
#include "platform/text/qtext.h"

namespace platform::user {

namespace {

constexpr UINT kFirstRegistered = 0xC000;

struct Item {
    UINT format;
    HGLOBAL block;
};

// One instance serves the whole process and has no lock. Blocks in both lists belong to the
// clipboard, so a handle must sit in just one of them or it would be freed twice.
struct State {
    bool open = false;
    bool busy = false;
    HWND owner = nullptr;
    DWORD open_thread = 0;
    std::vector<Item> items;      // the program's blocks, in the order it set them
    std::vector<Item> converted;  // made from the desktop's data, freed on close
    // Goes up on each publish and each empty, so a marker written earlier no longer matches.
    std::uint64_t generation = 0;
    std::map<std::string, UINT> ids;  // by folded name
    std::vector<std::string> names;   // by id - kFirstRegistered
    std::set<UINT> in_process;
};

State& state() {
    static State s;
    return s;
}

// Null before the QGuiApplication exists, since Qt's clipboard needs one; callers then act as if
// nothing were there.
QClipboard* board() {
    return QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard() : nullptr;
}

const QMimeData* desktop_data() {
    QClipboard* b = board();
    return b != nullptr ? b->mimeData() : nullptr;
}

QString owner_mime() { return QStringLiteral("application/x-suite-owner"); }

// Process 4120 at generation 3 gives "4120 3".
QByteArray marker(std::uint64_t generation) {
    return QByteArray::number(QCoreApplication::applicationPid()) + ' ' +
           QByteArray::number(static_cast<qulonglong>(generation));
}

// Compares just the part before the space, so data from an earlier generation of this process
// still counts. items_current is stricter and wants the whole marker.
bool placed_by_this_process(const QMimeData* data) {
    if (data == nullptr) return false;
    const QByteArray m = data->data(owner_mime());
    return !m.isEmpty() &&
           m.split(' ').value(0) == QByteArray::number(QCoreApplication::applicationPid());
}

// The program's blocks are what the desktop shows until something else replaces them.
bool items_current() {
    State& s = state();
    const QMimeData* data = desktop_data();
    return !s.items.empty() && data != nullptr && data->data(owner_mime()) == marker(s.generation);
}

void free_items(std::vector<Item>& items) {
    for (const Item& i : items) GlobalFree(i.block);
    items.clear();
}

// Once another program has copied something, the old blocks must go before a new one is added;
// otherwise publish would bring them back beside it.
void drop_stale_items() {
    if (!items_current()) free_items(state().items);
}

// Ids are dense: with two names registered, 0xC000 and 0xC001 pass and 0xC002 does not. The lower
// bound is tested first because the unsigned subtraction would wrap for a smaller format.
bool is_registered(UINT format) {
    return format >= kFirstRegistered && format - kFirstRegistered < state().names.size();
}

// Indexes the name table directly, so the format must have passed is_registered.
QString mime_of(UINT format) {
    return QStringLiteral("application/x-suite-") +
           platform::text::to_qstring(state().names[format - kFirstRegistered]);
}

std::string block_bytes(HGLOBAL block) {
    const std::size_t n = GlobalSize(block);
    const auto* p = static_cast<const char*>(GlobalLock(block));
    std::string bytes = p != nullptr ? std::string(p, n) : std::string();
    GlobalUnlock(block);
    return bytes;
}

// With terminate set the block is one byte longer than size: "abc" takes 4 bytes. The caller owns
// the result until it is put in a list.
HGLOBAL block_of(const void* bytes, std::size_t size, bool terminate) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, size + (terminate ? 1 : 0));
    if (h == nullptr) return nullptr;
    auto* p = static_cast<char*>(GlobalLock(h));
    // An empty source may come with a null pointer, which memcpy must not be given.
    if (size > 0) std::memcpy(p, bytes, size);
    if (terminate) p[size] = '\0';
    GlobalUnlock(h);
    return h;
}

QString desktop_text_of(std::string gbk) {
    gbk.resize(std::strlen(gbk.c_str()));  // up to the terminating zero
    QString t = platform::text::to_qstring(gbk);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

std::string windows_text_of(QString t) {
    // Pairs are folded to "\n" first so that the next step cannot turn "\r\n" into "\r\r\n".
    // "a\r\nb\nc" becomes "a\nb\nc", then "a\r\nb\r\nc".
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return platform::text::from_qstring(t);
}

// Gives a null image when the block does not parse or decode; publish then leaves the picture out,
// though the block itself stays in the list.
QImage qimage_of_dib(const std::string& dib) {
    gdi::DibInfo info;
    std::span<const std::uint8_t> bits;
    gdi::DibPixels px;
    if (!gdi::parse_packed_dib({reinterpret_cast<const std::uint8_t*>(dib.data()), dib.size()},
                               info, bits) ||
        gdi::decode_dib(info, bits, px) != gdi::DibStatus::kOk)
        return {};
    QImage q(px.width, px.height, QImage::Format_RGB32);
    for (int y = 0; y < px.height; ++y)
        std::memcpy(q.scanLine(y), px.row(y), static_cast<std::size_t>(px.width) * 4);
    return q;
}

// What the desktop's picture gives a program: a 24-bit bottom-up DIB.
std::vector<std::uint8_t> dib_of_qimage(const QImage& picture) {
    // The row copies below take 4 bytes per pixel, so a picture of another depth has to be
    // converted first.
    const QImage q = picture.convertToFormat(QImage::Format_RGB32);
    gdi::DibPixels px;
    px.width = q.width();
    px.height = q.height();
    px.argb.resize(static_cast<std::size_t>(px.width) * static_cast<std::size_t>(px.height));
    for (int y = 0; y < px.height; ++y)
        std::memcpy(px.row(y), q.constScanLine(y), static_cast<std::size_t>(px.width) * 4);
    gdi::Dib dib;
    if (!gdi::encode_dib(px, gdi::DibEncoding{}, dib)) return {};
    return gdi::packed_dib_bytes(dib);
}

// Rebuilds the desktop's data from all the blocks, because setMimeData replaces everything and
// would drop the formats set before. Text and OEM text share one slot there, so the later of the
// two in the list is what other programs see.
void publish() {
    State& s = state();
    QClipboard* b = board();
    if (b == nullptr) return;
    auto* data = new QMimeData;
    for (const Item& i : s.items) {
        const std::string bytes = block_bytes(i.block);
        if (i.format == CF_TEXT || i.format == CF_OEMTEXT) {
            data->setText(desktop_text_of(bytes));
        } else if (i.format == CF_DIB) {
            const QImage q = qimage_of_dib(bytes);
            if (!q.isNull()) data->setImageData(q);
        } else if (is_registered(i.format)) {
            data->setData(mime_of(i.format), QByteArray(bytes.data(), qsizetype(bytes.size())));
        }
    }
    // The generation rises before the marker is made, so the marker on the desktop and the state
    // agree and items_current holds after this call.
    data->setData(owner_mime(), marker(++s.generation));
    // Qt takes ownership of data here.
    b->setMimeData(data);
}

// A format not marked in-process passes from anyone; a marked one needs this process's id in the
// marker.
bool from_desktop_allowed(UINT format, const QMimeData* data) {
    return !state().in_process.contains(format) || placed_by_this_process(data);
}

bool desktop_has(UINT format, const QMimeData* data) {
    if (data == nullptr) return false;
    if (format == CF_TEXT || format == CF_OEMTEXT) return data->hasText();
    if (format == CF_DIB || format == CF_BITMAP) return data->hasImage();
    return is_registered(format) && data->hasFormat(mime_of(format)) &&
           from_desktop_allowed(format, data);
}

// Each success adds a new block to the converted list, so the handle lives until CloseClipboard or
// EmptyClipboard. A format without a branch here, such as CF_BITMAP, gives null even when
// desktop_has says yes.
HGLOBAL convert_from_desktop(UINT format) {
    const QMimeData* data = desktop_data();
    if (!desktop_has(format, data)) return nullptr;
    HGLOBAL h = nullptr;
    if (format == CF_TEXT || format == CF_OEMTEXT) {
        const std::string t = windows_text_of(data->text());
        h = block_of(t.data(), t.size(), true);
    } else if (format == CF_DIB) {
        const std::vector<std::uint8_t> dib =
            dib_of_qimage(qvariant_cast<QImage>(data->imageData()));
        if (!dib.empty()) h = block_of(dib.data(), dib.size(), false);
    } else if (is_registered(format)) {
        const QByteArray bytes = data->data(mime_of(format));
        h = block_of(bytes.constData(), static_cast<std::size_t>(bytes.size()), false);
    }
    if (h != nullptr) state().converted.push_back({format, h});
    return h;
}

std::vector<UINT> formats_now() {
    State& s = state();
    std::vector<UINT> formats;
    if (items_current()) {
        for (const Item& i : s.items) {
            formats.push_back(i.format);
            // A DIB is also offered as a bitmap, so one item yields two entries: text then DIB
            // lists as CF_TEXT, CF_DIB, CF_BITMAP.
            if (i.format == CF_DIB) formats.push_back(CF_BITMAP);
        }
        return formats;
    }
    const QMimeData* data = desktop_data();
    for (UINT f : {CF_TEXT, CF_DIB, CF_BITMAP})
        if (desktop_has(f, data)) formats.push_back(f);
    // Ends at the first unregistered id, which works because ids have no gaps.
    for (UINT f = kFirstRegistered; is_registered(f); ++f)
        if (desktop_has(f, data)) formats.push_back(f);
    return formats;
}

bool opened_here() { return state().open && state().open_thread == GetCurrentThreadId(); }

}  // namespace

std::string clipboard_text() {
    QClipboard* b = board();
    return b != nullptr ? windows_text_of(b->text()) : std::string();
}

// Goes straight to the desktop without a marker, so the program's blocks stop being current.
void set_clipboard_text(const std::string& gbk) {
    if (QClipboard* b = board()) b->setText(desktop_text_of(gbk));
}

void clear_clipboard() {
    if (QClipboard* b = board()) b->clear();
}

BOOL IsClipboardFormatAvailable(UINT format) {
    if (items_current())
        for (const Item& i : state().items)
            if (i.format == format || (format == CF_BITMAP && i.format == CF_DIB)) return TRUE;
    // Reached also when the program's blocks are current but lack the format: CF_OEMTEXT is
    // available after only CF_TEXT was set, through the published text.
    return desktop_has(format, desktop_data()) ? TRUE : FALSE;
}

BOOL OpenClipboard(HWND owner) {
    State& s = state();
    if (s.busy || board() == nullptr) return FALSE;
    // A second open by the same owner on the same thread succeeds but is not counted, so a single
    // CloseClipboard ends both.
    if (s.open) return s.owner == owner && opened_here() ? TRUE : FALSE;
    s.open = true;
    s.owner = owner;
    s.open_thread = GetCurrentThreadId();
    return TRUE;
}

BOOL CloseClipboard() {
    State& s = state();
    if (!opened_here()) return FALSE;
    // Handles made from desktop data die here. The program's own blocks stay, since they are still
    // the clipboard's contents after closing.
    free_items(s.converted);
    s.open = false;
    s.owner = nullptr;
    return TRUE;
}

BOOL EmptyClipboard() {
    State& s = state();
    if (!opened_here()) return FALSE;
    free_items(s.items);
    free_items(s.converted);
    ++s.generation;
    clear_clipboard();
    return TRUE;
}

// On a null answer the block has not been taken and still belongs to the caller. On success it
// must not be freed by the caller.
HANDLE SetClipboardData(UINT format, HANDLE block) {
    State& s = state();
    if (!opened_here() || block == nullptr || GlobalFlags(block) == GMEM_INVALID_HANDLE)
        return nullptr;
    if (format != CF_TEXT && format != CF_OEMTEXT && format != CF_DIB && !is_registered(format))
        return nullptr;
    drop_stale_items();
    for (Item& i : s.items) {
        if (i.format != format) continue;
        // Setting the same handle again must not free it, as it is about to be stored and read by
        // publish. The new block takes the old one's place, so the order of formats holds.
        if (i.block != block) GlobalFree(i.block);
        i.block = block;
        publish();
        return block;
    }
    s.items.push_back({format, block});
    publish();
    return block;
}

HANDLE GetClipboardData(UINT format) {
    if (!opened_here()) return nullptr;
    // The program's own block comes back as the same handle it set, not a copy; only a format it
    // lacks goes through the desktop.
    if (items_current())
        for (const Item& i : state().items)
            if (i.format == format) return i.block;
    return convert_from_desktop(format);
}

UINT RegisterClipboardFormat(const char* name) {
    if (name == nullptr || *name == '\0') return 0;
    State& s = state();
    // Names differing only in case share an id. The first spelling is the one kept, and it is what
    // the MIME type and GetClipboardFormatName use.
    const std::string key = platform::base::fold_case(name);
    const auto it = s.ids.find(key);
    if (it != s.ids.end()) return it->second;
    const UINT id = kFirstRegistered + static_cast<UINT>(s.names.size());
    s.names.emplace_back(name);
    s.ids.emplace(key, id);
    return id;
}

int GetClipboardFormatName(UINT format, char* name, int max_count) {
    if (!is_registered(format) || name == nullptr || max_count <= 0) return 0;
    const std::string& n = state().names[format - kFirstRegistered];
    // Leaves room for the zero: "Picture" with max_count 5 gives "Pict" and returns 4. max_count
    // is known to be positive here, so the cast cannot wrap.
    const std::size_t len = std::min(n.size(), static_cast<std::size_t>(max_count - 1));
    std::memcpy(name, n.data(), len);
    name[len] = '\0';
    return static_cast<int>(len);
}

UINT EnumClipboardFormats(UINT format) {
    if (!opened_here()) return 0;
    // The list is made afresh on each call, so the walk is by value: the answer is whatever
    // follows format now, and 0 if it is last or has gone.
    const std::vector<UINT> formats = formats_now();
    if (format == 0) return formats.empty() ? 0 : formats.front();
    for (std::size_t i = 0; i + 1 < formats.size(); ++i)
        if (formats[i] == format) return formats[i + 1];
    return 0;
}

int CountClipboardFormats() { return static_cast<int>(formats_now().size()); }

void set_clipboard_format_in_process(UINT format) { state().in_process.insert(format); }

std::vector<std::uint8_t> clipboard_dib() {
    // The program's own DIB comes back byte for byte; a desktop picture is encoded anew.
    if (items_current())
        for (const Item& i : state().items)
            if (i.format == CF_DIB) {
                const std::string bytes = block_bytes(i.block);
                return {bytes.begin(), bytes.end()};
            }
    const QMimeData* data = desktop_data();
    if (data == nullptr || !data->hasImage()) return {};
    return dib_of_qimage(qvariant_cast<QImage>(data->imageData()));
}

std::string clipboard_mime_type(UINT format) {
    return is_registered(format) ? platform::text::from_qstring(mime_of(format)) : std::string();
}

std::string clipboard_owner_mime_type() { return platform::text::from_qstring(owner_mime()); }

void set_clipboard_busy(bool busy) { state().busy = busy; }

}  // namespace platform::user
