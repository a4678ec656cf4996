#pragma once

#include <armadillo>

namespace KVB {
namespace Partition {

// Uniform in y: the n samples are ranked by y (ascending, stable, so equal
// values keep their row order) and exactly validationCount of them go to
// validation, evenly spaced in rank: rank position
//   floor(1 + (k + 0.5) * (n - 2) / validationCount),  k = 0 .. validationCount - 1,
// which never takes the first or the last rank, so the lowest and the
// highest y stay in calibration. `order` receives the calibration rows in
// rank order followed by the validation rows in rank order (0-based), so
// the first n - validationCount entries are the calibration set.
// Returns 0; -1 when y is empty or holds NaN or an infinity, or when
// validationCount is not in 1 .. n - 2.
int yUniformOrder(arma::Col<unsigned int>& order, const arma::vec& y, int validationCount);

} // namespace Partition
} // namespace KVB
