// The vector paths of the forces between objects against the scalar loop they replace: every
// double of every object must come out with the same bits.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

#include "kinemo/world/headless_run.h"
#include "kinemo/world/world.h"
#include "tests/kinemo/world/world_builder.h"

namespace {

using world_builder::add_ball;
using world_builder::empty_world;
using world_builder::set_velocity;

std::vector<PairPath> vector_paths() {
    std::vector<PairPath> paths{PairPath::sse2};
    if (fastest_pair_path() == PairPath::avx2) paths.push_back(PairPath::avx2);
    return paths;
}

// `count` balls on a grid ten wide, 3 m apart, of three masses, with alternating charges and
// small velocities: they attract, repel and collide. A fixed charge and an electric region
// act between the gravitation and the Coulomb pass. No uniform gravity, so they stay in range.
std::unique_ptr<WorldCore> charged_balls(PairPath path, int count) {
    auto w = empty_world();
    w->pair_path = path;
    w->m_per_px = 1.0;
    for (int i = 0; i < count; ++i) {
        S_OBJ& o = add_ball(*w, "b", (i % 10) * 3.0, (i / 10) * 3.0);
        o.rest_mass = o.mass = 1.0 + i % 3;
        o.charge = (i % 2 == 0 ? 1 : -1) * 2e-5;
        set_velocity(o, ((i * 7) % 5 - 2) * 0.5, ((i * 3) % 5 - 2) * 0.5);
    }
    w->sw_grav_obj = w->sw_coul_obj = w->sw_collide = 1;
    w->sw_charges = 1;
    const double charge[3] = {13.5, 6.0, 1e-6};
    std::copy(charge, charge + 3, w->list_E.rec[0]);
    w->sw_efield = 1;
    const double region[6] = {0.0, 0.0, 12.0, 6.0, 0.5, 100.0};
    std::copy(region, region + 6, w->list_EA.rec[0]);
    start_headless_run(*w);
    return w;
}

void expect_same_bits(const WorldCore& reference, const WorldCore& w, const char* path) {
    for (int i = 0; i < kMaxObj; ++i) {
        const SObjBlock& a = reference.s_obj[i];
        const SObjBlock& b = w.s_obj[i];
        if (std::memcmp(&a, &b, sizeof(SObjBlock)) == 0) continue;
        std::size_t at = 0;
        const auto* pa = reinterpret_cast<const unsigned char*>(&a);
        const auto* pb = reinterpret_cast<const unsigned char*>(&b);
        while (pa[at] == pb[at]) ++at;
        ADD_FAILURE() << path << ": object " << i << " differs in the double at offset "
                      << at / 8 * 8;
    }
}

const char* path_name(PairPath path) { return path == PairPath::avx2 ? "avx2" : "sse2"; }

TEST(PairForces, FiftyBallsWithEveryInteractionAfterAThousandTicksMatchTheScalarLoop) {
    constexpr int kTicks = 1000;
    auto reference = charged_balls(PairPath::scalar, kMaxObj);
    const HeadlessRun run = run_ticks(*reference, kTicks);
    // Still in range: every tick was made in full.
    ASSERT_EQ(run.ticks, kTicks);
    ASSERT_EQ(run.last_result, 0);
    auto w = charged_balls(fastest_pair_path(), kMaxObj);
    run_ticks(*w, kTicks);
    expect_same_bits(*reference, *w, path_name(w->pair_path));
}

// Every path this processor runs, with an odd count that leaves padding lanes; once with the
// Coulomb pass finding its own distances.
TEST(PairForces, EveryVectorPathMatchesTheScalarLoop) {
    constexpr int kTicks = 200;
    for (const bool gravitation : {true, false}) {
        auto reference = charged_balls(PairPath::scalar, 7);
        reference->sw_grav_obj = gravitation;
        ASSERT_EQ(run_ticks(*reference, kTicks).last_result, 0);
        for (PairPath path : vector_paths()) {
            auto w = charged_balls(path, 7);
            w->sw_grav_obj = gravitation;
            run_ticks(*w, kTicks);
            expect_same_bits(*reference, *w, path_name(path));
        }
    }
}

}  // namespace
