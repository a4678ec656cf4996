#pragma once

// Comparisons of computed numbers with their references. Each one states its
// rule; the tests keep the tolerances they had: relative where they were
// relative (to the reference, to the larger of both, or to a floor of 1),
// absolute where they were absolute, exact where they were exact.

#include <armadillo>

namespace TestSupport {

// --- deviations (the test compares them with its tolerance) ---

// max |a - b| / max |b|: the deviation relative to the reference's scale
// (divided by 1 where b is all zeros); infinite when the shapes differ.
double relDev(const arma::mat& a, const arma::mat& b);

// relDev over the reference's finite entries only; infinite when the
// shapes differ or when a and b are not NaN at the same places; 0 for
// empty matrices or a reference without finite entries.
double relDevFinite(const arma::mat& a, const arma::mat& b);

// Largest element-wise |a - b| / max(1, |b|); HUGE_VAL when the shapes
// differ.
double maxElementRelDiff(const arma::mat& a, const arma::mat& b);

// Largest |a - b|, NaN pairs skipped; NaN when the shapes differ or where
// only one of a pair is NaN.
double maxAbsDiff(const arma::mat& a, const arma::mat& b);

// --- relative comparisons ---

// max |a - b| <= tol * max(1, max |b|), same shape (empty matrices agree).
bool nearScaled(const arma::mat& a, const arma::mat& b, double tol);

// Armadillo's relative comparison (|a - b| <= tol * max(|a|, |b|) element
// by element) of two non-empty matrices of the same shape.
bool nearRel(const arma::mat& a, const arma::mat& b, double tol);

// |a - b| <= tol * max(1, |b|); NaN equals only NaN.
bool closeRel(double a, double b, double tol);

// |a - b| <= tol * max(1, |a|, |b|).
bool closeSym(double a, double b, double tol);

// |a - b| <= rel * |b| + absTol: relative to the value, with an absolute
// floor for values near zero.
bool closeRelAbs(double a, double b, double rel, double absTol);

// --- absolute comparisons ---

// max |a - b| <= tol for two non-empty matrices of the same shape.
bool nearAbs(const arma::mat& a, const arma::mat& b, double tol);

// Same number of elements and Armadillo's absolute comparison
// (|a - b| <= tol element by element; NaN equals nothing); empty agree.
bool approxAbs(const arma::mat& a, const arma::mat& b, double tol);

// --- exact comparisons ---

// Same shape and the same bits in every element (-0 differs from 0, NaNs
// of the same payload agree).
bool sameBits(const arma::mat& a, const arma::mat& b);
bool sameBits(double a, double b);

// sameBits, where any NaN equals any NaN.
bool sameBitsOrNaN(double a, double b);

// a == b (0 equals -0), where any NaN equals any NaN; for matrices, of
// the same shape, element by element.
bool equalOrBothNaN(double a, double b);
bool equalOrBothNaN(const arma::mat& a, const arma::mat& b);

// Same shape and every element == (0 equals -0, NaN equals nothing).
bool equalValues(const arma::mat& a, const arma::mat& b);

// Same number of elements and every element == (NaN equals nothing).
bool equalElements(const arma::rowvec& a, const arma::rowvec& b);
bool equalElements(const arma::Col<unsigned int>& a, const arma::Col<unsigned int>& b);

} // namespace TestSupport
