/*
 * Drives the real main window on program files made during the test, each a copy of the running
 * test program with an experiment container behind it. The fixture builds a form, points it at
 * such a file and shows it; the first activation reads the container, and the tests then check the
 * form's fields, the shared object bitmaps and the painted pixels. Some tests skip the showing and
 * call the toolbar or file-reading methods directly. Message boxes are modal, so an expected one
 * has to be queued on a ModalDriver before the call that opens it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPixmap>
#include <cstdio>
#include <memory>

#include "kinemo/render/scene_bitmaps.h"
#include "kinemo/ui/Unit1.h"
#include "kinemo/world/appended.h"
#include "platform/base/program_path.h"
#include "platform/base/whole_file.h"
#include "platform/text/qtext.h"
#include "platform/vcl/application.h"
#include "tests/support/experiment_writer.h"
#include "tests/support/modal_driver.h"

using namespace platform::vcl;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Options = std::array<std::int32_t, 8>;
// The leading 0 keeps the toolbar panel shown and the ones keep its parts; a leading 1 hides the
// panel, as the rows of ToolbarOptionsHideAndMoveButtons show.
constexpr Options kFullToolbar = {0, 1, 1, 1, 1, 1, 1, 1};

// Program files made of this test program with a container appended.
class ProgramFiles {
public:
    // mkdtemp replaces the XXXXXX in the buffer it is given, so dir_ itself ends up holding the
    // real directory name. The program's own bytes are read once and reused by each write.
    ProgramFiles() {
        dir_ = testing::TempDir() + "kinemo_ui_XXXXXX";
        if (::mkdtemp(dir_.data()) == nullptr) dir_.clear();
        self_ = platform::base::read_whole_file(platform::base::program_path().path).bytes;
    }
    // rmdir removes only an empty directory, so the files go first. A name written several times
    // is listed several times; the later removals simply fail.
    ~ProgramFiles() {
        for (const std::string& f : files_) std::remove(f.c_str());
        ::rmdir(dir_.c_str());
    }
    // The container goes after the program's bytes, at the very end of the file. Mode "wb"
    // truncates, so writing a name again replaces the earlier file.
    std::string write(const std::string& name, const Bytes& appended) {
        const std::string path = dir_ + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(self_.data(), 1, self_.size(), f);
            std::fwrite(appended.data(), 1, appended.size(), f);
            std::fclose(f);
        }
        files_.push_back(path);
        return path;
    }
    // Writes the bytes alone, with no program in front, as Read_file_320 expects of an experiment
    // file.
    std::string write_raw(const std::string& name, const Bytes& bytes) {
        const std::string path = dir_ + "/" + name;
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f != nullptr) {
            std::fwrite(bytes.data(), 1, bytes.size(), f);
            std::fclose(f);
        }
        files_.push_back(path);
        return path;
    }
    const std::string& dir() const { return dir_; }

private:
    std::string dir_;
    Bytes self_;
    std::vector<std::string> files_;
};

// Sets only what differs from a reset experiment. Variable 0 is the time "t" that a reset leaves
// in place, so "h" goes in entry 1 and the count is 2. The mass must not be zero, or the ball's
// slot would not count as in use.
std::unique_ptr<WorldCore> free_fall_world() {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    w->sw_gravity = 1;
    w->pulses = 10;
    S_OBJ& ball = w->s_obj[0];
    ball.kind = 1;
    ball.rest_mass = 1;
    ball.radius = 5;
    ball.y_init = 100;
    ball.name = "ball";
    w->obj_count = 1;
    w->bl_table.count = 2;
    w->bl_table.bl[1].name = "h";
    return w;
}

class MainWindow : public testing::Test {
protected:
    // Form1 points at the same form that form_ owns, so the two have to be set and cleared
    // together.
    void SetUp() override {
        create_scene_bitmaps();
        form_.reset(new TForm1(Application));
        Form1 = form_.get();
    }
    // The global is cleared first so that it never points at a freed form. release() gives up
    // ownership before Free destroys the form; otherwise the unique_ptr would delete it a second
    // time.
    void TearDown() override {
        Form1 = nullptr;
        form_.release()->Free();
    }
    // Runs several passes because handling one event can post another, such as a resize or repaint
    // that follows showing the window.
    void pump() {
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }
    // Shows the window on a program carrying `appended`.
    void activate(const Bytes& appended, const char* name = "Kinemo") {
        // The path must be set before Show, since the activation that follows reads it, and only
        // the first activation does.
        form_->program_file = files_.write(name, appended);
        form_->Show();
        pump();
    }
    Bytes container(const WorldCore& world, const Options& options = kFullToolbar) {
        return write_appended_container(world, options).bytes;
    }
    // Expects one message box with this text and caption, and answers it.
    void expect_box(ModalDriver& driver, std::string text, std::string caption) {
        // The strings are captured by copy because the handler runs later, when the box opens and
        // this function has already returned.
        driver.answer_next([text, caption](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(platform::text::from_qstring(box->text()), text);
            EXPECT_EQ(platform::text::from_qstring(box->windowTitle()), caption);
            ModalDriver::force_close(w);
        });
    }

    // Stays alive when a test calls TearDown and SetUp itself, so the directory and the program's
    // bytes serve all the forms of that test.
    ProgramFiles files_;
    std::unique_ptr<TForm1> form_;
};

TEST_F(MainWindow, CreationSetsTitleFontsAndBitmaps) {
    // The title is the program file's base name up to its first dot.
    const std::string exe = Application->ExeName;
    // With no slash, find_last_of gives npos and adding 1 wraps to 0, which keeps the whole
    // string. For example "/a/run.x.y" gives "run.x.y" here and "run" after the next line.
    std::string base = exe.substr(exe.find_last_of('/') + 1);
    base = base.substr(0, base.find('.'));
    EXPECT_EQ(static_cast<std::string>(Application->Title), base);
    EXPECT_EQ(form_->exe_dir, exe.substr(0, exe.find_last_of('/')));

    // Labels, points and text blocks take Label3's font; text blocks are blue.
    EXPECT_EQ(form_->zhu_shi[0].font_name, "Arial");
    EXPECT_EQ(form_->zhu_shi[99].font_height, -16);
    EXPECT_EQ(form_->zhu_shi[0].font_color, clWhite);
    EXPECT_EQ(form_->gu_ding_dian[42].font_color, clWhite);
    EXPECT_EQ(form_->gu_ding_dian[42].font_size, 12);
    // 16711680 is 0xFF0000, and a TColor keeps blue in its high byte.
    EXPECT_EQ(form_->zhu_shi_s[7].font_color, 16711680);
    EXPECT_EQ(form_->zhu_shi_s[7].font_name, "Arial");

    for (TBitmap* b : obj_bitmap) {
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->PixelFormat, pf32bit);
    }
    EXPECT_EQ(form_->dbl_guard, 0);
    EXPECT_EQ(form_->BorderStyle, bsNone);
    EXPECT_EQ(form_->WindowState, wsMaximized);
    EXPECT_EQ(static_cast<std::string>(form_->StatusBar1->Panels->Items[0]->Text), "坐标:");
    EXPECT_EQ(form_->StatusBar1->Panels->Items[0]->Width, 200);
    EXPECT_EQ(static_cast<std::string>(form_->SpeedButton1->Hint), "运行实验");
    EXPECT_FALSE(form_->SpeedButton3->Enabled);
    EXPECT_EQ(form_->Timer1->Interval, 1);
    EXPECT_TRUE(form_->Timer1->Enabled);
    EXPECT_FALSE(form_->Label4->Visible);
}

TEST_F(MainWindow, FirstActivationLoadsTheAppendedExperiment) {
    activate(container(*free_fall_world()));
    EXPECT_EQ(form_->ready_flag, 1);
    EXPECT_EQ(form_->file_name, form_->program_file);
    EXPECT_EQ(static_cast<std::string>(form_->Caption), form_->program_file);
    EXPECT_EQ(form_->object_count_in_use(), 1);
    EXPECT_EQ(form_->s_obj[0].name, "ball");
    EXPECT_EQ(form_->pulses, 10);
    EXPECT_EQ(form_->bl_table.count, 2);
    EXPECT_EQ(form_->sel_index, 0);
    EXPECT_TRUE(form_->Visible);

    // A later activation reads nothing again.
    form_->s_obj[0].x = 42;
    // The container's ball has no x of 42, so the value survives only if this call does not load
    // again.
    form_->FormActivate(form_.get());
    EXPECT_EQ(form_->s_obj[0].x, 42);
}

TEST_F(MainWindow, AnEmptyAppendedExperimentHoldsOnlyTheTime) {
    auto empty = std::make_unique<WorldCore>();
    empty->reset_experiment();
    // Leftovers are planted before the load: a second variable and an object in use. The checks
    // below hold only if loading an empty experiment clears both.
    form_->bl_table.count = 2;
    form_->s_obj[0].rest_mass = 1;
    activate(container(*empty));
    EXPECT_EQ(form_->bl_table.count, 1);
    EXPECT_EQ(form_->bl_table.bl[0].name, "t");
    EXPECT_EQ(form_->bl_table.bl[0].note, "时间变量");
    EXPECT_EQ(form_->object_count_in_use(), 0);
    EXPECT_EQ(form_->graph_set.curve_name, "未命名曲线");
}

// Damages one byte of the container's start per row and expects either a normal load or a message
// box and a closed window.
TEST_F(MainWindow, MagicBytesFourFiveAndSevenAreNotCompared) {
    struct Case {
        int byte;
        bool loads;
    } cases[] = {{0, false}, {3, false}, {4, true}, {5, true}, {6, false}, {7, true}, {9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.byte);
        // A fresh form for each row, because a form reads its program only on its first
        // activation. GoogleTest's own TearDown then frees the last one.
        TearDown();
        SetUp();
        Bytes bytes = container(*free_fall_world());
        // Flipping one bit changes the byte whatever its value, so each row really differs from a
        // good container.
        bytes[static_cast<std::size_t>(c.byte)] ^= 0x20;
        ModalDriver driver;
        if (!c.loads) expect_box(driver, kMsgInvalidProgram, "提示");
        activate(bytes, "magic");
        // Zero pending means that the queued box did appear; in rows that load, nothing was
        // queued.
        EXPECT_EQ(driver.pending(), 0);
        EXPECT_EQ(form_->ready_flag, c.loads ? 1 : 0);
        // A bad program closes the window, which ends the program.
        EXPECT_EQ(static_cast<bool>(form_->Visible), c.loads);
    }
}

// The directory exists but holds no such file, so opening fails before any content is looked at.
TEST_F(MainWindow, AProgramThatCannotBeReadSaysSo) {
    ModalDriver driver;
    expect_box(driver, kMsgCannotOpenProgram, "提示");
    form_->program_file = files_.dir() + "/missing";
    form_->Show();
    pump();
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(form_->Visible);
}

// A leading 1 hides the panel and leaves the buttons as they were, although its other options are
// 0. Otherwise the exit button closes up to the left: with one button hidden it moves 25 pixels,
// from 198 to 173, and with the other six hidden 100 pixels, to 98. Its position is set even when
// it is hidden itself, as in the last row.
TEST_F(MainWindow, ToolbarOptionsHideAndMoveButtons) {
    struct Case {
        Options options;
        bool panel;
        bool visible[7];  // 8, 10, 11, 1, 2, 3, 5
        int exit_left;
        bool time_hidden;
    } cases[] = {
        {{0, 1, 1, 1, 1, 1, 1, 1}, true, {1, 1, 1, 1, 1, 1, 1}, 198, false},
        {{1, 0, 0, 0, 0, 0, 0, 0}, false, {1, 1, 1, 1, 1, 1, 1}, 198, false},
        {{0, 0, 0, 0, 0, 0, 1, 1}, true, {0, 0, 0, 0, 0, 0, 1}, 98, false},
        {{0, 1, 1, 0, 1, 1, 0, 0}, true, {1, 0, 1, 1, 1, 1, 0}, 173, true},
    };
    for (const Case& c : cases) {
        // Starts each row from a new form, so that no row inherits buttons moved or hidden by the
        // one before.
        TearDown();
        SetUp();
        form_->apply_toolbar_options(c.options);
        TSpeedButton* buttons[] = {form_->SpeedButton8, form_->SpeedButton10, form_->SpeedButton11,
                                   form_->SpeedButton1, form_->SpeedButton2,  form_->SpeedButton3,
                                   form_->SpeedButton5};
        EXPECT_EQ(static_cast<bool>(form_->Panel1->Visible), c.panel);
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(static_cast<bool>(buttons[i]->Visible), c.visible[i]) << i;
        EXPECT_EQ(form_->SpeedButton5->Left, c.exit_left);
        // The time label is hidden by painting it in the panel's colour, so its Visible property
        // would not show the difference.
        EXPECT_EQ(form_->Label4->Font->Color == form_->Panel1->Color, c.time_hidden);
    }
}

TEST_F(MainWindow, ReadingAnExperimentFile) {
    auto world = free_fall_world();
    const std::string good = files_.write_raw("good.exp", write_experiment_file(*world).bytes);
    Bytes bad_bytes = write_experiment_file(*world).bytes;
    // One wrong byte at the start is enough to have the file refused as kBadMagic.
    bad_bytes[0] = 'x';
    const std::string bad = files_.write_raw("bad.exp", bad_bytes);

    form_->file_name = good;
    EXPECT_EQ(form_->Read_file_320(), ExperimentStatus::kOk);
    EXPECT_EQ(form_->s_obj[0].name, "ball");
    EXPECT_TRUE(form_->SpeedButton1->Enabled);

    ModalDriver driver;
    expect_box(driver, kMsgInvalidFile, "提示");
    form_->file_name = bad;
    EXPECT_EQ(form_->Read_file_320(), ExperimentStatus::kBadMagic);
    // The good file had put one ball in the world, so a count of 0 shows that a refused file
    // leaves the world empty, not as it was.
    EXPECT_EQ(form_->object_count_in_use(), 0);

    // A missing file leaves the world as it was.
    form_->s_obj[0].rest_mass = 3;
    // The mass of 3 set above is a marker: the good file holds 1, so neither a reload nor a reset
    // could leave 3 behind.
    expect_box(driver, kMsgCannotOpenFile, "warning");
    form_->file_name = files_.dir() + "/none.exp";
    EXPECT_EQ(form_->Read_file_320(), ExperimentStatus::kCannotOpen);
    EXPECT_EQ(form_->s_obj[0].rest_mass, 3);
    EXPECT_EQ(driver.pending(), 0);
}

TEST_F(MainWindow, EmbeddedPicturesDecodeIntoTheImages) {
    // A wood block keeps the picture it is stored with; a ball's image is rebuilt by the
    // object editor.
    auto world = free_fall_world();
    world->s_obj[0].kind = 2;
    world->s_obj[0].pic_mode = 1;
    world->bg_present = 1;
    ExperimentPictures pictures;
    // The number paired with the picture is the index of the object it belongs to.
    pictures.objects.push_back({0, make_bmp(6, 4, 0x0000FF)});
    pictures.has_background = true;
    pictures.background_jpeg = make_jpeg(16, 8, 0x00FF00, 0x00FF00);
    activate(write_appended_container(*world, kFullToolbar, pictures).bytes, "pictures");
    ASSERT_EQ(form_->ready_flag, 1);
    EXPECT_EQ(obj_bitmap[0]->Width, 6);
    EXPECT_EQ(obj_bitmap[0]->Height, 4);
    // BMP stores pixels exactly, so this colour can be compared for equality; the JPEG background
    // below is lossy and is only held to limits on its green and red.
    EXPECT_EQ(obj_bitmap[0]->Canvas->Pixels[2][2], static_cast<TColor>(0x0000FF));
    EXPECT_EQ(bg_bitmap->Width, 16);
    const TColor bg = bg_bitmap->Canvas->Pixels[8][4];
    EXPECT_GT(platform::gdi::GetGValue(static_cast<platform::gdi::COLORREF>(bg)), 200);
    EXPECT_LT(platform::gdi::GetRValue(static_cast<platform::gdi::COLORREF>(bg)), 60);
}

// At 0.1 m per pixel with the origin at (200, 200), the shaded ball is centred there with a radius
// of 10 pixels, and the picture ball's 8 m put it 80 pixels further right.
TEST_F(MainWindow, StartUpShowsShadedAndPictureBallsWithTheirTransparentColours) {
    auto world = free_fall_world();
    world->sw_gravity = 0;
    world->m_per_px = 0.1;
    world->origin_x = 200;
    world->origin_y = 200;
    S_OBJ& shaded = world->s_obj[0];
    shaded.radius = 1;
    shaded.red = 255;
    shaded.y_init = 0;
    // A picture ball 8 m to the right: a red square on a blue background that is transparent.
    S_OBJ& pictured = world->s_obj[1];
    // Copied once the shaded ball is complete, so mass, kind, radius and height carry over and
    // only the differences follow.
    pictured = shaded;
    pictured.name = "pic";
    pictured.x_init = 8;
    pictured.pic_mode = 1;
    pictured.pic_file = "p.bmp";
    pictured.pic_transparent = 1;
    pictured.pic_bg_color = 0xFF0000;  // blue
    pictured.img_left = -10;
    pictured.img_top = -10;
    pictured.img_right = 10;
    pictured.img_bottom = 10;
    world->obj_count = 2;
    std::vector<std::uint8_t> square;
    ExperimentPictures pictures;
    {
        TBitmap b;
        b.SetSize(20, 20);
        b.Canvas->Brush->Color = static_cast<TColor>(0xFF0000);
        b.Canvas->FillRect(TRect(0, 0, 20, 20));
        b.Canvas->Brush->Color = clRed;
        // The right and bottom edges are exclusive, so red covers 5 to 14 and leaves a blue border
        // 5 pixels wide on each side.
        b.Canvas->FillRect(TRect(5, 5, 15, 15));
        const QString path = QDir::temp().filePath(QStringLiteral("kinemo_pic_ball.bmp"));
        // The bitmap passes through a temporary file to get its BMP bytes, and the file is removed
        // once they are read.
        b.SaveToFile(platform::text::from_qstring(path));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        square.assign(bytes.begin(), bytes.end());
        f.remove();
    }
    // Index 1 is the picture ball; ball 0 has no entry and gets its shaded image built at
    // start-up.
    pictures.objects.push_back({1, square});
    activate(write_appended_container(*world, kFullToolbar, pictures).bytes, "balls");
    ASSERT_EQ(form_->ready_flag, 1);

    EXPECT_EQ(form_->s_obj[0].pic_mode, 0);
    EXPECT_TRUE(obj_bitmap[0]->Transparent);
    EXPECT_EQ(obj_bitmap[0]->TransparentColor, clBlack);
    EXPECT_EQ(form_->s_obj[1].pic_mode, 1);
    EXPECT_EQ(obj_bitmap[1]->Width, 20);
    EXPECT_TRUE(obj_bitmap[1]->Transparent);
    EXPECT_EQ(obj_bitmap[1]->TransparentColor, static_cast<TColor>(0xFF0000));

    // In the scene: the shaded ball is lit at its centre and leaves the black background
    // around it; the picture's red square shows and its blue background does not.
    TCanvas* scene = form_->Image1->Picture->Bitmap->Canvas;
    const S_OBJ& a = form_->s_obj[0];
    const S_OBJ& b = form_->s_obj[1];
    // Masks out the red byte, the lowest in a TColor, because the ball is shaded and its exact
    // brightness is not fixed here.
    EXPECT_NE(scene->Pixels[a.px][a.py] & 0xFF, 0);
    // (9, -9) is about 12.7 pixels from the centre: outside the 10-pixel disc but inside its
    // 20-pixel square image, so it shows the transparent corner.
    EXPECT_EQ(scene->Pixels[a.px + 9][a.py - 9], clBlack);
    EXPECT_EQ(scene->Pixels[b.px][b.py], clRed);
    // Red reaches only 5 pixels from the centre, so (-8, -8) falls in the picture's blue border.
    EXPECT_NE(scene->Pixels[b.px - 8][b.py - 8], static_cast<TColor>(0xFF0000));
}

TEST_F(MainWindow, ResizeFitsThePictureUnderTheToolbar) {
    activate(container(*free_fall_world()));
    form_->Width = 640;
    form_->Height = 480;
    pump();
    EXPECT_EQ(form_->Label4->Left, 640 - 150);
    // The image stays aligned to the client area between the toolbar and the status bar.
    EXPECT_EQ(form_->Image1->Width, 640);
    EXPECT_EQ(form_->Image1->Height, 480 - 33 - form_->StatusBar1->Height);
    TBitmap* picture = form_->Image1->Picture->Bitmap;
    EXPECT_EQ(picture->Width, form_->Image1->Width);
    EXPECT_EQ(picture->Height, form_->Image1->Height);

    // With the toolbar hidden only the picture's bitmap follows the image's size.
    form_->Panel1->Visible = false;
    // While aligned, the image would take its size from the form and lose the 300 by 200 set next.
    form_->Image1->Align = alNone;
    form_->Image1->Width = 300;
    form_->Image1->Height = 200;
    // Only the form's width changes here, which triggers the resize; the picture must then take
    // the image's size, not the form's.
    form_->Width = 700;
    pump();
    EXPECT_EQ(form_->Image1->Width, 300);
    EXPECT_EQ(picture->Width, 300);
    EXPECT_EQ(picture->Height, 200);
}

TEST_F(MainWindow, Screenshot) {
    activate(container(*free_fall_world()));
    form_->Width = 800;
    form_->Height = 600;
    pump();
    // In RGB32 each pixel reads as 0xffRRGGBB, so the masks below drop the top byte, and red and
    // blue sit the other way round from a TColor.
    QImage shot = form_->client_widget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(shot.isNull());
    shot.save(QStringLiteral("kinemo_main_window.png"));
    ASSERT_GE(shot.height(), 300);

    // The scene below the toolbar is black between its grid lines, which it draws every 100
    // pixels; the toolbar is not black.
    EXPECT_EQ(shot.pixel(455, 222) & 0xFFFFFF, 0u);
    // The same row as the check above, but x = 400 is on a vertical grid line while 455 falls
    // between two.
    EXPECT_NE(shot.pixel(400, 222) & 0xFFFFFF, 0u);
    EXPECT_NE(shot.pixel(2, 2) & 0xFFFFFF, 0u);
    // The run button's green triangle is on the toolbar.
    bool green = false;
    // Searches the run button's area, 25 columns in the 33 rows of the toolbar; one pixel of pure
    // green is enough.
    for (int y = 0; y < 33; ++y)
        for (int x = 101; x < 126; ++x) green |= (shot.pixel(x, y) & 0xFFFFFF) == 0x00FF00;
    EXPECT_TRUE(green);
    // The status bar at the bottom shows "坐标:" in dark text on a light bar.
    int dark = 0;
    // Counts dark pixels in the bottom 18 rows instead of comparing letters, since the glyph
    // shapes depend on the installed font.
    for (int y = shot.height() - 18; y < shot.height(); ++y)
        for (int x = 0; x < 60; ++x) dark += qGray(shot.pixel(x, y)) < 80;
    EXPECT_GT(dark, 10);
}

}  // namespace
