/*
 * Divides samples into cross-validation segments, carried between the functions as a plain vector
 * holding one segment number per sample. makeCVindex fills that vector from a division kind, and
 * applyYOrder can then lay the same pattern over the samples sorted by y. cvSegments turns a
 * vector into lists of sample indices, which checkCVindex uses to see whether each calibration
 * part is large enough for the model. No state outlives a call: the random generator is created
 * and seeded inside makeCVindex.
 */
#include "algorithms/models/Gfun.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

namespace KVB {
namespace Gfun {

namespace {

// splitmix64: a small generator with a fixed, documented sequence, so that
// the random division is the same with every compiler and standard library.
struct SplitMix64
{
    std::uint64_t state;
    std::uint64_t next()
    {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform integer in [0, bound) without modulo bias.
    std::uint64_t below(std::uint64_t bound)
    {
        // The limit is a multiple of bound, so each remainder is equally likely among the values
        // kept; draws at or above it are repeated. For bound 10, UINT64_MAX % 10 is 5, so the six
        // highest values are redrawn. The bound must not be zero.
        const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
        std::uint64_t v;
        do {
            v = next();
        } while (v >= limit);
        return v % bound;
    }
};

} // namespace

Result makeCVindex(CV_Type type, int nSegments, int startingSample, int nSamples, arma::Col<unsigned int>& out)
{
    if (nSamples < 0) {
        out.reset();
        return ResultError;
    }
    const unsigned n = unsigned(nSamples);
    out.set_size(n);
    // Leaves before the segment arithmetic: with no samples k would be clamped to 0 and n / k
    // would divide by zero.
    if (n == 0)
        return ResultOk;

    Result result = ResultOk;
    int kind = int(type);
    if (kind < CV_LeaveOneOut || kind > CV_Custom) {
        kind = CV_Interleaved;
        result = ResultError;
    }
    // A custom code is a valid request, so it takes the interleaved pattern without turning the
    // result into an error.
    if (kind == CV_Custom)
        kind = CV_Interleaved;
    if (kind == CV_LeaveOneOut) {
        for (unsigned i = 0; i < n; ++i)
            out[i] = i;
        return result;
    }

    unsigned k = unsigned(std::max(nSegments, 1));
    // Afterwards 1 <= k <= n holds, so q below is at least 1 and blockOf can divide by it.
    if (nSegments < 1 || k > n) {
        k = std::min(std::max(k, 1u), n);
        result = ResultError;
    }
    unsigned start = 0;
    if (startingSample < 1 || startingSample > nSamples)
        result = ResultError;
    else
        start = unsigned(startingSample - 1);

    // Segment of the r-th position of the pattern.
    const unsigned q = n / k, rem = n % k;
    // With n = 10 and k = 3, q is 3, rem is 1 and big is 4: positions 0-3 give segment 0, 4-6
    // segment 1 and 7-9 segment 2.
    auto blockOf = [&](unsigned r) {
        // rem blocks of q + 1 samples, then blocks of q samples.
        const unsigned big = rem * (q + 1);
        return r < big ? r / (q + 1) : rem + (r - big) / q;
    };

    std::vector<unsigned> order(n);
    std::iota(order.begin(), order.end(), 0u);
    if (kind == CV_Random) {
        // Fisher-Yates shuffle seeded from the arguments.
        SplitMix64 rng{0x4C756D6574726978ull ^ (std::uint64_t(n) << 32) ^ std::uint64_t(k)};
        // Drawing below i + 1 lets an element stay in place, which a uniform shuffle needs.
        for (unsigned i = n - 1; i > 0; --i)
            std::swap(order[i], order[rng.below(i + 1)]);
    }
    for (unsigned i = 0; i < n; ++i) {
        // Adding n first keeps the unsigned difference from wrapping below zero: with n = 5 and
        // start = 2, sample 2 gets position 0 and sample 0 position 3.
        const unsigned r = (i + n - start) % n;   // position in the shifted pattern
        const unsigned pos = order[r];
        // The shuffled positions are a permutation, so random segments are as even in size as
        // interleaved ones.
        out[i] = kind == CV_Blocks ? blockOf(pos) : pos % k;
    }
    return result;
}

QString cvIndexProblem(CV_Type type, int nSegments, int startingSample, int nSamples)
{
    const int kind = int(type);
    if (kind < CV_LeaveOneOut || kind > CV_Custom)
        return QCoreApplication::translate("KVB::Gfun", "Unknown cross-validation kind %1.").arg(kind);
    if (kind == CV_LeaveOneOut || nSamples <= 0)
        return QString();
    if (nSegments < 2)
        return QCoreApplication::translate("KVB::Gfun", "A cross-validation needs at least two segments.");
    // The first arg fills both %1 places, so the second goes to %2.
    if (nSegments > nSamples)
        return QCoreApplication::translate("KVB::Gfun", "A cross-validation in %1 segments needs at least %1 "
                                                        "samples; there are %2.")
            .arg(nSegments)
            .arg(nSamples);
    if (startingSample < 1 || startingSample > nSamples)
        return QCoreApplication::translate("KVB::Gfun", "The cross-validation starts at sample %1; there are %2 "
                                                        "samples.")
            .arg(startingSample)
            .arg(nSamples);
    return QString();
}

Result applyYOrder(const arma::Col<unsigned int>& cvIndex, const arma::vec& y, CV_Y_Order order,
                   arma::Col<unsigned int>& out)
{
    // Copied first so that the error returns also leave the unsorted vector in out. For sorted
    // order out must be a different object from cvIndex, since the loop below would otherwise read
    // entries it had already overwritten.
    out = cvIndex;
    if (order == CV_Y_Original)
        return ResultOk;
    // NaN has no place in an ordering, and Armadillo's index sort throws on it.
    if (order != CV_Y_Sorted || y.n_elem != cvIndex.n_elem || y.has_nan())
        return ResultError;
    // For y = (3, 1, 2) byY is (1, 2, 0), so the pattern 0, 1, 2 becomes out = (2, 0, 1).
    const arma::uvec byY = arma::stable_sort_index(y);
    for (arma::uword r = 0; r < byY.n_elem; ++r)
        out[byY[r]] = cvIndex[r];   // the r-th smallest y takes the r-th pattern entry
    return ResultOk;
}

std::vector<arma::uvec> cvSegments(const arma::Col<unsigned int>& cvIndex)
{
    // The map orders segments by number, and numbers that do not occur leave no empty list: the
    // vector (5, 2, 5) gives {1} and then {0, 2}. A list's position therefore need not equal its
    // segment number.
    std::map<unsigned, std::vector<arma::uword>> bySegment;
    for (arma::uword i = 0; i < cvIndex.n_elem; ++i)
        bySegment[cvIndex[i]].push_back(i);
    std::vector<arma::uvec> segments;
    segments.reserve(bySegment.size());
    for (auto& s : bySegment)
        segments.emplace_back(s.second);
    return segments;
}

Result checkCVindex(const arma::Col<unsigned int>& cvIndex, int nSamples, int nComponents, bool centred,
                    QString& message)
{
    if (int(cvIndex.n_elem) != nSamples) {
        message = QCoreApplication::translate("KVB::Gfun",
                                              "The cross-validation segment vector has %1 entries for %2 samples.")
                      .arg(cvIndex.n_elem)
                      .arg(nSamples);
        return ResultError;
    }
    const auto segments = cvSegments(cvIndex);
    if (segments.size() < 2) {
        message = QCoreApplication::translate("KVB::Gfun",
                                              "Cross-validation needs at least 2 segments; the segment vector has %1.")
                      .arg(segments.size());
        return ResultError;
    }
    // The largest segment leaves the fewest calibration samples, so testing that one case covers
    // every segment.
    arma::uword largest = 0;
    for (const auto& s : segments)
        largest = std::max(largest, s.n_elem);
    const int smallestCalibration = nSamples - int(largest);
    // Centring uses up one degree of freedom. With 10 samples and a largest segment of 4, 6
    // remain: enough for 5 centred components, not for 6.
    const int needed = nComponents + (centred ? 1 : 0);
    if (smallestCalibration < needed) {
        message = QCoreApplication::translate(
                      "KVB::Gfun",
                      "Too few samples for %1 components with this cross-validation: the largest "
                      "segment (%2 samples) leaves %3 calibration samples, at least %4 are needed.")
                      .arg(nComponents)
                      .arg(largest)
                      .arg(smallestCalibration)
                      .arg(needed);
        return ResultError;
    }
    return ResultOk;
}

} // namespace Gfun
} // namespace KVB
