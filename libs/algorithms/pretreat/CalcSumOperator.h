#pragma once

#include <muparserx/mpIOprt.h>

namespace KVB {
namespace Calc {

// "+" and "-" of the calculator: real and complex numbers, two matrices of
// the same shape element by element, and a matrix with a real number (the
// number spread over the matrix, in the written order).
class OprtSumCmplx : public mup::IOprtBin
{
public:
    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int argc) override;

protected:
    OprtSumCmplx(const mup::char_type* ident, bool subtract);

private:
    bool m_subtract;
};

class OprtAddCmplx : public OprtSumCmplx
{
public:
    OprtAddCmplx() : OprtSumCmplx("+", false) {}
    const mup::char_type* GetDesc() const override { return "addition"; }
    mup::IToken* Clone() const override { return new OprtAddCmplx(*this); }
};

class OprtSubCmplx : public OprtSumCmplx
{
public:
    OprtSubCmplx() : OprtSumCmplx("-", true) {}
    const mup::char_type* GetDesc() const override { return "subtraction"; }
    mup::IToken* Clone() const override { return new OprtSubCmplx(*this); }
};

} // namespace Calc
} // namespace KVB
