/*
 * Computes the force of a whole object array on one object, and the set of objects a ball touches.
 * Each entry point packs its inputs into a Pass and picks a path; the four-lane loops take whole
 * groups and leave the remainder to the two-lane kernels, which the SSE2 loops use throughout.
 * Kernels compute every lane and then drop the unwanted ones through a bit mask. pair_gravitation
 * can leave its distances for pair_coulomb, so it has to run first for the same object, with
 * nothing moved in between.
 */
#include "kinemo/world/pair_forces.h"

#include <immintrin.h>

#include <cmath>

namespace {

static_assert(kMaxObj <= 64, "contacts are bits of one word");

#define INLINE inline __attribute__((always_inline))

// Lane bits of the group of `lanes` at j: the lane of object `self`, and those past n.
INLINE int self_bit(int self, int j, int lanes) {
    // As unsigned, a self below j wraps to a huge number, so one comparison checks both ends of
    // the group. Self 5 in the pair at j = 4 gives d = 1 and bit 2.
    const unsigned d = static_cast<unsigned>(self - j);
    return d < static_cast<unsigned>(lanes) ? 1 << d : 0;
}
INLINE int padding_bits(int n, int j, int lanes) {
    // The loops keep j below n, so left is at least 1. With n = 5, j = 4 and two lanes, left is 1
    // and the result is 3 & ~1 = 2: only the second lane is padding.
    const int left = n - j;
    return left >= lanes ? 0 : ((1 << lanes) - 1) & ~((1 << left) - 1);
}

template <bool Subtract>
INLINE __m128d add_term(__m128d acc, __m128d t) {
    return Subtract ? _mm_sub_pd(acc, t) : _mm_add_pd(acc, t);
}

// acc = (fx, fy) plus or minus the terms (tx[k], ty[k]) of the lanes not in skip, lane by
// lane: the order of the scalar loop.
template <bool Subtract>
INLINE __m128d add_lanes(__m128d acc, __m128d tx, __m128d ty, int skip) {
    // Turns (x0, x1) and (y0, y1) into (x0, y0) and (x1, y1), matching acc, which holds fx low and
    // fy high.
    const __m128d t0 = _mm_unpacklo_pd(tx, ty);
    const __m128d t1 = _mm_unpackhi_pd(tx, ty);
    if (skip == 0) return add_term<Subtract>(add_term<Subtract>(acc, t0), t1);
    // A skipped term must be left out, not added: at distance 0 the division gives infinity or
    // NaN, and one NaN would spoil the whole force.
    if ((skip & 1) == 0) acc = add_term<Subtract>(acc, t0);
    if ((skip & 2) == 0) acc = add_term<Subtract>(acc, t1);
    return acc;
}

// What every group of a pass shares: the object being stepped and its factor of the force,
// G * o.mass or k * o.charge (the scalar loop's products group to the left), or the ball's
// radius for the contact tests.
struct Pass {
    const S_OBJ* objects;
    int n;
    // Index left out of the gravitation sum; the Coulomb and contact passes set -1 and do not read
    // it.
    int self;
    double x, y, factor;
};

// ---- Two lanes (SSE2, every x86-64): objects j and j + 1, the second maybe padding ----

INLINE __m128d pair_of(const Pass& p, int j, double SObjBlock::*field) {
    // For an odd n the last group repeats object j instead of reading past the array; padding_bits
    // then masks the copy.
    const double second = j + 1 < p.n ? p.objects[j + 1].*field : p.objects[j].*field;
    return _mm_set_pd(second, p.objects[j].*field);
}

INLINE __m128d gravitation2(const Pass& p, int j, __m128d acc, PairDistances* keep) {
    const __m128d dx = _mm_sub_pd(pair_of(p, j, &SObjBlock::x), _mm_set1_pd(p.x));
    const __m128d dy = _mm_sub_pd(pair_of(p, j, &SObjBlock::y), _mm_set1_pd(p.y));
    const __m128d r = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)));
    // Stores write both lanes, so an odd n also fills index n, which the spare room in
    // PairDistances absorbs.
    if (keep != nullptr) {
        _mm_storeu_pd(keep->dx + j, dx);
        _mm_storeu_pd(keep->dy + j, dy);
        _mm_storeu_pd(keep->r + j, r);
    }
    // Keep the grouping (f * dx) / r, since another one rounds differently. With factor 2, mass 50
    // and offset (3, 4), r is 5, f = 100 / 25 = 4, and the term is (2.4, 3.2).
    const __m128d f = _mm_div_pd(_mm_mul_pd(_mm_set1_pd(p.factor), pair_of(p, j, &SObjBlock::mass)),
                                 _mm_mul_pd(r, r));
    const __m128d tx = _mm_div_pd(_mm_mul_pd(f, dx), r);
    const __m128d ty = _mm_div_pd(_mm_mul_pd(f, dy), r);
    const int skip = _mm_movemask_pd(_mm_cmplt_pd(r, _mm_set1_pd(1e-10))) | self_bit(p.self, j, 2) |
                     padding_bits(p.n, j, 2);
    return add_lanes<false>(acc, tx, ty, skip);
}

// With Kept false the pointer is not touched and may be null; with Kept true it must cover every
// object of the pass.
template <bool Kept>
INLINE __m128d coulomb2(const Pass& p, int j, __m128d acc, const PairDistances* kept) {
    __m128d dx, dy, r;
    if constexpr (Kept) {
        dx = _mm_loadu_pd(kept->dx + j);
        dy = _mm_loadu_pd(kept->dy + j);
        r = _mm_loadu_pd(kept->r + j);
    } else {
        dx = _mm_sub_pd(pair_of(p, j, &SObjBlock::x), _mm_set1_pd(p.x));
        dy = _mm_sub_pd(pair_of(p, j, &SObjBlock::y), _mm_set1_pd(p.y));
        r = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)));
    }
    const __m128d f = _mm_div_pd(
        _mm_mul_pd(_mm_set1_pd(p.factor), pair_of(p, j, &SObjBlock::charge)), _mm_mul_pd(r, r));
    const __m128d tx = _mm_div_pd(_mm_mul_pd(f, dx), r);
    const __m128d ty = _mm_div_pd(_mm_mul_pd(f, dy), r);
    // This guard is far smaller than gravitation's, so a pair 1e-15 apart still gets a Coulomb
    // term but no gravitation.
    const int skip = _mm_movemask_pd(_mm_cmplt_pd(r, _mm_set1_pd(1e-20))) | padding_bits(p.n, j, 2);
    // The offset points from o to the other object, so with a positive k subtracting makes like
    // charges repel.
    return add_lanes<true>(acc, tx, ty, skip);
}

// Bits of the lanes within the sum of the radii, by the scalar test's operations.
INLINE int contacts2(const Pass& p, int j) {
    // Clearing the sign bit gives the absolute value of each lane.
    const __m128d magnitude = _mm_castsi128_pd(_mm_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    const __m128d reach = _mm_add_pd(_mm_set1_pd(p.factor), pair_of(p, j, &SObjBlock::radius));
    const __m128d dx = _mm_sub_pd(pair_of(p, j, &SObjBlock::x), _mm_set1_pd(p.x));
    const __m128d dy = _mm_sub_pd(pair_of(p, j, &SObjBlock::y), _mm_set1_pd(p.y));
    const __m128d near = _mm_and_pd(_mm_cmple_pd(_mm_and_pd(dx, magnitude), reach),
                                    _mm_cmple_pd(_mm_and_pd(dy, magnitude), reach));
    // The box test above is not redundant, because squaring loses the sign of reach: with reach -5
    // and offset (3, 0), 9 <= 25 holds but 3 <= -5 does not. Equality counts as contact, so reach
    // 5 and offset (3, 4) touch.
    const __m128d inside =
        _mm_cmple_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)), _mm_mul_pd(reach, reach));
    return _mm_movemask_pd(_mm_and_pd(near, inside)) & ~padding_bits(p.n, j, 2);
}

void gravitation_sse2(const Pass& p, S_OBJ& o, PairDistances* keep) {
    // Starts from the force already in o, so the passes accumulate; _mm_set_pd takes the high lane
    // first.
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < p.n; j += 2) acc = gravitation2(p, j, acc, keep);
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

template <bool Kept>
void coulomb_sse2(const Pass& p, S_OBJ& o, const PairDistances* kept) {
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < p.n; j += 2) acc = coulomb2<Kept>(p, j, acc, kept);
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

std::uint64_t contacts_sse2(const Pass& p) {
    std::uint64_t hits = 0;
    // Widened before the shift, as j can pass the 32 bits of an int.
    for (int j = 0; j < p.n; j += 2) hits |= static_cast<std::uint64_t>(contacts2(p, j)) << j;
    return hits;
}

// ---- Four lanes (AVX2, chosen at run time): whole groups, the rest by two lanes ----

#define AVX2_FUNCTION __attribute__((target("avx2")))

// Reads four consecutive objects without a bound check, so it is only for groups with j + 4 <= n.
AVX2_FUNCTION INLINE __m256d four_of(const Pass& p, int j, double SObjBlock::*field) {
    const S_OBJ* o = p.objects + j;
    return _mm256_set_pd(o[3].*field, o[2].*field, o[1].*field, o[0].*field);
}

template <bool Subtract>
AVX2_FUNCTION INLINE __m128d add_lanes(__m128d acc, __m256d tx, __m256d ty, int skip) {
    const __m256d lo = _mm256_unpacklo_pd(tx, ty);  // lanes 0 and 2
    const __m256d hi = _mm256_unpackhi_pd(tx, ty);  // lanes 1 and 3
    const __m128d t0 = _mm256_castpd256_pd128(lo);
    const __m128d t1 = _mm256_castpd256_pd128(hi);
    // Unpacking works within each 128-bit half, hence the split into lanes 0 and 2, 1 and 3. The
    // sums must still run 0, 1, 2, 3: in doubles 1e16 + 1 - 1e16 gives 0, but 1e16 - 1e16 + 1
    // gives 1.
    const __m128d t2 = _mm256_extractf128_pd(lo, 1);
    const __m128d t3 = _mm256_extractf128_pd(hi, 1);
    if (skip == 0) {
        acc = add_term<Subtract>(add_term<Subtract>(acc, t0), t1);
        return add_term<Subtract>(add_term<Subtract>(acc, t2), t3);
    }
    if ((skip & 1) == 0) acc = add_term<Subtract>(acc, t0);
    if ((skip & 2) == 0) acc = add_term<Subtract>(acc, t1);
    if ((skip & 4) == 0) acc = add_term<Subtract>(acc, t2);
    if ((skip & 8) == 0) acc = add_term<Subtract>(acc, t3);
    return acc;
}

// The avx2 target does not by itself enable fused multiply-add, which would round a product and
// sum once instead of twice and change the last bits.
AVX2_FUNCTION void gravitation_avx2(const Pass& p, S_OBJ& o, PairDistances* keep) {
    const __m256d xo = _mm256_set1_pd(p.x);
    const __m256d yo = _mm256_set1_pd(p.y);
    const __m256d gm = _mm256_set1_pd(p.factor);
    const __m256d guard = _mm256_set1_pd(1e-10);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    int j = 0;
    for (; j + 4 <= p.n; j += 4) {
        const __m256d dx = _mm256_sub_pd(four_of(p, j, &SObjBlock::x), xo);
        const __m256d dy = _mm256_sub_pd(four_of(p, j, &SObjBlock::y), yo);
        const __m256d r =
            _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        if (keep != nullptr) {
            _mm256_storeu_pd(keep->dx + j, dx);
            _mm256_storeu_pd(keep->dy + j, dy);
            _mm256_storeu_pd(keep->r + j, r);
        }
        const __m256d f =
            _mm256_div_pd(_mm256_mul_pd(gm, four_of(p, j, &SObjBlock::mass)), _mm256_mul_pd(r, r));
        const __m256d tx = _mm256_div_pd(_mm256_mul_pd(f, dx), r);
        const __m256d ty = _mm256_div_pd(_mm256_mul_pd(f, dy), r);
        // Whole groups have no padding lanes, so only the guard and self matter here.
        const int skip =
            _mm256_movemask_pd(_mm256_cmp_pd(r, guard, _CMP_LT_OQ)) | self_bit(p.self, j, 4);
        acc = add_lanes<false>(acc, tx, ty, skip);
    }
    // At most three objects remain: n = 7 leaves pairs at 4 and 6, the second one half padding.
    for (; j < p.n; j += 2) acc = gravitation2(p, j, acc, keep);
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

template <bool Kept>
AVX2_FUNCTION void coulomb_avx2(const Pass& p, S_OBJ& o, const PairDistances* kept) {
    const __m256d xo = _mm256_set1_pd(p.x);
    const __m256d yo = _mm256_set1_pd(p.y);
    const __m256d kq = _mm256_set1_pd(p.factor);
    const __m256d guard = _mm256_set1_pd(1e-20);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    int j = 0;
    for (; j + 4 <= p.n; j += 4) {
        __m256d dx, dy, r;
        if constexpr (Kept) {
            dx = _mm256_loadu_pd(kept->dx + j);
            dy = _mm256_loadu_pd(kept->dy + j);
            r = _mm256_loadu_pd(kept->r + j);
        } else {
            dx = _mm256_sub_pd(four_of(p, j, &SObjBlock::x), xo);
            dy = _mm256_sub_pd(four_of(p, j, &SObjBlock::y), yo);
            r = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        }
        const __m256d f = _mm256_div_pd(_mm256_mul_pd(kq, four_of(p, j, &SObjBlock::charge)),
                                        _mm256_mul_pd(r, r));
        const __m256d tx = _mm256_div_pd(_mm256_mul_pd(f, dx), r);
        const __m256d ty = _mm256_div_pd(_mm256_mul_pd(f, dy), r);
        // No self bit is needed: o in its own array is at distance 0 and falls below the guard.
        const int skip = _mm256_movemask_pd(_mm256_cmp_pd(r, guard, _CMP_LT_OQ));
        acc = add_lanes<true>(acc, tx, ty, skip);
    }
    for (; j < p.n; j += 2) acc = coulomb2<Kept>(p, j, acc, kept);
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

AVX2_FUNCTION std::uint64_t contacts_avx2(const Pass& p) {
    const __m256d xo = _mm256_set1_pd(p.x);
    const __m256d yo = _mm256_set1_pd(p.y);
    const __m256d ro = _mm256_set1_pd(p.factor);
    const __m256d magnitude = _mm256_castsi256_pd(_mm256_set1_epi64x(0x7FFFFFFFFFFFFFFF));
    std::uint64_t hits = 0;
    int j = 0;
    for (; j + 4 <= p.n; j += 4) {
        const __m256d reach = _mm256_add_pd(ro, four_of(p, j, &SObjBlock::radius));
        const __m256d dx = _mm256_sub_pd(four_of(p, j, &SObjBlock::x), xo);
        const __m256d dy = _mm256_sub_pd(four_of(p, j, &SObjBlock::y), yo);
        const __m256d near =
            _mm256_and_pd(_mm256_cmp_pd(_mm256_and_pd(dx, magnitude), reach, _CMP_LE_OQ),
                          _mm256_cmp_pd(_mm256_and_pd(dy, magnitude), reach, _CMP_LE_OQ));
        const __m256d inside =
            _mm256_cmp_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)),
                          _mm256_mul_pd(reach, reach), _CMP_LE_OQ);
        hits |= static_cast<std::uint64_t>(_mm256_movemask_pd(_mm256_and_pd(near, inside))) << j;
    }
    for (; j < p.n; j += 2) hits |= static_cast<std::uint64_t>(contacts2(p, j)) << j;
    return hits;
}

#undef AVX2_FUNCTION

// Applies the same comparisons as the vector kernels, one object at a time, so the bits agree.
std::uint64_t contacts_scalar(const Pass& p) {
    std::uint64_t hits = 0;
    for (int j = 0; j < p.n; ++j) {
        const S_OBJ& other = p.objects[j];
        const double reach = p.factor + other.radius;
        const double dx = other.x - p.x;
        const double dy = other.y - p.y;
        if (std::fabs(dx) <= reach && std::fabs(dy) <= reach &&
            dx * dx + dy * dy <= reach * reach) {
            hits |= std::uint64_t{1} << j;
        }
    }
    return hits;
}

bool runs_avx2() {
    // The processor is asked once, on the first call; later calls reuse the answer.
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}

// A request for avx2 on a processor without it falls back to the two-lane code instead of hitting
// an illegal instruction.
bool avx2_path(PairPath path) { return path == PairPath::avx2 && runs_avx2(); }

#undef INLINE

}  // namespace

PairPath fastest_pair_path() { return runs_avx2() ? PairPath::avx2 : PairPath::sse2; }

void pair_gravitation(PairPath path, const S_OBJ* objects, int n, int self, double G, S_OBJ& o,
                      PairDistances* keep) {
    const Pass p{objects, n, self, o.x, o.y, G * o.mass};
    if (avx2_path(path))
        gravitation_avx2(p, o, keep);
    else
        gravitation_sse2(p, o, keep);
    // Marks the distances as covering n objects; without this pair_coulomb would compute them
    // again.
    if (keep != nullptr) keep->count = n;
}

void pair_coulomb(PairPath path, const S_OBJ* objects, int n, double k, S_OBJ& o,
                  const PairDistances* kept) {
    const Pass p{objects, n, -1, o.x, o.y, k * o.charge};
    // A matching count shows only how many objects are covered. The caller must make sure the
    // distances belong to this o and its present position.
    const bool use_kept = kept != nullptr && kept->count == n;
    if (avx2_path(path)) {
        if (use_kept)
            coulomb_avx2<true>(p, o, kept);
        else
            coulomb_avx2<false>(p, o, kept);
    } else if (use_kept) {
        coulomb_sse2<true>(p, o, kept);
    } else {
        coulomb_sse2<false>(p, o, kept);
    }
}

std::uint64_t ball_contacts(PairPath path, const S_OBJ* objects, int n, double x, double y,
                            double radius, std::uint64_t others) {
    const Pass p{objects, n, -1, x, y, radius};
    std::uint64_t hits;
    if (avx2_path(path))
        hits = contacts_avx2(p);
    else if (path != PairPath::scalar)
        hits = contacts_sse2(p);
    else
        hits = contacts_scalar(p);
    // The kernels test all n objects, so unwanted ones, such as the ball's own object, are removed
    // here: hits 1011 with others 0110 leaves 0010.
    return hits & others;
}
