/*
 * Supplies the name, the help text and the element formula that ElementFunction needs for each
 * one-argument function. Each apply maps one complex number to another and leaves storing it to
 * the caller. Many pass straight to the std::complex functions, whose principal values make the
 * root or logarithm of a negative number complex. floor, ceil, round and sign work from the real
 * part alone.
 */
#include "algorithms/pretreat/CalcElementFunction.h"

#include <cmath>

namespace KVB {
namespace Calc {

const char* SinOp::name() { return "sin"; }
const char* SinOp::desc() { return "sin(x) - Returns the sine of the number x."; }
Complex SinOp::apply(const Complex& z, bool realScalar)
{
    // Only a real scalar takes the real sine. Matrix and array elements arrive with realScalar
    // false and take the complex sine even when their imaginary part is 0.
    return realScalar ? Complex(std::sin(z.real())) : std::sin(z);
}

const char* CosOp::name() { return "cos"; }
const char* CosOp::desc() { return "cos(x) - Returns the cosine of the number x."; }
Complex CosOp::apply(const Complex& z, bool realScalar)
{
    return realScalar ? Complex(std::cos(z.real())) : std::cos(z);
}

const char* TanOp::name() { return "tan"; }
const char* TanOp::desc() { return "tan(x) - Returns the tangens of the number x."; }
Complex TanOp::apply(const Complex& z, bool realScalar)
{
    if (realScalar)
        return Complex(std::tan(z.real()));
    // tan z = -i tanh(i z)
    const Complex t = std::tanh(Complex(-z.imag(), z.real()));
    // With t = a + bi, the product -i t is b - ai, which is why the parts change places and the
    // old real part changes sign.
    return Complex(t.imag(), -t.real());
}

const char* SinHOp::name() { return "sinh"; }
const char* SinHOp::desc() { return "sinh(x) - Returns the hyperbolic sine of the complex number x."; }
Complex SinHOp::apply(const Complex& z, bool) { return std::sinh(z); }

const char* CosHOp::name() { return "cosh"; }
const char* CosHOp::desc() { return "cosh(x) - Returns the hyperbolic cosine of the number x."; }
Complex CosHOp::apply(const Complex& z, bool) { return std::cosh(z); }

const char* TanHOp::name() { return "tanh"; }
const char* TanHOp::desc() { return "tanh(x) - Returns the hyperbolic tangent of the complex number x."; }
Complex TanHOp::apply(const Complex& z, bool) { return std::tanh(z); }

const char* SqrtOp::name() { return "sqrt"; }
const char* SqrtOp::desc() { return "sqrt(x) - Returns the square root of x."; }
// A negative real number gives an imaginary root instead of NaN: sqrt(-4) is 2i.
Complex SqrtOp::apply(const Complex& z, bool) { return std::sqrt(z); }

const char* ExpOp::name() { return "exp"; }
const char* ExpOp::desc() { return "exp(x) - Returns the base-e exponential of the complex number x."; }
Complex ExpOp::apply(const Complex& z, bool) { return std::exp(z); }

const char* LnOp::name() { return "ln"; }
const char* LnOp::desc() { return "ln(x) - Returns the natural (base-e) logarithm of the complex number x."; }
// A negative real number gets the imaginary part pi, so ln(-1) is pi times i; ln(0) is minus
// infinity.
Complex LnOp::apply(const Complex& z, bool) { return std::log(z); }

// "log" is the natural logarithm, like "ln"; the common logarithm is "log10".
const char* LogOp::name() { return "log"; }
const char* LogOp::desc() { return "log(x) - Returns the natural (base-e) logarithm of x, like ln(x)."; }
Complex LogOp::apply(const Complex& z, bool) { return std::log(z); }

const char* Log2Op::name() { return "log2"; }
const char* Log2Op::desc() { return "log2(x) - Logarithm to base 2 of x, for values of x greater than zero."; }
Complex Log2Op::apply(const Complex& z, bool)
{
    // Positive real numbers take the real function, which gives 3 for 8 without the rounding of a
    // quotient of two logarithms. Zero, negative and complex numbers go on to the complex
    // logarithm.
    if (z.imag() == 0.0 && z.real() > 0.0)
        return Complex(std::log2(z.real()));
    const Complex l = std::log(z);
    // Dividing both parts by ln 2 changes the base: log2(-8) is about 3 + 4.53i.
    return Complex(l.real() / std::log(2.0), l.imag() / std::log(2.0));
}

const char* Log10Op::name() { return "log10"; }
const char* Log10Op::desc() { return "log10(x) - Common logarithm of x, for values of x greater than zero."; }
Complex Log10Op::apply(const Complex& z, bool)
{
    // std::log10 keeps exact powers of ten exact (log10 of 100 is 2).
    if (z.imag() == 0.0 && z.real() > 0.0)
        return Complex(std::log10(z.real()));
    const Complex l = std::log(z);
    // The factor is applied to both parts, so the result stays complex for negative input:
    // log10(-100) is about 2 + 1.36i.
    return Complex(l.real() * 0.4342944819032518, l.imag() * 0.4342944819032518);
}

const char* AbsOp::name() { return "abs"; }
const char* AbsOp::desc() { return "abs(x) - Returns the absolute value of x."; }
// The modulus of a complex number, so abs(3+4i) is 5. hypot avoids the overflow that squaring
// large parts would cause.
Complex AbsOp::apply(const Complex& z, bool) { return Complex(std::hypot(z.real(), z.imag())); }

const char* SquareOp::name() { return "square"; }
const char* SquareOp::desc() { return "square(x) - Returns the square value of x."; }
Complex SquareOp::apply(const Complex& z, bool)
{
    const double x = z.real(), y = z.imag();
    // (x + iy)^2 written out: 1+2i gives 1 - 4 = -3 and 2*1*2 = 4, that is -3+4i. A finite real
    // number has y = 0 and so stays real.
    return Complex(x * x - y * y, 2 * x * y);
}

const char* FloorOp::name() { return "floor"; }
const char* FloorOp::desc() { return "floor(x) - Returns the floor value of x."; }
// The imaginary part is dropped, so floor(2.7+5i) is 2.
Complex FloorOp::apply(const Complex& z, bool) { return Complex(std::floor(z.real())); }

const char* CeilOp::name() { return "ceil"; }
const char* CeilOp::desc() { return "ceil(x) - Returns the ceil value of x."; }
Complex CeilOp::apply(const Complex& z, bool) { return Complex(std::ceil(z.real())); }

// Halves go towards +infinity: round(-2.5) is -2.
const char* RoundOp::name() { return "round"; }
const char* RoundOp::desc() { return "round(x) - Returns the round value of x."; }
// std::round would take halves away from zero and give -3 for -2.5; adding 0.5 and flooring gives
// floor(-2) = -2.
Complex RoundOp::apply(const Complex& z, bool) { return Complex(std::floor(z.real() + 0.5)); }

const char* SignOp::name() { return "sign"; }
const char* SignOp::desc() { return "sign(x) - Returns the sign value of x."; }
Complex SignOp::apply(const Complex& z, bool)
{
    const double x = z.real();
    // A NaN fails both comparisons and gives 0. The imaginary part has no say, so sign(2i) is 0 as
    // well.
    return Complex(x > 0 ? 1.0 : x < 0 ? -1.0 : 0.0);
}

} // namespace Calc
} // namespace KVB
