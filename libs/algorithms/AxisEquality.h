#pragma once

#include <armadillo>

namespace KVB {

// The one rule for two wavelength axes being the same: as many points, each
// within axisTolerance() of its partner. Everything that compares axes
// (samples against a model, rows added to a matrix, a folder merged into a
// matrix, rows from the sample database) asks this.
//
// The tolerance is a twentieth of the median step between neighbouring
// wavelengths. A wavelength stored to a tenth of the step or finer is
// rounded by at most that much: text files that keep one decimal on a 2 nm
// grid (0.05 nm), 32-bit floats as SPC files keep them (7 digits, some
// 1e-4 nm at 1000 nm), and the arithmetic of evenly spaced axes (1e-12)
// all pass. An axis a quarter or a third of a step off is another
// instrument's: it is five times beyond that and is refused. A single
// point is compared within a millionth of its size.
double axisTolerance(const arma::rowvec& axis);
bool sameAxis(const arma::rowvec& a, const arma::rowvec& b);
// The first position at which two axes of one length differ by more than
// the tolerance of a, or -1.
long firstAxisDifference(const arma::rowvec& a, const arma::rowvec& b);
// Whether an axis is a plain count of its columns (0, 1, 2, ... or 1, 2,
// 3, ...): what an import generates where the file holds no wavelengths.
// Such an axis tells no more than a position does.
bool isCountAxis(const arma::rowvec& axis);

} // namespace KVB
