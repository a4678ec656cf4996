#pragma once

#include <armadillo>

#include <functional>

namespace KVB {
namespace Models {

// Matrix products over a large data matrix taken a piece at a time, so that
// a long run sees a cancel between the pieces: one BLAS call over a
// 20,000 x 2,000 matrix takes a good part of a second on one thread of a
// busy machine, and nothing can interrupt it.
//
// Every piece is the same BLAS call on a block of 64k rows or columns of
// the operands, the sums along the inner dimension untouched: on one BLAS
// thread the result is the whole product's bit for bit. A BLAS on several
// threads shares each call's work out by the call's size, so pieces may
// differ from the whole product in the last place; where the product feeds
// an iteration (a factor algorithm, whose later components would carry the
// difference on) pieces are taken on one BLAS thread only (`OneBlasThread`),
// where it is used once (the statistics) on any number (`AnyBlasThreads`).
//
// carryOn is asked before every piece; a product it stops answers false
// and leaves its result unfinished. Without carryOn (empty) the product is
// Armadillo's own, in one call.
//
// With `workers` > 1 and the BLAS on one thread, the pieces are shared
// among that many threads of our own, each piece one BLAS call on one
// thread (with or without carryOn): the values are the one-thread whole
// product's all the same. A BLAS on several threads makes its threads meet
// many times within every call, and on a machine busy with other work one
// call (one piece) was seen to take seconds; pieces on threads of their own
// wait for nobody, and carryOn is asked before each of them (one caller at
// a time).
namespace ProductPieces {

enum class Threads { OneBlasThread, AnyBlasThreads };

// The multiply-adds of one piece of a matrix-matrix product: a few ms on
// one core of this decade (a cancel waits for the piece under way, on a
// machine loaded to three times its cores about four times as long). A
// matrix-vector product is bound by memory, not by arithmetic: its pieces
// read as many values of the matrix as take about as long.
constexpr double kPieceWork = 2.5e7;
constexpr double kVectorPieceWork = 2e6;

// out = X B, a block of X's rows at a time. A B (or T below) of one column
// is taken as the matrix-vector product it is, in that product's pieces.
bool product(const arma::mat& X, const arma::mat& B, arma::mat& out, const std::function<bool()>& carryOn,
             Threads threads, int workers = 1);
bool product(const arma::mat& X, const arma::vec& b, arma::vec& out, const std::function<bool()>& carryOn);

// out = X' T, a block of X's columns at a time.
bool transposedProduct(const arma::mat& X, const arma::mat& T, arma::mat& out, const std::function<bool()>& carryOn,
                       Threads threads, int workers = 1);
bool transposedProduct(const arma::mat& X, const arma::vec& t, arma::vec& out, const std::function<bool()>& carryOn);

// G = A'A (p x p) as Armadillo forms it (BLAS syrk: the upper triangle,
// copied to the lower), the upper triangle a block of columns at a time,
// on one BLAS thread. syrk splits a long inner dimension into parts in its
// own way, which gemm follows for most lengths but not all (between one and
// two of its parts it halves them otherwise): the first product of each
// length is tried on a small matrix both ways, and a length whose pieces do
// not give syrk's values takes syrk's one call.
bool crossProduct(const arma::mat& A, arma::mat& G, const std::function<bool()>& carryOn);

} // namespace ProductPieces
} // namespace Models
} // namespace KVB
