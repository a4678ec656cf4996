#pragma once

#include <muparserx/mpIPackage.h>

namespace KVB {
namespace Calc {

// The calculator's complex package, used in place of the engine's own: the
// imaginary unit "i", the complex functions (most of them also element by
// element on matrices), "+", "-" and "/" with their matrix forms, and the
// engine's "*", "^" and sign operator. A parser holding the engine's
// complex package cannot take it (the names are already defined).
class PackageCmplx : public mup::IPackage
{
public:
    static PackageCmplx* Instance();
    void AddToParser(mup::ParserXBase* parser) override;
    mup::string_type GetDesc() const override;
    mup::string_type GetPrefix() const override;

private:
    PackageCmplx() = default;
};

} // namespace Calc
} // namespace KVB
