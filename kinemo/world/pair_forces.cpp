#include "kinemo/world/pair_forces.h"

#include <immintrin.h>

namespace {

// Lane k of the group at j is object j + k; lanes past the last object repeat it and are
// skipped.
const S_OBJ& lane_object(const S_OBJ* objects, int n, int j) { return objects[j < n ? j : n - 1]; }

// Lane bits of a group of `lanes` at j: the lane of object `self`, and those past n.
int self_bit(int self, int j, int lanes) {
    const unsigned d = static_cast<unsigned>(self - j);
    return d < static_cast<unsigned>(lanes) ? 1 << d : 0;
}
int padding_bits(int n, int j, int lanes) {
    const int left = n - j;
    return left >= lanes ? 0 : ((1 << lanes) - 1) & ~((1 << left) - 1);
}

// ---- Two lanes (SSE2, every x86-64) ----

// acc = (fx, fy) plus or minus the terms (tx[k], ty[k]) of the lanes not in skip, lane by
// lane: the order of the scalar loop.
template <bool Subtract>
inline __attribute__((always_inline)) __m128d add_term(__m128d acc, __m128d t) {
    return Subtract ? _mm_sub_pd(acc, t) : _mm_add_pd(acc, t);
}

// acc = (fx, fy) plus or minus the terms (tx[k], ty[k]) of the lanes not in skip, lane by
// lane: the order of the scalar loop.
template <bool Subtract>
inline __attribute__((always_inline)) __m128d add_lanes(__m128d acc, __m128d tx, __m128d ty,
                                                        int skip) {
    const __m128d t0 = _mm_unpacklo_pd(tx, ty);
    const __m128d t1 = _mm_unpackhi_pd(tx, ty);
    if (skip == 0) return add_term<Subtract>(add_term<Subtract>(acc, t0), t1);
    if ((skip & 1) == 0) acc = add_term<Subtract>(acc, t0);
    if ((skip & 2) == 0) acc = add_term<Subtract>(acc, t1);
    return acc;
}

void gravitation_sse2(const S_OBJ* objects, int n, int self, double G, S_OBJ& o,
                      PairDistances* keep) {
    const __m128d xo = _mm_set1_pd(o.x);
    const __m128d yo = _mm_set1_pd(o.y);
    const __m128d gm = _mm_set1_pd(G * o.mass);  // G * o.mass * m_other groups to the left
    const __m128d guard = _mm_set1_pd(1e-10);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < n; j += 2) {
        const S_OBJ& a = objects[j];
        const S_OBJ& b = lane_object(objects, n, j + 1);
        const __m128d dx = _mm_sub_pd(_mm_set_pd(b.x, a.x), xo);
        const __m128d dy = _mm_sub_pd(_mm_set_pd(b.y, a.y), yo);
        const __m128d r = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)));
        if (keep != nullptr) {
            _mm_store_pd(keep->dx + j, dx);
            _mm_store_pd(keep->dy + j, dy);
            _mm_store_pd(keep->r + j, r);
        }
        const __m128d f = _mm_div_pd(_mm_mul_pd(gm, _mm_set_pd(b.mass, a.mass)), _mm_mul_pd(r, r));
        const __m128d tx = _mm_div_pd(_mm_mul_pd(f, dx), r);
        const __m128d ty = _mm_div_pd(_mm_mul_pd(f, dy), r);
        const int skip =
            _mm_movemask_pd(_mm_cmplt_pd(r, guard)) | self_bit(self, j, 2) | padding_bits(n, j, 2);
        acc = add_lanes<false>(acc, tx, ty, skip);
    }
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
    if (keep != nullptr) keep->count = n;
}

template <bool Kept>
void coulomb_sse2(const S_OBJ* objects, int n, double k, S_OBJ& o, const PairDistances* kept) {
    const __m128d xo = _mm_set1_pd(o.x);
    const __m128d yo = _mm_set1_pd(o.y);
    const __m128d kq = _mm_set1_pd(k * o.charge);
    const __m128d guard = _mm_set1_pd(1e-20);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < n; j += 2) {
        const S_OBJ& a = objects[j];
        const S_OBJ& b = lane_object(objects, n, j + 1);
        __m128d dx, dy, r;
        if constexpr (Kept) {
            dx = _mm_load_pd(kept->dx + j);
            dy = _mm_load_pd(kept->dy + j);
            r = _mm_load_pd(kept->r + j);
        } else {
            dx = _mm_sub_pd(_mm_set_pd(b.x, a.x), xo);
            dy = _mm_sub_pd(_mm_set_pd(b.y, a.y), yo);
            r = _mm_sqrt_pd(_mm_add_pd(_mm_mul_pd(dx, dx), _mm_mul_pd(dy, dy)));
        }
        const __m128d f =
            _mm_div_pd(_mm_mul_pd(kq, _mm_set_pd(b.charge, a.charge)), _mm_mul_pd(r, r));
        const __m128d tx = _mm_div_pd(_mm_mul_pd(f, dx), r);
        const __m128d ty = _mm_div_pd(_mm_mul_pd(f, dy), r);
        const int skip = _mm_movemask_pd(_mm_cmplt_pd(r, guard)) | padding_bits(n, j, 2);
        acc = add_lanes<true>(acc, tx, ty, skip);
    }
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

// ---- Four lanes (AVX2, chosen at run time) ----

#define AVX2_FUNCTION __attribute__((target("avx2")))

template <bool Subtract>
AVX2_FUNCTION inline __attribute__((always_inline)) __m128d add_lanes(__m128d acc, __m256d tx,
                                                                      __m256d ty, int skip) {
    const __m256d lo = _mm256_unpacklo_pd(tx, ty);  // lanes 0 and 2
    const __m256d hi = _mm256_unpackhi_pd(tx, ty);  // lanes 1 and 3
    const __m128d t0 = _mm256_castpd256_pd128(lo);
    const __m128d t1 = _mm256_castpd256_pd128(hi);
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

template <double SObjBlock::*Field>
AVX2_FUNCTION inline __attribute__((always_inline)) __m256d gather4(const S_OBJ* objects, int n,
                                                                    int j) {
    return _mm256_set_pd(lane_object(objects, n, j + 3).*Field,
                         lane_object(objects, n, j + 2).*Field,
                         lane_object(objects, n, j + 1).*Field, objects[j].*Field);
}

AVX2_FUNCTION void gravitation_avx2(const S_OBJ* objects, int n, int self, double G, S_OBJ& o,
                                    PairDistances* keep) {
    const __m256d xo = _mm256_set1_pd(o.x);
    const __m256d yo = _mm256_set1_pd(o.y);
    const __m256d gm = _mm256_set1_pd(G * o.mass);
    const __m256d guard = _mm256_set1_pd(1e-10);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < n; j += 4) {
        const __m256d dx = _mm256_sub_pd(gather4<&S_OBJ::x>(objects, n, j), xo);
        const __m256d dy = _mm256_sub_pd(gather4<&S_OBJ::y>(objects, n, j), yo);
        const __m256d r =
            _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        if (keep != nullptr) {
            _mm256_store_pd(keep->dx + j, dx);
            _mm256_store_pd(keep->dy + j, dy);
            _mm256_store_pd(keep->r + j, r);
        }
        const __m256d f = _mm256_div_pd(_mm256_mul_pd(gm, gather4<&S_OBJ::mass>(objects, n, j)),
                                        _mm256_mul_pd(r, r));
        const __m256d tx = _mm256_div_pd(_mm256_mul_pd(f, dx), r);
        const __m256d ty = _mm256_div_pd(_mm256_mul_pd(f, dy), r);
        const int skip = _mm256_movemask_pd(_mm256_cmp_pd(r, guard, _CMP_LT_OQ)) |
                         self_bit(self, j, 4) | padding_bits(n, j, 4);
        acc = add_lanes<false>(acc, tx, ty, skip);
    }
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
    if (keep != nullptr) keep->count = n;
}

template <bool Kept>
AVX2_FUNCTION void coulomb_avx2(const S_OBJ* objects, int n, double k, S_OBJ& o,
                                const PairDistances* kept) {
    const __m256d xo = _mm256_set1_pd(o.x);
    const __m256d yo = _mm256_set1_pd(o.y);
    const __m256d kq = _mm256_set1_pd(k * o.charge);
    const __m256d guard = _mm256_set1_pd(1e-20);
    __m128d acc = _mm_set_pd(o.fy, o.fx);
    for (int j = 0; j < n; j += 4) {
        __m256d dx, dy, r;
        if constexpr (Kept) {
            dx = _mm256_load_pd(kept->dx + j);
            dy = _mm256_load_pd(kept->dy + j);
            r = _mm256_load_pd(kept->r + j);
        } else {
            dx = _mm256_sub_pd(gather4<&S_OBJ::x>(objects, n, j), xo);
            dy = _mm256_sub_pd(gather4<&S_OBJ::y>(objects, n, j), yo);
            r = _mm256_sqrt_pd(_mm256_add_pd(_mm256_mul_pd(dx, dx), _mm256_mul_pd(dy, dy)));
        }
        const __m256d f = _mm256_div_pd(_mm256_mul_pd(kq, gather4<&S_OBJ::charge>(objects, n, j)),
                                        _mm256_mul_pd(r, r));
        const __m256d tx = _mm256_div_pd(_mm256_mul_pd(f, dx), r);
        const __m256d ty = _mm256_div_pd(_mm256_mul_pd(f, dy), r);
        const int skip =
            _mm256_movemask_pd(_mm256_cmp_pd(r, guard, _CMP_LT_OQ)) | padding_bits(n, j, 4);
        acc = add_lanes<true>(acc, tx, ty, skip);
    }
    _mm_storel_pd(&o.fx, acc);
    _mm_storeh_pd(&o.fy, acc);
}

#undef AVX2_FUNCTION

bool runs_avx2() {
    static const bool yes = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx2") != 0;
    }();
    return yes;
}

}  // namespace

PairPath fastest_pair_path() { return runs_avx2() ? PairPath::avx2 : PairPath::sse2; }

void pair_gravitation(PairPath path, const S_OBJ* objects, int n, int self, double G, S_OBJ& o,
                      PairDistances* keep) {
    if (path == PairPath::avx2 && runs_avx2())
        gravitation_avx2(objects, n, self, G, o, keep);
    else
        gravitation_sse2(objects, n, self, G, o, keep);
}

void pair_coulomb(PairPath path, const S_OBJ* objects, int n, double k, S_OBJ& o,
                  const PairDistances* kept) {
    const bool use_kept = kept != nullptr && kept->count == n;
    if (path == PairPath::avx2 && runs_avx2()) {
        if (use_kept)
            coulomb_avx2<true>(objects, n, k, o, kept);
        else
            coulomb_avx2<false>(objects, n, k, o, kept);
    } else if (use_kept) {
        coulomb_sse2<true>(objects, n, k, o, kept);
    } else {
        coulomb_sse2<false>(objects, n, k, o, kept);
    }
}
