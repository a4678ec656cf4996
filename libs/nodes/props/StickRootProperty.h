#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Settings of all stick curves of a plot: the title source.
class StickRootProperty : public PropertyBase
{
public:
    StickRootProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int titleSource = 0;
};

} // namespace Interfaces
} // namespace KVB
