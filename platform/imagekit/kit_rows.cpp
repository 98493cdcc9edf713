#include "platform/imagekit/kit_rows.h"

#include <bit>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::imagekit {

namespace {

#if defined(__x86_64__)
// Sixteen pixels at a time with byte shuffles, where the processor has them (every x86-64
// built in the last fifteen years): a JPEG's rows are turned into the painted copy at about
// the speed Qt's own conversion has. Returns the pixels done.
__attribute__((target("ssse3"))) int argb_from_bgr24_ssse3(const std::uint8_t* in,
                                                           std::uint32_t* out, int width) {
    const __m128i spread = _mm_setr_epi8(0, 1, 2, -1, 3, 4, 5, -1, 6, 7, 8, -1, 9, 10, 11, -1);
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    int x = 0;
    for (; x + 16 <= width; x += 16, in += 48, out += 16) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16));
        const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 32));
        // Bytes 0-11, 12-27, 24-39 and 36-47 of the 48: four pixels each.
        const __m128i p0 = _mm_shuffle_epi8(a, spread);
        const __m128i p1 = _mm_shuffle_epi8(_mm_alignr_epi8(b, a, 12), spread);
        const __m128i p2 = _mm_shuffle_epi8(_mm_alignr_epi8(c, b, 8), spread);
        const __m128i p3 = _mm_shuffle_epi8(_mm_srli_si128(c, 4), spread);
        auto* o = reinterpret_cast<__m128i*>(out);
        _mm_storeu_si128(o, _mm_or_si128(p0, alpha));
        _mm_storeu_si128(o + 1, _mm_or_si128(p1, alpha));
        _mm_storeu_si128(o + 2, _mm_or_si128(p2, alpha));
        _mm_storeu_si128(o + 3, _mm_or_si128(p3, alpha));
    }
    return x;
}

const bool kHasSsse3 = __builtin_cpu_supports("ssse3");
#endif

}  // namespace

void bgr24_from_argb(const std::uint32_t* in, std::uint8_t* out, int width, std::uint32_t* copy) {
    int x = 0;
    if constexpr (std::endian::native == std::endian::little) {
        // Four pixels are three words: each word takes the bytes its neighbours leave over.
        for (; x + 4 <= width; x += 4, in += 4, out += 12) {
            // Stored as scalars: a word array copied out would be reloaded in other widths,
            // which stalls on every group.
            const std::uint64_t low = (std::uint64_t{in[0]} & 0xFFFFFFu) |
                                      (std::uint64_t{in[1]} & 0xFFFFFFu) << 24 |
                                      std::uint64_t{in[2]} << 48;
            const std::uint32_t high = ((in[2] >> 16) & 0xFFu) | (in[3] << 8);
            std::memcpy(out, &low, 8);
            std::memcpy(out + 8, &high, 4);
            if (copy) {
                std::memcpy(copy, in, 16);
                copy += 4;
            }
        }
    }
    for (; x < width; ++x, ++in, out += 3) {
        if (copy) *copy++ = *in;
        out[0] = static_cast<std::uint8_t>(*in);
        out[1] = static_cast<std::uint8_t>(*in >> 8);
        out[2] = static_cast<std::uint8_t>(*in >> 16);
    }
}

void argb_from_bgr24(const std::uint8_t* in, std::uint32_t* out, int width) {
    int x = 0;
#if defined(__x86_64__)
    if (kHasSsse3) {
        x = argb_from_bgr24_ssse3(in, out, width);
        in += 3 * static_cast<std::ptrdiff_t>(x);
        out += x;
    }
#endif
    if constexpr (std::endian::native == std::endian::little) {
        // Three words are four pixels, loaded as scalars for the same reason as above.
        for (; x + 4 <= width; x += 4, in += 12, out += 4) {
            std::uint64_t low;
            std::uint32_t high;
            std::memcpy(&low, in, 8);
            std::memcpy(&high, in + 8, 4);
            out[0] = 0xFF000000u | static_cast<std::uint32_t>(low & 0xFFFFFFu);
            out[1] = 0xFF000000u | static_cast<std::uint32_t>((low >> 24) & 0xFFFFFFu);
            out[2] = 0xFF000000u | static_cast<std::uint32_t>(low >> 48) | ((high & 0xFFu) << 16);
            out[3] = 0xFF000000u | (high >> 8);
        }
    }
    for (; x < width; ++x, in += 3)
        *out++ = 0xFF000000u | (std::uint32_t{in[2]} << 16) | (std::uint32_t{in[1]} << 8) | in[0];
}

namespace {

std::uint32_t argb_of_rgb(std::uint32_t rgb) { return 0xFF000000u | (__builtin_bswap32(rgb) >> 8); }

// Four pixels of three samples each are three words in and out: each red-green-blue triple
// turned round gives the painted word and the DIB's blue-green-red bytes.
int rgb3_groups(const std::uint8_t*& in, std::uint32_t*& argb, std::uint8_t*& bgr, int width) {
    int x = 0;
    for (; x + 4 <= width; x += 4, in += 12, argb += 4, bgr += 12) {
        std::uint64_t low;
        std::uint32_t high;
        std::memcpy(&low, in, 8);
        std::memcpy(&high, in + 8, 4);
        const std::uint32_t p0 = argb_of_rgb(static_cast<std::uint32_t>(low & 0xFFFFFFu));
        const std::uint32_t p1 = argb_of_rgb(static_cast<std::uint32_t>((low >> 24) & 0xFFFFFFu));
        const std::uint32_t p2 =
            argb_of_rgb(static_cast<std::uint32_t>(low >> 48) | ((high & 0xFFu) << 16));
        const std::uint32_t p3 = argb_of_rgb(high >> 8);
        argb[0] = p0, argb[1] = p1, argb[2] = p2, argb[3] = p3;
        const std::uint64_t out_low = (std::uint64_t{p0} & 0xFFFFFFu) |
                                      (std::uint64_t{p1} & 0xFFFFFFu) << 24 |
                                      std::uint64_t{p2} << 48;
        const std::uint32_t out_high = ((p2 >> 16) & 0xFFu) | (p3 << 8);
        std::memcpy(bgr, &out_low, 8);
        std::memcpy(bgr + 8, &out_high, 4);
    }
    return x;
}

}  // namespace

void argb_and_bgr24_from_rgb(const std::uint8_t* in, int samples, std::uint32_t* argb,
                             std::uint8_t* bgr, int width) {
    int x = 0;
    if (samples == 3 && std::endian::native == std::endian::little)
        x = rgb3_groups(in, argb, bgr, width);
    for (; x < width; ++x, in += samples, bgr += 3) {
        *argb++ = 0xFF000000u | (std::uint32_t{in[0]} << 16) | (std::uint32_t{in[1]} << 8) | in[2];
        bgr[0] = in[2];
        bgr[1] = in[1];
        bgr[2] = in[0];
    }
}

}  // namespace platform::imagekit
