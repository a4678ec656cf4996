/*
 * Multiplies a whole array by a number when one operand is a handle, and passes operands without a
 * handle to the engine's operator. The number may stand on either side, since the product does not
 * depend on the order.
 */
#include "algorithms/pretreat/CalcMulOperator.h"

#include <cmath>

#include "algorithms/pretreat/CalcArrays.h"

namespace KVB {
namespace Calc {

void OprtMulArrays::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc)
{
    if (CalcArrays* arrays = CalcArrays::active()) {
        const CalcArray* x = arrays->find(*arg[0]);
        const CalcArray* y = arrays->find(*arg[1]);
        if (x || y) {
            const mup::IValue& number = x ? *arg[1] : *arg[0];
            if ((x && y) || !number.IsScalar())
                throw CalcFallback();
            const CalcArray* a = x ? x : y;
            const std::complex<double> s(number.GetFloat(), number.GetImag());
            CalcArray out;
            out.rows = a->rows;
            out.cols = a->cols;
            const arma::uword n = a->size();
            out.re.set_size(n);
            // The imaginary parts are collected in full and dropped at the end if all are +0.
            // makeStoredArray would not do here, as it turns an imaginary -0 into +0.
            out.im.set_size(n);
            bool complex = false;
            for (arma::uword k = 0; k < n; ++k) {
                // Real operands take the complex product too, because it settles the sign of a
                // zero imaginary part: -2 times -3 gives 6 with the imaginary part -0.
                const std::complex<double> z = a->at(k) * s;
                out.re[k] = z.real();
                out.im[k] = z.imag();
                // A -0 is kept: the engine keeps it too.
                complex = complex || z.imag() != 0.0 || std::signbit(z.imag());
            }
            if (!complex)
                out.im.reset();
            *ret = arrays->add(std::move(out));
            return;
        }
    }
    mup::OprtMulCmplx::Eval(ret, arg, argc);
}

mup::IToken* OprtMulArrays::Clone() const
{
    return new OprtMulArrays(*this);
}

} // namespace Calc
} // namespace KVB
