#pragma once

#include "nodes/props/AxisStyle3D.h"

namespace KVB {
namespace Interfaces {

// The X axis of a 3-D scatter plot. Fields in AxisStyle3D.
class axisXProperty_3D : public AxisStyle3D
{
public:
    axisXProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
};

} // namespace Interfaces
} // namespace KVB
