/*
 * Adds and subtracts with one routine, in which a sign of +1 or -1 decides between the two. Eval
 * tries the calculator's stored arrays first: if either operand is one, sumArrays gives the result
 * or throws CalcFallback. Otherwise it works on the engine's own values, testing in turn for two
 * matrices, a matrix with a real number on either side, and two numbers; what is left is a type
 * error.
 */
#include "algorithms/pretreat/CalcSumOperator.h"

#include <muparserx/mpMatrixError.h>
#include <muparserx/mpValue.h>

#include "algorithms/pretreat/CalcArrays.h"
#include "algorithms/pretreat/CalcNumber.h"

namespace KVB {
namespace Calc {

OprtSumCmplx::OprtSumCmplx(const mup::char_type* ident, bool subtract)
    : mup::IOprtBin(ident, int(mup::prADD_SUB), mup::oaLEFT), m_subtract(subtract)
{
}

namespace {

// The sum or difference over whole arrays, as the matrix forms below give it
// element by element.
CalcArray sumArrays(const CalcArray* x, const mup::IValue& a, const CalcArray* y, const mup::IValue& b,
                    double sign)
{
    // At least one of x and y is non-null here. A null one means that operand is not a stored
    // array, so it must be a real number to be accepted below.
    if (x && y) {
        if (!x->sameShape(*y))
            throw CalcFallback();
        if (x->isReal() && y->isReal()) {
            // Imaginary parts +0 on both sides: a real sum, whose zero is +0.
            CalcArray out;
            out.rows = x->rows;
            out.cols = x->cols;
            out.re.set_size(x->size());
            const double* p = x->real();
            const double* q = y->real();
            double* r = out.re.memptr();
            // Adding 0.0 changes nothing but a negative zero: (-0) + (-0) gives -0, which then
            // becomes +0.
            for (arma::uword k = 0, n = x->size(); k < n; ++k)
                r[k] = (p[k] + sign * q[k]) + 0.0;
            return out;
        }
        return makeStoredArray(x->rows, x->cols, [&](arma::uword k) { return x->at(k) + sign * y->at(k); });
    }
    // The sign is folded into the number once: for x - 3, s is -3 and each element becomes x +
    // (-3).
    if (x && isRealScalar(b)) {
        const Complex s(sign * b.GetFloat());
        return makeStoredArray(x->rows, x->cols, [&](arma::uword k) { return x->at(k) + s; });
    }
    // Here the sign goes with the array instead, so 5 - y is formed as 5 + (-1) y and keeps the
    // written order.
    if (y && isRealScalar(a)) {
        const Complex s(a.GetFloat());
        return makeStoredArray(y->rows, y->cols, [&](arma::uword k) { return s + sign * y->at(k); });
    }
    throw CalcFallback();
}

} // namespace

void OprtSumCmplx::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int)
{
    const mup::IValue& a = *arg[0];
    const mup::IValue& b = *arg[1];
    const mup::string_type& ident = GetIdent();
    const double sign = m_subtract ? -1.0 : 1.0;

    if (CalcArrays* arrays = CalcArrays::active()) {
        const CalcArray* x = arrays->find(a);
        const CalcArray* y = arrays->find(b);
        if (x || y) {
            *ret = arrays->add(sumArrays(x, a, y, b, sign));
            return;
        }
    }

    if (a.IsMatrix() && b.IsMatrix()) {
        const mup::matrix_type& mb = b.GetArray();
        // m is a copy that is overwritten in place, so the operand's own matrix keeps its values;
        // mb is only read.
        mup::matrix_type m = a.GetArray();
        if (m.GetRows() != mb.GetRows() || m.GetCols() != mb.GetCols())
            throw mup::MatrixError("Matrix dimension mismatch");
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, elementNumber(e, ident) + sign * elementNumber(mb.At(i, j), ident));
            }
        *ret = m;
        return;
    }
    if (a.IsMatrix() && isRealScalar(b)) {
        const Complex s(sign * b.GetFloat());
        mup::matrix_type m = a.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, elementNumber(e, ident) + s);
            }
        *ret = m;
        return;
    }
    if (isRealScalar(a) && b.IsMatrix()) {
        const Complex s(a.GetFloat());
        mup::matrix_type m = b.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                storeNumber(e, s + sign * elementNumber(e, ident));
            }
        *ret = m;
        return;
    }
    if (a.IsScalar() && b.IsScalar()) {
        storeNumber(*ret, scalarNumber(a) + sign * scalarNumber(b));
        return;
    }
    // A string, a boolean, or a matrix with a complex number.
    const bool firstBad = !a.IsScalar();
    // The first operand is blamed unless it is a scalar: a matrix plus a complex number names
    // operand 1, a complex number plus a matrix names operand 2.
    const mup::IValue& bad = firstBad ? a : b;
    throw mup::ParserError(mup::ErrorContext(mup::ecTYPE_CONFLICT_FUN, GetExprPos(), ident, bad.GetType(), 'c',
                                             firstBad ? 1 : 2));
}

} // namespace Calc
} // namespace KVB
