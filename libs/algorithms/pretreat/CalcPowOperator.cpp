/*
 * Keeps stored calculator arrays away from the complex power operator: finding one among the
 * operands throws CalcFallback, and any other operands go to the engine's own evaluation.
 */
#include "algorithms/pretreat/CalcPowOperator.h"

#include "algorithms/pretreat/CalcArrays.h"

namespace KVB {
namespace Calc {

void OprtPowArrays::Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc)
{
    if (CalcArrays* arrays = CalcArrays::active())
        for (int k = 0; k < argc; ++k)
            if (arrays->find(*arg[k]))
                throw CalcFallback();
    mup::OprtPowCmplx::Eval(ret, arg, argc);
}

mup::IToken* OprtPowArrays::Clone() const
{
    return new OprtPowArrays(*this);
}

} // namespace Calc
} // namespace KVB
