#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Legend of a 3-D scatter plot: shown or not, and its corner.
class ScatterLegendProperty_3D : public PropertyBase
{
public:
    enum ScatterLegendPosition { TopLeft = 0, TopRight = 1, BottomLeft = 2, BottomRight = 3 };

    ScatterLegendProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool visible = true;
    int position = 1; // a ScatterLegendPosition
};

} // namespace Interfaces
} // namespace KVB
