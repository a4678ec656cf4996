#include "algorithms/models/TruncatedSvd.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <random>
#include <vector>

#include "algorithms/FreedMemory.h"

namespace KVB {
namespace Factors {

namespace {

// LAPACK's dsyevr, looked up in the LAPACK the process has loaded (the one
// under Armadillo); Armadillo itself offers only the full eigensolvers.
using DsyevrFn = void (*)(const char* jobz, const char* range, const char* uplo, const arma::blas_int* n, double* a,
                          const arma::blas_int* lda, const double* vl, const double* vu, const arma::blas_int* il,
                          const arma::blas_int* iu, const double* abstol, arma::blas_int* m, double* w, double* z,
                          const arma::blas_int* ldz, arma::blas_int* isuppz, double* work, const arma::blas_int* lwork,
                          arma::blas_int* iwork, const arma::blas_int* liwork, arma::blas_int* info, std::size_t jobzLen,
                          std::size_t rangeLen, std::size_t uploLen);

DsyevrFn dsyevr()
{
    static const DsyevrFn f = reinterpret_cast<DsyevrFn>(dlsym(RTLD_DEFAULT, "dsyevr_"));
    return f;
}

// Up to this order a full dense solution is as quick as any other.
constexpr arma::uword kDenseOrder = 300;

// The b largest eigenvalues of the symmetric C (descending) and their
// eigenvectors by LAPACK; C is overwritten. False when the solver fails.
bool denseEigenpairs(arma::mat& C, arma::uword b, arma::vec& values, arma::mat& vectors)
{
    const arma::uword k = C.n_rows;
    // dsyevr takes a range by bisection and inverse iteration, which only
    // pays on large matrices; on small ones all pairs by divide and conquer.
    if (const DsyevrFn f = dsyevr(); f && b < k && k > kDenseOrder) {
        const arma::blas_int n = arma::blas_int(k), il = arma::blas_int(k - b + 1), iu = arma::blas_int(k);
        const double none = 0.0, abstol = 0.0;
        arma::blas_int found = 0, info = 0, lwork = -1, liwork = -1, iworkSize = 0;
        double workSize = 0.0;
        arma::vec w(k);
        arma::mat Z(k, b);
        std::vector<arma::blas_int> isuppz(2 * b);
        f("V", "I", "U", &n, C.memptr(), &n, &none, &none, &il, &iu, &abstol, &found, w.memptr(), Z.memptr(), &n,
          isuppz.data(), &workSize, &lwork, &iworkSize, &liwork, &info, 1, 1, 1);
        if (info != 0)
            return false;
        lwork = arma::blas_int(workSize);
        liwork = iworkSize;
        std::vector<double> work(std::size_t(std::max<arma::blas_int>(lwork, 1)));
        std::vector<arma::blas_int> iwork(std::size_t(std::max<arma::blas_int>(liwork, 1)));
        f("V", "I", "U", &n, C.memptr(), &n, &none, &none, &il, &iu, &abstol, &found, w.memptr(), Z.memptr(), &n,
          isuppz.data(), work.data(), &lwork, iwork.data(), &liwork, &info, 1, 1, 1);
        if (info != 0 || found != arma::blas_int(b))
            return false;
        values = arma::reverse(w.head(b));   // ascending from dsyevr
        vectors = arma::fliplr(Z);
        return true;
    }
    arma::vec w;
    arma::mat Z;
    if (!arma::eig_sym(w, Z, C))
        return false;
    values = arma::reverse(w.tail(std::min(b, k)));
    vectors = arma::fliplr(Z.tail_cols(std::min(b, k)));
    return true;
}

// Eigenvalues below this fraction of the largest are not sought by the
// Krylov method: on the cross-product their vectors come out too poor for
// step 3 anyway (its residual grows as (s_1 / s_i)^2 eps relative to s_i),
// and they are found on what is left after deflation.
constexpr double kFloor = 1e-4;

// The Krylov basis grows to at most this many blocks (and half of C's
// order) before the dense solver takes over: a cluster of eigenvalues (the
// top of a noise spectrum) converges too slowly for it to pay.
constexpr arma::uword kMaxBlocks = 10;

// The product of the symmetric positive semi-definite p x p matrix C with
// a block of columns (C itself, or M'M or MM' applied as two products with M).
using Operator = std::function<arma::mat(const arma::mat&)>;

// The leading eigenpairs of the symmetric positive semi-definite C (p x p,
// given as the operator applying it), at most `want`, by block Lanczos with full reorthogonalisation and a
// Rayleigh-Ritz step on the whole basis (Golub & Underwood (1977), in
// Mathematical Software III, 361; Golub & Van Loan 10.3.6), from a fixed
// pseudo-random start of b columns. Only the eigenvalues above kFloor
// times the largest are sought. They have converged once the largest
// residual |C x - t x| of those Ritz pairs is below 1e-13 t_1 (t_1 the
// largest), or below 1e-10 t_1 and no longer falling (the rounding floor of
// the products with C, which a dense solver has as well). Returns the top
// b Ritz pairs then (the ones past those sought widen the caller's
// Rayleigh-Ritz step). A few products of C with b columns replace the
// reduction of C to tridiagonal form. False when it does not settle within
// kMaxBlocks blocks, or when its residuals fall so slowly that it would not
// (the caller solves densely).
bool krylovEigenpairs(const Operator& C, arma::uword p, arma::uword want, arma::uword b, arma::vec& values,
                      arma::mat& vectors)
{
    if (b == 0 || want == 0 || 2 * b > p)
        return false;
    std::mt19937_64 rng(0x5EED5EEDull);
    std::normal_distribution<double> normal;
    arma::mat Q(p, b);
    Q.imbue([&] { return normal(rng); });
    arma::mat R;
    if (!arma::qr_econ(Q, R, arma::mat(Q)))
        return false;
    arma::mat K = Q, CK = C(Q);   // the basis and C times it
    double previous = arma::datum::inf;
    for (;;) {
        // Rayleigh-Ritz on the basis.
        arma::mat H = K.t() * CK;
        H = 0.5 * (H + H.t());
        arma::vec theta;
        arma::mat Y;
        if (!arma::eig_sym(theta, Y, H))
            return false;
        const arma::uword dim = theta.n_elem;
        const double top = theta[dim - 1];
        if (!(top > 0.0))
            return false;
        arma::uword sought = 0;
        while (sought < std::min(want, dim) && theta[dim - 1 - sought] > kFloor * top)
            ++sought;
        const arma::mat Ys = arma::fliplr(Y.tail_cols(sought));
        const arma::mat Res = CK * Ys - K * (Ys.each_row() % arma::reverse(theta.tail(sought)).t());
        double worst = 0.0;
        for (arma::uword i = 0; i < sought; ++i)
            worst = std::max(worst, arma::norm(Res.col(i)) / top);
        if (sought > 0 && (worst <= 1e-13 || (worst <= 1e-10 && worst >= 0.9 * previous))) {
            const arma::uword keep = std::min(b, dim);
            arma::mat X = C(K * arma::fliplr(Y.tail_cols(keep)));
            if (!arma::qr_econ(Q, R, X))
                return false;
            arma::mat H2 = Q.t() * C(Q);
            H2 = 0.5 * (H2 + H2.t());
            if (!arma::eig_sym(theta, Y, H2))
                return false;
            values = arma::reverse(theta);
            vectors = Q * arma::fliplr(Y);
            return true;
        }
        // A cluster at the top of what is sought (noise): the residuals
        // shrink by a few tenths a block, and would need many more.
        if (K.n_cols >= 3 * b && worst > 1e-6 && worst > 0.3 * previous)
            return false;
        previous = worst;
        if (K.n_cols + b > std::min(p / 2, kMaxBlocks * b))
            return false;
        // The next block: C times the last one, orthogonal to the basis
        // (twice, for working precision), then orthonormal.
        arma::mat W = CK.tail_cols(b);
        W -= K * (K.t() * W);
        W -= K * (K.t() * W);
        if (!arma::qr_econ(Q, R, W))
            return false;
        // A block that adds no new direction (C has few): the basis already
        // holds an invariant subspace, and the pairs cannot improve.
        if (!(arma::abs(R.diag()).min() > 1e-10 * arma::abs(R.diag()).max()))
            return false;
        K = arma::join_rows(K, Q);
        CK = arma::join_rows(CK, C(Q));
    }
}

// Components past those asked for in the first step, so that the wanted
// ones are not the last of the block (their Ritz vectors would be the
// poorest).
constexpr arma::uword kExtra = 8;

// Levels of step 4 before the caller falls back on a full decomposition;
// each level reaches about two decades further down the singular values.
constexpr int kMaxLevels = 4;

// The residual bound of step 3, relative to the triplet's own value.
constexpr double kResidual = 1e-13;

} // namespace

bool truncatedSvdPays(arma::uword n, arma::uword p, arma::uword A)
{
    return A + kExtra <= std::min(n, p) / 2;
}

arma::uword leadingTriplets(const arma::mat& M, arma::uword want, arma::mat& T, arma::mat& V)
{
    const arma::uword n = M.n_rows, p = M.n_cols, k = std::min(n, p);
    const arma::uword b = std::min(k, want + kExtra);
    if (want == 0 || b == 0)
        return 0;
    // 1. The leading eigenvectors of the smaller cross-product: on a large
    // one by the Krylov method applied as two products with M (a few dozen
    // columns instead of the cross-product's n k^2 work), then on the
    // cross-product itself, densely where that fails.
    arma::vec values;
    arma::mat Vb;
    const bool wide = p > n;
    const Operator implicit = [&](const arma::mat& Q) -> arma::mat {
        return wide ? arma::mat(M * (M.t() * Q)) : arma::mat(M.t() * (M * Q));
    };
    if (k <= kDenseOrder || !krylovEigenpairs(implicit, k, want, b, values, Vb)) {
        arma::mat C(k, k, arma::fill::none);
        preferHugePages(C.memptr(), sizeof(double) * C.n_elem);
        if (wide)
            C = M * M.t();
        else
            C = M.t() * M;
        if (!denseEigenpairs(C, b, values, Vb))
            return 0;
    }
    if (wide) {
        const arma::mat Ub = std::move(Vb);
        Vb = M.t() * Ub;
        for (arma::uword j = 0; j < b; ++j) {
            const double len = arma::norm(Vb.col(j));
            if (!(len > 0.0))
                return 0;
            Vb.col(j) /= len;
        }
    }
    // 2. Rayleigh-Ritz on M: M Vb = U S Z'.
    arma::mat U, Z;
    arma::vec s;
    const arma::mat W = M * Vb;
    if (!arma::svd_econ(U, s, Z, W, "both", "dc") && !arma::svd_econ(U, s, Z, W, "both", "std"))
        return 0;
    Vb = Vb * Z;
    // 3. Residuals |M'u_i - s_i v_i|; the leading triplets within the bound.
    const arma::uword m = std::min(want, s.n_elem);
    arma::mat R = M.t() * U.head_cols(m);
    arma::uword kept = 0;
    while (kept < m) {
        const double si = s[kept];
        R.col(kept) -= si * Vb.col(kept);
        if (!(si > 0.0) || !(arma::norm(R.col(kept)) <= kResidual * si))
            break;
        ++kept;
    }
    if (kept == 0)
        return 0;
    T = U.head_cols(kept);
    T.each_row() %= s.head(kept).t();
    V = Vb.head_cols(kept);
    return kept;
}

bool truncatedSvd(const arma::mat& M, arma::uword A, arma::mat& T, arma::mat& V,
                  const KVB_OrvaneDLL_Control_Data* control, bool& cancelled)
{
    cancelled = false;
    T.set_size(M.n_rows, A);
    V.set_size(M.n_cols, A);
    arma::mat rest;   // M less the triplets found so far (step 4)
    const arma::mat* current = &M;
    arma::uword done = 0;
    for (int level = 0; level < kMaxLevels && done < A; ++level) {
        if (control && control->cancelledAfterPause()) {
            cancelled = true;
            return false;
        }
        arma::mat Tl, Vl;
        const arma::uword kept = leadingTriplets(*current, A - done, Tl, Vl);
        if (kept == 0)
            return false;
        T.cols(done, done + kept - 1) = Tl;
        V.cols(done, done + kept - 1) = Vl;
        done += kept;
        if (done < A) {
            if (current == &M) {
                rest = M;
                current = &rest;
            }
            rest -= Tl * Vl.t();
        }
    }
    return done == A;
}

} // namespace Factors
} // namespace KVB
