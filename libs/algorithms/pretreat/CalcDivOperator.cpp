/*
 * Evaluates "/" either over whole arrays or over the engine's own values. Eval first asks the
 * active CalcArrays whether an operand is a handle; if one is, divideArrays computes the complete
 * quotient and the result is a new handle. Otherwise the operand types choose between plain
 * floating-point division, a loop over a matrix and the complex quotient. Operands that
 * divideArrays has no form for raise CalcFallback.
 */
#include "algorithms/pretreat/CalcDivOperator.h"

#include <muparserx/mpValue.h>

#include "algorithms/pretreat/CalcArrays.h"
#include "algorithms/pretreat/CalcNumber.h"

namespace KVB {
namespace Calc {

namespace {

// Multiplies numerator and denominator by the conjugate of b, which makes the denominator real.
// For (1+2i)/(3+4i), d is 25 and the result is 11/25 + 2/25 i, that is 0.44 + 0.08i.
Complex calcQuotient(const Complex& a, const Complex& b)
{
    const double p = a.real(), q = a.imag(), r = b.real(), t = b.imag();
    const double d = r * r + t * t;
    return Complex((p * r + q * t) / d, (q * r - p * t) / d);
}

// The test for 0 comes first because both formulas below would divide by it. Two real operands
// take a single division, which rounds once and does not square the divisor; 1e200 squared would
// already be infinite.
Complex calcElementQuotient(const Complex& a, const Complex& b)
{
    if (b.real() == 0.0 && b.imag() == 0.0)
        throw divideByZero();
    if (a.imag() == 0.0 && b.imag() == 0.0)
        return Complex(a.real() / b.real());
    return calcQuotient(a, b);
}

// The quotient over a whole array, as the matrix forms below give it element
// by element; a divisor of 0 leaves the engine to say so.
CalcArray divideArrays(const CalcArray* x, const mup::IValue& a, const CalcArray* y, const mup::IValue& b)
{
    if (x && !y && isRealScalar(b)) {
        const double d = b.GetFloat();
        if (d == 0.0)
            throw CalcFallback();
        if (x->isReal()) {
            CalcArray out;
            out.rows = x->rows;
            out.cols = x->cols;
            out.re.set_size(x->size());
            const double* p = x->real();
            double* r = out.re.memptr();
            // Adding 0.0 turns a quotient of -0 into +0, as CalcArrays::stored does on the other
            // path: 0 / -2 gives -0 and is kept as 0.
            for (arma::uword k = 0, n = x->size(); k < n; ++k)
                r[k] = p[k] / d + 0.0;
            return out;
        }
        const Complex s(d);
        return makeStoredArray(x->rows, x->cols, [&](arma::uword k) { return calcElementQuotient(x->at(k), s); });
    }
    if (y && !x && isRealScalar(a)) {
        const Complex s(a.GetFloat());
        // The divisors are scanned before any quotient is formed, because calcElementQuotient
        // would throw the division error itself instead of CalcFallback. A complex element counts
        // as 0 only when both of its parts are 0.
        for (arma::uword k = 0, n = y->size(); k < n; ++k)
            if (y->real()[k] == 0.0 && (y->isReal() || y->im[k] == 0.0))
                throw CalcFallback();
        return makeStoredArray(y->rows, y->cols, [&](arma::uword k) { return calcElementQuotient(s, y->at(k)); });
    }
    // Reached for an array divided by an array, and for an array paired with a complex number or
    // with anything else that is not a real scalar.
    throw CalcFallback();
}

} // namespace

OprtDivCmplx::OprtDivCmplx() : mup::IOprtBin("/", int(mup::prMUL_DIV), mup::oaLEFT) {}

void OprtDivCmplx::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int)
{
    const mup::IValue& a = *arg[0];
    const mup::IValue& b = *arg[1];
    const mup::string_type& ident = GetIdent();
    if (CalcArrays* arrays = CalcArrays::active()) {
        const CalcArray* x = arrays->find(a);
        const CalcArray* y = arrays->find(b);
        if (x || y) {
            *ret = arrays->add(divideArrays(x, a, y, b));
            return;
        }
    }
    // Two real scalars are not tested for 0, so 1/0 gives infinity here, while the same divisor
    // for a matrix element throws.
    if (isRealScalar(a) && isRealScalar(b)) {
        storeNumber(*ret, Complex(a.GetFloat() / b.GetFloat()));
    } else if (a.IsMatrix() && isRealScalar(b)) {
        const Complex s(b.GetFloat());
        // m is a copy, so the operand keeps its values while the elements are overwritten one by
        // one.
        mup::matrix_type m = a.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, calcElementQuotient(elementNumber(e, ident), s));
            }
        *ret = m;
    } else if (isRealScalar(a) && b.IsMatrix()) {
        const Complex s(a.GetFloat());
        mup::matrix_type m = b.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, calcElementQuotient(s, elementNumber(e, ident)));
            }
        *ret = m;
    } else {
        // Reading a matrix or a string as a number raises the engine's
        // conversion error.
        const Complex x = scalarNumber(a);
        const Complex y = scalarNumber(b);
        storeNumber(*ret, calcQuotient(x, y));
    }
}

const mup::char_type* OprtDivCmplx::GetDesc() const
{
    return "division";
}

mup::IToken* OprtDivCmplx::Clone() const
{
    return new OprtDivCmplx(*this);
}

} // namespace Calc
} // namespace KVB
