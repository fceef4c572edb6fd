#include "engine/render/SoftBlit.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define MOONPUFFS_SOFT_AVX2 1
#endif

namespace engine::soft {
namespace {

static_assert(std::endian::native == std::endian::little, "texels are read as little-endian RGBA words");

// Source positions are 32.32 fixed point: stepping them is exact, so a pixel's sample position is the
// same whichever pixel of its row a span starts from.
constexpr int kFrac = 32;
constexpr int64_t kOne = int64_t(1) << kFrac;
// Half of the 8-bit filter weight's last step: positions within it of a texel centre sample that texel
// alone, which keeps nearly-integer matrices from blurring.
constexpr int64_t kRound = int64_t(1) << (kFrac - 9);
// Two channels a word, 16 bits apart: r and b of a texel, g and a after a shift by 8.
constexpr uint32_t kLanes = 0x00FF00FFu;

inline uint32_t Load(const Color32* p) {
    uint32_t v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

// x / 255 rounded to nearest, for x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}
inline uint32_t Div255Lanes(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

struct TintFactors {
    uint32_t r, g, b, a;  // 16.16: premultiplied colour times tint.rgb * tint.a, alpha times tint.a
};

// Blends a premultiplied colour (rb in lanes as texels hold it, channels in 0..255*255, at most 255 * a)
// into one pixel.
template <bool kArgb, bool kTint>
inline void Finish(uint32_t* px, uint32_t rb, uint32_t g, uint32_t a, const TintFactors& t) {
    if constexpr (kTint) {
        a = (a * t.a + 32768u) >> 16;
        if (a == 0) return;
        uint32_t cap = a * 255;
        uint32_t r = std::min(((rb & 0xFFFFu) * t.r + 32768u) >> 16, cap);
        uint32_t b = std::min(((rb >> 16) * t.b + 32768u) >> 16, cap);
        rb = r | b << 16;
        g = std::min((g * t.g + 32768u) >> 16, cap);
    }
    uint32_t d = *px;
    uint32_t keep = 255 - a;
    uint32_t drb = (kArgb ? std::rotl(d, 16) : d) & kLanes;
    uint32_t orb = Div255Lanes(rb + drb * keep);
    uint32_t og = Div255(g + ((d >> 8) & 0xFFu) * keep);
    uint32_t oa = a + Div255((d >> 24) * keep);
    *px = (kArgb ? std::rotl(orb, 16) : orb) | og << 8 | oa << 24;
}

// One pixel from the four texels around its sample point; fx, fy are the 8-bit fractions.
template <bool kArgb, bool kTint>
inline void Shade(uint32_t* px, uint32_t p00, uint32_t p10, uint32_t p01, uint32_t p11, uint32_t fx, uint32_t fy,
                  const TintFactors& t) {
    if (((p00 | p10 | p01 | p11) >> 24) == 0) return;
    uint32_t w11 = (fx * fy + 128) >> 8, w10 = fx - w11, w01 = fy - w11, w00 = 256 - fx - fy + w11;
    uint32_t rb, g, a;
    if (((p00 & p10 & p01 & p11) >> 24) == 255) {
        rb = (p00 & kLanes) * w00 + (p10 & kLanes) * w10 + (p01 & kLanes) * w01 + (p11 & kLanes) * w11;
        g = ((p00 >> 8) & 0xFFu) * w00 + ((p10 >> 8) & 0xFFu) * w10 + ((p01 >> 8) & 0xFFu) * w01 +
            ((p11 >> 8) & 0xFFu) * w11;
        rb = ((rb + 0x00800080u) >> 8) & kLanes;
        g = (g + 128) >> 8;
        if constexpr (!kTint) {
            *px = (kArgb ? std::rotl(rb, 16) : rb) | g << 8 | 0xFF000000u;
            return;
        }
        rb *= 255;
        g *= 255;
        a = 255;
    } else {
        // Weighting each texel by its alpha is bilinear filtering of premultiplied colour.
        uint32_t q00 = (w00 * (p00 >> 24) + 128) >> 8, q10 = (w10 * (p10 >> 24) + 128) >> 8;
        uint32_t q01 = (w01 * (p01 >> 24) + 128) >> 8, q11 = (w11 * (p11 >> 24) + 128) >> 8;
        a = q00 + q10 + q01 + q11;
        if (a == 0) return;
        rb = (p00 & kLanes) * q00 + (p10 & kLanes) * q10 + (p01 & kLanes) * q01 + (p11 & kLanes) * q11;
        g = ((p00 >> 8) & 0xFFu) * q00 + ((p10 >> 8) & 0xFFu) * q10 + ((p01 >> 8) & 0xFFu) * q01 +
            ((p11 >> 8) & 0xFFu) * q11;
        if (a > 255) {  // rounding of the four weights can overshoot by two
            a = 255;
            rb = std::min(rb & 0xFFFFu, 65025u) | std::min(rb >> 16, 65025u) << 16;
            g = std::min(g, 65025u);
        }
    }
    Finish<kArgb, kTint>(px, rb, g, a, t);
}

struct Source {
    const Color32* base;  // texel (0, 0) of the source rectangle
    int stride, w, h;
};

// n pixels whose sample squares lie wholly inside the source rectangle.
template <bool kArgb, bool kTint>
void InnerSpan(uint32_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& s,
               const TintFactors& t) {
    for (int k = 0; k < n; ++k, u += du, v += dv) {
        const Color32* p = s.base + ptrdiff_t(int32_t(v >> kFrac)) * s.stride + int32_t(u >> kFrac);
        Shade<kArgb, kTint>(out + k, Load(p), Load(p + 1), Load(p + s.stride), Load(p + s.stride + 1),
                            uint32_t(u >> (kFrac - 8)) & 0xFFu, uint32_t(v >> (kFrac - 8)) & 0xFFu, t);
    }
}

#ifdef MOONPUFFS_SOFT_AVX2
// The inner span, eight pixels at a time. Groups whose 32 texels are all opaque run the
// opaque branch of Shade on eight lanes with the very same integer steps, so results match the
// one-pixel code bit for bit (which pixels form a group depends on where the span starts); other
// groups go through Shade itself.
#pragma GCC push_options
#pragma GCC target("avx2")
// The low (or high) 32 bits of the eight 64-bit lanes of lo and hi, in order.
inline __m256i Low32(__m256i lo, __m256i hi) {
    __m256 m = _mm256_shuffle_ps(_mm256_castsi256_ps(lo), _mm256_castsi256_ps(hi), _MM_SHUFFLE(2, 0, 2, 0));
    return _mm256_permute4x64_epi64(_mm256_castps_si256(m), _MM_SHUFFLE(3, 1, 2, 0));
}
inline __m256i High32(__m256i lo, __m256i hi) {
    __m256 m = _mm256_shuffle_ps(_mm256_castsi256_ps(lo), _mm256_castsi256_ps(hi), _MM_SHUFFLE(3, 1, 3, 1));
    return _mm256_permute4x64_epi64(_mm256_castps_si256(m), _MM_SHUFFLE(3, 1, 2, 0));
}

template <bool kArgb, bool kTint>
void InnerSpanAvx2(uint32_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& s,
                   const TintFactors& t) {
    // An opaque texel's tinted alpha is the same everywhere: Finish's steps with that constant.
    const uint32_t tintedA = (255 * t.a + 32768u) >> 16;
    if (kTint && tintedA == 0) return;
    const __m256i low16 = _mm256_set1_epi32(0xFFFF), cap = _mm256_set1_epi32(int(tintedA * 255));
    const __m256i keep = _mm256_set1_epi16(short(255 - tintedA)), round16 = _mm256_set1_epi32(32768);
    const __m256i tr = _mm256_set1_epi32(int(255 * t.r)), tg = _mm256_set1_epi32(int(255 * t.g));
    const __m256i tb = _mm256_set1_epi32(int(255 * t.b)), alphaLane = _mm256_set1_epi32(int(tintedA * 255) << 16);
    const __m256i tr1 = _mm256_set1_epi32(int(t.r)), tg1 = _mm256_set1_epi32(int(t.g)), tb1 = _mm256_set1_epi32(int(t.b));
    const __m256i ta = _mm256_set1_epi32(int(t.a));
    const auto* t00 = reinterpret_cast<const long long*>(s.base);
    const auto* t01 = reinterpret_cast<const long long*>(s.base + s.stride);
    const __m256i lanes = _mm256_set1_epi32(int(kLanes)), alpha = _mm256_set1_epi32(int(0xFF000000u));
    const __m256i byte = _mm256_set1_epi32(255), half = _mm256_set1_epi16(128), full = _mm256_set1_epi16(256);
    const __m256i stride = _mm256_set1_epi32(s.stride);
    __m256i u03 = _mm256_set_epi64x(u + 3 * du, u + 2 * du, u + du, u), u47 = _mm256_add_epi64(u03, _mm256_set1_epi64x(4 * du));
    __m256i v03 = _mm256_set_epi64x(v + 3 * dv, v + 2 * dv, v + dv, v), v47 = _mm256_add_epi64(v03, _mm256_set1_epi64x(4 * dv));
    const __m256i du8 = _mm256_set1_epi64x(8 * du), dv8 = _mm256_set1_epi64x(8 * dv);
    int k = 0;
    for (; k + 8 <= n; k += 8) {
        __m256i x = Low32(_mm256_srli_epi64(u03, 24), _mm256_srli_epi64(u47, 24));
        __m256i y = Low32(_mm256_srli_epi64(v03, 24), _mm256_srli_epi64(v47, 24));
        u03 = _mm256_add_epi64(u03, du8), u47 = _mm256_add_epi64(u47, du8);
        v03 = _mm256_add_epi64(v03, dv8), v47 = _mm256_add_epi64(v47, dv8);
        __m256i idx = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(y, 8), stride), _mm256_srai_epi32(x, 8));
        // Texel pairs side by side as one 64-bit load each: half the gathered elements.
        __m128i i03 = _mm256_castsi256_si128(idx), i47 = _mm256_extracti128_si256(idx, 1);
        __m256i top03 = _mm256_i32gather_epi64(t00, i03, 4), top47 = _mm256_i32gather_epi64(t00, i47, 4);
        __m256i bot03 = _mm256_i32gather_epi64(t01, i03, 4), bot47 = _mm256_i32gather_epi64(t01, i47, 4);
        __m256i p00 = Low32(top03, top47), p10 = High32(top03, top47);
        __m256i p01 = Low32(bot03, bot47), p11 = High32(bot03, bot47);
        __m256i any = _mm256_or_si256(_mm256_or_si256(p00, p10), _mm256_or_si256(p01, p11));
        if (_mm256_testz_si256(any, alpha)) continue;
        __m256i fx = _mm256_and_si256(x, byte), fy = _mm256_and_si256(y, byte);
        // Both 16-bit halves of a lane carry the weight, to multiply r and b (or g and a) at once.
        fx = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
        fy = _mm256_or_si256(fy, _mm256_slli_epi32(fy, 16));
        __m256i w11 = _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(fx, fy), half), 8);
        __m256i w10 = _mm256_sub_epi16(fx, w11), w01 = _mm256_sub_epi16(fy, w11);
        __m256i w00 = _mm256_add_epi16(_mm256_sub_epi16(_mm256_sub_epi16(full, fx), fy), w11);
        auto mix = [&](__m256i a0, __m256i a1, __m256i a2, __m256i a3, __m256i b0, __m256i b1, __m256i b2, __m256i b3) {
            return _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a0, b0), _mm256_mullo_epi16(a1, b1)),
                                    _mm256_add_epi16(_mm256_mullo_epi16(a2, b2), _mm256_mullo_epi16(a3, b3)));
        };
        const __m256i c00 = _mm256_and_si256(p00, lanes), c10 = _mm256_and_si256(p10, lanes);
        const __m256i c01 = _mm256_and_si256(p01, lanes), c11 = _mm256_and_si256(p11, lanes);
        const __m256i g00 = _mm256_and_si256(_mm256_srli_epi32(p00, 8), lanes), g10 = _mm256_and_si256(_mm256_srli_epi32(p10, 8), lanes);
        const __m256i g01 = _mm256_and_si256(_mm256_srli_epi32(p01, 8), lanes), g11 = _mm256_and_si256(_mm256_srli_epi32(p11, 8), lanes);
        // Shade's opaque branch: straight bilinear colour, rounded to 8 bits.
        __m256i rb = _mm256_srli_epi16(_mm256_add_epi16(mix(c00, c10, c01, c11, w00, w10, w01, w11), half), 8);
        __m256i ga = _mm256_srli_epi16(_mm256_add_epi16(mix(g00, g10, g01, g11, w00, w10, w01, w11), half), 8);
        __m256i all = _mm256_and_si256(_mm256_and_si256(p00, p10), _mm256_and_si256(p01, p11));
        __m256i opaque = _mm256_cmpeq_epi32(_mm256_and_si256(all, alpha), alpha);
        auto blend = [&](__m256i c, __m256i under, __m256i keepBy) {
            __m256i sum = _mm256_add_epi16(_mm256_add_epi16(c, _mm256_mullo_epi16(_mm256_and_si256(under, lanes), keepBy)), half);
            return _mm256_and_si256(_mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_and_si256(_mm256_srli_epi16(sum, 8), lanes)), 8), lanes);
        };
        auto scale = [&](__m256i c, __m256i f, __m256i most) {
            return _mm256_min_epu32(_mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(c, f), round16), 16), most);
        };
        auto under = [&]() { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(out + k)); };
        auto swapped = [&](__m256i d) { return kArgb ? _mm256_or_si256(_mm256_slli_epi32(d, 16), _mm256_srli_epi32(d, 16)) : d; };
        if (_mm256_movemask_epi8(opaque) == -1) {
            if constexpr (kTint) {
                rb = _mm256_or_si256(scale(_mm256_and_si256(rb, low16), tr, cap),
                                     _mm256_slli_epi32(scale(_mm256_srli_epi32(rb, 16), tb, cap), 16));
                // The alpha lane as 255 * alpha blends to alpha + dstA * (1 - alpha) like the colour lanes.
                ga = _mm256_or_si256(scale(_mm256_and_si256(ga, low16), tg, cap), alphaLane);
                __m256i d = under();
                rb = blend(rb, swapped(d), keep);
                ga = blend(ga, _mm256_srli_epi32(d, 8), keep);
            }
        } else {
            // Shade's see-through branch on every lane, its opaque one where all four texels are opaque.
            // Lanes Shade would leave alone come out as the pixel they were.
            auto weights = [&](__m256i p, __m256i w) {
                __m256i a = _mm256_srli_epi32(p, 24);
                return _mm256_srli_epi16(_mm256_add_epi16(_mm256_mullo_epi16(w, _mm256_or_si256(a, _mm256_slli_epi32(a, 16))), half), 8);
            };
            __m256i q00 = weights(p00, w00), q10 = weights(p10, w10), q01 = weights(p01, w01), q11 = weights(p11, w11);
            const __m256i most = _mm256_set1_epi16(short(65025)), byte16 = _mm256_set1_epi16(255);
            __m256i a = _mm256_min_epu16(_mm256_add_epi16(_mm256_add_epi16(q00, q10), _mm256_add_epi16(q01, q11)), byte16);
            __m256i crb = _mm256_min_epu16(mix(c00, c10, c01, c11, q00, q10, q01, q11), most);
            __m256i cg = _mm256_min_epu16(_mm256_and_si256(mix(g00, g10, g01, g11, q00, q10, q01, q11), low16), most);
            crb = _mm256_blendv_epi8(crb, _mm256_mullo_epi16(rb, byte16), opaque);
            cg = _mm256_blendv_epi8(cg, _mm256_mullo_epi16(_mm256_and_si256(ga, low16), byte16), opaque);
            a = _mm256_and_si256(_mm256_blendv_epi8(a, byte16, opaque), low16);
            if constexpr (kTint) {
                a = _mm256_srli_epi32(_mm256_add_epi32(_mm256_mullo_epi32(a, ta), round16), 16);
                __m256i most255 = _mm256_mullo_epi32(a, byte);
                crb = _mm256_or_si256(scale(_mm256_and_si256(crb, low16), tr1, most255),
                                      _mm256_slli_epi32(scale(_mm256_srli_epi32(crb, 16), tb1, most255), 16));
                cg = scale(cg, tg1, most255);
            }
            __m256i keepBy = _mm256_sub_epi16(byte16, _mm256_or_si256(a, _mm256_slli_epi32(a, 16)));
            __m256i d = under();
            rb = blend(crb, swapped(d), keepBy);
            ga = blend(_mm256_or_si256(cg, _mm256_slli_epi32(_mm256_mullo_epi32(a, byte), 16)), _mm256_srli_epi32(d, 8), keepBy);
        }
        if constexpr (kArgb) rb = _mm256_or_si256(_mm256_slli_epi32(rb, 16), _mm256_srli_epi32(rb, 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + k), _mm256_or_si256(rb, _mm256_slli_epi32(ga, 8)));
    }
    u += int64_t(k) * du, v += int64_t(k) * dv;
    for (; k < n; ++k, u += du, v += dv) {
        const Color32* p = s.base + ptrdiff_t(int32_t(v >> kFrac)) * s.stride + int32_t(u >> kFrac);
        Shade<kArgb, kTint>(out + k, Load(p), Load(p + 1), Load(p + s.stride), Load(p + s.stride + 1),
                            uint32_t(u >> (kFrac - 8)) & 0xFFu, uint32_t(v >> (kFrac - 8)) & 0xFFu, t);
    }
}

#pragma GCC pop_options

bool HasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// n pixels along the rectangle's border, where texels outside it read as the nearest one inside (as
// SDL's own scaling does: a picture stretched far keeps its hard edge instead of fading out).
template <bool kArgb, bool kTint>
void EdgeSpan(uint32_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& s,
              const TintFactors& t) {
    auto at = [&s](int32_t i, int32_t j) -> uint32_t {
        i = std::clamp(i, 0, s.w - 1), j = std::clamp(j, 0, s.h - 1);
        return Load(s.base + ptrdiff_t(j) * s.stride + i);
    };
    for (int k = 0; k < n; ++k, u += du, v += dv) {
        int32_t i = int32_t(u >> kFrac), j = int32_t(v >> kFrac);
        Shade<kArgb, kTint>(out + k, at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1),
                            uint32_t(u >> (kFrac - 8)) & 0xFFu, uint32_t(v >> (kFrac - 8)) & 0xFFu, t);
    }
}

int64_t FloorDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}
int64_t CeilDiv(int64_t n, int64_t d) {  // d > 0
    int64_t q = n / d;
    return (n % d != 0 && n > 0) ? q + 1 : q;
}

struct Span {
    int64_t lo, hi;  // inclusive
    bool empty() const { return lo > hi; }
};

// The part of `r` where lo <= a + d * t <= hi: exact, so spans never depend on where a row starts.
Span Solve(int64_t a, int64_t d, int64_t lo, int64_t hi, Span r) {
    if (d == 0) return (a < lo || a > hi) ? Span{1, 0} : r;
    int64_t t0, t1;
    if (d > 0) {
        t0 = CeilDiv(lo - a, d);
        t1 = FloorDiv(hi - a, d);
    } else {
        t0 = CeilDiv(a - hi, -d);
        t1 = FloorDiv(a - lo, -d);
    }
    return {std::max(r.lo, t0), std::min(r.hi, t1)};
}

struct Setup {
    int64_t u0, v0, dux, dvx, duy, dvy;  // sample position at the region's top-left pixel and its steps
    int ox, oy;                          // that pixel
    int x1, y1;                          // the region's end (exclusive)
};

template <bool kArgb, bool kTint>
void InnerSpanFast(uint32_t* out, int n, int64_t u, int64_t v, int64_t du, int64_t dv, const Source& s,
                   const TintFactors& t) {
#ifdef MOONPUFFS_SOFT_AVX2
    InnerSpanAvx2<kArgb, kTint>(out, n, u, v, du, dv, s, t);
#else
    InnerSpan<kArgb, kTint>(out, n, u, v, du, dv, s, t);
#endif
}

template <bool kArgb, bool kTint>
void Rows(SDL_Surface* dst, int cx0, int cy0, int cx1, int cy1, const Setup& g, const Source& s,
          const TintFactors& t) {
    const Span columns{int64_t(std::max(cx0, g.ox) - g.ox), int64_t(std::min(cx1, g.x1) - 1 - g.ox)};
    if (columns.empty()) return;
    const int64_t uEnd = int64_t(s.w) * kOne - 1, vEnd = int64_t(s.h) * kOne - 1;
#ifdef MOONPUFFS_SOFT_AVX2
    const bool kAvx2 = HasAvx2();
#else
    const bool kAvx2 = false;
#endif
    for (int y = std::max(cy0, g.oy); y < std::min(cy1, g.y1); ++y) {
        int64_t au = g.u0 + int64_t(y - g.oy) * g.duy, av = g.v0 + int64_t(y - g.oy) * g.dvy;
        // Pixels whose centre lies on the rectangle, then those whose four texels are all inside it.
        Span all = Solve(av, g.dvx, -kOne / 2, vEnd - kOne / 2, Solve(au, g.dux, -kOne / 2, uEnd - kOne / 2, columns));
        if (all.empty()) continue;
        Span inner = Solve(av, g.dvx, 0, vEnd - kOne, Solve(au, g.dux, 0, uEnd - kOne, all));
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ptrdiff_t(y) * dst->pitch) + g.ox;
        auto run = [&](bool edge, int64_t lo, int64_t hi) {
            if (lo > hi) return;
            int64_t u = au + lo * g.dux, v = av + lo * g.dvx;
            int n = int(hi - lo + 1);
            if (edge)
                EdgeSpan<kArgb, kTint>(row + lo, n, u, v, g.dux, g.dvx, s, t);
            else if (kAvx2)
                InnerSpanFast<kArgb, kTint>(row + lo, n, u, v, g.dux, g.dvx, s, t);
            else
                InnerSpan<kArgb, kTint>(row + lo, n, u, v, g.dux, g.dvx, s, t);
        };
        if (inner.empty()) {
            run(true, all.lo, all.hi);
        } else {
            run(true, all.lo, inner.lo - 1);
            run(false, inner.lo, inner.hi);
            run(true, inner.hi + 1, all.hi);
        }
    }
}

struct Placement {
    bool ok = false;
    double ia, ib, ic, id, itx, ity;  // the inverse matrix
    double x0, y0, x1, y1;            // the pixel box that can change (end exclusive)
};

// Checks the matrix and finds where the source rectangle [rx0, rx1) x [ry0, ry1) lands: the bounding box
// of the rectangle grown by the half texel its edges fade over, plus a pixel. It does not depend on the clip.
Placement Place(double rx0, double ry0, double rx1, double ry1, const Affine& m) {
    Placement p;
    const double a = m.a, b = m.b, c = m.c, d = m.d, tx = m.tx, ty = m.ty;
    for (double v : {a, b, c, d, tx, ty})
        if (!std::isfinite(v)) return p;
    if (std::max({std::fabs(a), std::fabs(b), std::fabs(c), std::fabs(d)}) > 65536.0) return p;
    if (std::fabs(tx) > double(1 << 28) || std::fabs(ty) > double(1 << 28)) return p;
    const double det = a * d - b * c;
    if (!(std::fabs(det) > 0)) return p;
    p.ia = d / det, p.ib = -b / det, p.ic = -c / det, p.id = a / det;
    p.itx = -(p.ia * tx + p.ic * ty), p.ity = -(p.ib * tx + p.id * ty);
    if (!(std::max({std::fabs(p.ia), std::fabs(p.ib), std::fabs(p.ic), std::fabs(p.id)}) <= 4096.0)) return p;
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (double sx : {rx0 - 0.5, rx1 + 0.5})
        for (double sy : {ry0 - 0.5, ry1 + 0.5}) {
            double px = a * sx + c * sy + tx, py = b * sx + d * sy + ty;
            minX = std::min(minX, px), maxX = std::max(maxX, px);
            minY = std::min(minY, py), maxY = std::max(maxY, py);
        }
    p.x0 = std::floor(minX) - 1, p.y0 = std::floor(minY) - 1;
    p.x1 = std::ceil(maxX) + 1, p.y1 = std::ceil(maxY) + 1;
    p.ok = true;
    return p;
}

}  // namespace

SDL_Rect AffineBounds(const SDL_Rect& srcRect, const Affine& srcToDst) {
    if (srcRect.w <= 0 || srcRect.h <= 0) return {0, 0, 0, 0};
    const Placement p = Place(srcRect.x, srcRect.y, double(srcRect.x) + srcRect.w, double(srcRect.y) + srcRect.h, srcToDst);
    if (!p.ok) return {0, 0, 0, 0};
    constexpr double kFar = double(1 << 30);
    const int x0 = int(std::clamp(p.x0, -kFar, kFar)), y0 = int(std::clamp(p.y0, -kFar, kFar));
    const int x1 = int(std::clamp(p.x1, -kFar, kFar)), y1 = int(std::clamp(p.y1, -kFar, kFar));
    return {x0, y0, x1 - x0, y1 - y0};
}

void DrawAffine(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, const SDL_Rect& srcRect,
                const Affine& srcToDst, SDL_Color tint) {
    if (!dst || !dst->pixels || !dst->format || tint.a == 0) return;
    const Uint32 format = dst->format->format;
    const bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    if (!argb && format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_BGR888) return;
    // Limits that keep every position and product below in 64 bits.
    constexpr int kMaxSide = 1 << 15;
    if (dst->w <= 0 || dst->h <= 0 || dst->w > kMaxSide || dst->h > kMaxSide || dst->pitch < dst->w * 4) return;
    const int tw = src.width(), th = src.height();
    if (tw > kMaxSide || th > kMaxSide || src.pixels().size() < size_t(tw) * size_t(th)) return;

    // The source rectangle, clamped to the texture.
    const int rx0 = int(std::clamp<int64_t>(srcRect.x, 0, tw)), ry0 = int(std::clamp<int64_t>(srcRect.y, 0, th));
    const int rx1 = int(std::clamp<int64_t>(int64_t(srcRect.x) + std::max(srcRect.w, 0), 0, tw));
    const int ry1 = int(std::clamp<int64_t>(int64_t(srcRect.y) + std::max(srcRect.h, 0), 0, th));
    if (rx1 <= rx0 || ry1 <= ry0) return;
    // The clip, kept to the surface.
    const int cx0 = int(std::clamp<int64_t>(clip.x, 0, dst->w)), cy0 = int(std::clamp<int64_t>(clip.y, 0, dst->h));
    const int cx1 = int(std::clamp<int64_t>(int64_t(clip.x) + std::max(clip.w, 0), 0, dst->w));
    const int cy1 = int(std::clamp<int64_t>(int64_t(clip.y) + std::max(clip.h, 0), 0, dst->h));
    if (cx1 <= cx0 || cy1 <= cy0) return;

    const Placement place = Place(rx0, ry0, rx1, ry1, srcToDst);
    if (!place.ok) return;
    const double ia = place.ia, ib = place.ib, ic = place.ic, id = place.id, itx = place.itx, ity = place.ity;
    Setup g;
    g.ox = int(std::clamp(place.x0, 0.0, double(dst->w)));
    g.oy = int(std::clamp(place.y0, 0.0, double(dst->h)));
    g.x1 = int(std::clamp(place.x1, 0.0, double(dst->w)));
    g.y1 = int(std::clamp(place.y1, 0.0, double(dst->h)));
    if (g.x1 <= g.ox || g.y1 <= g.oy) return;

    // Sample position of a pixel centre, relative to the first texel's centre, in texels.
    auto U = [&](double px, double py) { return ia * (px + 0.5) + ic * (py + 0.5) + itx - 0.5 - rx0; };
    auto V = [&](double px, double py) { return ib * (px + 0.5) + id * (py + 0.5) + ity - 0.5 - ry0; };
    constexpr double kMaxPos = double(1 << 26);
    for (int px : {g.ox, g.x1 - 1})
        for (int py : {g.oy, g.y1 - 1})
            if (!(std::fabs(U(px, py)) <= kMaxPos && std::fabs(V(px, py)) <= kMaxPos)) return;
    const double one = double(kOne);
    g.u0 = std::llround(U(g.ox, g.oy) * one) + kRound;
    g.v0 = std::llround(V(g.ox, g.oy) * one) + kRound;
    g.dux = std::llround(ia * one), g.duy = std::llround(ic * one);
    g.dvx = std::llround(ib * one), g.dvy = std::llround(id * one);

    const Source s{src.pixels().data() + ptrdiff_t(ry0) * tw + rx0, tw, rx1 - rx0, ry1 - ry0};
    const bool white = tint.r == 255 && tint.g == 255 && tint.b == 255 && tint.a == 255;
    auto factor = [&](Uint8 ch) { return uint32_t(std::lround(double(ch) * tint.a * 65536.0 / (255.0 * 255.0))); };
    const TintFactors t{factor(tint.r), factor(tint.g), factor(tint.b),
                        uint32_t(std::lround(double(tint.a) * 65536.0 / 255.0))};
    if (argb)
        white ? Rows<true, false>(dst, cx0, cy0, cx1, cy1, g, s, t) : Rows<true, true>(dst, cx0, cy0, cx1, cy1, g, s, t);
    else
        white ? Rows<false, false>(dst, cx0, cy0, cx1, cy1, g, s, t) : Rows<false, true>(dst, cx0, cy0, cx1, cy1, g, s, t);
}

namespace {
// SDL's edge function: AB x AC.
inline int Cross(const SDL_Point& a, const SDL_Point& b, int cx, int cy) {
    return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x);
}
inline bool TopLeft(const SDL_Point& a, const SDL_Point& b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// SDL's truncating interpolation of a texel coordinate along a row, stepped instead of divided: inside
// the triangle the numerator is never negative, so truncation is floor and a quotient and remainder
// carried from pixel to pixel give the very same texel.
struct Step {
    int64_t dq, dr;  // a step of the numerator, as a whole quotient and a remainder in [0, area)
    Step(int64_t dn, int64_t a) : dq(FloorDiv(dn, a)), dr(dn - FloorDiv(dn, a) * a) {}
};
struct Stepper {
    int64_t q, r, dq, dr, area;
    Stepper(int64_t n, const Step& step, int64_t a) : q(n / a), r(n % a), dq(step.dq), dr(step.dr), area(a) {}
    void Next() {
        q += dq, r += dr;
        if (r >= area) r -= area, ++q;
    }
};

// The run of a row whose centres pass all three edge tests (w + bias >= 0), solved exactly.
Span RowRun(const std::array<int64_t, 3>& rows, const int (&stepX)[3], const int (&bias)[3], int width) {
    Span run{0, width - 1};
    for (int e = 0; e < 3 && !run.empty(); ++e) {
        const int64_t at = rows[e] + bias[e], step = stepX[e];
        if (step == 0) {
            if (at < 0) run = {1, 0};
        } else if (step > 0) {
            run.lo = std::max(run.lo, CeilDiv(-at, step));
        } else {
            run.hi = std::min(run.hi, FloorDiv(at, -step));
        }
    }
    return run;
}

// A triangle in SDL's fixed point (half pixels) as SDL's software renderer walks it: the pixels of
// its bounding box (the last column and row left out) within the clip, and its three edge functions
// at the centre of the first, with their steps and SDL's top-left bias.
struct Edges {
    SDL_Rect region{0, 0, 0, 0};
    int w[3]{}, stepX[3]{}, stepY[3]{}, bias[3]{};
    int64_t area = 0;  // twice the triangle's area, positive
};

bool Walk(const SDL_Surface* dst, const SDL_Rect& clip, const SDL_Point (&d)[3], Edges& e) {
    // Beyond this the edge functions would overflow SDL's ints too.
    constexpr int kFar = 1 << 14;
    for (const SDL_Point& p : d)
        if (std::abs(p.x) > kFar || std::abs(p.y) > kFar) return false;
    int64_t area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return false;
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    const SDL_Rect box{minX >> 1, minY >> 1, (maxX - minX) >> 1, (maxY - minY) >> 1};
    const int x0 = std::max({box.x, clip.x, 0}), y0 = std::max({box.y, clip.y, 0});
    const int x1 = std::min({box.x + box.w, clip.x + clip.w, dst->w}), y1 = std::min({box.y + box.h, clip.y + clip.h, dst->h});
    if (x1 <= x0 || y1 <= y0) return false;
    const bool clockwise = area > 0;
    e.area = std::abs(area);
    const int sign = clockwise ? 1 : -1;
    const int stepX[3] = {sign * ((d[1].y - d[2].y) << 1), sign * ((d[2].y - d[0].y) << 1), sign * ((d[0].y - d[1].y) << 1)};
    const int stepY[3] = {sign * ((d[2].x - d[1].x) << 1), sign * ((d[0].x - d[2].x) << 1), sign * ((d[1].x - d[0].x) << 1)};
    const int px = (x0 << 1) + 1, py = (y0 << 1) + 1;
    const int w[3] = {sign * Cross(d[1], d[2], px, py), sign * Cross(d[2], d[0], px, py), sign * Cross(d[0], d[1], px, py)};
    const int bias[3] = {TopLeft(d[1], d[2], clockwise) ? 0 : -1, TopLeft(d[2], d[0], clockwise) ? 0 : -1,
                         TopLeft(d[0], d[1], clockwise) ? 0 : -1};
    std::copy_n(stepX, 3, e.stepX), std::copy_n(stepY, 3, e.stepY), std::copy_n(w, 3, e.w), std::copy_n(bias, 3, e.bias);
    e.region = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

// One texel over one pixel as SDL's generated blend does it: every step truncates.
template <bool kArgb, bool kAlpha>
inline void BlendTexel(uint32_t& out, Color32 t, bool opaque, bool modColor, bool modAlpha, SDL_Color c) {
    uint32_t sr = t.r, sg = t.g, sb = t.b, sa = opaque ? 255u : t.a;
    if (modAlpha) sa = sa * c.a / 255;
    if (sa == 0) return;  // leaves the pixel as it is
    if (modColor) sr = sr * c.r / 255, sg = sg * c.g / 255, sb = sb * c.b / 255;
    if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
    const uint32_t d = out, keep = 255 - sa;
    const uint32_t dr = kArgb ? (d >> 16) & 0xFF : d & 0xFF, db = kArgb ? d & 0xFF : (d >> 16) & 0xFF;
    const uint32_t dg = (d >> 8) & 0xFF, da = kAlpha ? d >> 24 : 255;
    const uint32_t orr = sr + keep * dr / 255, og = sg + keep * dg / 255, ob = sb + keep * db / 255;
    const uint32_t oa = kAlpha ? (sa + keep * da / 255) << 24 : 0;
    out = (kArgb ? orr << 16 | ob : ob << 16 | orr) | og << 8 | oa;
}

#ifdef __SSE2__
// Four pictures' pixels (R, G, B, A bytes) in the screen's ARGB order: red and blue change places.
inline __m128i RgbaToArgb4(__m128i t) {
    const __m128i ag = _mm_set1_epi32(int(0xFF00FF00u)), low = _mm_set1_epi32(0xFF);
    return _mm_or_si128(_mm_and_si128(t, ag),
                        _mm_or_si128(_mm_and_si128(_mm_srli_epi32(t, 16), low), _mm_slli_epi32(_mm_and_si128(t, low), 16)));
}

// BlendTexel on four pixels at once, in 16-bit lanes. x / 255 for x <= 255 * 255 is exactly
// (x + 1 + (x >> 8)) >> 8, and a factor of 255 changes nothing, so tint and fade need no branch.
struct TexelBlend4 {
    __m128i mod, opaqueAlpha, colorLanes, alphaLanes, keepTop, one, full, zero;
    TexelBlend4(bool argb, bool alpha, bool opaque, SDL_Color c) {
        const short r = c.r, g = c.g, b = c.b, a = c.a;
        mod = argb ? _mm_set_epi16(a, r, g, b, a, r, g, b) : _mm_set_epi16(a, b, g, r, a, b, g, r);
        opaqueAlpha = _mm_set1_epi32(opaque ? int(0xFF000000u) : 0);
        colorLanes = _mm_set_epi16(0, -1, -1, -1, 0, -1, -1, -1);
        alphaLanes = _mm_set_epi16(-1, 0, 0, 0, -1, 0, 0, 0);
        keepTop = _mm_set1_epi32(alpha ? -1 : 0x00FFFFFF);
        one = _mm_set1_epi16(1), full = _mm_set1_epi16(255), zero = _mm_setzero_si128();
    }
    __m128i Div255(__m128i x) const { return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), one), 8); }
    // A faded texel's lanes over the screen's.
    __m128i Over(__m128i s16, __m128i d16) const {
        const __m128i sa = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s16, 0xFF), 0xFF);
        const __m128i src = _mm_or_si128(_mm_and_si128(Div255(_mm_mullo_epi16(s16, sa)), colorLanes), _mm_and_si128(s16, alphaLanes));
        return _mm_add_epi16(src, Div255(_mm_mullo_epi16(d16, _mm_sub_epi16(full, sa))));
    }
    // `texels` in the screen's channel order.
    __m128i operator()(__m128i texels, __m128i d) const {
        texels = _mm_or_si128(texels, opaqueAlpha);
        const __m128i lo = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(texels, zero), mod));
        const __m128i hi = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(texels, zero), mod));
        const __m128i untouched = _mm_cmpeq_epi32(_mm_srli_epi32(_mm_packus_epi16(lo, hi), 24), zero);
        const __m128i o = _mm_packus_epi16(Over(lo, _mm_unpacklo_epi8(d, zero)), Over(hi, _mm_unpackhi_epi8(d, zero)));
        return _mm_or_si128(_mm_and_si128(untouched, d), _mm_andnot_si128(untouched, _mm_and_si128(o, keepTop)));
    }
};
#endif

template <bool kArgb, bool kAlpha>
void TriangleRows(SDL_Surface* dst, const SDL_Rect& box, const Texture& src, bool opaque, const int (&w)[3],
                  const int (&stepX)[3], const int (&stepY)[3], const int (&bias)[3], int64_t area,
                  const SDL_Point (&s)[3], SDL_Color c) {
    const int64_t s20x = s[0].x - s[2].x, s21x = s[1].x - s[2].x, s20y = s[0].y - s[2].y, s21y = s[1].y - s[2].y;
    const int64_t s2ax = int64_t(s[2].x) * area, s2ay = int64_t(s[2].y) * area;
    const int64_t dux = stepX[0] * s20x + stepX[1] * s21x, dvx = stepX[0] * s20y + stepX[1] * s21y;
    const Step uStep(dux, area), vStep(dvx, area);  // the same for every row
    const bool modColor = c.r != 255 || c.g != 255 || c.b != 255, modAlpha = c.a != 255;
    const Color32* texels = src.pixels().data();
    const int tw = src.width(), th = src.height();
#ifdef __SSE2__
    const TexelBlend4 blend(kArgb, kAlpha, opaque, c);
#endif
    int64_t r0 = w[0], r1 = w[1], r2 = w[2];
    for (int y = 0; y < box.h; ++y, r0 += stepY[0], r1 += stepY[1], r2 += stepY[2]) {
        const Span run = RowRun({r0, r1, r2}, stepX, bias, box.w);
        if (run.empty()) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ptrdiff_t(box.y + y) * dst->pitch) + box.x;
        const int64_t w0 = r0 + run.lo * stepX[0], w1 = r1 + run.lo * stepX[1];
        const int64_t nu = w0 * s20x + w1 * s21x + s2ax, nv = w0 * s20y + w1 * s21y + s2ay;
        const int64_t last = run.hi - run.lo;
        const auto blendRow = [&](auto&& fetch) {
            int64_t x = run.lo;
#ifdef __SSE2__
            for (; x + 4 <= run.hi + 1; x += 4) {
                // Put together in registers: a load of four texels just stored would wait on the stores.
                const auto lane = [&] {
                    int32_t t;
                    std::memcpy(&t, &fetch(), 4);
                    return _mm_cvtsi32_si128(t);
                };
                const __m128i t0 = lane(), t1 = lane(), t2 = lane(), t3 = lane();
                __m128i t = _mm_unpacklo_epi64(_mm_unpacklo_epi32(t0, t1), _mm_unpacklo_epi32(t2, t3));  // RGBA bytes
                if (kArgb) t = RgbaToArgb4(t);
                auto* at = reinterpret_cast<__m128i*>(row + x);
                _mm_storeu_si128(at, blend(t, _mm_loadu_si128(at)));
            }
#endif
            for (; x <= run.hi; ++x) BlendTexel<kArgb, kAlpha>(row[x], fetch(), opaque, modColor, modAlpha, c);
        };
        // The texel coordinates move linearly along the row: when both ends are on the texture, so is
        // every texel between, and the texel's index steps without clamping.
        const auto onTexture = [&](int64_t n, int64_t dn, int size) {
            const int64_t end = n + last * dn, limit = int64_t(size) * area;
            return n >= 0 && n < limit && end >= 0 && end < limit;
        };
        if (onTexture(nu, dux, tw) && onTexture(nv, dvx, th)) {
            const int64_t across = uStep.dq + vStep.dq * tw;
            int64_t index = (nv / area) * tw + nu / area, ur = nu % area, vr = nv % area;
            blendRow([&]() -> const Color32& {
                const Color32& t = texels[index];
                index += across, ur += uStep.dr, vr += vStep.dr;
                if (ur >= area) ur -= area, ++index;
                if (vr >= area) vr -= area, index += tw;
                return t;
            });
        } else {
            Stepper u(nu, uStep, area), v(nv, vStep, area);
            blendRow([&]() -> const Color32& {
                // SDL trusts its interpolation to stay on the texture; a stray texel is clamped here.
                const int sx = int(std::clamp<int64_t>(u.q, 0, tw - 1)), sy = int(std::clamp<int64_t>(v.q, 0, th - 1));
                u.Next(), v.Next();
                return texels[size_t(sy) * size_t(tw) + size_t(sx)];
            });
        }
    }
}
}  // namespace

void DrawTriangleNearest(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, bool opaque, const SDL_Point (&d)[3],
                         SDL_Point (&s)[3], SDL_Color tint) {
    if (!dst || !dst->pixels || !dst->format || src.width() <= 0 || src.height() <= 0 ||
        src.pixels().size() < size_t(src.width()) * size_t(src.height()))
        return;
    const Uint32 format = dst->format->format;
    const bool argb = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_ABGR8888;
    if (!argb && format != SDL_PIXELFORMAT_ABGR8888 && format != SDL_PIXELFORMAT_BGR888) return;
    Edges e;
    if (!Walk(dst, clip, d, e)) return;
    // SDL interpolates up to the largest texel included, so those vertices step back by one.
    const int sMaxX = std::max({s[0].x, s[1].x, s[2].x}), sMinX = std::min({s[0].x, s[1].x, s[2].x});
    const int sMaxY = std::max({s[0].y, s[1].y, s[2].y}), sMinY = std::min({s[0].y, s[1].y, s[2].y});
    for (SDL_Point& p : s) {
        if (sMaxX > sMinX && p.x == sMaxX) --p.x;
        if (sMaxY > sMinY && p.y == sMaxY) --p.y;
    }
    const SDL_Rect& region = e.region;
    const int (&w)[3] = e.w;
    const int (&stepX)[3] = e.stepX;
    const int (&stepY)[3] = e.stepY;
    const int (&bias)[3] = e.bias;
    const int64_t area = e.area;
    if (argb)
        alpha ? TriangleRows<true, true>(dst, region, src, opaque, w, stepX, stepY, bias, area, s, tint)
              : TriangleRows<true, false>(dst, region, src, opaque, w, stepX, stepY, bias, area, s, tint);
    else
        alpha ? TriangleRows<false, true>(dst, region, src, opaque, w, stepX, stepY, bias, area, s, tint)
              : TriangleRows<false, false>(dst, region, src, opaque, w, stepX, stepY, bias, area, s, tint);
}

void FillTriangleBlended(SDL_Surface* dst, const SDL_Rect& clip, const SDL_Point (&d)[3], SDL_Color c) {
    if (!dst || !dst->pixels || !dst->format || dst->format->format != SDL_PIXELFORMAT_ARGB8888 || c.a == 0) return;
    Edges e;
    if (!Walk(dst, clip, d, e)) return;
    const uint32_t a = c.a, keep = 255 - a;
    const uint32_t solid = a << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    // SDL's 32-bit alpha blit (the MMX one): each channel (s * a >> 8) + (d * (255 - a) >> 8), alpha
    // (a * 255 >> 8) + (da * (255 - a) >> 8).
    const uint32_t sr = (c.r * a) >> 8, sg = (c.g * a) >> 8, sb = (c.b * a) >> 8, sa = (a * 255) >> 8;
    int64_t r0 = e.w[0], r1 = e.w[1], r2 = e.w[2];
    for (int y = 0; y < e.region.h; ++y, r0 += e.stepY[0], r1 += e.stepY[1], r2 += e.stepY[2]) {
        const Span run = RowRun({r0, r1, r2}, e.stepX, e.bias, e.region.w);
        if (run.empty()) continue;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(dst->pixels) + ptrdiff_t(e.region.y + y) * dst->pitch) +
                    e.region.x;
        for (int64_t x = run.lo; x <= run.hi; ++x) {
            if (a == 255) {
                row[x] = solid;
                continue;
            }
            const uint32_t p = row[x];
            const uint32_t o[4] = {std::min(255u, sb + ((p & 0xFF) * keep >> 8)), std::min(255u, sg + (((p >> 8) & 0xFF) * keep >> 8)),
                                   std::min(255u, sr + (((p >> 16) & 0xFF) * keep >> 8)), std::min(255u, sa + ((p >> 24) * keep >> 8))};
            row[x] = o[3] << 24 | o[2] << 16 | o[1] << 8 | o[0];
        }
    }
}

namespace {
// SDL's whole-surface blend of a picture without alpha (its MMX loop): per channel the difference
// times alpha kept to 16 bits, shifted, added with wrap-around; alpha 128 takes an averaging shortcut.
// Four pixels at a time with SSE2, the same steps in wider lanes.
inline uint32_t Argb(Color32 t) { return uint32_t(t.a) << 24 | uint32_t(t.r) << 16 | uint32_t(t.g) << 8 | t.b; }

template <bool kAlpha>
inline uint32_t SurfaceAlphaPixel(uint32_t s, uint32_t d, uint32_t alpha) {
    if (alpha == 128) return ((((s & 0x00FEFEFEu) + (d & 0x00FEFEFEu)) >> 1) + (s & d & 0x00010101u)) | (kAlpha ? 0xFF000000u : 0);
    uint32_t o = kAlpha ? 0xFF000000u : d & 0xFF000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t sc = (s >> shift) & 0xFF, dc = (d >> shift) & 0xFF;
        const uint32_t step = (uint32_t(uint16_t((int(sc) - int(dc)) * int(alpha)))) >> 8;
        o |= ((dc + step) & 0xFF) << shift;
    }
    return o;
}

template <bool kAlpha>
void SurfaceAlphaRows(uint32_t* out, int pitch, const Color32* in, int stride, int w, int h, uint32_t alpha) {
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128(), top = _mm_set1_epi32(kAlpha ? int(0xFF000000u) : 0);
    const short a = short(alpha);
    const __m128i mult = _mm_set_epi16(0, a, a, a, 0, a, a, a);  // alpha's own lane is kept
    const __m128i half = _mm_set1_epi32(0x00FEFEFE), ones = _mm_set1_epi32(0x00010101);
#endif
    for (int y = 0; y < h; ++y, out += pitch, in += stride) {
        int x = 0;
#ifdef __SSE2__
        for (; x + 4 <= w; x += 4) {
            const __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));  // RGBA bytes
            const __m128i s = RgbaToArgb4(t);
            const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
            __m128i o;
            if (alpha == 128) {
                const __m128i sum = _mm_srli_epi32(_mm_add_epi32(_mm_and_si128(s, half), _mm_and_si128(d, half)), 1);
                o = _mm_or_si128(_mm_add_epi32(sum, _mm_and_si128(_mm_and_si128(s, d), ones)), top);
            } else {
                auto lanes = [&](__m128i s16, __m128i d16) {
                    const __m128i step = _mm_srli_epi16(_mm_mullo_epi16(_mm_sub_epi16(s16, d16), mult), 8);
                    return _mm_add_epi8(step, d16);
                };
                o = _mm_packus_epi16(lanes(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero)),
                                     lanes(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero)));
                o = _mm_or_si128(o, top);
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), o);
        }
#endif
        for (; x < w; ++x) out[x] = SurfaceAlphaPixel<kAlpha>(Argb(in[x]), out[x], alpha);
    }
}

// SDL's generated modulating blend: every step truncates.
template <bool kAlpha, bool kOpaque>
void ModulateRows(uint32_t* out, int pitch, const Color32* in, int stride, int w, int h, SDL_Color m) {
    const bool modColor = (m.r & m.g & m.b) != 0xFF, modAlpha = m.a != 0xFF;
    for (int y = 0; y < h; ++y, out += pitch, in += stride)
        for (int x = 0; x < w; ++x) {
            const Color32 t = in[x];
            uint32_t sr = t.r, sg = t.g, sb = t.b, sa = kOpaque ? (modAlpha ? m.a : 255u) : t.a;
            if (modColor) sr = sr * m.r / 255, sg = sg * m.g / 255, sb = sb * m.b / 255;
            if (!kOpaque && modAlpha) sa = sa * m.a / 255;
            if (sa < 255) sr = sr * sa / 255, sg = sg * sa / 255, sb = sb * sa / 255;
            const uint32_t d = out[x], keep = 255 - sa;
            const uint32_t orr = sr + keep * ((d >> 16) & 0xFF) / 255, og = sg + keep * ((d >> 8) & 0xFF) / 255;
            const uint32_t ob = sb + keep * (d & 0xFF) / 255;
            const uint32_t oa = kAlpha ? (sa + keep * (d >> 24) / 255) << 24 : 0;
            out[x] = oa | orr << 16 | og << 8 | ob;
        }
}
}  // namespace

bool CopyModulated(SDL_Surface* dst, const SDL_Rect& clip, const Texture& src, bool opaque, const SDL_Rect& srcRect,
                   SDL_Point at, SDL_Color mod) {
    if (!dst || !dst->pixels || !dst->format) return false;
    const Uint32 format = dst->format->format;
    if (format != SDL_PIXELFORMAT_ARGB8888 && format != SDL_PIXELFORMAT_RGB888) return false;
    const int tw = src.width(), th = src.height();
    if (src.pixels().size() < size_t(tw) * size_t(th)) return false;
    // SDL's clipping of a blit: the source to the picture, the target to the clip and the surface.
    SDL_Rect s = srcRect;
    if (s.x < 0) at.x -= s.x, s.w += s.x, s.x = 0;
    if (s.y < 0) at.y -= s.y, s.h += s.y, s.y = 0;
    s.w = std::min(s.w, tw - s.x), s.h = std::min(s.h, th - s.y);
    const int x0 = std::max({at.x, clip.x, 0}), y0 = std::max({at.y, clip.y, 0});
    const int x1 = std::min({at.x + s.w, clip.x + clip.w, dst->w}), y1 = std::min({at.y + s.h, clip.y + clip.h, dst->h});
    if (x1 <= x0 || y1 <= y0) return true;
    const int pitch = dst->pitch / 4;
    uint32_t* out = static_cast<uint32_t*>(dst->pixels) + ptrdiff_t(y0) * pitch + x0;
    const Color32* in = src.pixels().data() + ptrdiff_t(s.y + y0 - at.y) * tw + (s.x + x0 - at.x);
    const int w = x1 - x0, h = y1 - y0;
    const bool alpha = format == SDL_PIXELFORMAT_ARGB8888;
    const bool white = (mod.r & mod.g & mod.b) == 0xFF;
    if (opaque && white)
        alpha ? SurfaceAlphaRows<true>(out, pitch, in, tw, w, h, mod.a) : SurfaceAlphaRows<false>(out, pitch, in, tw, w, h, mod.a);
    else if (opaque)
        alpha ? ModulateRows<true, true>(out, pitch, in, tw, w, h, mod) : ModulateRows<false, true>(out, pitch, in, tw, w, h, mod);
    else
        alpha ? ModulateRows<true, false>(out, pitch, in, tw, w, h, mod) : ModulateRows<false, false>(out, pitch, in, tw, w, h, mod);
    return true;
}

}  // namespace engine::soft
