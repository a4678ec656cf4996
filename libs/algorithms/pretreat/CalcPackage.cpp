/*
 * Assembles the calculator's complex package by registering one constant, the functions and the
 * operators with a parser. The objects are created afresh on each call of AddToParser, and the
 * package itself has no data members, so the single instance can serve several parsers.
 */
#include "algorithms/pretreat/CalcPackage.h"

#include <muparserx/mpFuncCmplx.h>
#include <muparserx/mpOprtCmplx.h>
#include <muparserx/mpParserBase.h>

#include "algorithms/pretreat/CalcDivOperator.h"
#include "algorithms/pretreat/CalcElementFunction.h"
#include "algorithms/pretreat/CalcMulOperator.h"
#include "algorithms/pretreat/CalcPowFunction.h"
#include "algorithms/pretreat/CalcPowOperator.h"
#include "algorithms/pretreat/CalcSignOperator.h"
#include "algorithms/pretreat/CalcSumOperator.h"

namespace KVB {
namespace Calc {

PackageCmplx* PackageCmplx::Instance()
{
    // Built on the first call, and by one thread only if several arrive together. Callers get a
    // pointer to a static object and must not delete it.
    static PackageCmplx instance;
    return &instance;
}

void PackageCmplx::AddToParser(mup::ParserXBase* parser)
{
    // With "i" defined as 0 + 1i, a complex number is written with ordinary operators, as in 2 +
    // 3*i.
    parser->DefineConst("i", mup::Value(mup::cmplx_type(0.0, 1.0)));

    // The engine's definitions of these work on single numbers only.
    parser->DefineFun(new mup::FunCmplxReal());
    // The parser takes over each object made with new, so nothing is deleted here.
    parser->DefineFun(new mup::FunCmplxImag());
    parser->DefineFun(new mup::FunCmplxConj());
    parser->DefineFun(new mup::FunCmplxArg());
    parser->DefineFun(new mup::FunCmplxNorm());

    // From here on the functions are the calculator's own. Those built from ElementFunction accept
    // a number, a matrix or a whole-array handle.
    parser->DefineFun(new FunCmplxSin());
    parser->DefineFun(new FunCmplxCos());
    parser->DefineFun(new FunCmplxTan());
    parser->DefineFun(new FunCmplxSinH());
    parser->DefineFun(new FunCmplxCosH());
    parser->DefineFun(new FunCmplxTanH());
    parser->DefineFun(new FunCmplxSqrt());
    parser->DefineFun(new FunCmplxExp());
    parser->DefineFun(new FunCmplxLn());
    parser->DefineFun(new FunCmplxLog());
    parser->DefineFun(new FunCmplxLog2());
    parser->DefineFun(new FunCmplxLog10());
    parser->DefineFun(new FunCmplxAbs());
    parser->DefineFun(new FunCmplxSquare());
    // pow has two arguments and so is a class of its own, not an ElementFunction.
    parser->DefineFun(new FunCmplxPow());
    parser->DefineFun(new FunCmplxFloor());
    parser->DefineFun(new FunCmplxCeil());
    parser->DefineFun(new FunCmplxRound());
    parser->DefineFun(new FunCmplxSign());

    parser->DefineOprt(new OprtAddCmplx());
    parser->DefineOprt(new OprtSubCmplx());
    parser->DefineOprt(new OprtMulArrays());
    parser->DefineOprt(new OprtDivCmplx());
    parser->DefineOprt(new OprtPowArrays());
    // The engine keeps a sign in front of an operand apart from the binary operators, so it is
    // registered through a separate call.
    parser->DefineInfixOprt(new OprtSignArrays());
}

mup::string_type PackageCmplx::GetDesc() const
{
    return "Complex numbers, element by element on matrices where the calculator needs it.";
}

mup::string_type PackageCmplx::GetPrefix() const
{
    return mup::string_type();
}

} // namespace Calc
} // namespace KVB
