// The live-data window: the object list and choice, run again, stop (also by closing), pause
// and continue, and the values and dials the tick hands it.

#include <gtest/gtest.h>

#include <QComboBox>
#include <set>
#include <string>
#include <vector>

#include "kinemo/ui/Unit25.h"
#include "tests/kinemo/dialogs/dialog_fixture.h"
#include "tests/kinemo/dialogs/dialog_layout.h"

using namespace platform::vcl;

namespace {

// The form reaches the main program only through function hooks. Here they write their names into
// a log, so a test can check which ones ran and in what order.
class LiveDataWindow : public ::testing::Test {
protected:
    std::unique_ptr<WorldCore> world = fresh_world();
    std::unique_ptr<TForm25> form = std::make_unique<TForm25>(nullptr);
    TForm25& f = *form;
    // Never cleared, since each test has its own fixture; a test that showed the form twice would
    // find both runs in it.
    std::vector<std::string> calls;

    void SetUp() override {
        f.world = world.get();
        const char* names[] = {"小球1", "小球2"};
        for (int i = 0; i < 2; ++i) {
            world->s_obj[i].rest_mass = 1;
            world->s_obj[i].name = names[i];
        }
        world->s_obj[3].rest_mass = 1;  // after the free slot 2
        f.main_stop = [this] { calls.push_back("stop"); };
        f.enable_main_run = [this] { calls.push_back("enable run"); };
        f.clear_status = [this] { calls.push_back("status"); };
        // Records the clock and the first object's flash time as they stand at the moment of the
        // call, which the state left at the end could not reveal. std::to_string writes six
        // decimals, hence texts such as t=0.000000.
        f.rebuild_scene = [this] {
            calls.push_back("rebuild t=" + std::to_string(world->sim_time) +
                            " flash=" + std::to_string(world->s_obj[0].flash_next));
        };
        f.curve_stop = [this] { calls.push_back("curve stop"); };
    }
    // The act runs while ShowModal is waiting and must close the window, by the stop button or by
    // Close, for the result to come back.
    template <class Act>
    int modal(Act act) {
        ModalDriver driver;
        driver.answer_next([&](QWidget*) { act(); });
        return f.ShowModal();
    }
};

}  // namespace

TEST_F(LiveDataWindow, ActivationListsTheObjectsAndSelectsLiveObj) {
    // This list has no row for "no output", so the row equals live_obj. Both negative values, the
    // chosen -1 and the -2 that comes from unmatched text, select nothing.
    const struct {
        int live_obj;
        int item;
    } cases[] = {{-1, -1}, {-2, -1}, {0, 0}, {1, 1}};
    for (const auto& c : cases) {
        world->live_obj = c.live_obj;
        f.FormActivate(&f);
        ASSERT_EQ(f.ComboBox1->Items->Count, 2);
        EXPECT_EQ(f.ComboBox1->Items->Get(1), "小球2");
        EXPECT_EQ(f.ComboBox1->ItemIndex, c.item) << c.live_obj;
    }
}

TEST_F(LiveDataWindow, ChoosingAnObjectSetsLiveObj) {
    world->live_obj = 0;
    f.FormActivate(&f);
    // Qt sends activated for a choice made by the user and not for an index set from code, so the
    // test emits the signal itself instead of assigning ItemIndex.
    emit f.ComboBox1->combo()->activated(1);
    EXPECT_EQ(world->live_obj, 1);
}

TEST_F(LiveDataWindow, RunAgainRestartsTheExperimentAndRebuildsBeforeTheFlashTimes) {
    // Each value starts away from the result expected of it, so a reset that was left out shows
    // up.
    world->mouse_state = 3;
    world->pause_every = 2.5;
    world->next_pause = 9;
    world->run_flag = 0;
    world->sim_time = 7;
    world->bl_table.bl[0].value = "7";
    // Covers the free slots too: the restart sets the flash time in the whole array, not just for
    // the two objects in use.
    for (int i = 0; i < kMaxObj; ++i) {
        world->s_obj[i].flash_period = 0.5 + i;
        world->s_obj[i].flash_next = 100;
    }
    f.SpeedButton3->Down = true;
    f.SpeedButton1Click(&f);
    EXPECT_FALSE(f.SpeedButton3->Down);
    EXPECT_EQ(world->mouse_state, 0);
    // The next pause is one full interval after the new start: 0 + 2.5.
    EXPECT_EQ(world->next_pause, 2.5);
    EXPECT_EQ(world->run_flag, 1);
    EXPECT_EQ(world->sim_time, 0);
    EXPECT_EQ(world->bl_table.bl[0].value, "0");
    // Pins the order of steps. At the rebuild the clock is already 0 while the flash time is still
    // the old 100, so the clock is reset before the rebuild and the flash times after it. The main
    // stop is not called.
    EXPECT_EQ(calls, (std::vector<std::string>{"status", "rebuild t=0.000000 flash=100.000000"}));
    // The first flash comes one period after time 0. Halves are exact in binary, so plain equality
    // works.
    for (int i = 0; i < kMaxObj; ++i) EXPECT_EQ(world->s_obj[i].flash_next, 0.5 + i) << i;
}

TEST_F(LiveDataWindow, StopEndsTheShowingAndReachesTheMainStopAgainThroughTheClose) {
    world->run_flag = 1;
    world->bl_table.bl[0].value = "4";
    const int result = modal([&] {
        f.SpeedButton3->Down = true;
        f.SpeedButton2Click(&f);
    });
    EXPECT_EQ(result, mrOk);
    // The button's handler calls the first pair, then ends the showing; the close handler calls
    // the pair again and adds the curve stop. The stop hooks must therefore bear being called
    // twice in a row.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"stop", "enable run", "stop", "enable run", "curve stop"}));
    EXPECT_FALSE(f.SpeedButton3->Down);
    EXPECT_EQ(world->bl_table.bl[0].value, "0");
}

TEST_F(LiveDataWindow, ClosingTheWindowStopsTheRun) {
    // Without the button only the close handler's three calls remain, and the result is still
    // mrOk.
    const int result = modal([&] { f.Close(); });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop", "enable run", "curve stop"}));
    EXPECT_FALSE(f.Visible);
}

TEST_F(LiveDataWindow, PauseTwiceReturnsToRunningWithoutRedrawing) {
    // Not a plain negation: 1 becomes 0 with the button down, while 0 and 2 both become 1 with it
    // up.
    const struct {
        std::uint8_t before;
        std::uint8_t after;
        bool down;
    } steps[] = {{1, 0, true}, {0, 1, false}, {2, 1, false}};
    for (const auto& s : steps) {
        world->run_flag = s.before;
        f.SpeedButton3Click(&f);
        // Cast to int because a uint8_t would be printed as a character.
        EXPECT_EQ(world->run_flag, s.after) << int(s.before);
        EXPECT_EQ(static_cast<bool>(f.SpeedButton3->Down), s.down) << int(s.before);
    }
    EXPECT_TRUE(calls.empty());
}

TEST_F(LiveDataWindow, TheTicksValuesFillTheFieldsAndDrawTheDials) {
    // Only the components are given as text. The magnitude and angle boxes are expected to follow
    // from the vectors: (0, 4) gives 4 and 90 degrees, while (0, 0) gives 0 and an empty angle, as
    // a zero vector has no direction.
    LiveData d;
    d.time = "1.5";
    d.x = "2";
    d.y = "-3";
    d.vx = "0";
    d.vy = "4";
    d.ax = "0";
    d.ay = "0";
    d.velocity = direction_dial(0, 4, 3);
    d.acceleration = direction_dial(0, 0, 3);
    f.show_live_data(d);
    const struct {
        TEdit* field;
        const char* text;
    } fields[] = {{f.Edit7, "1.5"}, {f.Edit1, "2"},  {f.Edit2, "-3"}, {f.Edit3, "0"},
                  {f.Edit4, "4"},   {f.Edit5, "0"},  {f.Edit6, "0"},  {f.Edit8, "4"},
                  {f.Edit9, "90"},  {f.Edit10, "0"}, {f.Edit11, ""}};
    for (const auto& e : fields) EXPECT_EQ(e.field->Text.get(), e.text);
    TCanvas* v = f.Image1->Canvas;
    // The corners of the 54-pixel square, 0 and 53, carry the blue frame, and the inside is white
    // where no line passes.
    EXPECT_EQ(v->Pixels[0][0], clBlue);
    EXPECT_EQ(v->Pixels[53][53], clBlue);
    EXPECT_EQ(v->Pixels[10][10], clWhite);
    // Compared with the colour held in the dial data, so the test does not fix a particular colour
    // for the line.
    EXPECT_EQ(v->Pixels[27][30], d.velocity.line[0].color);
    TCanvas* a = f.Image2->Canvas;
    EXPECT_EQ(a->Pixels[0][27], clBlue);
    // The same point as on the velocity dial, but white: a zero vector draws no line there.
    EXPECT_EQ(a->Pixels[27][30], clWhite);
    for (TEdit* e : {f.Edit1, f.Edit11}) EXPECT_FALSE(e->Enabled);
}

TEST_F(LiveDataWindow, NothingOverlapsOrIsClippedAndTheSquaresStandInTheirUnits) {
    // The exponent of the acceleration unit is a separate label laid over the gap in the unit's
    // text. It must lie within the unit's width and start higher up.
    const std::pair<TLabel*, TLabel*> squares[] = {
        {f.Label18, f.Label21}, {f.Label19, f.Label20}, {f.Label28, f.Label31}};
    // These pairs overlap on purpose, so they are handed to the layout check as exceptions; any
    // other overlap still counts as a fault.
    std::set<const TControl*> stacked;
    for (const auto& [unit, square] : squares) {
        EXPECT_EQ(square->Caption.get(), "2");
        EXPECT_EQ(unit->Caption.get(), "(米/秒 )");
        EXPECT_GT(square->Left, unit->Left);
        EXPECT_LT(square->Left + square->Width, unit->Left + unit->Width);
        EXPECT_LT(square->Top, unit->Top);
        stacked.insert(unit);
        stacked.insert(square);
    }
    for (const std::string& fault : layout::faults(f, stacked)) ADD_FAILURE() << fault;
}

TEST_F(LiveDataWindow, FormAndControls) {
    EXPECT_EQ(f.Caption.get(), "实时数据");
    EXPECT_EQ(f.BorderStyle, bsDialog);
    EXPECT_EQ(f.ClientWidth, 231);
    EXPECT_EQ(f.ClientHeight, 371);
    EXPECT_EQ(f.ComboBox1->Style, csDropDownList);
    EXPECT_EQ(layout::label_beside(f.ComboBox1, layout::Side::kBefore), "质点:");
    // A speed button stays down only when it belongs to a group, and a lone button in a group can
    // be released by a second click only with AllowAllUp. Pause needs both.
    EXPECT_EQ(f.SpeedButton3->GroupIndex, 1);
    EXPECT_TRUE(f.SpeedButton3->AllowAllUp);
    for (TSpeedButton* b : {f.SpeedButton1, f.SpeedButton2, f.SpeedButton3})
        EXPECT_FALSE(b->Glyph->Empty);
    // The fields from top to bottom, each with its name before and its unit after it, under
    // the heading of its group.
    const struct {
        TEdit* field;
        const char* name;
        const char* unit;
        TLabel* heading;
        const char* heading_caption;
    } rows[] = {
        {f.Edit7, "t:", "(秒)", f.Label1, "时刻"},
        {f.Edit1, "X:", "(米)", f.Label5, "位移"},
        {f.Edit2, "Y:", "(米)", f.Label5, "位移"},
        {f.Edit3, "vx:", "(米/秒)", f.Label10, "速度方向："},
        {f.Edit4, "vy:", "(米/秒)", f.Label10, "速度方向："},
        {f.Edit8, "|v|:", "(米/秒)", f.Label10, "速度方向："},
        {f.Edit9, "θ:", "(度 Deg)", f.Label10, "速度方向："},
        {f.Edit5, "ax:", "(米/秒 )", f.Label13, "加速度方向："},
        {f.Edit6, "ay:", "(米/秒 )", f.Label13, "加速度方向："},
        {f.Edit10, "|a|:", "(米/秒 )", f.Label13, "加速度方向："},
        {f.Edit11, "θ:", "(度 Deg)", f.Label13, "加速度方向："},
    };
    // Each field must lie strictly below the one before it, so the order of the table is the order
    // on screen, not that of the Edit numbers.
    int top = 0;
    for (const auto& r : rows) {
        EXPECT_GT(r.field->Top, top) << r.name;
        top = r.field->Top;
        EXPECT_EQ(layout::label_beside(r.field, layout::Side::kBefore), r.name);
        EXPECT_EQ(layout::label_beside(r.field, layout::Side::kAfter), r.unit) << r.name;
        EXPECT_EQ(r.heading->Caption.get(), r.heading_caption);
        EXPECT_LT(r.heading->Top, r.field->Top) << r.name;
        EXPECT_FALSE(r.field->Enabled) << r.name;
        EXPECT_EQ(r.field->Color, clWhite) << r.name;
    }
    // The dials beside the rows of their vectors.
    const struct {
        TImage* dial;
        TEdit* first;
        TEdit* last;
    } dials[] = {{f.Image1, f.Edit3, f.Edit9}, {f.Image2, f.Edit5, f.Edit11}};
    // A dial may not start above the first row of its vector or reach below the last one. Its size
    // of 54 also fits the frame corners that the drawing test reads.
    for (const auto& d : dials) {
        EXPECT_EQ(d.dial->Width, 54);
        EXPECT_EQ(d.dial->Height, 54);
        EXPECT_GE(d.dial->Top, d.first->Top);
        EXPECT_LE(d.dial->Top + d.dial->Height, d.last->Top + d.last->Height);
    }
}
