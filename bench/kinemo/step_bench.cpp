// One timer tick (pulses = 100 steps) of a 50-ball world, with every interaction between the
// balls on and with gravity only. The counter interval_fraction is the tick's time over the
// 10 ms timer interval; allocs_per_tick counts the heap allocations the tick made.
#include <benchmark/benchmark.h>
#include <emmintrin.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>

#include "kinemo/world/world.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

void* operator new(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) {
        return p;
    }
    throw std::bad_alloc();
}

// GCC takes free() in a replaced delete for a mismatch with the built-in new.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

constexpr double kTimerInterval = 0.01;

// Fifty balls on a 10 x 5 grid, 3 m apart, with alternating charges and small velocities, in
// a running world at its set-up state.
std::unique_ptr<WorldCore> fifty_balls(bool interactions) {
    auto w = std::make_unique<WorldCore>();
    w->reset_experiment();
    w->m_per_px = 0.1;
    for (int i = 0; i < kMaxObj; ++i) {
        S_OBJ& o = w->s_obj[i];
        o.kind = 1;
        o.rest_mass = o.mass = 1.0 + (i % 3);
        o.radius = 1.0;
        o.charge = (i % 2 == 0 ? 1 : -1) * 2e-5;
        o.x = o.x_init = o.hold_x = (i % 10) * 3.0;
        o.y = o.y_init = o.hold_y = (i / 10) * 3.0;
        o.vx = o.vx_init = o.vx_last = ((i * 7) % 5 - 2) * 0.5;
        o.vy = o.vy_init = o.vy_last = ((i * 3) % 5 - 2) * 0.5;
    }
    w->sw_gravity = 1;
    if (interactions) {
        w->sw_grav_obj = 1;
        w->sw_coul_obj = 1;
        w->sw_collide = 1;
    }
    w->run_flag = 1;
    return w;
}

void run_tick(benchmark::State& state, bool interactions, PairPath path = fastest_pair_path()) {
    const auto start = fifty_balls(interactions);
    auto w = std::make_unique<WorldCore>();
    w->pair_path = path;
    long allocations = 0;
    for (auto _ : state) {
        // Every tick starts from the same state, so the balls never leave the picture.
        state.PauseTiming();
        for (int i = 0; i < kMaxObj; ++i) {
            w->s_obj[i] = start->s_obj[i];
        }
        static_cast<World&>(*w).sim_time = 0.0;
        w->sw_gravity = start->sw_gravity;
        w->sw_grav_obj = start->sw_grav_obj;
        w->sw_coul_obj = start->sw_coul_obj;
        w->sw_collide = start->sw_collide;
        w->m_per_px = start->m_per_px;
        w->scan_dt = start->scan_dt;
        w->pulses = start->pulses;
        w->run_flag = 1;
        state.ResumeTiming();

        const long before = g_allocations.load(std::memory_order_relaxed);
        benchmark::DoNotOptimize(w->movin());
        allocations += g_allocations.load(std::memory_order_relaxed) - before;
        benchmark::ClobberMemory();
    }
    state.counters["interval_fraction"] =
        benchmark::Counter(kTimerInterval, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
    state.counters["allocs_per_tick"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_Tick_50Balls_AllInteractions(benchmark::State& state) { run_tick(state, true); }
void BM_Tick_50Balls_GravityOnly(benchmark::State& state) { run_tick(state, false); }
BENCHMARK(BM_Tick_50Balls_AllInteractions)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_50Balls_GravityOnly)->Unit(benchmark::kMicrosecond);

// The forces between objects by each path, the scalar loop being the one the vector paths
// must match.
void BM_Tick_50Balls_AllInteractions_Scalar(benchmark::State& state) {
    run_tick(state, true, PairPath::scalar);
}
void BM_Tick_50Balls_AllInteractions_SSE2(benchmark::State& state) {
    run_tick(state, true, PairPath::sse2);
}
BENCHMARK(BM_Tick_50Balls_AllInteractions_Scalar)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Tick_50Balls_AllInteractions_SSE2)->Unit(benchmark::kMicrosecond);

// What the divider alone needs for the all-interactions tick: every pair evaluation of a step
// (two force passes of each of the fifty objects over fifty others, a hundred steps) divides
// six times (each force's quotient over r squared and its two offsets over r) and takes one square
// root, all correctly rounded as the scalar loop has them. Here they run on independent lanes with
// nothing else, so this is the least time the tick can take on this processor while its
// pair terms stay bit for bit the loop's.
void BM_Tick_PairDividerFloor(benchmark::State& state) {
    constexpr int kLaneGroups = 100 * kMaxObj * 2 * kMaxObj / 2;  // two pairs per register
    constexpr int kChains = 8;
    for (auto _ : state) {
        __m128d v[kChains];
        for (int c = 0; c < kChains; ++c) v[c] = _mm_set1_pd(1.5 + c * 0.0625);
        const __m128d d = _mm_set1_pd(1.0000001);
        for (int g = 0; g < kLaneGroups; g += kChains) {
            for (int c = 0; c < kChains; ++c) {
                __m128d x = _mm_sqrt_pd(v[c]);
                for (int k = 0; k < 6; ++k) x = _mm_div_pd(x, d);
                v[c] = _mm_add_pd(x, d);
            }
        }
        for (int c = 0; c < kChains; ++c) benchmark::DoNotOptimize(v[c]);
    }
    state.counters["interval_fraction"] =
        benchmark::Counter(kTimerInterval, benchmark::Counter::kIsIterationInvariantRate |
                                               benchmark::Counter::kInvert);
}
BENCHMARK(BM_Tick_PairDividerFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
