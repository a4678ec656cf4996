#pragma once

#include <muparserx/mpOprtCmplx.h>

namespace KVB {
namespace Calc {

// The engine's "*", which also multiplies a whole array of the calculator by
// a number, element by element as the engine multiplies a matrix by one
// (the complex product, no number stored otherwise than the engine stores
// it). A product of two matrices stays the engine's.
class OprtMulArrays : public mup::OprtMulCmplx
{
public:
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;
    mup::IToken* Clone() const override;
};

} // namespace Calc
} // namespace KVB
