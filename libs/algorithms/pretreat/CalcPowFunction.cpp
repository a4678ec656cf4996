/*
 * Implements pow(x, y) for numbers, matrices and whole arrays, with calcPower as the element
 * formula. Eval sends operands that include a handle to powerArrays and returns the handle of the
 * new array. Without a handle it pairs two matrices element by element, applies a scalar to each
 * element of a matrix, or raises one number to another. powerArrays follows the same pairing, so
 * both routes treat an imaginary part alike.
 */
#include "algorithms/pretreat/CalcPowFunction.h"

#include <muparserx/mpMatrixError.h>
#include <muparserx/mpValue.h>

#include "algorithms/pretreat/CalcArrays.h"
#include "algorithms/pretreat/CalcNumber.h"

namespace KVB {
namespace Calc {

namespace {

// The principal power; exact real powers where the result is real.
Complex calcPower(const Complex& x, const Complex& y)
{
    // The real power is used for a base of at least 0 or a whole exponent, so (-2)^3 is exactly -8
    // with no imaginary remainder from rounding. A negative base with a fractional exponent goes
    // to the complex power: (-8)^(1/3) is about 1 + 1.73i, the principal value, not -2.
    if (x.imag() == 0.0 && y.imag() == 0.0 && (x.real() >= 0.0 || y.real() == std::trunc(y.real())))
        return Complex(std::pow(x.real(), y.real()));
    return std::pow(x, y);
}

// The power over a whole array, as the matrix forms below give it element by
// element.
CalcArray powerArrays(const CalcArray* x, const mup::IValue& a, const CalcArray* y, const mup::IValue& b)
{
    if (x && y) {
        // Arrays of different shape are left to the engine's matrices, where Eval reports the
        // mismatch.
        if (!x->sameShape(*y))
            throw CalcFallback();
        return makeStoredArray(x->rows, x->cols, [&](arma::uword k) { return calcPower(x->at(k), y->at(k)); });
    }
    if (x && b.IsScalar()) {
        // A complex exponent loses its imaginary part here too.
        const Complex p(b.GetFloat(), 0.0);
        if (x->isReal() && p.real() == std::trunc(p.real())) {
            // Real bases, a whole exponent: every power is real.
            CalcArray out;
            out.rows = x->rows;
            out.cols = x->cols;
            out.re.set_size(x->size());
            const double* v = x->real();
            // Adding 0.0 turns -0 into +0, as makeStoredArray would: (-0)^3 is -0 and is kept as
            // 0.
            for (arma::uword k = 0, n = x->size(); k < n; ++k)
                out.re[k] = std::pow(v[k], p.real()) + 0.0;
            return out;
        }
        // Taken for complex bases or a fractional exponent. calcPower decides for each element, so
        // 4 and -4 to the power 0.5 give 2 and about 2i.
        return makeStoredArray(x->rows, x->cols, [&](arma::uword k) { return calcPower(x->at(k), p); });
    }
    if (y && a.IsScalar()) {
        // The base keeps only its real part, as in the scalar and matrix branch of Eval.
        const Complex base(a.GetFloat(), 0.0);
        return makeStoredArray(y->rows, y->cols, [&](arma::uword k) { return calcPower(base, y->at(k)); });
    }
    // Reached when the operand beside the array is neither an array nor a scalar.
    throw CalcFallback();
}

} // namespace

FunCmplxPow::FunCmplxPow() : mup::ICallback(mup::cmFUNC, "pow", 2) {}

void FunCmplxPow::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int)
{
    const mup::IValue& x = *arg[0];
    const mup::IValue& y = *arg[1];
    const mup::string_type& ident = GetIdent();
    // Handles are looked up first because they are strings and would otherwise end in the last
    // branch, which reads its operands as numbers.
    if (CalcArrays* arrays = CalcArrays::active()) {
        const CalcArray* xa = arrays->find(x);
        const CalcArray* ya = arrays->find(y);
        if (xa || ya) {
            *ret = arrays->add(powerArrays(xa, x, ya, y));
            return;
        }
    }
    if (x.IsMatrix() && y.IsMatrix()) {
        const mup::matrix_type& b = y.GetArray();
        mup::matrix_type m = x.GetArray();
        // Checked before the loop because the indices run over m and are used for b as well. A 1 x
        // 1 matrix is not stretched to fit a larger one.
        if (m.GetRows() != b.GetRows() || m.GetCols() != b.GetCols())
            throw mup::MatrixError("Matrix dimension mismatch");
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                // Both elements are read before the result replaces the one in m; b is only a
                // reference to the exponent matrix and is not changed.
                storeNumber(e, calcPower(elementNumber(e, ident), elementNumber(b.At(i, j), ident)));
            }
        *ret = m;
    } else if (x.IsMatrix() && y.IsScalar()) {
        // A complex exponent loses its imaginary part here.
        const Complex p(y.GetFloat(), 0.0);
        mup::matrix_type m = x.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, calcPower(elementNumber(e, ident), p));
            }
        *ret = m;
    } else if (x.IsScalar() && y.IsMatrix()) {
        // The base loses its imaginary part: 2+3i raised to a matrix holding 1 and 2 gives 2 and
        // 4.
        const Complex base(x.GetFloat(), 0.0);
        mup::matrix_type m = y.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, calcPower(base, elementNumber(e, ident)));
            }
        *ret = m;
    } else {
        // Between two scalars both imaginary parts count, so pow(2, i) is a true complex power. An
        // operand that is not a number raises the engine's conversion error in scalarNumber.
        storeNumber(*ret, calcPower(scalarNumber(x), scalarNumber(y)));
    }
}

const mup::char_type* FunCmplxPow::GetDesc() const
{
    return "pow(x) - Returns the pow value of x.";
}

mup::IToken* FunCmplxPow::Clone() const
{
    return new FunCmplxPow(*this);
}

} // namespace Calc
} // namespace KVB
