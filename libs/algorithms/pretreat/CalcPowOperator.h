#pragma once

#include <muparserx/mpOprtCmplx.h>

namespace KVB {
namespace Calc {

// The engine's "^". It has no element-by-element form: an array of the
// calculator leaves the whole expression to the engine's own matrices.
class OprtPowArrays : public mup::OprtPowCmplx
{
public:
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;
    mup::IToken* Clone() const override;
};

} // namespace Calc
} // namespace KVB
