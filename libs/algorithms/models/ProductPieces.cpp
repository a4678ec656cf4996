#include "algorithms/models/ProductPieces.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>

#include "algorithms/models/BlasThreads.h"
#include "algorithms/models/WorkerThreads.h"

namespace KVB {
namespace Models {
namespace ProductPieces {

namespace {

// C (m x n, leading dimension ldc) = op(A) B with op(A) = A or A', as
// Armadillo calls it for a product of two matrices.
void gemmPiece(char transA, arma::uword m, arma::uword n, arma::uword k, const double* A, arma::uword lda,
               const double* B, arma::uword ldb, double* C, arma::uword ldc)
{
    const char transB = 'N';
    const arma::blas_int bm = arma::blas_int(m), bn = arma::blas_int(n), bk = arma::blas_int(k);
    const arma::blas_int blda = arma::blas_int(lda), bldb = arma::blas_int(ldb), bldc = arma::blas_int(ldc);
    const double one = 1.0, zero = 0.0;
    arma::blas::gemm<double>(&transA, &transB, &bm, &bn, &bk, &one, A, &blda, B, &bldb, &zero, C, &bldc);
}

// y = op(A) x for A of m x n (leading dimension lda), as Armadillo calls it
// for a matrix times a vector.
void gemvPiece(char transA, arma::uword m, arma::uword n, const double* A, arma::uword lda, const double* x, double* y)
{
    const arma::blas_int bm = arma::blas_int(m), bn = arma::blas_int(n), blda = arma::blas_int(lda), inc = 1;
    const double one = 1.0, zero = 0.0;
    arma::blas::gemv<double>(&transA, &bm, &bn, &one, A, &blda, x, &inc, &zero, y, &inc);
}

// Rows or columns of one piece: a multiple of 64 (the BLAS kernels take
// blocks of a few rows or columns; a piece that ends within one could be
// summed otherwise), at least 64, at most all.
arma::uword pieceLength(double budget, double workPerLine, arma::uword all)
{
    const double lines = std::floor(budget / std::max(workPerLine, 1.0) / 64.0) * 64.0;
    return std::min(all, arma::uword(std::max(lines, 64.0)));
}

bool stopped(const std::function<bool()>& carryOn) { return carryOn && !carryOn(); }

bool oneBlasThread() { return BlasThreads::count() <= 1; }

bool piecesAllowed(Threads threads) { return threads == Threads::AnyBlasThreads || oneBlasThread(); }

// Whether the pieces may be shared among `workers` threads of our own.
bool sharedPieces(int workers) { return workers > 1 && oneBlasThread(); }

// piece(i) for i = 0..count-1, carryOn asked before each but the first
// (the caller asked before it): in order on this thread, or shared among
// `workers` threads when the BLAS runs on one (sharedPieces), carryOn then
// asked by one of them at a time. False once carryOn stopped them.
bool runPieces(arma::uword count, int workers, const std::function<bool()>& carryOn,
               const std::function<void(arma::uword)>& piece)
{
    if (!sharedPieces(workers) || count <= 1) {
        for (arma::uword i = 0; i < count; ++i) {
            if (i > 0 && stopped(carryOn))
                return false;
            piece(i);
        }
        return true;
    }
    std::mutex asking;
    return WorkerThreads::runTasks(size_t(count), workers, [&](size_t i, int) {
        if (i > 0 && carryOn) {
            std::lock_guard<std::mutex> lock(asking);
            if (!carryOn())
                return false;
        }
        piece(arma::uword(i));
        return true;
    });
}

// The upper triangle of A'A (k x p, leading dimension lda) into G (ldg),
// columns j0..j0+width-1 at a time (rows 0..j0+width-1 of them).
bool upperCrossProduct(const double* A, arma::uword k, arma::uword p, arma::uword cols, double* G, arma::uword ldg,
                       const std::function<bool()>& carryOn)
{
    for (arma::uword j0 = 0; j0 < p; j0 += cols) {
        if (j0 > 0 && stopped(carryOn))
            return false;
        const arma::uword width = std::min(cols, p - j0);
        gemmPiece('T', j0 + width, width, k, A, k, A + j0 * k, k, G + j0 * ldg, ldg);
    }
    return true;
}

// Whether pieces of A'A give syrk's values for an inner dimension of k
// rows on this BLAS (one thread): tried once per length on 256 columns of
// fixed values, in pieces of 64 columns.
bool piecesAgreeWithSyrk(arma::uword k)
{
    static std::mutex mutex;
    static std::map<arma::uword, bool> known;
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = known.find(k);
        if (it != known.end())
            return it->second;
    }
    constexpr arma::uword p = 256;
    arma::mat A(k, p);
    std::uint64_t state = 0x9E3779B97F4A7C15ull;
    for (double& v : A) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        v = double(state >> 11) * 0x1p-53 - 0.5;
    }
    const arma::mat whole = A.t() * A;
    arma::mat pieces(p, p, arma::fill::zeros);
    upperCrossProduct(A.memptr(), k, p, 64, pieces.memptr(), p, {});
    bool same = true;
    for (arma::uword j = 0; j < p && same; ++j)
        for (arma::uword i = 0; i <= j; ++i)
            if (whole(i, j) != pieces(i, j)) {
                same = false;
                break;
            }
    std::lock_guard<std::mutex> lock(mutex);
    known[k] = same;
    return same;
}

// Whether a matrix-vector product over X (`along` values in the vector's
// direction by `across`) is taken in pieces: only with a flag to ask, on
// one BLAS thread, and where there is more than one piece's work.
bool vectorPieces(const std::function<bool()>& carryOn, arma::uword along, arma::uword across)
{
    return carryOn && oneBlasThread() && along > 4 && across > 0
           && double(along) * double(across) > kVectorPieceWork;
}

// y = X b, a block of X's rows at a time (carryOn asked between them).
bool vectorProduct(const arma::mat& X, const double* b, double* y, const std::function<bool()>& carryOn)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    const arma::uword rows = pieceLength(kVectorPieceWork, double(p), n);
    for (arma::uword r0 = 0; r0 < n; r0 += rows) {
        if (r0 > 0 && stopped(carryOn))
            return false;
        gemvPiece('N', std::min(rows, n - r0), p, X.memptr() + r0, n, b, y + r0);
    }
    return true;
}

// y = X' t, a block of X's columns at a time.
bool vectorTransposedProduct(const arma::mat& X, const double* t, double* y, const std::function<bool()>& carryOn)
{
    const arma::uword n = X.n_rows, p = X.n_cols;
    const arma::uword cols = pieceLength(kVectorPieceWork, double(n), p);
    for (arma::uword j0 = 0; j0 < p; j0 += cols) {
        if (j0 > 0 && stopped(carryOn))
            return false;
        gemvPiece('T', n, std::min(cols, p - j0), X.colptr(j0), n, t, y + j0);
    }
    return true;
}

} // namespace

bool product(const arma::mat& X, const arma::mat& B, arma::mat& out, const std::function<bool()>& carryOn,
             Threads threads, int workers)
{
    if (stopped(carryOn))
        return false;
    const arma::uword n = X.n_rows, p = X.n_cols, k = B.n_cols;
    if (k == 1 && p == B.n_rows && vectorPieces(carryOn, n, p)) {
        out.set_size(n, 1);
        return vectorProduct(X, B.memptr(), out.memptr(), carryOn);
    }
    // Armadillo's own product where nothing is gained by pieces or they
    // are not allowed, where it would not call gemm (a vector operand: see
    // the overload), and for operands that do not match (its error).
    if ((!carryOn && !sharedPieces(workers)) || !piecesAllowed(threads) || p != B.n_rows || n <= 1 || k <= 1 || p == 0
        || double(n) * double(p) * double(k) <= kPieceWork) {
        out = X * B;
        return true;
    }
    out.set_size(n, k);
    const arma::uword rows = pieceLength(kPieceWork, double(p) * double(k), n);
    return runPieces((n + rows - 1) / rows, workers, carryOn, [&](arma::uword i) {
        const arma::uword r0 = i * rows;
        gemmPiece('N', std::min(rows, n - r0), k, p, X.memptr() + r0, n, B.memptr(), p, out.memptr() + r0, n);
    });
}

bool product(const arma::mat& X, const arma::vec& b, arma::vec& out, const std::function<bool()>& carryOn)
{
    if (stopped(carryOn))
        return false;
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (!vectorPieces(carryOn, n, p) || p != b.n_elem) {
        out = X * b;
        return true;
    }
    out.set_size(n);
    return vectorProduct(X, b.memptr(), out.memptr(), carryOn);
}

bool transposedProduct(const arma::mat& X, const arma::mat& T, arma::mat& out, const std::function<bool()>& carryOn,
                       Threads threads, int workers)
{
    if (stopped(carryOn))
        return false;
    const arma::uword n = X.n_rows, p = X.n_cols, k = T.n_cols;
    if (k == 1 && n == T.n_rows && vectorPieces(carryOn, p, n)) {
        out.set_size(p, 1);
        return vectorTransposedProduct(X, T.memptr(), out.memptr(), carryOn);
    }
    if ((!carryOn && !sharedPieces(workers)) || !piecesAllowed(threads) || n != T.n_rows || p <= 1 || k <= 1 || n == 0
        || double(n) * double(p) * double(k) <= kPieceWork) {
        out = X.t() * T;
        return true;
    }
    out.set_size(p, k);
    const arma::uword cols = pieceLength(kPieceWork, double(n) * double(k), p);
    return runPieces((p + cols - 1) / cols, workers, carryOn, [&](arma::uword i) {
        const arma::uword j0 = i * cols;
        gemmPiece('T', std::min(cols, p - j0), k, n, X.colptr(j0), n, T.memptr(), n, out.memptr() + j0, p);
    });
}

bool transposedProduct(const arma::mat& X, const arma::vec& t, arma::vec& out, const std::function<bool()>& carryOn)
{
    if (stopped(carryOn))
        return false;
    const arma::uword n = X.n_rows, p = X.n_cols;
    if (!vectorPieces(carryOn, p, n) || n != t.n_elem) {
        out = X.t() * t;
        return true;
    }
    out.set_size(p);
    return vectorTransposedProduct(X, t.memptr(), out.memptr(), carryOn);
}

bool crossProduct(const arma::mat& A, arma::mat& G, const std::function<bool()>& carryOn)
{
    if (stopped(carryOn))
        return false;
    const arma::uword k = A.n_rows, p = A.n_cols;
    if (!carryOn || !oneBlasThread() || k <= 1 || p <= 1 || double(k) * double(p) * double(p) / 2 <= kPieceWork
        || !piecesAgreeWithSyrk(k)) {
        G = A.t() * A;
        return true;
    }
    G.set_size(p, p);
    if (!upperCrossProduct(A.memptr(), k, p, pieceLength(kPieceWork, double(k) * double(p) / 2, p), G.memptr(), p,
                           carryOn))
        return false;
    for (arma::uword j = 0; j < p; ++j)
        for (arma::uword i = j + 1; i < p; ++i)
            G(i, j) = G(j, i);
    return true;
}

} // namespace ProductPieces
} // namespace Models
} // namespace KVB
