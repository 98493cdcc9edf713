// The clipboard's Windows calls: ownership of blocks, registered and in-process formats, a
// busy clipboard, pictures as CF_DIB.

#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <cstring>

#include "platform/text/qtext.h"
#include "platform/user/clipboard.h"
#include "platform/user/icons_dib.h"

using namespace platform::user;

namespace {

// Copies n bytes into a new movable block and returns it unlocked. The caller owns the handle
// until SetClipboardData succeeds with it or GlobalFree releases it.
HGLOBAL block_with(const void* bytes, std::size_t n) {
    HGLOBAL h = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, n);
    std::memcpy(GlobalLock(h), bytes, n);
    GlobalUnlock(h);
    return h;
}

// The + 1 copies the terminating zero as well, because CF_TEXT is a zero-terminated string; "x"
// gives a request for 2 bytes.
HGLOBAL text_block(const char* gbk) { return block_with(gbk, std::strlen(gbk) + 1); }

// Takes the length from GlobalSize and not from a terminator, so zero bytes inside the data
// survive. The handle is only locked and unlocked here; it still belongs to whoever owned it
// before.
std::string bytes_of(HANDLE h) {
    const std::string bytes(static_cast<const char*>(GlobalLock(h)), GlobalSize(h));
    GlobalUnlock(h);
    return bytes;
}

// Each test starts with a closed, empty clipboard.
class ClipboardCalls : public testing::Test {
protected:
    // The busy flag has to go first, since OpenClipboard fails while it is set. Emptying then
    // drops whatever an earlier test left behind.
    void SetUp() override {
        set_clipboard_busy(false);
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
    // Covers a test that a failed ASSERT ended before its own CloseClipboard. After a normal end
    // the clipboard is already closed and this call merely returns FALSE.
    void TearDown() override {
        set_clipboard_busy(false);
        CloseClipboard();
    }
};

}  // namespace

TEST_F(ClipboardCalls, TextCrossesAsGbkWithLineBreaksAndTheClipboardOwnsTheBlock) {
    // Taken before the test allocates anything, so a return to this count shows that the blocks
    // handed over or converted were freed.
    const std::size_t blocks = global_block_count();
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_TRUE(EmptyClipboard());
    HGLOBAL h = text_block("甲\r\n乙");
    // Success is shown by the same handle coming back. From here on the clipboard owns h, which is
    // why the test does not free it.
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), h);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), platform::text::to_qstring("甲\n乙"));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));

    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(CF_TEXT), h);  // the program's own block comes back
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);
    EXPECT_TRUE(EmptyClipboard());  // frees it
    CloseClipboard();
    EXPECT_EQ(global_block_count(), blocks);

    // Desktop text becomes a zero-terminated GBK block with "\r\n".
    QGuiApplication::clipboard()->setText(platform::text::to_qstring("丙\n丁"));
    ASSERT_TRUE(OpenClipboard(nullptr));
    // No block was placed this time, so the handle comes from converting the desktop's text. It
    // has to be read before CloseClipboard, and it is not the test's to free.
    HANDLE got = GetClipboardData(CF_TEXT);
    ASSERT_NE(got, nullptr);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(got)), "丙\r\n丁");
    GlobalUnlock(got);
    CloseClipboard();
    EXPECT_EQ(global_block_count(), blocks);  // a converted block lasts until closing
}

TEST_F(ClipboardCalls, CallsNeedTheClipboardOpenAndABusyClipboardCannotBeOpened) {
    // The calls that fail below leave h with the test, because ownership passes only when
    // SetClipboardData succeeds. That is why GlobalFree ends the test.
    HGLOBAL h = text_block("x");
    EXPECT_EQ(SetClipboardData(CF_TEXT, h), nullptr);
    EXPECT_FALSE(EmptyClipboard());
    EXPECT_FALSE(CloseClipboard());
    set_clipboard_busy(true);
    EXPECT_FALSE(OpenClipboard(nullptr));
    set_clipboard_busy(false);
    ASSERT_TRUE(OpenClipboard(nullptr));
    // The clipboard was opened with a null owner, so the address of any local variable is a
    // different owner, and its attempt to open is refused.
    int other_window = 0;
    EXPECT_FALSE(OpenClipboard(reinterpret_cast<HWND>(&other_window)));
    EXPECT_EQ(SetClipboardData(CF_TEXT, nullptr), nullptr);
    EXPECT_EQ(SetClipboardData(0x7777, h), nullptr);  // unknown format
    CloseClipboard();
    GlobalFree(h);
}

TEST_F(ClipboardCalls, RegisteredFormatsKeepTheirIdAndBytes) {
    const UINT id = RegisterClipboardFormat("super text edit");
    // Windows gives registered formats ids from 0xC000 up, which keeps them apart from predefined
    // ones such as CF_TEXT.
    EXPECT_GE(id, 0xC000u);
    EXPECT_EQ(RegisterClipboardFormat("super text edit"), id);
    // Names are matched without regard to case, so this finds the existing entry and makes no new
    // one.
    EXPECT_EQ(RegisterClipboardFormat("SUPER TEXT EDIT"), id);
    const UINT other = RegisterClipboardFormat("another format");
    EXPECT_NE(other, id);
    EXPECT_EQ(RegisterClipboardFormat(""), 0u);
    // Eight bytes hold seven characters and the terminating zero, so the name is cut to "super t".
    // The returned 7 leaves the zero out.
    char name[8];
    EXPECT_EQ(GetClipboardFormatName(id, name, sizeof name), 7);
    EXPECT_STREQ(name, "super t");

    // The zero in the middle would cut the data if it were treated as a string, and 0xFF would
    // change if it were converted as text. Both must arrive as they are.
    const char payload[] = {'\x01', '\0', '\xFF', 'z'};
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(id, block_with(payload, sizeof payload));
    SetClipboardData(CF_TEXT, text_block("t"));
    EXPECT_EQ(CountClipboardFormats(), 2);
    // Passing 0 asks for the first format and passing an id asks for the one after it, in the
    // order of placing. An answer of 0 ends the walk.
    EXPECT_EQ(EnumClipboardFormats(0), id);
    EXPECT_EQ(EnumClipboardFormats(id), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
    CloseClipboard();
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->data(QStringLiteral("application/x-suite-super text edit")),
              QByteArray(payload, sizeof payload));
    EXPECT_TRUE(IsClipboardFormatAvailable(id));
    EXPECT_FALSE(IsClipboardFormatAvailable(other));

    // The same bytes from the desktop, not from this program's blocks.
    auto* desktop = new QMimeData;
    desktop->setData(platform::text::to_qstring(clipboard_mime_type(id)),
                     QByteArray(payload, sizeof payload));
    // Qt takes ownership of the object here. The data now on the clipboard was not placed by
    // SetClipboardData, so the read below has to find it by its MIME type.
    QGuiApplication::clipboard()->setMimeData(desktop);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(bytes_of(GetClipboardData(id)), std::string(payload, sizeof payload));
    EXPECT_EQ(EnumClipboardFormats(0), id);
    CloseClipboard();
}

TEST_F(ClipboardCalls, AnInProcessFormatFromAnotherProcessIsAbsent) {
    const UINT id = RegisterClipboardFormat("in process item");
    // The bytes of such a format are an address, which means something only in the process that
    // placed it. The mark makes availability depend on who the owner is.
    set_clipboard_format_in_process(id);
    const std::uint32_t address = 0x12345678;
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(id, block_with(&address, sizeof address));
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(id));

    // Another program's item under the same name, with its text beside it.
    const auto place_as = [&](qint64 pid) {
        // Builds what a program would place: the item, the owner's process id followed by a
        // further number, and plain text. Only the process id varies between the calls.
        auto* data = new QMimeData;
        data->setData(platform::text::to_qstring(clipboard_mime_type(id)),
                      QByteArray(reinterpret_cast<const char*>(&address), sizeof address));
        data->setData(platform::text::to_qstring(clipboard_owner_mime_type()),
                      QByteArray::number(pid) + " 1");
        data->setText(QStringLiteral("text"));
        QGuiApplication::clipboard()->setMimeData(data);
    };
    // One more than the own id is sure to differ from it, whether or not a process with that id is
    // running.
    place_as(QCoreApplication::applicationPid() + 1);
    EXPECT_FALSE(IsClipboardFormatAvailable(id));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT));
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(GetClipboardData(id), nullptr);
    // The foreign item is left out of the walk as well, so the text is both the first format and
    // the last.
    EXPECT_EQ(EnumClipboardFormats(0), CF_TEXT);
    EXPECT_EQ(EnumClipboardFormats(CF_TEXT), 0u);
    CloseClipboard();

    // With the own id the same bytes count again, although they arrive as MIME data and not
    // through SetClipboardData.
    place_as(QCoreApplication::applicationPid());
    EXPECT_TRUE(IsClipboardFormatAvailable(id));
}

TEST_F(ClipboardCalls, APictureCrossesAsADibAndAnImage) {
    // A 3 x 2 picture of distinct colours, top row first.
    ArgbImage picture;
    picture.width = 3;
    picture.height = 2;
    // The pixel at (x, y) is entry y * 3 + x, so the fourth entry, 0xFF102030, is the one at (0,
    // 1).
    picture.pixels = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF102030, 0xFFFFFFFF, 0xFF000000};
    const std::vector<std::uint8_t> dib = write_dib24(picture);
    // A 40-byte header, then two rows. A row has 3 * 3 = 9 bytes of colour and is padded to a
    // multiple of four, 12.
    ASSERT_EQ(dib.size(), 40u + 2 * 12);
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, block_with(dib.data(), dib.size()));
    CloseClipboard();
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    // Only CF_DIB was placed; CF_BITMAP is offered along with it.
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    const QImage shown =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    ASSERT_EQ(shown.size(), QSize(3, 2));
    // A DIB commonly stores its bottom row first, so pixels of both rows are checked to catch an
    // upside-down picture.
    EXPECT_EQ(shown.pixel(0, 0), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(2, 1), 0xFF000000u);
    EXPECT_EQ(shown.pixel(0, 1), 0xFF102030u);

    // A desktop picture comes back as a DIB with the same pixels.
    QImage desktop(2, 2, QImage::Format_RGB32);
    desktop.setPixel(0, 0, 0xFF112233);
    desktop.setPixel(1, 0, 0xFF445566);
    desktop.setPixel(0, 1, 0xFF778899);
    desktop.setPixel(1, 1, 0xFFAABBCC);
    QGuiApplication::clipboard()->setImage(desktop);
    ASSERT_TRUE(OpenClipboard(nullptr));
    HANDLE h = GetClipboardData(CF_DIB);
    ASSERT_NE(h, nullptr);
    ArgbImage back;
    // The pixels are decoded while the block is locked and the clipboard still open, since a
    // converted block lasts only until closing.
    ASSERT_TRUE(
        read_dib(static_cast<const std::uint8_t*>(GlobalLock(h)), GlobalSize(h), false, back));
    GlobalUnlock(h);
    CloseClipboard();
    ASSERT_EQ(back.width, 2);
    ASSERT_EQ(back.height, 2);
    EXPECT_EQ(back.at(0, 0), 0xFF112233u);
    EXPECT_EQ(back.at(1, 1), 0xFFAABBCCu);
    // Here a row has 2 * 3 = 6 bytes, padded to 8. The call works with the clipboard already
    // closed.
    EXPECT_EQ(clipboard_dib().size(), 40u + 2 * 8);
}

namespace {

// Appends x with its lowest byte first, the byte order of a DIB's header; 40 becomes 0x28, 0, 0,
// 0.
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    for (int i = 0; i < 4; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

}  // namespace

TEST_F(ClipboardCalls, ARunLengthDibShowsAsItsPixels) {
    // 4 x 1, 8 bits run-length coded: two red pixels, two blue ones.
    const std::vector<std::uint8_t> runs = {2, 0, 2, 1, 0, 1};
    std::vector<std::uint8_t> dib;
    // Header size, width and height, in the order the header needs.
    for (std::uint32_t x : {40u, 4u, 1u}) put32(dib, x);
    for (std::uint8_t b : {1, 0, 8, 0}) dib.push_back(b);  // planes, bit count
    put32(dib, 1);                                         // BI_RLE8
    put32(dib, static_cast<std::uint32_t>(runs.size()));
    // The 2 is the number of palette colours used. Left at 0 it would mean a full palette of 256,
    // and the runs would be looked for far beyond the two entries that follow.
    for (std::uint32_t x : {0u, 0u, 2u, 0u}) put32(dib, x);
    // An entry is blue, green, red and an unused byte, so 0, 0, 255, 0 is red.
    for (std::uint8_t b : {0, 0, 255, 0, 255, 0, 0, 0}) dib.push_back(b);  // red, blue
    dib.insert(dib.end(), runs.begin(), runs.end());
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    SetClipboardData(CF_DIB, block_with(dib.data(), dib.size()));
    CloseClipboard();
    const QImage shown =
        qvariant_cast<QImage>(QGuiApplication::clipboard()->mimeData()->imageData());
    ASSERT_EQ(shown.size(), QSize(4, 1));
    // Pixels 1 and 2 lie on either side of the border between the two runs.
    EXPECT_EQ(shown.pixel(1, 0), 0xFFFF0000u);
    EXPECT_EQ(shown.pixel(2, 0), 0xFF0000FFu);
}
