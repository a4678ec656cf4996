#include "algorithms/pretreat/CalcSumOperator.h"

#include <muparserx/mpMatrixError.h>
#include <muparserx/mpValue.h>

#include "algorithms/pretreat/CalcNumber.h"

namespace KVB {
namespace Calc {

OprtSumCmplx::OprtSumCmplx(const mup::char_type* ident, bool subtract)
    : mup::IOprtBin(ident, int(mup::prADD_SUB), mup::oaLEFT), m_subtract(subtract)
{
}

void OprtSumCmplx::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int)
{
    const mup::IValue& a = *arg[0];
    const mup::IValue& b = *arg[1];
    const mup::string_type& ident = GetIdent();
    const double sign = m_subtract ? -1.0 : 1.0;

    if (a.IsMatrix() && b.IsMatrix()) {
        const mup::matrix_type& mb = b.GetArray();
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
    const mup::IValue& bad = firstBad ? a : b;
    throw mup::ParserError(mup::ErrorContext(mup::ecTYPE_CONFLICT_FUN, GetExprPos(), ident, bad.GetType(), 'c',
                                             firstBad ? 1 : 2));
}

} // namespace Calc
} // namespace KVB
