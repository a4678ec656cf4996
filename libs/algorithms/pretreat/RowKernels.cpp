// Built with -ffp-contract=off and without the precompiled header
// (algorithms' CMakeLists): the kernels must not fuse a multiplication into
// an addition on the processors that could.
#include "algorithms/pretreat/RowKernels.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "algorithms/pretreat/ParallelFor.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "algorithms/pretreat/VectorLevel.h"

namespace KVB {

namespace {

using SubtractScale = void (*)(double*, const double*, const double*, const double*, arma::uword);

#if defined(__x86_64__)
// Defines one kernel for one vector unit; the target attribute allows instructions the processor
// may lack, so call it only after checking the level. Streaming stores need y aligned to the full
// vector, hence the scalar loop in front; x, a and f are loaded unaligned. With WIDTH 4, m = 11
// and y 16 bytes past a 32-byte boundary, 2 values go singly, 8 in two vectors and 1 in the tail.
// Streaming stores are weakly ordered, so the fence puts them ahead of any later store, such as
// one telling another thread that the data is ready.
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

// WIDTH must match the register type and the intrinsics, since it is both the loop step and the
// alignment mask.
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
    // SSE2 belongs to the x86-64 baseline, so this one needs no check.
    return subtractScale128;
#else
    // A lambda without captures converts to the plain function pointer that the caller stores.
    return [](double* y, const double* x, const double* a, const double* f, arma::uword m) {
        for (arma::uword r = 0; r < m; ++r)
            y[r] = (x[r] - a[r]) * f[r];
    };
#endif
}

// Fixes the layout of the panel and out buffers as well as the size of Lanes, so these must change
// together.
constexpr arma::uword kLanes = 8;   // rows per panel
// A compiler vector type of eight doubles. The same source runs on one 512-bit, two 256-bit or
// four 128-bit registers, so the number of lanes does not depend on the processor.
typedef double Lanes __attribute__((vector_size(kLanes * sizeof(double))));

// Products of one panel of eight rows, laid out value by value ([t][lane],
// p values), with the r columns of T: out[k][lane], four columns at a time
// so that four sums are under way at once.
// Inlined into one function per vector unit below; every lane is summed
// term by term alike, so all of them give the same bits.
inline __attribute__((always_inline)) void panelProductsIn(const double* panel, const double* T, arma::uword p,
                                                           arma::uword r, double* out)
{
    arma::uword k = 0;
    for (; k + 4 <= r; k += 4) {
        // T is stored column by column with p values each, so column k starts at T + k * p.
        const double* t0 = T + k * p;
        const double* t1 = t0 + p;
        const double* t2 = t1 + p;
        const double* t3 = t2 + p;
        Lanes a0 = {}, a1 = {}, a2 = {}, a3 = {};
        for (arma::uword t = 0; t < p; ++t) {
            Lanes x;
            // Copied rather than read through a Lanes pointer, because a buffer of doubles need
            // not have the alignment that Lanes requires.
            std::memcpy(&x, panel + t * kLanes, sizeof x);
            // The scalar from T multiplies all eight lanes. Each lane adds up its own row from t =
            // 0 upwards and never mixes with its neighbours, which keeps a row's result
            // independent of the other rows.
            a0 = a0 + x * t0[t];
            a1 = a1 + x * t1[t];
            a2 = a2 + x * t2[t];
            a3 = a3 + x * t3[t];
        }
        std::memcpy(out + k * kLanes, &a0, sizeof a0);
        std::memcpy(out + (k + 1) * kLanes, &a1, sizeof a1);
        std::memcpy(out + (k + 2) * kLanes, &a2, sizeof a2);
        std::memcpy(out + (k + 3) * kLanes, &a3, sizeof a3);
    }
    // The columns left over after the groups of four: with r = 6, columns 4 and 5. The terms are
    // added in the same order as above, so a column's bits do not depend on which loop handles it.
    for (; k < r; ++k) {
        const double* tk = T + k * p;
        Lanes a = {};
        for (arma::uword t = 0; t < p; ++t) {
            Lanes x;
            std::memcpy(&x, panel + t * kLanes, sizeof x);
            a = a + x * tk[t];
        }
        std::memcpy(out + k * kLanes, &a, sizeof a);
    }
}

using PanelProducts = void (*)(const double*, const double*, arma::uword, arma::uword, double*);

// Compiled for the build's default target, so it needs no processor check.
void panelProductsBase(const double* panel, const double* T, arma::uword p, arma::uword r, double* out)
{
    panelProductsIn(panel, T, p, r, out);
}

#if defined(__x86_64__)
// The shared body is inlined here so that it is compiled for this function's target. Call it only
// where vectorLevel() reports the unit.
__attribute__((target("avx2"))) void panelProducts256(const double* panel, const double* T, arma::uword p,
                                                      arma::uword r, double* out)
{
    panelProductsIn(panel, T, p, r, out);
}

__attribute__((target("avx512f"))) void panelProducts512(const double* panel, const double* T, arma::uword p,
                                                         arma::uword r, double* out)
{
    panelProductsIn(panel, T, p, r, out);
}
#endif

// The widest of the above the processor has.
PanelProducts panelProductsFor()
{
#if defined(__x86_64__)
    const VectorLevel level = vectorLevel();
    if (level == VectorLevel::Avx512)
        return panelProducts512;
    if (level == VectorLevel::Avx2)
        return panelProducts256;
#endif
    return panelProductsBase;
}

} // namespace

void rowProducts(const arma::mat& A, const arma::mat& T, arma::mat& Y, int threads)
{
    const arma::uword n = A.n_rows, p = A.n_cols, r = T.n_cols;
    // Y is resized before A and T are read, so it must be neither of them. T must have as many
    // rows as A has columns; this is not checked here.
    Y.set_size(n, r);
    if (n == 0 || r == 0)
        return;
    // Rounds up: 20 rows make 3 panels, the last holding 4.
    const arma::uword panels = (n + kLanes - 1) / kLanes;
    const PanelProducts panelProducts = panelProductsFor();
    // Each panel writes its own rows of Y, so the threads need no lock. The buffers are created
    // inside the callback and are therefore not shared.
    parallelFor(int(panels), threads, 4, [&](int b0, int b1) {
        std::vector<double> panel(p * kLanes), out(r * kLanes);
        for (int b = b0; b < b1; ++b) {
            const arma::uword i0 = arma::uword(b) * kLanes, rows = std::min(kLanes, n - i0);
            // Clears what the previous panel left, so the unused lanes of a short last panel hold
            // zeros instead of old rows.
            std::fill(panel.begin(), panel.end(), 0.0);
            for (arma::uword t = 0; t < p; ++t) {
                // Each column's piece of up to eight rows is contiguous in A; it becomes one group
                // of lanes in the panel.
                const double* a = A.colptr(t) + i0;
                for (arma::uword l = 0; l < rows; ++l)
                    panel[t * kLanes + l] = a[l];
            }
            panelProducts(panel.data(), T.memptr(), p, r, out.data());
            // Only the lanes of real rows are copied back, so padding never reaches Y and nothing
            // is written past row n.
            for (arma::uword k = 0; k < r; ++k) {
                double* y = Y.colptr(k) + i0;
                for (arma::uword l = 0; l < rows; ++l)
                    y[l] = out[k * kLanes + l];
            }
        }
    });
}

void subtractScale(double* y, const double* x, const double* a, const double* f, arma::uword m)
{
    // Chosen once, on the first call. Initialisation of a local static is thread-safe, so the
    // first calls may come from several threads at once.
    static const SubtractScale kernel = subtractScaleFor();
    kernel(y, x, a, f, m);
}

} // namespace KVB
