#pragma once

#include <muparserx/mpIOprt.h>

namespace KVB {
namespace Calc {

// "/" of the calculator: real numbers by floating-point rules, a matrix by a
// real number and a real number by a matrix element by element (an element
// divisor of 0 stops the evaluation), otherwise the complex quotient.
class OprtDivCmplx : public mup::IOprtBin
{
public:
    OprtDivCmplx();
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;
    const mup::char_type* GetDesc() const override;
    mup::IToken* Clone() const override;
};

} // namespace Calc
} // namespace KVB
