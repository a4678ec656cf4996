#pragma once

#include "nodes/props/AxisStyle2D.h"

namespace KVB {
namespace Interfaces {

// One x axis (by default the bottom one) of a 2-D plot. Fields in AxisStyle2D.
class axisXProperty : public AxisStyle2D
{
public:
    axisXProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
};

} // namespace Interfaces
} // namespace KVB
