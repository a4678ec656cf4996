#pragma once

#include <armadillo>

namespace KVB {

// Sets m to rows x cols without initialising it and, for large sizes (4 MB
// and more) on Linux, advises the kernel to back it with transparent huge
// pages before it is first touched, as numpy does for its arrays: writing a
// fresh output of hundreds of megabytes then costs a few hundred page faults
// instead of tens of thousands (which on a virtual machine can take longer
// than the computation itself).
void setSizeLarge(arma::mat& m, arma::uword rows, arma::uword cols);

// The matrix a routine writes a rows x cols result into: the caller's `out`
// itself when it already has that size and is not the input (no
// allocation), otherwise a fresh matrix (setSizeLarge) that finish() moves
// into `out`. Lets routines accept out == input while writing in place
// whenever they safely can.
class OutputMatrix
{
public:
    OutputMatrix(arma::mat& out, const arma::mat& input, arma::uword rows, arma::uword cols);
    // Whether an OutputMatrix made of these would write into `out` itself
    // (so that a routine must finish its checks before it starts).
    static bool writesInPlace(const arma::mat& out, const arma::mat& input, arma::uword rows, arma::uword cols);
    arma::mat& get() { return m_direct ? m_out : m_fresh; }
    void finish();

private:
    arma::mat& m_out;
    arma::mat m_fresh;
    bool m_direct;
};

} // namespace KVB
