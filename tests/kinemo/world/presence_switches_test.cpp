// The presence switches follow each list's first record, one switch to a list.
#include "kinemo/world/presence_switches.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

struct ListCase {
    // Printed when a check fails, to tell which list was filled and which switch was wrong.
    const char* what;
    // A pointer to member, so one table can set, read and identify a switch in whichever World a
    // case creates.
    std::uint8_t World::*sw;
    void (*fill)(World& w);  // a first record in use
};

TEST(PresenceSwitches, EachListTurnsOnItsOwnSwitchOnly) {
    // The field that marks a record as used differs between lists, for example index 4 in list_Z
    // but 2 in list_M, so each row writes its own.
    const ListCase cases[] = {
        {"resistance", &World::sw_resist, [](World& w) { w.list_Z.rec[0][4] = 1; }},
        {"masses", &World::sw_masses, [](World& w) { w.list_M.rec[0][2] = 1; }},
        {"charges", &World::sw_charges, [](World& w) { w.list_E.rec[0][2] = 1; }},
        {"electric", &World::sw_efield, [](World& w) { w.list_EA.rec[0][5] = 1; }},
        {"magnetic", &World::sw_bfield, [](World& w) { w.list_BA.rec[0][5] = 1; }},
        {"straight", &World::sw_tracks, [](World& w) { w.list_TB.rec[0][1] = 1; }},
        {"circular", &World::sw_circles, [](World& w) { w.list_CT.rec[0][4] = 1; }},
        {"springs", &World::sw_springs, [](World& w) { w.list_TH.rec[0][3] = 1; }},
        {"springs between", &World::sw_esprings, [](World& w) { w.list_E_TH.rec[0][3] = 1; }},
        {"ropes", &World::sw_ropes, [](World& w) { w.list_SH.rec[0][3] = 1; }},
        {"ropes between", &World::sw_eropes, [](World& w) { w.list_E_SH.rec[0][3] = 1; }},
        {"rods", &World::sw_rods, [](World& w) { w.list_GAN.rec[0][3] = 1; }},
        {"rods between", &World::sw_erods, [](World& w) { w.list_E_GAN.rec[0][3] = 1; }},
    };
    for (const ListCase& c : cases) {
        // A new World for each case; otherwise a record filled for an earlier list would keep that
        // list's switch on.
        auto w = std::make_unique<World>();
        // Every switch on first: the routine turns off what has no list as well.
        for (const ListCase& other : cases) (*w).*other.sw = 1;
        c.fill(*w);
        set_presence_switches(*w);
        for (const ListCase& other : cases) {
            // Comparing the member pointers picks out the one switch that should stay on; a
            // routine that mixed up two lists would fail for both.
            EXPECT_EQ((*w).*other.sw, other.sw == c.sw ? 1 : 0) << c.what << ": " << other.what;
        }
    }
}

}  // namespace
