/*
 * Turns a small Op struct into a function the expression engine can call. ElementFunction::Eval
 * looks for a whole-array handle first, then treats anything that is not a matrix as a scalar, and
 * otherwise loops over the matrix elements, calling Op::apply in each case. The Op structs are
 * declared here through a macro and defined in CalcElementFunction.cpp; the aliases at the end are
 * the types that PackageCmplx registers.
 */
#pragma once

#include <muparserx/mpICallback.h>
#include <muparserx/mpValue.h>

#include "algorithms/pretreat/CalcArrays.h"
#include "algorithms/pretreat/CalcNumber.h"

namespace KVB {
namespace Calc {

// A one-argument function of the calculator that works on numbers and,
// element by element, on matrices. Op names the function and gives the
// element operation: Op::apply(z, realScalar) where realScalar is true for a
// real scalar argument (not for matrix elements).
template <class Op>
class ElementFunction : public mup::ICallback
{
public:
    // The 1 fixes the argument count, so Eval may read arg[0] without checking argc. The name
    // given here comes back from GetIdent in type errors.
    ElementFunction() : mup::ICallback(mup::cmFUNC, Op::name(), 1) {}

    void Eval(mup::ptr_val_type& ret, const mup::ptr_val_type* arg, int) override
    {
        const mup::IValue& x = *arg[0];
        if (CalcArrays* arrays = CalcArrays::active()) {
            // A handle is a string value, so it has to be recognised before the scalar branch,
            // which would try to read it as a number. Outside a Scope active returns null and this
            // step is skipped.
            if (const CalcArray* a = arrays->find(x)) {
                *ret = arrays->add(
                    makeStoredArray(a->rows, a->cols, [a](arma::uword k) { return Op::apply(a->at(k), false); }));
                return;
            }
        }
        if (!x.IsMatrix()) {
            // The flag is true for a real scalar and false for a complex one; sin, cos and tan use
            // it to choose the real function.
            storeNumber(*ret, Op::apply(scalarNumber(x), isRealScalar(x)));
            return;
        }
        mup::matrix_type m = x.GetArray();
        for (int i = 0; i < m.GetRows(); ++i)
            for (int j = 0; j < m.GetCols(); ++j) {
                mup::Value& e = m.At(i, j);
                // The element is read in full before storeNumber overwrites it. Each element gets
                // its own type: sqrt over 4 and -4 leaves the integer 2 and the complex number 2i.
                // An element that is not a scalar throws and ends the loop, and ret is not
                // assigned.
                storeNumber(e, Op::apply(elementNumber(e, GetIdent()), false));
            }
        *ret = m;
    }
    const mup::char_type* GetDesc() const override { return Op::desc(); }
    // The copy is created with new and passes to the caller.
    mup::IToken* Clone() const override { return new ElementFunction(*this); }
};

// Declares the three static functions that ElementFunction calls on its Op. A further function
// needs a line below, its definitions in CalcElementFunction.cpp, an alias, and a DefineFun call
// in PackageCmplx::AddToParser before an expression can use it.
#define LUMETRIX_CALC_OP(Name)                                                                                  \
    struct Name                                                                                                 \
    {                                                                                                           \
        static const char* name();                                                                              \
        static const char* desc();                                                                              \
        static Complex apply(const Complex& z, bool realScalar);                                                \
    }

LUMETRIX_CALC_OP(SinOp);
LUMETRIX_CALC_OP(CosOp);
LUMETRIX_CALC_OP(TanOp);
LUMETRIX_CALC_OP(SinHOp);
LUMETRIX_CALC_OP(CosHOp);
LUMETRIX_CALC_OP(TanHOp);
LUMETRIX_CALC_OP(SqrtOp);
LUMETRIX_CALC_OP(ExpOp);
LUMETRIX_CALC_OP(LnOp);
LUMETRIX_CALC_OP(LogOp);
LUMETRIX_CALC_OP(Log2Op);
LUMETRIX_CALC_OP(Log10Op);
LUMETRIX_CALC_OP(AbsOp);
LUMETRIX_CALC_OP(SquareOp);
LUMETRIX_CALC_OP(FloorOp);
LUMETRIX_CALC_OP(CeilOp);
LUMETRIX_CALC_OP(RoundOp);
LUMETRIX_CALC_OP(SignOp);
#undef LUMETRIX_CALC_OP

using FunCmplxSin = ElementFunction<SinOp>;
using FunCmplxCos = ElementFunction<CosOp>;
using FunCmplxTan = ElementFunction<TanOp>;
using FunCmplxSinH = ElementFunction<SinHOp>;
using FunCmplxCosH = ElementFunction<CosHOp>;
using FunCmplxTanH = ElementFunction<TanHOp>;
using FunCmplxSqrt = ElementFunction<SqrtOp>;
using FunCmplxExp = ElementFunction<ExpOp>;
using FunCmplxLn = ElementFunction<LnOp>;
using FunCmplxLog = ElementFunction<LogOp>;
using FunCmplxLog2 = ElementFunction<Log2Op>;
using FunCmplxLog10 = ElementFunction<Log10Op>;
using FunCmplxAbs = ElementFunction<AbsOp>;
using FunCmplxSquare = ElementFunction<SquareOp>;
using FunCmplxFloor = ElementFunction<FloorOp>;
using FunCmplxCeil = ElementFunction<CeilOp>;
using FunCmplxRound = ElementFunction<RoundOp>;
using FunCmplxSign = ElementFunction<SignOp>;

} // namespace Calc
} // namespace KVB
