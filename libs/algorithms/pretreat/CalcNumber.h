#pragma once

#include <cmath>
#include <complex>
#include <cstdint>

#include <muparserx/mpError.h>
#include <muparserx/mpValue.h>

// Numbers of the calculator's expression package: every number is read as a
// complex pair and stored back with the type its value calls for.
namespace KVB {
namespace Calc {

using Complex = std::complex<double>;

// Stores z in v: complex ('c') when the imaginary part is not 0, integer
// ('i') when the real part is a whole number within 32 bits, else real ('f').
inline void storeNumber(mup::IValue& v, const Complex& z)
{
    const double re = z.real();
    if (z.imag() != 0.0)
        v = mup::cmplx_type(re, z.imag());
    else if (re >= double(INT32_MIN) && re <= double(INT32_MAX) && re == std::trunc(re))
        v = mup::int_type(re);
    else
        v = mup::float_type(re);
}

inline bool isRealScalar(const mup::IValue& v)
{
    return v.IsNonComplexScalar();
}

// The number held by one element of a matrix. An element that is not a
// number (a string or a boolean) stops the evaluation with the engine's
// argument type error, naming the function or operator `ident`.
inline Complex elementNumber(const mup::IValue& e, const mup::string_type& ident)
{
    if (!e.IsScalar())
        throw mup::ParserError(mup::ErrorContext(mup::ecTYPE_CONFLICT_FUN, -1, ident, e.GetType(), 'c', 2));
    return Complex(e.GetFloat(), e.GetImag());
}

// The number of a scalar operand; the engine raises its conversion error
// for anything else.
inline Complex scalarNumber(const mup::IValue& v)
{
    const double im = v.GetImag();
    return Complex(v.GetFloat(), im);
}

inline mup::ParserError divideByZero()
{
    return mup::ParserError(mup::string_type("Cannot divide by 0"));
}

} // namespace Calc
} // namespace KVB
