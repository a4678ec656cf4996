#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Style of one data series of a 3-D scatter graph: point size, shape (1
// sphere, 2 cube, 3 pyramid, 4 cone, 5 cylinder, 6 minimal, 7 arrow) and
// colour.
class ScatterProperty_3D : public PropertyBase
{
public:
    ScatterProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    double pointSize = 0.1;
    int shapeCode = 1;
    QColor color = QColor(0, 0, 255);
};

} // namespace Interfaces
} // namespace KVB
