#include "algorithms/pretreat/CalcSignOperator.h"

#include <algorithm>

#include "algorithms/pretreat/CalcArrays.h"

namespace KVB {
namespace Calc {

void OprtSignArrays::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc)
{
    if (CalcArrays* arrays = CalcArrays::active()) {
        if (const CalcArray* a = arrays->find(*arg[0])) {
            if (a->rows == 1 && a->cols > 1)
                throw CalcFallback();
            CalcArray out;
            out.rows = a->rows;
            out.cols = a->cols;
            out.re = -arma::vec(const_cast<double*>(a->real()), a->size(), false, true);
            // Every imaginary part becomes -0 or the negation of its own.
            if (a->isReal()) {
                // Filled by hand: a fill with zero writes +0 whatever its sign.
                out.im.set_size(a->size());
                std::fill(out.im.begin(), out.im.end(), -0.0);
            } else {
                out.im = -a->im;
            }
            *ret = arrays->add(std::move(out));
            return;
        }
    }
    mup::OprtSignCmplx::Eval(ret, arg, argc);
}

mup::IToken* OprtSignArrays::Clone() const
{
    return new OprtSignArrays(*this);
}

} // namespace Calc
} // namespace KVB
