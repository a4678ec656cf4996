#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Look of a 3-D scatter graph: smooth meshes, grid lines, label background,
// background and shadow quality (0 none ... 6 soft high).
class ScatterRootProperty_3D : public PropertyBase
{
public:
    ScatterRootProperty_3D();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool smooth = false;
    QColor gridLineColor = QColor(153, 153, 153);
    bool gridLineVisible = true;
    bool labelBackground = true;
    bool backgroundVisible = true;
    QColor backgroundColor = QColor(255, 255, 255);
    int shadowQuality = 0; // none: shadows cost more than the points on software OpenGL
};

} // namespace Interfaces
} // namespace KVB
