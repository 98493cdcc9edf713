// Bitmaps and pictures: size, format, files, transparency, copies.

#include "platform/vcl/bitmap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "platform/text/gbk.h"
#include "platform/text/qtext.h"
#include "platform/vcl/extctrls.h"

using namespace platform::vcl;

namespace {

// A GBK file name in the temporary folder.
std::string file_in(const QTemporaryDir& dir, const char* gbk_name) {
    // Joined as bytes: from_qstring turns Qt's path into a narrow string first, so that gbk_name
    // can be appended as it is.
    return platform::text::from_qstring(dir.path()) + "/" + gbk_name;
}

}  // namespace

TEST(Bitmap, SaveToFileThenLoadFromFileGivesTheSamePixels) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TBitmap b;
    b.Width = 7;
    b.Height = 5;
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            b.Canvas->Pixels[x][y] =
                static_cast<TColor>(platform::gdi::RGB(x * 30, y * 50, 200 - x * y));
    const std::string name = file_in(dir, "轨迹.bmp");
    b.SaveToFile(name);
    EXPECT_TRUE(QFile::exists(platform::text::to_qstring(name)));

    TBitmap loaded;
    int changes = 0;
    // Hooked before loading, so a load that announced its new size or format separately would
    // count more than once.
    loaded.OnChange = [&](TObject*) { ++changes; };
    loaded.LoadFromFile(name);
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(loaded.Width, 7);
    ASSERT_EQ(loaded.Height, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(loaded.surface().pixel(x, y), b.surface().pixel(x, y)) << x << "," << y;
}

TEST(Bitmap, ASixteenBitBitmapKeepsFiveSixFiveColoursThroughAFile) {
    QTemporaryDir dir;
    TBitmap b;
    // Set while the bitmap is still empty, so there are no pixels to convert.
    b.PixelFormat = pf16bit;
    b.SetSize(4, 3);
    EXPECT_EQ(b.surface().format(), platform::gdi::PixelFormat::Rgb565);
    // Full red survives the narrowing: 255 becomes 31 in five bits and 31 expands to 255 again,
    // with the other channels at 0.
    b.Canvas->Pixels[1][1] = clRed;
    const std::string name = file_in(dir, "sixteen.bmp");
    b.SaveToFile(name);
    TBitmap loaded;
    loaded.LoadFromFile(name);
    EXPECT_EQ(loaded.Width, 4);
    EXPECT_EQ(loaded.Height, 3);
    EXPECT_EQ(loaded.surface().pixel(1, 1), platform::gdi::RGB(255, 0, 0));
}

TEST(Bitmap, LoadingAMissingOrBrokenFileThrowsAndKeepsThePixels) {
    QTemporaryDir dir;
    TBitmap b;
    b.SetSize(2, 2);
    b.Canvas->Pixels[0][0] = clRed;
    EXPECT_THROW(b.LoadFromFile(file_in(dir, "none.bmp")), Exception);
    const std::string broken = file_in(dir, "broken.bmp");
    QFile f(platform::text::to_qstring(broken));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The length is given because the data ends in a zero byte, which strlen would drop. The file
    // has the BM signature but stops inside the header, so it opens and must fail while being
    // read.
    f.write("BM\x10\x00", 4);
    f.close();
    EXPECT_THROW(b.LoadFromFile(broken), Exception);
    // A failed load must leave the old bitmap whole, its size as well as its pixels.
    EXPECT_EQ(b.Width, 2);
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[0][0]), clRed);
}

TEST(Bitmap, ResizingKeepsThePixelsThatFitAndMakesNewOnesWhite) {
    TBitmap b;
    EXPECT_TRUE(b.Empty);
    b.SetSize(3, 3);
    EXPECT_FALSE(b.Empty);
    b.Canvas->Brush->Color = clNavy;
    b.Canvas->FillRect(Rect(0, 0, 3, 3));
    // Two separate resizes, 3 by 3 to 5 by 3 to 5 by 4; the navy square stays at the top left.
    b.Width = 5;
    b.Height = 4;
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[2][2]), clNavy);
    // (4, 0) lies in a column added by Width, and (0, 3) in the row added by Height.
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[4][0]), clWhite);
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[0][3]), clWhite);
    b.Width = 2;
    EXPECT_EQ(b.Width, 2);
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[1][1]), clNavy);
    b.Width = 0;
    EXPECT_TRUE(b.Empty);
}

TEST(Bitmap, TransparentColorIsTheBottomLeftPixelUnlessFixed) {
    TBitmap b;
    b.SetSize(4, 4);
    // Pixels is indexed x first, so in a 4 by 4 bitmap this is the bottom-left corner.
    b.Canvas->Pixels[0][3] = clTeal;
    EXPECT_EQ(b.TransparentColor, clTeal);
    EXPECT_EQ(b.TransparentMode, tmAuto);
    // Assigning a colour fixes it in place of the corner pixel; assigning clDefault hands the
    // choice back to that pixel.
    b.TransparentColor = clRed;
    EXPECT_EQ(b.TransparentColor, clRed);
    b.TransparentColor = clDefault;
    EXPECT_EQ(b.TransparentMode, tmAuto);
    EXPECT_EQ(b.TransparentColor, clTeal);
}

TEST(Bitmap, AssignMakesAnIndependentCopy) {
    TBitmap a;
    a.SetSize(3, 2);
    a.Canvas->Pixels[2][1] = clLime;
    a.Transparent = true;
    TBitmap b;
    b.Assign(&a);
    EXPECT_EQ(b.Width, 3);
    EXPECT_EQ(b.Height, 2);
    EXPECT_TRUE(b.Transparent);
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[2][1]), clLime);
    // Changing the source after the copy would reveal pixels the two still shared.
    a.Canvas->Pixels[2][1] = clRed;
    EXPECT_EQ(static_cast<TColor>(b.Canvas->Pixels[2][1]), clLime);
    // Assigning null empties the bitmap and is not an error.
    b.Assign(nullptr);
    EXPECT_TRUE(b.Empty);
}

TEST(Bitmap, ScanLineRowsAreTheTopDownPixelRows) {
    TBitmap b;
    b.PixelFormat = pf32bit;
    b.SetSize(3, 2);
    auto* row = static_cast<std::uint8_t*>(b.ScanLine[1]);
    // Four bytes per pixel, so the pixel at x 2 starts at byte 8 of the row.
    row[4 * 2 + 0] = 0x10;  // blue
    row[4 * 2 + 1] = 0x20;  // green
    row[4 * 2 + 2] = 0x30;  // red
    EXPECT_EQ(b.surface().pixel(2, 1), platform::gdi::RGB(0x30, 0x20, 0x10));
    // A height of 2 leaves rows 0 and 1, so 2 is the first index out of range.
    EXPECT_THROW(b.ScanLine[2], Exception);
}

TEST(Picture, BitmapIsMadeOnFirstUseAndAssigningCopies) {
    TPicture p;
    EXPECT_EQ(p.Graphic.get(), nullptr);
    int changes = 0;
    p.OnChange = [&](TObject*) { ++changes; };
    // Reading Bitmap creates it, after which Graphic answers the same object.
    TBitmap* bmp = p.Bitmap;
    ASSERT_NE(bmp, nullptr);
    EXPECT_EQ(p.Graphic.get(), bmp);
    bmp->SetSize(2, 2);
    bmp->Canvas->Pixels[0][0] = clRed;
    EXPECT_GE(changes, 2);  // the picture hears its bitmap change

    TBitmap other;
    other.SetSize(5, 1);
    // other is declared after p and so destroyed before it; a picture that kept its address would
    // be left pointing at a dead object.
    p.Bitmap = &other;
    EXPECT_EQ(p.Width, 5);
    EXPECT_NE(p.Bitmap.get(), &other);
}

TEST(Picture, LoadFromFileReadsABitmap) {
    QTemporaryDir dir;
    TBitmap b;
    b.SetSize(6, 4);
    const std::string name = file_in(dir, "pic.bmp");
    b.SaveToFile(name);
    TPicture p;
    p.LoadFromFile(name);
    EXPECT_EQ(p.Width, 6);
    EXPECT_EQ(p.Height, 4);
}

TEST(Image, CanvasMakesABitmapOfTheControlSize) {
    TImage image(nullptr);
    image.SetBounds(0, 0, 64, 48);
    // Reading Canvas creates the bitmap at the control's current 64 by 48, so the bounds have to
    // be set first.
    TCanvas* c = image.Canvas;
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(image.Picture->Bitmap->Width, 64);
    EXPECT_EQ(image.Picture->Bitmap->Height, 48);
    EXPECT_EQ(c, image.Picture->Bitmap->Canvas.get());
    // AutoSize takes the picture's size.
    TBitmap big;
    big.SetSize(100, 20);
    // Set before the new picture arrives, so the control has to resize in answer to the picture's
    // change.
    image.AutoSize = true;
    image.Picture->Bitmap = &big;
    EXPECT_EQ(image.Width, 100);
    EXPECT_EQ(image.Height, 20);
}
