#pragma once

#include <armadillo>

#include <atomic>
#include <vector>

namespace KVB {

// A linear filter along the rows of a matrix (samples in rows, variables in
// columns) whose output column i is a weighted sum of a run of adjacent input
// columns:
//
//   Y(:, i) = sum_k w_i[k] X(:, s_i + k).
//
// Interior columns share one set of weights with s_i = i - left (a
// convolution); the columns near either end, where the window does not fit,
// carry their own start and weights. Savitzky-Golay, moving-average and
// Gaussian smoothing and derivatives are all of this form; they differ in
// their weights and in what they do at the ends.
//
// Column-major data: every step is an axpy over a block of rows of one
// column, so the work streams through memory; panels of adjacent output
// columns (or parts of their rows) run in parallel.
class WindowFilter
{
public:
    // A filter for rows of `columns` variables with the interior weights
    // (left + 1 + right of them, for the offsets -left .. right).
    WindowFilter(int columns, int left, int right, const arma::vec& interior);

    int columns() const { return m_columns; }
    int left() const { return m_left; }
    int right() const { return m_right; }
    // True when column i has the full interior window.
    bool isInterior(int i) const { return i - m_left >= 0 && i + m_right < m_columns; }

    // Gives column i its own window: weights for input columns start ..
    // start + weights.n_elem - 1 (which must lie inside the row).
    void setColumn(int i, int start, const arma::vec& weights);

    // Y = filter(X); X must have `columns` columns, Y X's size (it is not
    // resized). Y must not alias X. Given `nonFinite`, every value of X is
    // screened as it is first read (in the cache, without a pass of its
    // own) and the flag is set when one is NaN or infinite; Y then holds
    // what such values give.
    void apply(const arma::mat& X, arma::mat& Y, int threads, std::atomic<bool>* nonFinite = nullptr) const;

    // The "valid" part of a convolution: Y(:, j) = sum_k w[k] X(:, j + k) for
    // j = 0 .. X.n_cols - w.n_elem (only windows that lie wholly inside the
    // row), so Y (not resized) has w.n_elem - 1 columns fewer than X. Y must
    // not alias X. `nonFinite` as for apply.
    static void valid(const arma::mat& X, const arma::vec& w, arma::mat& Y, int threads,
                      std::atomic<bool>* nonFinite = nullptr);

private:
    // Output columns 0 .. count-1, blocks of rows in parallel.
    void run(const arma::mat& X, arma::mat& Y, int count, int threads, std::atomic<bool>* nonFinite) const;

    int m_columns;
    int m_left;
    int m_right;
    arma::vec m_interior;
    std::vector<int> m_start;          // per column; -1: interior weights
    std::vector<arma::vec> m_weights;  // per column with its own window
};

} // namespace KVB
