/*
 * Builds small worlds by hand and checks the edits made between runs: finding and renaming by
 * name, removing objects, links, tracks and measurements, picking an arc with the pointer, and
 * setting up the start of a run. The tables are dense: a scan ends at the first free slot, so a
 * removal frees a record and then packs the table, and what refers to the moved records by index
 * has to follow. Measurements refer to objects and variables by name instead, so they are cleaned
 * by lookup. The builder helpers append at the count in use, which makes the order of the add
 * calls the slot order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "kinemo/world/truncate.h"
#include "kinemo/world/world.h"
#include "kinemo/world/world_sinks.h"
#include "tests/kinemo/world/world_builder.h"

namespace {

using namespace world_builder;

constexpr double kPi = std::numbers::pi;

class WorldEdit : public ::testing::Test {
protected:
    void SetUp() override { w_ = empty_world(); }

    std::unique_ptr<WorldCore> w_;
};

// Class 1 searches the objects and class 2 the points, so "A" may exist in both. Of two objects
// named "B" the lower slot wins, the match is case-sensitive, and another class gives -1.
TEST_F(WorldEdit, FindObjByClassAndExactName) {
    add_ball(*w_, "A", 0, 0);
    add_ball(*w_, "B", 0, 0);
    add_ball(*w_, "B", 0, 0);
    add_point(*w_, "A", 0, 0);
    add_point(*w_, "P", 0, 0);
    // Behind a free slot: seen by nobody.
    w_->s_obj[4].rest_mass = 1;
    // Four balls would be needed to reach this slot; with three, slot 3 is free and ends the
    // search.
    w_->s_obj[4].name = "hidden";

    EXPECT_EQ(w_->find_obj(1, "A"), 0);
    EXPECT_EQ(w_->find_obj(1, "B"), 1);
    EXPECT_EQ(w_->find_obj(2, "A"), 0);
    EXPECT_EQ(w_->find_obj(2, "P"), 1);
    EXPECT_EQ(w_->find_obj(1, "P"), -1);
    EXPECT_EQ(w_->find_obj(1, "a"), -1);
    EXPECT_EQ(w_->find_obj(3, "A"), -1);
    EXPECT_EQ(w_->find_obj(0, "A"), -1);
    EXPECT_EQ(w_->find_obj(1, "hidden"), -1);
}

TEST_F(WorldEdit, RenamesReachEveryRecordInUseOnly) {
    add_quantity(*w_, "A", 100, "v");
    DU_LIANG& d = add_quantity(*w_, "B", 100, "w");
    d.name2 = "A";
    d.name3 = "A";
    // Copies a record holding both "v" and "A" past the end of the table. It has to come through
    // the renames unchanged, which shows that they stop at the first free record.
    w_->du_liang[3] = w_->du_liang[0];  // after the free slot 2
    GU_DING_DIAN& p = add_point(*w_, "P", 0, 0);
    p.x_bind = "v";
    p.y_bind = "v";

    w_->rename_bl_in_du_liang("v", "speed");
    w_->rename_bl_in_gu_ding_dian("v", "speed");
    w_->rename_obj_in_du_liang("A", "Ball");

    EXPECT_EQ(w_->du_liang[0].var_name, "speed");
    EXPECT_EQ(w_->du_liang[1].var_name, "w");
    EXPECT_EQ(p.x_bind, "speed");
    EXPECT_EQ(p.y_bind, "speed");
    EXPECT_EQ(w_->du_liang[0].name1, "Ball");
    EXPECT_EQ(w_->du_liang[1].name1, "B");
    EXPECT_EQ(w_->du_liang[1].name2, "Ball");
    EXPECT_EQ(w_->du_liang[1].name3, "Ball");
    EXPECT_EQ(w_->du_liang[3].var_name, "v");
    EXPECT_EQ(w_->du_liang[3].name1, "A");
}

// Freeing marks the record and cleaning closes the gap, so the second measurement moves down to
// slot 0. The variable goes with its measurement, and a point bound to it falls back to the text
// "0", while a binding to another variable is left alone.
TEST_F(WorldEdit, RemovingAMeasurementRemovesItsVariableAndPointBindings) {
    add_ball(*w_, "A", 0, 0);
    add_variable(*w_, "v");
    add_variable(*w_, "other");
    add_quantity(*w_, "A", 104, "v");
    add_quantity(*w_, "A", 105, "other");
    GU_DING_DIAN& p = add_point(*w_, "P", 0, 0);
    p.x_bind = "v";
    p.y_bind = "other";

    w_->free_du_liang(0);
    w_->clean_du_liang();

    EXPECT_EQ(w_->find_bl("v"), -1);
    EXPECT_EQ(w_->find_bl("other"), 1);
    EXPECT_EQ(w_->measurement_count_in_use(), 1);
    EXPECT_EQ(w_->du_liang[0].var_name, "other");
    EXPECT_EQ(w_->du_liang[0].quantity, 105);
    EXPECT_EQ(w_->du_liang[1].kind, 0);
    // The slot left over at the end is emptied of its texts too, so that no old name stays behind.
    EXPECT_EQ(w_->du_liang[1].var_name, "");
    EXPECT_EQ(p.x_bind, "0");
    EXPECT_EQ(p.y_bind, "other");
}

TEST_F(WorldEdit, MeasurementsOfThingsThatAreGoneGoWithTheirVariables) {
    add_ball(*w_, "A", 0, 0);
    add_point(*w_, "P", 0, 0);
    add_variable(*w_, "a");
    add_variable(*w_, "gone1");
    add_variable(*w_, "gone2");
    add_quantity(*w_, "A", 100, "a");
    DU_LIANG& d1 = add_quantity(*w_, "A", 100, "gone1");
    // With kind 3 the second and third names count as well. "A" and the point "P" exist, but the
    // missing third name alone condemns the record.
    d1.kind = 3;
    d1.class2 = 2;
    d1.name2 = "P";
    d1.class3 = 1;
    d1.name3 = "nobody";
    // add_quantity asks for class 1, and "P" exists only as a point, so the lookup by class fails
    // even though the name is in use.
    DU_LIANG& d2 = add_quantity(*w_, "P", 100, "gone2");  // a point, not an object
    (void)d2;
    // Has no variable bound to it, which is no reason for removal.
    add_quantity(*w_, "A", 101);

    w_->clean_du_liang();

    EXPECT_EQ(w_->measurement_count_in_use(), 2);
    EXPECT_EQ(w_->du_liang[0].var_name, "a");
    EXPECT_EQ(w_->du_liang[1].quantity, 101);
    EXPECT_EQ(w_->find_bl("gone1"), -1);
    EXPECT_EQ(w_->find_bl("gone2"), -1);
    EXPECT_EQ(w_->find_bl("a"), 1);
}

// A name left behind in a free record, by a reset or an earlier removal, never deletes a
// variable that was made later with that name.
TEST_F(WorldEdit, NoStaleNameDeletesALiveVariable) {
    add_ball(*w_, "A", 0, 0);
    add_variable(*w_, "v");
    add_quantity(*w_, "A", 104, "v");
    w_->free_du_liang(0);
    w_->clean_du_liang();
    ASSERT_EQ(w_->find_bl("v"), -1);

    // The user makes "v" again; later an object deletion cleans the table.
    add_variable(*w_, "v");
    // Puts a live record into slot 0, so the cleaning below works on a table in use while the new
    // "v" belongs to no measurement.
    add_quantity(*w_, "A", 100);
    w_->clean_du_liang();
    EXPECT_EQ(w_->find_bl("v"), 1);

    // A record freed by its kind alone, its name left in place.
    DU_LIANG& stale = add_quantity(*w_, "A", 100, "v");
    stale.kind = 0;
    w_->clean_du_liang();
    EXPECT_EQ(w_->find_bl("v"), 1);
    // Cleaned twice, because the first pass may shift or clear records and the second must not
    // find a leftover "v" either.
    w_->clean_du_liang();
    EXPECT_EQ(w_->find_bl("v"), 1);

    // A reset frees every record with its texts.
    add_quantity(*w_, "A", 100, "v");
    // The record holding "v" sat in the table until here. Were its text to survive the reset, the
    // cleaning below could take the new variable away.
    w_->reset_experiment();
    add_ball(*w_, "A", 0, 0);
    add_variable(*w_, "v");
    w_->clean_du_liang();
    EXPECT_EQ(w_->find_bl("v"), 1);
}

// The two "v" records lie side by side in slots 1 and 2. Shifting the table down after the first
// removal brings the second into the slot just handled, so a loop that simply stepped on would
// miss it.
TEST_F(WorldEdit, DeleteDuLiangOfBlFreesAdjacentRecords) {
    add_ball(*w_, "A", 0, 0);
    add_variable(*w_, "v");
    add_variable(*w_, "w");
    add_quantity(*w_, "A", 100, "w");
    add_quantity(*w_, "A", 101, "v");
    add_quantity(*w_, "A", 102, "v");
    add_quantity(*w_, "A", 103, "w");

    w_->delete_du_liang_of_bl("v");

    EXPECT_EQ(w_->measurement_count_in_use(), 2);
    EXPECT_EQ(w_->du_liang[0].quantity, 100);
    EXPECT_EQ(w_->du_liang[1].quantity, 103);
    EXPECT_EQ(w_->find_bl("v"), -1);
    EXPECT_EQ(w_->find_bl("w"), 1);
}

// Notes the slot from which images are asked to move down, so that a test can check both the slot
// and the number of requests.
class RecordingImages : public ObjectImageSink {
public:
    void move_images_down(int from) override { moves.push_back(from); }
    std::vector<int> moves;
};

// The deleter's order: free the object, the link packers, pack_obj, clean_du_liang.
void delete_object(WorldCore& w, int index) {
    // A zero rest_mass is what marks an object slot as free. From here until pack_obj the object
    // table seems to end at this slot, so objects above it cannot be found by name. That is why
    // clean_du_liang comes last: run earlier, it would miss "D" and drop its measurement.
    w.s_obj[index].rest_mass = 0;
    w.pack_TH();
    w.pack_E_TH();
    w.pack_SH();
    w.pack_E_SH();
    w.pack_GAN();
    w.pack_E_GAN();
    w.pack_obj();
    w.clean_du_liang();
}

TEST_F(WorldEdit, DeletingAnObjectRenumbersLinksSupportsAndImages) {
    for (const char* name : {"A", "B", "C", "D"}) {
        add_ball(*w_, name, 0, 0);
    }
    w_->s_obj[3].kind = 2;
    // The object supports itself by index, so the number has to change together with its own slot,
    // from 3 to 2.
    w_->s_obj[3].support = 3;
    // Links to objects 0, 1 and 3; object 2 is deleted.
    double* spring = w_->list_TH.rec[0];
    // A nonzero element 3 keeps a link record in use. Links with one object hold its index in
    // element 5; links between two objects hold them in elements 0 and 1.
    spring[3] = 5;
    spring[5] = 3;
    double* espring = w_->list_E_TH.rec[0];
    espring[0] = 1;
    espring[1] = 3;
    espring[3] = 5;
    double* rope = w_->list_E_SH.rec[0];
    rope[0] = 3;
    rope[1] = 0;
    rope[3] = 1;
    double* rod = w_->list_GAN.rec[0];
    rod[3] = 1;
    rod[5] = 1;
    add_quantity(*w_, "C", 100);
    add_quantity(*w_, "D", 100);
    RecordingImages images;
    // The world only borrows the sink, so images has to outlive the calls that may use it.
    w_->image_sink = &images;

    delete_object(*w_, 2);

    EXPECT_EQ(w_->object_count_in_use(), 3);
    EXPECT_EQ(w_->s_obj[2].name, "D");
    EXPECT_EQ(w_->s_obj[2].support, 2);
    EXPECT_EQ(w_->s_obj[3].rest_mass, 0);
    EXPECT_EQ(w_->s_obj[3].name, "");
    // One request from slot 2 covers the whole shift.
    EXPECT_EQ(images.moves, std::vector<int>{2});
    EXPECT_EQ(spring[5], 2);
    // Indices below the deleted slot stay, and those above go down by one: the pair 1 and 3
    // becomes 1 and 2.
    EXPECT_EQ(espring[0], 1);
    EXPECT_EQ(espring[1], 2);
    EXPECT_EQ(rope[0], 2);
    EXPECT_EQ(rope[1], 0);
    EXPECT_EQ(rod[5], 1);
    // The measurement of C went; that of D stays.
    EXPECT_EQ(w_->measurement_count_in_use(), 1);
    EXPECT_EQ(w_->du_liang[0].name1, "D");
}

struct LiveCase {
    int live_before;
    int live_after;
};

TEST_F(WorldEdit, LiveDataFollowsItsObjectAndEndsWithIt) {
    // Object 2 is deleted in each case. Live data on it ends with -1, data on 3 follows to 2, data
    // on 1 stays, and -1, meaning none, is not shifted.
    const LiveCase cases[] = {{2, -1}, {3, 2}, {1, 1}, {-1, -1}};
    for (const LiveCase& c : cases) {
        w_->reset_experiment();
        for (const char* name : {"A", "B", "C", "D"}) {
            add_ball(*w_, name, 0, 0);
        }
        w_->live_obj = c.live_before;
        delete_object(*w_, 2);
        EXPECT_EQ(w_->live_obj, c.live_after) << c.live_before;
        if (c.live_after >= 0) {
            EXPECT_EQ(w_->s_obj[c.live_after].name, c.live_before == 3 ? "D" : "B");
        }
    }
}

TEST_F(WorldEdit, PackObjWithoutAFreeSlotBelowTheLastDoesNothing) {
    // Fills the table except for its last slot. That slot is free, but nothing lies above it to
    // move down, so packing must leave live_obj and the images alone.
    for (int i = 0; i < kMaxObj - 1; ++i) {
        add_ball(*w_, "o" + std::to_string(i), 0, 0);
    }
    w_->live_obj = 10;
    RecordingImages images;
    w_->image_sink = &images;
    w_->pack_obj();
    EXPECT_EQ(w_->object_count_in_use(), kMaxObj - 1);
    EXPECT_EQ(w_->live_obj, 10);
    EXPECT_TRUE(images.moves.empty());
}

TEST_F(WorldEdit, OnePackerCallRemovesAdjacentFreeRecords) {
    for (int i = 0; i < 5; ++i) {
        w_->list_SH.rec[i][3] = 1;
        // Element 2 serves as a tag with the original slot number, which shows where each record
        // ends up.
        w_->list_SH.rec[i][2] = i;
        w_->list_SH.name[i] = "r" + std::to_string(i);
    }
    w_->list_SH.rec[1][3] = 0;
    w_->list_SH.rec[2][3] = 0;
    w_->pack_SH();
    EXPECT_EQ(w_->list_SH.count_in_use(), 3);
    EXPECT_EQ(w_->list_SH.rec[0][2], 0);
    EXPECT_EQ(w_->list_SH.rec[1][2], 3);
    EXPECT_EQ(w_->list_SH.rec[2][2], 4);
    EXPECT_EQ(w_->list_SH.name[1], "r3");
    EXPECT_EQ(w_->list_SH.name[3], "");
    // Record 3 moved down to slot 1, and its tag would still read 3 here if the vacated slot were
    // not zeroed.
    EXPECT_EQ(w_->list_SH.rec[3][2], 0);
}

// With the list full there is no free record at the end to copy from. The last slot has to be
// cleared on its own, or the final record would appear twice.
TEST_F(WorldEdit, AFullListWithOneFreedEndsWithNineteen) {
    for (int i = 0; i < kListSlots; ++i) {
        w_->list_E_GAN.rec[i][3] = 1;
        w_->list_E_GAN.rec[i][2] = i;
    }
    w_->list_E_GAN.rec[7][3] = 0;
    w_->pack_E_GAN();
    EXPECT_EQ(w_->list_E_GAN.count_in_use(), kListSlots - 1);
    EXPECT_FALSE(w_->list_E_GAN.in_use(kListSlots - 1));
    EXPECT_EQ(w_->list_E_GAN.rec[7][2], 8);
}

TEST_F(WorldEdit, PackTBRemovesTracksWithoutALine) {
    // A track is in use while either coefficient is nonzero, so {0, 2} stays. Records 0, 2 and 4
    // survive and close up, and element 6 tells which is which.
    const double tracks[][2] = {{1, 0}, {0, 0}, {0, 2}, {0, 0}, {3, 3}};
    for (int i = 0; i < 5; ++i) {
        w_->list_TB.rec[i][0] = tracks[i][0];
        w_->list_TB.rec[i][1] = tracks[i][1];
        w_->list_TB.rec[i][5] = 5;  // an object index would be renumbered; a track has none
        w_->list_TB.rec[i][6] = i;
    }
    w_->pack_TB();
    EXPECT_EQ(w_->list_TB.count_in_use(), 3);
    EXPECT_EQ(w_->list_TB.rec[1][1], 2);
    EXPECT_EQ(w_->list_TB.rec[2][6], 4);
    EXPECT_EQ(w_->list_TB.rec[2][5], 5);
}

struct HitCase {
    int x;
    int y;
    int hit;
    const char* what;
};

TEST_F(WorldEdit, HitCTOnTheArcWithinThreePixels) {
    // Centre at the origin, pixel (200, 150); radius 50 px; the upper half.
    double* t = w_->list_CT.rec[0];
    t[2] = 0;
    t[3] = kPi;
    // The scale is 10 units to a pixel, so 500 gives the 50 pixels.
    t[4] = 500;
    // Pixel y grows downwards, so (200, 100) lies at pi/2 on the arc and (200, 200) at 3/2 pi, off
    // it. Three pixels to either side of the circle count, and so do both end angles.
    const HitCase cases[] = {
        {200, 150, 0, "centre"},
        {200, 100, 1, "on the circle, top"},
        {200, 97, 1, "3 px outside"},
        {200, 96, 0, "4 px outside"},
        {200, 103, 1, "3 px inside"},
        {200, 104, 0, "4 px inside"},
        {200, 200, 0, "on the circle, outside the arc"},
        {250, 150, 1, "at the start angle"},
        {150, 150, 1, "at the end angle"},
    };
    for (const HitCase& c : cases) {
        EXPECT_EQ(w_->hit_CT(0, c.x, c.y), c.hit) << c.what;
    }
    // An index outside the list is answered with no hit on both sides of the range.
    EXPECT_EQ(w_->hit_CT(-1, 200, 100), 0);
    EXPECT_EQ(w_->hit_CT(kListSlots, 200, 100), 0);
}

TEST_F(WorldEdit, HitCTOnAnArcThatStartsBelowZero) {
    // From -pi/2 to pi/2: the right half, through angle 0.
    double* t = w_->list_CT.rec[0];
    t[2] = -kPi / 2;
    t[3] = kPi / 2;
    t[4] = 500;
    // 35 pixels along each axis is 49.5 from the centre, within the three pixels of 50.
    EXPECT_EQ(w_->hit_CT(0, 235, 115), 1);  // pi/4
    // Measured from 0 to 2 pi this angle is 7/4 pi, above the end angle. Only one turn less,
    // -pi/4, falls inside the arc.
    EXPECT_EQ(w_->hit_CT(0, 235, 185), 1);  // 7/4 pi, one turn on
    EXPECT_EQ(w_->hit_CT(0, 150, 150), 0);  // pi
}

TEST_F(WorldEdit, InitSHGANLenTakesTheSetUpDistances) {
    add_ball(*w_, "A", 3, 4);
    add_ball(*w_, "B", 0, 0).x = 100;  // the set-up position counts, not the present one
    // Element 3 starts at 7 and has to come back as 1 once the length in element 2 is taken.
    w_->list_SH.rec[0][3] = 7;
    w_->list_SH.rec[0][5] = 0;
    // The fixed end is at (3, 1), straight below "A" at (3, 4), hence the length 3. The rope above
    // has its fixed end at the origin, so it gets 5.
    w_->list_GAN.rec[0][0] = 3;
    w_->list_GAN.rec[0][1] = 1;
    w_->list_GAN.rec[0][3] = 7;
    w_->list_GAN.rec[0][5] = 0.9;  // truncated to 0
    w_->list_E_SH.rec[0][0] = 0;
    w_->list_E_SH.rec[0][1] = 1;
    w_->list_E_SH.rec[0][3] = 7;
    w_->list_E_GAN.rec[0][0] = 1;
    // Neither the length nor element 3 may change for such a record, so both get values that a
    // wrong write would replace.
    w_->list_E_GAN.rec[0][1] = 60;  // no such object slot: left alone
    w_->list_E_GAN.rec[0][2] = 9;
    w_->list_E_GAN.rec[0][3] = 7;

    w_->init_SH_GAN_len();

    EXPECT_EQ(w_->list_SH.rec[0][2], 5);
    EXPECT_EQ(w_->list_SH.rec[0][3], 1);
    EXPECT_EQ(w_->list_GAN.rec[0][2], 3);
    EXPECT_EQ(w_->list_GAN.rec[0][3], 1);
    EXPECT_EQ(w_->list_E_SH.rec[0][2], 5);
    EXPECT_EQ(w_->list_E_SH.rec[0][3], 1);
    EXPECT_EQ(w_->list_E_GAN.rec[0][2], 9);
    EXPECT_EQ(w_->list_E_GAN.rec[0][3], 7);
}

TEST_F(WorldEdit, PreparRunSetsSwitchesAndTheSetUpState) {
    w_->list_M.rec[0][2] = 1;
    w_->list_CT.rec[0][4] = 1;
    w_->list_TB.rec[0][1] = 1;
    // Record 0 of this list is free, which already ends the list, so the switch stays 0.
    w_->list_E.rec[1][2] = 1;  // not the first record: does not count
    S_OBJ& a = add_ball(*w_, "A", 20, -20);
    // The present position and mass are made wrong on purpose: the run has to start from x_init,
    // y_init and rest_mass.
    a.x = a.y = 0;
    a.vx_init = 2;
    a.mass = 5;
    a.radius = 1;
    S_OBJ& b = add_ball(*w_, "B", 0, 0);
    b.radius = 46;

    w_->prepar_run();

    EXPECT_EQ(w_->sw_masses, 1);
    EXPECT_EQ(w_->sw_circles, 1);
    EXPECT_EQ(w_->sw_tracks, 1);
    EXPECT_EQ(w_->sw_charges, 0);
    EXPECT_EQ(w_->sw_springs, 0);
    EXPECT_EQ(a.x, 20);
    EXPECT_EQ(a.y, -20);
    EXPECT_EQ(a.vx, 2);
    EXPECT_EQ(a.mass, 1);
    // 20 units are 2 pixels right of 200. Below, y = -20 gives 2 pixels down from 150, since the
    // screen's y axis is turned over.
    EXPECT_EQ(a.px, 202);
    EXPECT_EQ(a.py, 152);
    // A radius of 1 is a tenth of a pixel and is raised to the minimum of 3; 46 is 4.6 pixels and
    // rounds to 5.
    EXPECT_EQ(a.pr, 3);
    EXPECT_EQ(b.pr, 5);
}

// The pixel radius: held far off when it converts, the smallest ring when it does not.
TEST_F(WorldEdit, PreparRunPixelRadiusOfFarRadii) {
    // At 10 units to a pixel, 2e10 becomes 2e9, which still fits a 32-bit int and is then cut to
    // kPixelLimit. The negative one fits too but lies under the minimum, while 1e300, infinity and
    // NaN have no int value.
    const struct {
        double radius;
        int pr;
    } cases[] = {
        {46, 5},
        {2e10, kPixelLimit},
        {-2e10, 3},
        {1e300, 3},
        {std::numeric_limits<double>::infinity(), 3},
        {std::numeric_limits<double>::quiet_NaN(), 3},
    };
    for (const auto& c : cases) {
        w_->reset_experiment();
        S_OBJ& o = add_ball(*w_, "A", 0, 0);
        o.radius = c.radius;
        w_->prepar_run();
        EXPECT_EQ(o.pr, c.pr) << c.radius;
    }
}

}  // namespace
