// The data-curve window: its controls and layout, loading the settings once per showing, the
// graph frame on pixels, the edits' checks, run, stop and pause through the main window, the
// dots the tick plots, hiding the settings, closing, and the saved bitmap.

#include <gtest/gtest.h>

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <cfenv>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "kinemo/ui/Unit29.h"
#include "kinemo/ui/toolbar_glyphs.h"
#include "kinemo/world/geometry.h"
#include "kinemo/world/headless_run.h"
#include "platform/base/byte_order.h"
#include "platform/vcl/bitmap.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/world/world_builder.h"

using namespace platform::vcl;

namespace {

// Packs the channels with red in the low byte, so rgb(40, 40, 200) is 40 + 10240 + 13107200 =
// 13117480. Each channel must stay within 0..255, or it carries into the next one.
constexpr TColor rgb(int r, int g, int b) { return static_cast<TColor>(r + 256 * g + 65536 * b); }

// Gives each test a new world and a form bound to it. The world is declared before the form, so it
// is destroyed after the form that points to it. The main window is replaced by callbacks that
// only note their names in `calls`, which lets a test check both which ones were called and in
// what order.
class CurveWindow : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm29> form = std::make_unique<TForm29>(nullptr);
    TForm29& f = *form;
    std::vector<std::string> calls;

    void SetUp() override {
        // This flag lives outside the form. A 1 left by an earlier test would make FormActivate
        // skip loading this world's settings.
        curve_loaded = 0;
        f.world = world.get();
        f.main_run = [this] { calls.push_back("run"); };
        f.main_stop = [this] { calls.push_back("stop"); };
        f.main_pause = [this] { calls.push_back("pause"); };
        f.choose_objects = [this] { calls.push_back("objects"); };
    }
    TColor pixel(int x, int y) { return f.Image1->Canvas->Pixels[x][y]; }
    // Presses run where a refusal is expected: one box is answered with OK and returned. A start
    // that should succeed calls SpeedButton1Click directly, because no box is due.
    std::vector<Box> run() {
        return boxes_of([&] { f.SpeedButton1Click(&f); }, 1);
    }
    // Copies the graph row by row, so the pixel (x, y) is at index y * 252 + x; (110, 106) is at
    // 26822. Comparisons with a snapshot must use the same order.
    std::vector<TColor> picture() {
        std::vector<TColor> p;
        for (int y = 0; y < 252; ++y)
            for (int x = 0; x < 252; ++x) p.push_back(pixel(x, y));
        return p;
    }
    // A running ball marked for curves: 2 m/s to the right, 5 m/s up, under gravity; ticks of
    // two exact 0.125 s steps, so the times and positions have no rounding.
    S_OBJ& projectile() {
        world->sw_gravity = 1;
        world->scan_dt = 0.125;
        // Two steps per tick make 0.25 s, so nine calls of movin() end at 2.25 s with x = 2 * 2.25
        // = 4.5.
        world->pulses = 2;
        S_OBJ& o = world_builder::add_ball(*world, "抛体", 0, 0);
        world_builder::set_velocity(o, 2, 5);
        // The channels are even, so the halved colour of the dots comes out whole: 200, 100, 50
        // becomes 100, 50, 25.
        o.red = 200;
        o.green = 100;
        o.blue = 50;
        o.curve_on = 1;
        start_headless_run(*world);
        // Connects the form to the running world, so that movin() plots on its graph. A test that
        // swaps in another world has to make this connection again.
        world->curve_sink = &f;
        return o;
    }
    // Saves the picture through the save dialog as dir/name and returns the file's bytes.
    QByteArray save_picture(const QTemporaryDir& dir, const char* name) {
        ModalDriver driver;
        // The answer has to be queued before the click, because the save dialog is modal and the
        // handler does not return until it closes.
        driver.answer_next([&](QWidget* w) {
            auto* d = qobject_cast<QFileDialog*>(w);
            if (d == nullptr) return ModalDriver::force_close(w);
            d->selectFile(dir.filePath(QString::fromLatin1(name)));
            // QFileDialog declares accept() protected. Through the QDialog base it is public, and
            // the virtual call still runs the file dialog's version.
            static_cast<QDialog*>(d)->accept();
        });
        f.BitBtn4Click(&f);
        // The name is read back from the dialog, since the chosen name gains the default
        // extension: "throw" is saved as "throw.bmp". A file that cannot be opened gives empty
        // bytes, which the size check in the caller catches.
        QFile file(platform::text::to_qstring(f.SaveDialog1->FileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

// Reads a signed 32-bit header field at byte offset `at`. Nothing is checked here, so the caller
// must first make sure that at + 4 bytes exist.
std::int32_t le32(const QByteArray& b, int at) {
    return static_cast<std::int32_t>(
        platform::base::load_le32(reinterpret_cast<const std::uint8_t*>(b.constData()) + at));
}

bool overlap(const TRect& a, const TRect& b) {
    return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

}  // namespace

TEST_F(CurveWindow, TheWindowAndItsControls) {
    EXPECT_EQ(f.Caption.get(), "实验数据曲线");
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.Position, poScreenCenter);
    EXPECT_EQ(f.ClientWidth, 326);
    EXPECT_EQ(f.ClientHeight, 496);
    EXPECT_EQ(f.Panel1->BoundsRect, Rect(0, 0, 325, 181));
    // The panel ends at 501 but the client area at 496, so the last 5 of its 317 rows are clipped.
    EXPECT_EQ(f.Panel2->BoundsRect, Rect(0, 184, 325, 501));
    EXPECT_EQ(f.Image1->Width, 252);
    EXPECT_EQ(f.Image1->Height, 252);

    // The four captions "2" are the exponents laid over the acceleration units; they are separate
    // labels because the unit text itself has just a blank there.
    const struct {
        TControl* control;
        const char* caption;
    } captions[] = {
        {f.Label1, "名称:"},      {f.Label2, "时域设置:"},   {f.Label3, "起始时刻:"},
        {f.Label12, "(秒)"},      {f.Label4, "终止时刻:"},   {f.Label13, "(秒)"},
        {f.Label11, "坐标设置:"}, {f.Label8, "纵坐标变量:"}, {f.Label6, "起点值:"},
        {f.Label7, "比例:"},      {f.Label5, "横坐标变量:"}, {f.Label9, "起点值:"},
        {f.Label10, "比例:"},     {f.Label18, "2"},          {f.Label19, "2"},
        {f.Label20, "2"},         {f.Label21, "2"},          {f.Button1, "隐藏\\显示 曲线设置"},
        {f.BitBtn1, "对象设置"},  {f.BitBtn4, "保存图片"},   {f.BitBtn5, "关闭"}};
    for (const auto& c : captions) EXPECT_EQ(c.control->Caption.get(), c.caption);

    const struct {
        TSpeedButton* button;
        const char* hint;
    } hints[] = {
        {f.SpeedButton1, "运行实验"}, {f.SpeedButton2, "停止实验"}, {f.SpeedButton3, "暂停/继续"}};
    for (const auto& h : hints) EXPECT_EQ(h.button->Hint.get(), h.hint);
    // A group index other than zero makes a speed button stay down after a click. As the sole
    // button of its group it could not be released by a second click without AllowAllUp, and a
    // pause could not be lifted that way.
    EXPECT_EQ(f.SpeedButton3->GroupIndex, 1);
    EXPECT_TRUE(f.SpeedButton3->AllowAllUp);
    EXPECT_FALSE(f.SpeedButton3->Enabled);
    // This result is what ends ShowModal when the button is clicked; the closing test relies on
    // it.
    EXPECT_EQ(f.BitBtn5->ModalResult, mrCancel);

    EXPECT_EQ(f.SaveDialog1->Title, "生成实验曲线图象");
    EXPECT_EQ(f.SaveDialog1->DefaultExt, "bmp");
    EXPECT_EQ(f.SaveDialog1->Filter, "(图象 *.Bmp)|*.bmp");
    // The whole set is compared, so an added option fails here just as a missing one does.
    EXPECT_EQ(f.SaveDialog1->Options,
              ofOverwritePrompt | ofHideReadOnly | ofPathMustExist | ofNoReadOnlyReturn);
    for (TComboBox* c : {f.ComboBox1, f.ComboBox2}) {
        EXPECT_EQ(c->Style, csDropDownList);
        EXPECT_EQ(c->Items->Count, 10);
    }
}

TEST_F(CurveWindow, TheSpeedButtonsWearTheToolbarsGlyphs) {
    const struct {
        TSpeedButton* button;
        ToolbarGlyph glyph;
    } cases[] = {{f.SpeedButton1, ToolbarGlyph::Run},
                 {f.SpeedButton2, ToolbarGlyph::Stop},
                 {f.SpeedButton3, ToolbarGlyph::Pause}};
    for (const auto& c : cases) {
        // The expected picture is painted afresh by the toolbar's own routine, so a redrawn glyph
        // needs no change in this test.
        TBitmap expected;
        paint_toolbar_glyph(c.glyph, &expected);
        TBitmap* glyph = c.button->Glyph;
        // The sizes must agree before the loops below, which read both bitmaps at the same
        // coordinates.
        ASSERT_EQ(glyph->Width, expected.Width);
        ASSERT_EQ(glyph->Height, expected.Height);
        // Differences are counted and checked once, so a wrong glyph gives one failure and not one
        // per pixel.
        int differing = 0;
        for (int y = 0; y < expected.Height; ++y)
            for (int x = 0; x < expected.Width; ++x)
                if (glyph->Canvas->Pixels[x][y] != expected.Canvas->Pixels[x][y]) ++differing;
        EXPECT_EQ(differing, 0) << c.button->Hint.get();
        EXPECT_TRUE(glyph->Transparent);
    }
}

TEST_F(CurveWindow, EachQuantityHasItsItemAndUnits) {
    // The row number is the quantity's code, as stored in x_qty and y_qty and used as the combo
    // box index. Reordering the rows or the items would change what a stored code means.
    const struct {
        const char* item;
        const char* origin_unit;
        const char* scale_unit;
        bool squared;
    } quantities[] = {
        {"时间 T", "(秒)", "(秒/格)", false},
        {"位移 X", "(米)", "(米/格)", false},
        {"位移 Y", "(米)", "(米/格)", false},
        {"位移 |r|", "(米)", "(米/格)", false},
        {"速度 Vx", "(米/秒)", "(米/秒/格)", false},
        {"速度 Vy", "(米/秒)", "(米/秒/格)", false},
        {"速度 |V|", "(米/秒)", "(米/秒/格)", false},
        {"加速度 ax", "(米/秒 )", "(米/秒 /格)", true},
        {"加速度 ay", "(米/秒 )", "(米/秒 /格)", true},
        {"加速度 |a|", "(米/秒 )", "(米/秒 /格)", true},
    };
    f.FormActivate(&f);
    // Ten passes take both boxes through all the codes. As code and 9 - code are never equal, the
    // axes always differ: code 7 puts ax across and Y up, so the exponents must show at Label14
    // and Label15 but not at Label16 and Label17. Handlers that mixed up the axes would fail.
    for (int code = 0; code < 10; ++code) {
        const auto& q = quantities[code];
        EXPECT_EQ(f.ComboBox1->Items->Strings[code], q.item);
        EXPECT_EQ(f.ComboBox2->Items->Strings[code], q.item);
        f.ComboBox1->ItemIndex = code;
        // The handler is called by hand, so the test does not depend on the assignment to
        // ItemIndex firing it.
        f.ComboBox1Change(f.ComboBox1);
        f.ComboBox2->ItemIndex = 9 - code;
        f.ComboBox2Change(f.ComboBox2);
        EXPECT_EQ(world->graph_set.x_qty, code);
        EXPECT_EQ(world->graph_set.y_qty, 9 - code);
        EXPECT_EQ(f.Label14->Caption.get(), q.origin_unit) << code;
        EXPECT_EQ(f.Label15->Caption.get(), q.scale_unit) << code;
        EXPECT_EQ(f.Label20->Visible, q.squared) << code;
        EXPECT_EQ(f.Label21->Visible, q.squared) << code;
        const auto& v = quantities[9 - code];
        EXPECT_EQ(f.Label16->Caption.get(), v.origin_unit) << code;
        EXPECT_EQ(f.Label17->Caption.get(), v.scale_unit) << code;
        EXPECT_EQ(f.Label19->Visible, v.squared) << code;
        EXPECT_EQ(f.Label18->Visible, v.squared) << code;
    }
}

TEST_F(CurveWindow, NoControlOverlapsAnotherOrLeavesItsPanel) {
    f.FormActivate(&f);
    // The widest units, with their squares.
    f.ComboBox1->ItemIndex = 7;
    f.ComboBox1Change(f.ComboBox1);
    f.ComboBox2->ItemIndex = 9;
    f.ComboBox2Change(f.ComboBox2);
    const struct {
        TLabel* square;
        TLabel* unit;
    } squares[] = {{f.Label19, f.Label16},
                   {f.Label18, f.Label17},
                   {f.Label20, f.Label14},
                   {f.Label21, f.Label15}};
    // The exponents lie over their units on purpose, so they are left out of the overlap check.
    // They still go through the bounds check, which comes before the skip.
    auto is_square = [&](const TControl* c) {
        for (const auto& s : squares)
            if (s.square == c) return true;
        return false;
    };
    // The graph panel shows its top 312 pixels while the settings show.
    for (TWinControl* panel :
         {static_cast<TWinControl*>(f.Panel1), static_cast<TWinControl*>(f.Panel2)}) {
        // For the graph panel the limit is 496 - 184 = 312 and not its own height of 317; a
        // control in the clipped rows would be inside the panel and still be cut off on screen.
        const int bottom = panel == f.Panel1 ? 181 : f.ClientHeight - 184;
        for (int i = 0; i < panel->ControlCount; ++i) {
            const TControl* a = panel->Controls[i];
            const TRect r = a->BoundsRect;
            EXPECT_TRUE(r.Left >= 0 && r.Top >= 0 && r.Right <= 325 && r.Bottom <= bottom)
                << a->Name << " " << a->Caption.get();
            if (is_square(a)) continue;
            // Starting at i + 1 compares each pair once and never a control with itself.
            for (int j = i + 1; j < panel->ControlCount; ++j) {
                const TControl* b = panel->Controls[j];
                if (is_square(b)) continue;
                EXPECT_FALSE(overlap(r, b->BoundsRect))
                    << a->Caption.get() << " / " << b->Caption.get();
            }
        }
    }
    // Each square sits in the blank its unit leaves after "(米/秒".
    TBitmap probe;
    // The widths hold only for the font they are measured in. Label16's font serves for all four
    // units, so a unit given a different font would need a measurement of its own.
    probe.Canvas->Font = f.Label16->Font;
    const int blank_from = probe.Canvas->TextWidth("(米/秒");
    // The two widths differ by the one blank, so the exponent has to fit between the end of "秒"
    // and the start of what follows it.
    const int blank_to = probe.Canvas->TextWidth("(米/秒 ");
    for (const auto& s : squares) {
        EXPECT_TRUE(s.square->Visible);
        EXPECT_GE(s.square->Left, s.unit->Left + blank_from);
        EXPECT_LE(s.square->Left + s.square->Width, s.unit->Left + blank_to);
        EXPECT_LT(s.square->Top, s.unit->Top);
        // The exponent's box lies on top of the unit, and an opaque background could paint over
        // part of its text.
        EXPECT_TRUE(s.square->Transparent);
    }
}

TEST_F(CurveWindow, ActivationLoadsTheSettingsOncePerShowing) {
    GRAPH_SET& g = world->graph_set;
    g.curve_name = "抛体";
    g.t_from = 0.5;
    g.t_to = 12;
    g.x_qty = 8;
    g.x_origin = -2;
    g.x_scale = 0.25;
    g.y_qty = 4;
    // Small enough to be shown with an exponent, as "1E-5" and not as a row of zeros.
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
    // The stored number must still be exactly the same after Edit6 has been filled with its text
    // form.
    EXPECT_EQ(g.y_origin, 0.00001);

    // Back from the object chooser: what was typed stays.
    f.Edit3->Text = "99";
    // curve_loaded is still 1, so this activation leaves the edits alone. Loading again would put
    // back 12.
    f.FormActivate(&f);
    EXPECT_EQ(f.Edit3->Text.get(), "99");
}

TEST_F(CurveWindow, TheFrameGridAndZeroLinesFollowTheSettings) {
    // A horizontal value v falls at x = 30 + 40 * (v - origin) / scale. With origin 0 its zero
    // line covers the left axis at x 30; with origin 1 it would be at -10, outside the graph,
    // while the other zero line stays. A scale of 0 on either axis removes both lines.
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
        // The frame is drawn straight from graph_set, without the edits or an activation.
        f.Draw_gra_kuang();
        EXPECT_EQ(pixel(30, 100), c.at_left_axis) << c.x_origin << " " << c.x_scale;
        EXPECT_EQ(pixel(100, 225), c.at_bottom_axis) << c.y_scale;
        EXPECT_EQ(pixel(250, 250), rgb(240, 240, 240));
        EXPECT_EQ(pixel(34, 36), rgb(40, 40, 200));
        EXPECT_EQ(pixel(227, 34), rgb(40, 40, 200));
        EXPECT_EQ(pixel(38, 28), rgb(190, 190, 190));
        // Coarse lines stand 40 pixels apart, counted from x 30: this is the first after the axis,
        // and x 190 below is the fourth.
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
    // Makes sure the colour is not there beforehand, so that finding it later proves the dot was
    // drawn.
    EXPECT_NE(pixel(110, 106), dot);
    // curve_dot takes pixels, not values: t = 2 gives 30 + 2 * 40 = 110, and x = 3 gives 226 - 3 *
    // 40 = 106.
    f.curve_dot(110, 106, dot);
    EXPECT_EQ(pixel(110, 106), dot);
    // Its neighbours keep the plot area and the coarse line through x 110.
    EXPECT_EQ(pixel(113, 106), rgb(40, 40, 200));
    EXPECT_EQ(pixel(110, 109), rgb(100, 100, 100));
}

TEST_F(CurveWindow, AnOriginEditAcceptsASignAloneAndRefusesANonNumber) {
    f.FormActivate(&f);
    // The rows build on each other. "+" follows -2.5, which shows that a lone sign stores 0 and
    // does not just keep the old value; "1x" and the empty text keep the 10 left by "1e1".
    // Reordering the rows changes the expected numbers.
    const struct {
        const char* text;
        double stored;
        int boxes;
    } cases[] = {{"-", 0, 0},    {"-2.5", -2.5, 0}, {"+", 0, 0},
                 {"1e1", 10, 0}, {"1x", 10, 1},     {"", 10, 0}};
    for (const auto& c : cases) {
        // Assigning Text runs the change handler, so a refusal opens its box during the assignment
        // and its answer must already be waiting.
        std::vector<Box> boxes = boxes_of([&] { f.Edit4->Text = c.text; }, c.boxes);
        EXPECT_EQ(world->graph_set.x_origin, c.stored) << c.text;
        ASSERT_EQ(static_cast<int>(boxes.size()), c.boxes) << c.text;
        if (c.boxes == 1) {
            EXPECT_EQ(boxes[0], (Box{"提示", "1x  不是一个有效的实数!", true}));
            EXPECT_TRUE(has_focus_in_window(f.Edit4));
        }
    }
    // A scale of 0 is accepted while typing; the refusal comes when a run is asked for.
    std::vector<Box> none = boxes_of([&] { f.Edit7->Text = "0"; }, 0);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(world->graph_set.y_scale, 0);
    EXPECT_EQ(pixel(100, 225), rgb(100, 100, 100));  // no zero line at scale 0
}

TEST_F(CurveWindow, RunRefusesBadSettingsInOrder) {
    f.FormActivate(&f);
    // With an object marked, the refusal for having none cannot be the cause of a box below. The
    // flag alone is enough; no object has to be added.
    world->s_obj[49].curve_on = 1;
    // Some rows hold two faults, to fix which is reported. With "q" and "w" the vertical scale in
    // Edit7 is named first, but with two zeros the focus goes to Edit5, the horizontal one. An end
    // time equal to the start is refused too.
    const struct {
        const char* t_from;
        const char* t_to;
        const char* y_scale;
        const char* x_scale;
        const char* text;
        // A pointer to member lets the table name an edit without naming a form; it is resolved
        // with f.*c.focus.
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
        // The time edits open no box when they are given bad text, unlike the scales below, so
        // they can be assigned without an answer waiting.
        f.Edit2->Text = c.t_from;
        f.Edit3->Text = c.t_to;
        // Typing a bad scale already complains in its change handler.
        boxes_of([&] { f.Edit7->Text = c.y_scale; }, std::string(c.y_scale) == "q" ? 1 : 0);
        boxes_of([&] { f.Edit5->Text = c.x_scale; }, std::string(c.x_scale) == "w" ? 1 : 0);
        const std::vector<Box> boxes = run();
        ASSERT_EQ(boxes.size(), 1u) << c.text;
        EXPECT_EQ(boxes[0], (Box{"提示", c.text, true}));
        EXPECT_TRUE(has_focus_in_window(f.*c.focus)) << c.text;
        // A refused run must not reach the main window, and the inputs must stay enabled so that
        // the value can be corrected.
        EXPECT_TRUE(calls.empty());
        EXPECT_TRUE(f.Edit1->Enabled);
    }
}

TEST_F(CurveWindow, RunWantsAnObjectThenStartsAndStopReleasesTheInputs) {
    f.FormActivate(&f);
    // Valid but untidy text: the started run rewrites it from the number, as "1.5".
    f.Edit4->Text = "+1.50";
    EXPECT_EQ(run(), (std::vector<Box>{{"提示", "请用对象设置选择绘制对象.", false}}));
    EXPECT_TRUE(calls.empty());

    world->s_obj[49].curve_on = 1;
    // Planted so that its absence after the start shows that the graph was drawn anew.
    f.curve_dot(110, 106, clBlack);
    f.SpeedButton1Click(&f);
    EXPECT_EQ(calls, (std::vector<std::string>{"run"}));
    EXPECT_EQ(f.Edit4->Text.get(), "1.5");
    EXPECT_NE(pixel(110, 106), clBlack);  // fresh graph
    // Nothing that decides what is plotted may change during a run, and saving has to wait as
    // well.
    for (TControl* c :
         std::vector<TControl*>{f.Edit1, f.Edit2, f.Edit3, f.Edit4, f.Edit5, f.Edit6, f.Edit7,
                                f.ComboBox1, f.ComboBox2, f.BitBtn1, f.BitBtn4})
        EXPECT_FALSE(c->Enabled);
    EXPECT_TRUE(f.SpeedButton3->Enabled);

    f.SpeedButton3Click(&f);
    // The handler was called directly, without a click, so the pressed state is set by hand; the
    // stop has to release it.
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
    // 348 is 532 - 184, just the distance the graph panel moves up, so the same part of the graph
    // stays in view.
    EXPECT_EQ(f.Height, 348);
    f.Button1Click(&f);
    EXPECT_EQ(f.Panel2->Top, 184);
    EXPECT_EQ(f.Height, 532);
}

TEST_F(CurveWindow, CloseStopsAndFixesTheTimeDomain) {
    // Closing repairs the times and opens no box. A start that is not a number or is negative
    // becomes 0; an end that is not a number or not after the start becomes start + 10. So "5",
    // "5" ends as 5..15, and "-2", "y" as 0..10.
    const struct {
        const char* t_from;
        const char* t_to;
        double from, to;
    } cases[] = {{"5", "5", 5, 15}, {"x", "3", 0, 3}, {"-2", "y", 0, 10}, {"1", "4", 1, 4}};
    for (const auto& c : cases) {
        calls.clear();
        ModalDriver driver;
        // Runs inside ShowModal, once the window is up. Text typed before the call would be
        // overwritten, since each new showing loads the settings again.
        driver.answer_next([&](QWidget*) {
            f.Edit2->Text = c.t_from;
            f.Edit3->Text = c.t_to;
            EXPECT_EQ(world->curve_open, 1);
            // A real click is needed here, because the button's ModalResult is what lets ShowModal
            // return.
            f.BitBtn5->Click();
        });
        EXPECT_EQ(f.ShowModal(), mrCancel);
        EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
        EXPECT_EQ(world->curve_open, 0);
        // Cleared on closing, so that the next showing loads the settings; the next row of the
        // table depends on it.
        EXPECT_EQ(curve_loaded, 0);
        EXPECT_EQ(world->graph_set.t_from, c.from) << c.t_from;
        EXPECT_EQ(world->graph_set.t_to, c.to) << c.t_to;
    }
}

TEST_F(CurveWindow, TheSavedBitmapHoldsTheGraphWithItsDots) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    f.FormActivate(&f);
    // The dot sets the picture apart from an empty frame, which would otherwise also match itself
    // after saving.
    f.curve_dot(110, 106, rgb(0, 128, 0));
    ModalDriver driver;
    driver.answer_next([&](QWidget* w) {
        auto* d = qobject_cast<QFileDialog*>(w);
        if (d == nullptr) return ModalDriver::force_close(w);
        // The name is given without an extension, so the check on FileName below covers DefaultExt
        // as well.
        d->selectFile(dir.filePath(QStringLiteral("curve")));
        static_cast<QDialog*>(d)->accept();
    });
    f.BitBtn4Click(&f);
    ASSERT_EQ(f.SaveDialog1->FileName,
              platform::text::from_qstring(dir.filePath(QStringLiteral("curve.bmp"))));
    TBitmap saved;
    saved.LoadFromFile(f.SaveDialog1->FileName);
    ASSERT_EQ(saved.Width, 252);
    ASSERT_EQ(saved.Height, 252);
    int differing = 0;
    for (int y = 0; y < 252; ++y)
        for (int x = 0; x < 252; ++x)
            if (saved.Canvas->Pixels[x][y] != pixel(x, y)) ++differing;
    EXPECT_EQ(differing, 0);
    // Comparing the two pictures would not notice a dot missing from both.
    EXPECT_EQ(saved.Canvas->Pixels[110][106], rgb(0, 128, 0));
}

TEST_F(CurveWindow, AProjectilesXIsPlottedAgainstTAndSavedAsA252SquareBitmap) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    S_OBJ& ball = projectile();
    f.FormActivate(&f);  // a new experiment's settings: t across, x up, 1 per cell of 40
    // Taken after the activation has drawn the frame and before the first tick, so that any later
    // difference comes from the plotting.
    const std::vector<TColor> empty = picture();
    for (int k = 1; k <= 9; ++k) world->movin();
    // Exact comparison of doubles is sound here, as multiples of 0.125 have no rounding in binary.
    ASSERT_EQ(world->sim_time, 2.25);
    ASSERT_EQ(ball.x, 4.5);

    // One dot per tick at (t, x): (30 + 10k, 226 - 20k), the ball's colour halved.
    const TColor dot = static_cast<TColor>(colour_value(100, 50, 25));
    // For k = 3 the time is 0.75 and x is 1.5, which gives 30 + 0.75 * 40 = 60 and 226 - 1.5 * 40
    // = 166.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(pixel(30 + 10 * k, 226 - 20 * k), dot) << k;
    const std::vector<TColor> plotted = picture();
    int changed = 0;
    for (int y = 0; y < 252; ++y)
        for (int x = 0; x < 252; ++x) {
            if (plotted[y * 252 + x] == empty[y * 252 + x]) continue;
            ++changed;
            // Finds the dot nearest to this column: 59 gives 34 / 10 = 3, whose centre is 60. A
            // changed pixel may then lie at most 1 away from the centre both ways, so a dot covers
            // no more than 3 by 3 pixels.
            const int k = (x - 30 + 5) / 10;
            EXPECT_TRUE(k >= 1 && k <= 9 && std::abs(x - (30 + 10 * k)) <= 1 &&
                        std::abs(y - (226 - 20 * k)) <= 1)
                << "stray pixel " << x << "," << y;
        }
    // The centres are 10 pixels apart and cannot merge, so nine dots change at least nine pixels.
    EXPECT_GE(changed, 9);

    const QByteArray bmp = save_picture(dir, "throw");
    EXPECT_EQ(f.SaveDialog1->FileName,
              platform::text::from_qstring(dir.filePath(QStringLiteral("throw.bmp"))));
    // A bitmap file starts with a 14-byte file header and a 40-byte info header; the fields read
    // below all lie within these 54 bytes.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), QByteArray("BM"));
    EXPECT_EQ(le32(bmp, 2), bmp.size());
    EXPECT_EQ(le32(bmp, 18), 252);
    // The sign of the height only tells whether the rows run upwards or downwards, so both are
    // accepted.
    EXPECT_EQ(std::abs(le32(bmp, 22)), 252);
    TBitmap saved;
    saved.LoadFromFile(f.SaveDialog1->FileName);
    ASSERT_EQ(saved.Width, 252);
    ASSERT_EQ(saved.Height, 252);
    int differing = 0;
    for (int y = 0; y < 252; ++y)
        for (int x = 0; x < 252; ++x)
            if (saved.Canvas->Pixels[x][y] != plotted[y * 252 + x]) ++differing;
    EXPECT_EQ(differing, 0);
}

TEST_F(CurveWindow, AScaleOfZeroPlotsNothingAndDividesByNothing) {
    const struct { TEdit* TForm29::*edit; } cases[] = {{&TForm29::Edit5}, {&TForm29::Edit7}};
    for (const auto& c : cases) {
        world = fresh_world();
        // The form keeps a plain pointer, and the assignment above has just destroyed the world it
        // pointed to, so it must be redirected before anything uses the form.
        f.world = world.get();
        // Without this the activation would keep the edits of the previous pass and not load the
        // new world's settings.
        curve_loaded = 0;
        projectile();
        f.FormActivate(&f);
        // Typed while the run goes on behind the window: the edit accepts it.
        EXPECT_TRUE(boxes_of([&] { (f.*c.edit)->Text = "0"; }, 0).empty());
        // Taken after the edit, because a scale of 0 also removes the zero lines from the frame.
        const std::vector<TColor> empty = picture();
        // The floating-point flags stay set until cleared. Clearing them here limits the check to
        // the ticks, and it then finds a division by zero even if its result was thrown away.
        std::feclearexcept(FE_ALL_EXCEPT);
        for (int k = 1; k <= 9; ++k) world->movin();
        EXPECT_FALSE(std::fetestexcept(FE_DIVBYZERO | FE_INVALID));
        EXPECT_EQ(world->sim_time, 2.25);
        // Compared as a plain bool, so that a failure does not print two lists of 63504 colours.
        EXPECT_TRUE(picture() == empty);
        // Both choosers answer -1 although just one of the scales is 0: a dot needs both
        // coordinates.
        EXPECT_EQ(f.horizontal_item(), -1);
        EXPECT_EQ(f.vertical_item(), -1);
        // A scale again: the dots come back.
        (f.*c.edit)->Text = "1";
        world->movin();
        // The tenth tick is at t = 2.5 and x = 5, which puts its dot at (130, 26).
        EXPECT_EQ(pixel(30 + 10 * 10, 226 - 20 * 10),
                  static_cast<TColor>(colour_value(100, 50, 25)));
    }
}

TEST_F(CurveWindow, TheUnboundPreparationChecksLikeARunAndDrawsEveryOtherTime) {
    f.FormActivate(&f);
    const struct {
        const char* t_from;
        const char* x_scale;
        bool marked;
        const char* text;
        TEdit* TForm29::*focus;
    } refusals[] = {
        {"z", "1", true, "z  不是一个有效的实数!", &TForm29::Edit2},
        {"-1", "1", true, "起始时刻不能小于零。", &TForm29::Edit2},
        {"10", "1", true, "终止时刻必须大于起始时刻。", &TForm29::Edit2},
        {"0", "0", true, "坐标比例不能为零。", &TForm29::Edit5},
        {"0", "1", false, "请用对象设置选择绘制对象.", nullptr},
    };
    S_OBJ& ball = world_builder::add_ball(*world, "A", 1, 2);
    for (const auto& r : refusals) {
        f.Edit2->Text = r.t_from;
        f.Edit5->Text = r.x_scale;
        ball.curve_on = r.marked ? 1 : 0;
        // A value that differs from the set-up position 1. A refusal must leave it at 7, while a
        // preparation would put it back to 1.
        ball.x = 7;
        const std::vector<Box> boxes = boxes_of([&] { f.BitBtn3Click(&f); }, 1);
        ASSERT_EQ(boxes.size(), 1u) << r.text;
        EXPECT_EQ(boxes[0].text, r.text);
        if (r.focus != nullptr) {
            EXPECT_TRUE(has_focus_in_window(f.*r.focus)) << r.text;
        }
        EXPECT_EQ(ball.x, 7) << r.text;
    }

    ball.curve_on = 1;
    f.Edit4->Text = "+2.50";
    const TColor mark = rgb(0, 200, 0);
    // The ball is prepared on each press, but the graph is cleared only on the first, third and so
    // on. The mark is planted again in each pass, and its loss shows that the graph was drawn
    // anew.
    const bool draws[] = {true, false, true, false};
    ModalDriver no_box;  // an unexpected refusal fails instead of waiting
    for (bool drawn : draws) {
        ball.x = 7;
        f.curve_dot(110, 106, mark);
        f.BitBtn3Click(&f);
        EXPECT_EQ(ball.x, 1);  // prepared from the set-up
        EXPECT_EQ(pixel(110, 106) != mark, drawn);
        EXPECT_EQ(f.Edit4->Text.get(), "2.5");
    }
    // Unlike the run button, this preparation never calls the main window.
    EXPECT_TRUE(calls.empty());
}
