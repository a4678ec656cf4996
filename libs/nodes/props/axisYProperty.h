#pragma once

#include "nodes/props/AxisStyle2D.h"

namespace KVB {
namespace Interfaces {

// One y axis (by default the left one) of a 2-D plot. Fields in AxisStyle2D.
class axisYProperty : public AxisStyle2D
{
public:
    axisYProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
};

} // namespace Interfaces
} // namespace KVB
