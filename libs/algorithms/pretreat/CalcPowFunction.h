#pragma once

#include <muparserx/mpICallback.h>

namespace KVB {
namespace Calc {

// pow(x, y) of the calculator: the complex power of two numbers, and
// element by element when either argument is a matrix (a scalar is spread
// over the matrix; two matrices must have the same shape).
class FunCmplxPow : public mup::ICallback
{
public:
    FunCmplxPow();
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;
    const mup::char_type* GetDesc() const override;
    mup::IToken* Clone() const override;
};

} // namespace Calc
} // namespace KVB
