#pragma once

#include <muparserx/mpOprtCmplx.h>

namespace KVB {
namespace Calc {

// The engine's sign operator "-", which also negates a whole column array of
// the calculator as the engine negates a column matrix (both parts negated,
// -0 kept). The engine's negation of a row stays the engine's.
class OprtSignArrays : public mup::OprtSignCmplx
{
public:
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;
    mup::IToken* Clone() const override;
};

} // namespace Calc
} // namespace KVB
