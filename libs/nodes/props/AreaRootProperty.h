#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Settings of all area curves of a plot: fill alpha and title source.
class AreaRootProperty : public PropertyBase
{
public:
    AreaRootProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int brushAlpha = 100;
    int titleSource = 0;
};

} // namespace Interfaces
} // namespace KVB
