#pragma once

#include "nodes/props/AxisStyle3D.h"

namespace KVB {
namespace Interfaces {

// The Z axis of a 3-D scatter plot. Fields in AxisStyle3D.
class axisZProperty_3D : public AxisStyle3D
{
public:
    axisZProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
};

} // namespace Interfaces
} // namespace KVB
