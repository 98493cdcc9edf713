// The data-curve window: loading the settings once per showing, the graph frame on pixels,
// the edits' checks, run, stop and pause through the main window, the dots the tick sends,
// hiding the settings, closing, and the saved bitmap.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "kinemo/ui/Unit29.h"
#include "platform/vcl/bitmap.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"

using namespace vcl;

namespace {

constexpr TColor rgb(int r, int g, int b) { return static_cast<TColor>(r + 256 * g + 65536 * b); }

class CurveWindow : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm29> form = std::make_unique<TForm29>(nullptr);
    TForm29& f = *form;
    std::vector<std::string> calls;

    void SetUp() override {
        curve_loaded = 0;
        f.world = world.get();
        f.main_run = [this] { calls.push_back("run"); };
        f.main_stop = [this] { calls.push_back("stop"); };
        f.main_pause = [this] { calls.push_back("pause"); };
        f.choose_objects = [this] { calls.push_back("objects"); };
    }
    TColor pixel(int x, int y) { return f.Image1->Canvas->Pixels[x][y]; }
    std::vector<Box> run() {
        return boxes_of([&] { f.SpeedButton1Click(&f); }, 1);
    }
};

}  // namespace

TEST_F(CurveWindow, ActivationLoadsTheSettingsOncePerShowing) {
    GRAPH_SET& g = world->graph_set;
    g.curve_name = "抛体";
    g.t_from = 0.5;
    g.t_to = 12;
    g.x_qty = 8;
    g.x_origin = -2;
    g.x_scale = 0.25;
    g.y_qty = 4;
    g.y_origin = 0.00001;
    g.y_scale = 3;
    f.FormActivate(&f);
    EXPECT_EQ(world->curve_open, 1);
    EXPECT_EQ(curve_loaded, 1);
    const struct {
        TEdit* edit;
        const char* text;
    } edits[] = {{f.Edit1, "抛体"}, {f.Edit2, "0.5"},  {f.Edit3, "12"}, {f.Edit4, "-2"},
                 {f.Edit5, "0.25"}, {f.Edit6, "1E-5"}, {f.Edit7, "3"}};
    for (const auto& e : edits) EXPECT_EQ(e.edit->Text.get(), e.text);
    EXPECT_EQ(f.ComboBox1->ItemIndex, 8);
    EXPECT_EQ(f.ComboBox2->ItemIndex, 4);
    EXPECT_EQ(f.Label14->Caption.get(), "(米/秒 )");
    EXPECT_EQ(f.Label15->Caption.get(), "(米/秒 /格)");
    EXPECT_TRUE(f.Label20->Visible);
    EXPECT_TRUE(f.Label21->Visible);
    EXPECT_EQ(f.Label16->Caption.get(), "(米/秒)");
    EXPECT_EQ(f.Label17->Caption.get(), "(米/秒/格)");
    EXPECT_FALSE(f.Label19->Visible);
    EXPECT_FALSE(f.Label18->Visible);
    EXPECT_EQ(g.y_origin, 0.00001);

    // Back from the object chooser: what was typed stays.
    f.Edit3->Text = "99";
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit3->Text.get(), "99");
}

TEST_F(CurveWindow, TheFrameGridAndZeroLinesFollowTheSettings) {
    const struct {
        double x_origin, x_scale, y_origin, y_scale;
        TColor at_left_axis;    // (30, 100): vertical zero line over the axis
        TColor at_bottom_axis;  // (100, 225)
    } cases[] = {
        {0, 1, 0, 1, rgb(255, 0, 0), rgb(255, 0, 0)},
        {1, 1, 0, 1, rgb(100, 100, 100), rgb(255, 0, 0)},
        {0, 0, 0, 1, rgb(100, 100, 100), rgb(100, 100, 100)},
        {0, 1, 0, 0, rgb(100, 100, 100), rgb(100, 100, 100)},
    };
    for (const auto& c : cases) {
        GRAPH_SET& g = world->graph_set;
        g.x_origin = c.x_origin;
        g.x_scale = c.x_scale;
        g.y_origin = c.y_origin;
        g.y_scale = c.y_scale;
        f.Draw_gra_kuang();
        EXPECT_EQ(pixel(30, 100), c.at_left_axis) << c.x_origin << " " << c.x_scale;
        EXPECT_EQ(pixel(100, 225), c.at_bottom_axis) << c.y_scale;
        EXPECT_EQ(pixel(250, 250), rgb(240, 240, 240));
        EXPECT_EQ(pixel(34, 36), rgb(40, 40, 200));
        EXPECT_EQ(pixel(227, 34), rgb(40, 40, 200));
        EXPECT_EQ(pixel(38, 28), rgb(190, 190, 190));
        EXPECT_EQ(pixel(70, 28), rgb(100, 100, 100));
        EXPECT_EQ(pixel(190, 229), rgb(100, 100, 100));  // coarse line past the axis
        EXPECT_EQ(pixel(26, 100), rgb(240, 240, 240));
    }
}

TEST_F(CurveWindow, TheTicksDotLandsWhereTheGridSaysAndTheChoosersNameTheQuantities) {
    f.FormActivate(&f);
    f.ComboBox1->ItemIndex = 0;
    f.ComboBox2->ItemIndex = 1;
    EXPECT_EQ(f.horizontal_item(), 0);
    EXPECT_EQ(f.vertical_item(), 1);
    // t = 2 s, x = 3 m on the new experiment's settings.
    const TColor dot = rgb(100, 20, 60);
    EXPECT_NE(pixel(110, 106), dot);
    f.curve_dot(110, 106, dot);
    EXPECT_EQ(pixel(110, 106), dot);
    // Its neighbours keep the plot area and the coarse line through x 110.
    EXPECT_EQ(pixel(113, 106), rgb(40, 40, 200));
    EXPECT_EQ(pixel(110, 109), rgb(100, 100, 100));
}

TEST_F(CurveWindow, AnOriginEditAcceptsASignAloneAndRefusesANonNumber) {
    f.FormActivate(&f);
    const struct {
        const char* text;
        double stored;
        int boxes;
    } cases[] = {{"-", 0, 0},    {"-2.5", -2.5, 0}, {"+", 0, 0},
                 {"1e1", 10, 0}, {"1x", 10, 1},     {"", 10, 0}};
    for (const auto& c : cases) {
        std::vector<Box> boxes = boxes_of([&] { f.Edit4->Text = c.text; }, c.boxes);
        EXPECT_EQ(world->graph_set.x_origin, c.stored) << c.text;
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes) << c.text;
        if (c.boxes == 1) {
            EXPECT_EQ(boxes[0], (Box{"提示", "1x  不是一个有效的实数!", true}));
            EXPECT_TRUE(has_focus_in_window(f.Edit4));
        }
    }
    std::vector<Box> none = boxes_of([&] { f.Edit7->Text = "0"; }, 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(world->graph_set.y_scale, 0);
    EXPECT_EQ(pixel(100, 225), rgb(100, 100, 100));  // no zero line at scale 0
}

TEST_F(CurveWindow, RunRefusesBadSettingsInOrder) {
    f.FormActivate(&f);
    world->s_obj[49].curve_on = 1;
    const struct {
        const char* t_from;
        const char* t_to;
        const char* y_scale;
        const char* x_scale;
        const char* text;
        TEdit* TForm29::*focus;
    } cases[] = {
        {"a", "1", "1", "1", "a  不是一个有效的实数!", &TForm29::Edit2},
        {"0", "1", "q", "w", "q  不是一个有效的实数!", &TForm29::Edit7},
        {"-1", "1", "1", "1", "起始时刻不能小于零。", &TForm29::Edit2},
        {"0", "-1", "1", "1", "终止时刻不能小于零,而且必须大于起始时刻。", &TForm29::Edit3},
        {"5", "5", "1", "1", "终止时刻必须大于起始时刻。", &TForm29::Edit2},
        {"0", "1", "0", "0", "坐标比例不能为零。", &TForm29::Edit5},
        {"0", "1", "0", "1", "坐标比例不能为零。", &TForm29::Edit7},
    };
    for (const auto& c : cases) {
        f.Edit2->Text = c.t_from;
        f.Edit3->Text = c.t_to;
        // Typing a bad scale already complains in its change handler.
        boxes_of([&] { f.Edit7->Text = c.y_scale; }, std::string(c.y_scale) == "q" ? 1 : 0);
        boxes_of([&] { f.Edit5->Text = c.x_scale; }, std::string(c.x_scale) == "w" ? 1 : 0);
        const std::vector<Box> boxes = run();
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes[0], (Box{"提示", c.text, true}));
        EXPECT_TRUE(has_focus_in_window(f.*c.focus)) << c.text;
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(f.Edit1->Enabled);
    }
}

TEST_F(CurveWindow, RunWantsAnObjectThenStartsAndStopReleasesTheInputs) {
    f.FormActivate(&f);
    f.Edit4->Text = "+1.50";
    EXPECT_EQ(run(), (std::vector<Box>{{"提示", "请用对象设置选择绘制对象.", false}}));
    EXPECT_TRUE(calls.empty());

    world->s_obj[49].curve_on = 1;
    f.curve_dot(110, 106, clBlack);
    f.SpeedButton1Click(&f);
    EXPECT_EQ(calls, (std::vector<std::string>{"run"}));
    EXPECT_EQ(f.Edit4->Text.get(), "1.5");
    EXPECT_NE(pixel(110, 106), clBlack);  // fresh graph
    for (TControl* c :
         std::vector<TControl*>{f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7,
                                f.ComboBox1, f.ComboBox2, f.BitBtn1, f.BitBtn4})
        EXPECT_FALSE(c->Enabled);
    EXPECT_TRUE(f.SpeedButton3->Enabled);

    f.SpeedButton3Click(&f);
    f.SpeedButton3->Down = true;
    f.SpeedButton2Click(&f);
    EXPECT_EQ(calls, (std::vector<std::string>{"run", "pause", "stop"}));
    EXPECT_TRUE(f.Edit1->Enabled);
    EXPECT_TRUE(f.BitBtn4->Enabled);
    EXPECT_FALSE(f.SpeedButton3->Down);
    f.BitBtn1Click(&f);
    EXPECT_EQ(calls.back(), "objects");
}

TEST_F(CurveWindow, HidingAndShowingTheSettings) {
    EXPECT_FALSE(f.SpeedButton3->Enabled);
    f.Button1Click(&f);
    EXPECT_EQ(f.Panel2->Top, 0);
    EXPECT_EQ(f.Height, 348);
    f.Button1Click(&f);
    EXPECT_EQ(f.Panel2->Top, 184);
    EXPECT_EQ(f.Height, 532);
}

TEST_F(CurveWindow, CloseStopsAndFixesTheTimeDomain) {
    const struct {
        const char* t_from;
        const char* t_to;
        double from, to;
    } cases[] = {{"5", "5", 5, 15}, {"x", "3", 0, 3}, {"-2", "y", 0, 10}, {"1", "4", 1, 4}};
    for (const auto& c : cases) {
        calls.clear();
        ModalDriver driver;
        driver.answer_next([&](QWidget*) {
            f.Edit2->Text = c.t_from;
            f.Edit3->Text = c.t_to;
            EXPECT_EQ(world->curve_open, 1);
            f.BitBtn5->Click();
        });
        EXPECT_EQ(f.ShowModal(), mrCancel);
        EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
        EXPECT_EQ(world->curve_open, 0);
        EXPECT_EQ(curve_loaded, 0);
        EXPECT_EQ(world->graph_set.t_from, c.from) << c.t_from;
        EXPECT_EQ(world->graph_set.t_to, c.to) << c.t_to;
    }
}

TEST_F(CurveWindow, TheSavedBitmapHoldsTheGraphWithItsDots) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    f.FormActivate(&f);
    f.curve_dot(110, 106, rgb(0, 128, 0));
    ModalDriver driver;
    driver.answer_next([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (d == nullptr) return ModalDriver::force_close(w);
        d->selectFile(dir.filePath(QStringLiteral("curve")));
        static_cast<QDialog*>(d)->accept();
    });
    f.BitBtn4Click(&f);
    ASSERT_EQ(f.SaveDialog1->FileName,
              text::from_qstring(dir.filePath(QStringLiteral("curve.bmp"))));
    TBitmap saved;
    saved.LoadFromFile(f.SaveDialog1->FileName);
    ASSERT_EQ(saved.Width, 252);
    ASSERT_EQ(saved.Height, 252);
    int differing = 0;
    for (int y = 0; y < 252; ++y)
        for (int x = 0; x < 252; ++x)
            if (saved.Canvas->Pixels[x][y] != pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(saved.Canvas->Pixels[110][106], rgb(0, 128, 0));
}
