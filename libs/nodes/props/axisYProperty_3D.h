#pragma once

#include "nodes/props/AxisStyle3D.h"

namespace KVB {
namespace Interfaces {

// The Y axis of a 3-D scatter plot. Fields in AxisStyle3D.
class axisYProperty_3D : public AxisStyle3D
{
public:
    axisYProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
};

} // namespace Interfaces
} // namespace KVB
