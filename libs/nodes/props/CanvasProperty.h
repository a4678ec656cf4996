#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Look of a 2-D plot as a whole: the widget around the canvas, the canvas
// background, the major and minor grid and antialiasing of the series. A grid
// style is an index into the style list of the editor (0 solid, 1 dash, 2 dot,
// 3 dash-dot, 4 dash-dot-dot, 5 custom dash); the Qt pen style is the index
// plus 1.
class CanvasProperty : public PropertyBase
{
public:
    CanvasProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QColor borderColor = QColor(255, 255, 255); // the plot widget around the canvas
    QColor backgroundColor = QColor(255, 255, 255); // the canvas
    QColor majorGridColor = QColor(192, 192, 192);
    int majorGridStyle = 2;
    int majorGridWidth = 1;
    bool majorGridXEnabled = true; // vertical lines
    bool majorGridYEnabled = true; // horizontal lines
    QColor minorGridColor = QColor(224, 224, 224);
    int minorGridStyle = 2;
    int minorGridWidth = 1;
    bool minorGridXEnabled = false;
    bool minorGridYEnabled = false;
    bool antialiased = false;
};

} // namespace Interfaces
} // namespace KVB
