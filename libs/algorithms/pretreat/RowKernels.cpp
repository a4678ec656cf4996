// Built with -ffp-contract=off and without the precompiled header
// (algorithms' CMakeLists): the kernels must not fuse a multiplication into
// an addition on the processors that could.
#include "algorithms/pretreat/RowKernels.h"

#include <cstdint>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "algorithms/pretreat/VectorLevel.h"

namespace KVB {

namespace {

using SubtractScale = void (*)(double*, const double*, const double*, const double*, arma::uword);

#if defined(__x86_64__)
#define LUMETRIX_SUBTRACT_SCALE(NAME, TARGET, VEC, WIDTH, LOADU, SUB, MUL, STREAM)                                     \
    __attribute__((target(TARGET))) void NAME(double* y, const double* x, const double* a, const double* f,            \
                                              arma::uword m)                                                           \
    {                                                                                                                  \
        arma::uword r = 0;                                                                                             \
        for (; r < m && (reinterpret_cast<std::uintptr_t>(y + r) & (WIDTH * sizeof(double) - 1)) != 0; ++r)            \
            y[r] = (x[r] - a[r]) * f[r];                                                                               \
        for (; r + WIDTH <= m; r += WIDTH)                                                                             \
            STREAM(y + r, MUL(SUB(LOADU(x + r), LOADU(a + r)), LOADU(f + r)));                                         \
        for (; r < m; ++r)                                                                                             \
            y[r] = (x[r] - a[r]) * f[r];                                                                               \
        _mm_sfence();                                                                                                  \
    }

LUMETRIX_SUBTRACT_SCALE(subtractScale512, "avx512f", __m512d, 8, _mm512_loadu_pd, _mm512_sub_pd, _mm512_mul_pd,
                        _mm512_stream_pd)
LUMETRIX_SUBTRACT_SCALE(subtractScale256, "avx2", __m256d, 4, _mm256_loadu_pd, _mm256_sub_pd, _mm256_mul_pd,
                        _mm256_stream_pd)
LUMETRIX_SUBTRACT_SCALE(subtractScale128, "sse2", __m128d, 2, _mm_loadu_pd, _mm_sub_pd, _mm_mul_pd, _mm_stream_pd)
#endif

SubtractScale subtractScaleFor()
{
#if defined(__x86_64__)
    const VectorLevel level = vectorLevel();
    if (level == VectorLevel::Avx512)
        return subtractScale512;
    if (level == VectorLevel::Avx2)
        return subtractScale256;
    return subtractScale128;
#else
    return [](double* y, const double* x, const double* a, const double* f, arma::uword m) {
        for (arma::uword r = 0; r < m; ++r)
            y[r] = (x[r] - a[r]) * f[r];
    };
#endif
}

} // namespace

void subtractScale(double* y, const double* x, const double* a, const double* f, arma::uword m)
{
    static const SubtractScale kernel = subtractScaleFor();
    kernel(y, x, a, f, m);
}

} // namespace KVB
