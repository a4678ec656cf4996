#pragma once

#include <armadillo>

#include <complex>
#include <deque>

#include <muparserx/mpValue.h>

namespace KVB {
namespace Calc {

// One matrix-valued intermediate of an expression evaluated over whole
// columns (or rows): rows x cols complex numbers in column order, the real
// parts in re (or borrowed from the data through view) and the imaginary
// parts in im, which is empty while every imaginary part is +0.
struct CalcArray
{
    arma::uword rows = 0;
    arma::uword cols = 0;
    arma::vec re;
    const double* view = nullptr;
    arma::vec im;

    arma::uword size() const { return rows * cols; }
    const double* real() const { return view ? view : re.memptr(); }
    bool isReal() const { return im.is_empty(); }
    std::complex<double> at(arma::uword k) const
    {
        return std::complex<double>(real()[k], im.is_empty() ? 0.0 : im[k]);
    }
    bool sameShape(const CalcArray& other) const { return rows == other.rows && cols == other.cols; }
};

// Thrown by an operation of the calculator's package that has no
// whole-array form for its operands (a matrix product, a complex number
// where the engine refuses one, a divisor of 0 ...): the calculator then
// evaluates the expression again with the engine's own matrices, which give
// the engine's result or message.
struct CalcFallback
{
};

// The arrays of one evaluation over whole columns or rows. While a Scope
// lives, the package's operations on this thread take a string value that
// names one of its arrays (a handle) as that matrix and hand back handles of
// new arrays; the engine parses the expression and drives the evaluation as
// ever, but each operation runs once over the whole array instead of once
// per element inside the engine's matrix of values.
class CalcArrays
{
public:
    class Scope
    {
    public:
        explicit Scope(CalcArrays& arrays);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        CalcArrays* m_previous;
    };

    // The arrays of the running evaluation on this thread, or null.
    static CalcArrays* active();

    // A handle of an array over `values` (borrowed: they must outlive the
    // evaluation).
    mup::Value borrow(const double* values, arma::uword rows, arma::uword cols);
    // A handle of a new array, taken over.
    mup::Value add(CalcArray&& array);
    // The array a value names, or null for any other value.
    const CalcArray* find(const mup::IValue& value) const;

    void clear() { m_arrays.clear(); }

    // What the package stores for a number it computed: the imaginary part
    // is kept when it is not 0; otherwise the number is real and a zero real
    // part is +0 (a whole number is kept as an integer, which has no -0).
    static std::complex<double> stored(const std::complex<double>& z)
    {
        return z.imag() != 0.0 ? z : std::complex<double>(z.real() + 0.0, 0.0);
    }

private:
    std::deque<CalcArray> m_arrays;
};

// Builds the array of `count` numbers made by f(k) (k = 0 .. count - 1), each
// as the package stores it; the imaginary parts are kept only when one of
// them is not 0.
template <class F>
CalcArray makeStoredArray(arma::uword rows, arma::uword cols, F&& f)
{
    CalcArray out;
    out.rows = rows;
    out.cols = cols;
    const arma::uword n = rows * cols;
    out.re.set_size(n);
    bool complex = false;
    for (arma::uword k = 0; k < n; ++k) {
        const std::complex<double> z = CalcArrays::stored(f(k));
        out.re[k] = z.real();
        if (z.imag() != 0.0) {
            if (!complex) {
                out.im.zeros(n);
                complex = true;
            }
            out.im[k] = z.imag();
        }
    }
    return out;
}

} // namespace Calc
} // namespace KVB
