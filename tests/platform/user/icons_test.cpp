// Icons and cursors: the icon file reader, resource and system icons, files, Qt forms.

#include "platform/user/icons.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/user/icons_ico.h"
#include "platform/user/icons_qt.h"

using namespace platform::user;

namespace {

// Builds small icon and cursor files byte by byte, so the reader can be checked against known
// pixels, hot spots and every cut length. The same bytes, written to a temporary directory, feed
// the extraction test, while plain one-colour squares stand for images in the size choice and
// resource tests. Loaded resource icons are shared and survive DestroyIcon, but extracted ones
// belong to the caller, which the icon count confirms.
void put16(std::vector<std::uint8_t>& v, unsigned x) {
    v.push_back(static_cast<std::uint8_t>(x));
    v.push_back(static_cast<std::uint8_t>(x >> 8));
}
// The low half goes first, so the bytes come out little-endian: 0x12345678 is stored as 78 56 34
// 12.
void put32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    put16(v, x & 0xFFFF);
    put16(v, x >> 16);
}

// An icon (or cursor) file of one 24-bit size x size image: red, but the top-left pixel
// masked out.
std::vector<std::uint8_t> ico_file(int size, bool cursor = false) {
    // Colour rows are padded to a multiple of four bytes: size 2 has 6 bytes and takes (6 + 3) / 4
    // * 4 = 8, while size 4 has 12 and needs no padding.
    const std::uint32_t stride = (static_cast<std::uint32_t>(size) * 3 + 3) / 4 * 4;
    // The mask holds one bit per pixel in rows padded to 32 bits, so any size from 1 to 32 takes 4
    // bytes a row.
    const std::uint32_t mask_stride = (static_cast<std::uint32_t>(size) + 31) / 32 * 4;
    // The header's 40 bytes plus both bitmaps: for size 4 that is 40 + (12 + 4) * 4 = 104.
    const std::uint32_t image_bytes =
        40 + (stride + mask_stride) * static_cast<std::uint32_t>(size);
    std::vector<std::uint8_t> v;
    put16(v, 0);
    put16(v, cursor ? 2 : 1);
    put16(v, 1);
    v.push_back(static_cast<std::uint8_t>(size));
    v.push_back(static_cast<std::uint8_t>(size));
    v.push_back(0);
    v.push_back(0);
    put16(v, cursor ? 3 : 1);   // planes, or the hot spot's x
    put16(v, cursor ? 5 : 24);  // bits, or the hot spot's y
    put32(v, image_bytes);
    // The image starts after the 6-byte file header and its single 16-byte directory entry, at
    // offset 22.
    put32(v, 6 + 16);
    put32(v, 40);
    put32(v, static_cast<std::uint32_t>(size));
    // The bitmap header counts the colour rows and the mask rows together, so the height is twice
    // the visible one.
    put32(v, static_cast<std::uint32_t>(size) * 2);
    put16(v, 1);
    put16(v, 24);
    // The six remaining header fields, 24 bytes, bring it to the 40 declared above.
    for (int i = 0; i < 6; ++i) put32(v, 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Pixels are stored blue, green, red, so 0, 0, 0xFF is red.
            v.push_back(0);
            v.push_back(0);
            v.push_back(0xFF);
        }
        v.resize(v.size() + stride - static_cast<std::uint32_t>(size) * 3, 0);
    }
    for (int y = 0; y < size; ++y) {  // bottom-up: the last row is the top
        std::vector<std::uint8_t> row(mask_stride, 0);
        // The high bit of a mask byte is the leftmost of its eight pixels, and a set bit makes
        // that pixel transparent.
        if (y == size - 1) row[0] = 0x80;
        v.insert(v.end(), row.begin(), row.end());
    }
    return v;
}

ArgbImage square(int size, std::uint32_t argb) {
    ArgbImage image;
    image.width = image.height = size;
    image.pixels.assign(static_cast<std::size_t>(size * size), argb);
    return image;
}

}  // namespace

TEST(IcoReader, ReadsTheImageWithItsMaskAndRefusesEveryTruncation) {
    const std::vector<std::uint8_t> file = ico_file(4);
    IcoFile ico;
    ASSERT_TRUE(read_ico(file.data(), file.size(), ico));
    ASSERT_EQ(ico.images.size(), 1u);
    const ArgbImage& image = ico.images[0].image;
    ASSERT_EQ(image.width, 4);
    ASSERT_EQ(image.height, 4);
    EXPECT_EQ(image.at(0, 0), 0u);  // masked
    EXPECT_EQ(image.at(1, 0), 0xFFFF0000u);
    EXPECT_EQ(image.at(3, 3), 0xFFFF0000u);
    EXPECT_FALSE(ico.cursor);

    // Every proper prefix, from empty to one byte short, must fail and leave a message.
    for (std::size_t n = 0; n < file.size(); ++n) {
        IcoFile cut;
        std::string error;
        EXPECT_FALSE(read_ico(file.data(), n, cut, &error)) << n;
        EXPECT_FALSE(error.empty()) << n;
    }

    const std::vector<std::uint8_t> cur = ico_file(2, true);
    // ico still holds the icon read above, so the checks below also show that a new read replaces
    // the flag and the first image.
    ASSERT_TRUE(read_ico(cur.data(), cur.size(), ico));
    EXPECT_TRUE(ico.cursor);
    EXPECT_EQ(ico.images[0].hot_spot, (POINT{3, 5}));
}

TEST(IcoReader, TheBestImageIsTheSizeElseTheNextLargerElseTheLargest) {
    // The colours 1, 2 and 3 merely tell the squares apart; the answers are indexes into this
    // unsorted list. Asking for 20 passes over the 16 and takes the 32 at index 0, 48 takes the 64
    // at index 2, and 128 falls back to that same largest one.
    const std::vector<ArgbImage> images = {square(32, 1), square(16, 2), square(64, 3)};
    EXPECT_EQ(best_image_for(images, 16), 1);
    EXPECT_EQ(best_image_for(images, 32), 0);
    EXPECT_EQ(best_image_for(images, 20), 0);
    EXPECT_EQ(best_image_for(images, 48), 2);
    EXPECT_EQ(best_image_for(images, 128), 2);
    // Size 0 takes the first image, and an empty list answers -1.
    EXPECT_EQ(best_image_for(images, 0), 0);
    EXPECT_EQ(best_image_for({}, 16), -1);
}

TEST(Icons, ResourceIconsAndCursorsAreSharedAndSystemIdsNeedNoModule) {
    auto table = std::make_shared<ResourceTable>();
    table->add_icon(209, IconData{{square(16, 0xFF00FF00), square(32, 0xFF0000FF)}});
    table->add_cursor(217, CursorData{square(32, 0xFF000000), {16, 15}});
    HINSTANCE module = register_module("directory.ocx", table);

    HICON icon = LoadIcon(module, 209);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(LoadIcon(module, MAKEINTRESOURCE(209)), icon);
    EXPECT_EQ(icon_image(icon, 32).at(0, 0), 0xFF0000FFu);
    EXPECT_EQ(icon_image(icon).width, 16);  // the resource's own (first) size
    EXPECT_EQ(qicon_for(icon).availableSizes().size(), 2);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_EQ(LoadIcon(module, 209), icon);  // shared: still there

    HCURSOR cursor = LoadCursor(module, 217);
    IconInfo info;
    ASSERT_TRUE(icon_info(cursor, info));
    EXPECT_TRUE(info.cursor);
    EXPECT_EQ(info.hot_spot, (POINT{16, 15}));
    EXPECT_EQ(qcursor_for(cursor).hotSpot(), QPoint(16, 15));
    EXPECT_EQ(qcursor_for(cursor).shape(), Qt::BitmapCursor);
    EXPECT_EQ(LoadCursor(module, 218), nullptr);
    // No module is named here; the lookup finds the cursor through the registered one and returns
    // the same shared handle.
    EXPECT_EQ(load_cursor_from_chain(217), cursor);

    HCURSOR hand = LoadCursor(nullptr, IDC_HAND);
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(qcursor_for(hand).shape(), Qt::PointingHandCursor);
    EXPECT_EQ(LoadCursor(nullptr, 155), nullptr);
    // A bare system id cast to a handle works without being loaded first.
    EXPECT_EQ(qcursor_for(reinterpret_cast<HCURSOR>(std::uintptr_t{IDC_IBEAM})).shape(),
              Qt::IBeamCursor);
    HICON question = LoadIcon(nullptr, IDI_QUESTION);
    ASSERT_TRUE(icon_info(question, info));
    EXPECT_EQ(info.system_id, IDI_QUESTION);
    EXPECT_EQ(info.width, 32);
    EXPECT_FALSE(qicon_for(question).isNull());
    // The registered module has an icon 209, but without a module only system ids are looked up.
    EXPECT_EQ(LoadIcon(nullptr, 209), nullptr);
    // The chain lookup takes no module, so a table left registered could answer for later tests.
    unregister_module(module);
}

TEST(Icons, ExtractIconReadsAnIconFileAndTheCallerDestroysIt) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("app.ico"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const std::vector<std::uint8_t> file = ico_file(32);
    f.write(reinterpret_cast<const char*>(file.data()), static_cast<qint64>(file.size()));
    // Closing flushes the bytes to disk before ExtractIcon opens the file by name.
    f.close();
    const std::string name = QDir::toNativeSeparators(path).toStdString();

    const std::size_t before = icon_count();
    HICON icon = ExtractIcon(nullptr, name.c_str(), 0);
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon_image(icon, 32).at(5, 5), 0xFFFF0000u);
    // Index 0xFFFFFFFF asks for the number of icons, which comes back in place of a handle: 1 for
    // this file.
    EXPECT_EQ(ExtractIcon(nullptr, name.c_str(), 0xFFFFFFFF), reinterpret_cast<HICON>(1));
    EXPECT_EQ(ExtractIcon(nullptr, name.c_str(), 1), nullptr);
    EXPECT_TRUE(DestroyIcon(icon));
    EXPECT_FALSE(DestroyIcon(icon));
    EXPECT_EQ(icon_count(), before);

    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The pixels start at 22 + 40 = 62, so 100 bytes end 38 bytes into them, with both headers
    // whole.
    f.write(reinterpret_cast<const char*>(file.data()), 100);  // cut inside the image
    f.close();
    EXPECT_EQ(ExtractIcon(nullptr, name.c_str(), 0), nullptr);
    EXPECT_EQ(ExtractIcon(nullptr, "no such file.ico", 0), nullptr);
}
