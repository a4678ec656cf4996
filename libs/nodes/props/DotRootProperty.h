#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Settings of all scatter series of a plot: point labels on or off, their
// source, and the source of the series titles.
class DotRootProperty : public PropertyBase
{
public:
    DotRootProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool labelVisible = false;
    int labelSource = 0;
    int titleSource = 0;
};

} // namespace Interfaces
} // namespace KVB
