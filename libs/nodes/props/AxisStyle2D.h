#pragma once

#include "nodes/props/AxisStyle.h"

namespace KVB {
namespace Interfaces {

// An axis of a 2-D plot: the shared title and fonts (bold title by
// default), whether the axis is shown, and the QwtPlot axis the record styles
// (0 yLeft, 1 yRight, 2 xBottom, 3 xTop).
class AxisStyle2D : public AxisStyle
{
public:
    void visitFields(PropertyFields& fields) override;

    bool enabled = true; // the axis is shown
    int axisId = 2;

protected:
    explicit AxisStyle2D(int defaultAxis) : AxisStyle(true), axisId(defaultAxis) {}
};

} // namespace Interfaces
} // namespace KVB
