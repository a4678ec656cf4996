#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Settings of all bar series of a plot: spacing between bar groups and the
// source of the bar titles.
class BarRootProperty : public PropertyBase
{
public:
    BarRootProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int groupDistance = 10;
    int titleSource = 0;
};

} // namespace Interfaces
} // namespace KVB
