#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Symbol of one scatter series.
class DotProperty : public PropertyBase
{
public:
    DotProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int symbolStyle = 0; // QwtSymbol::Style, 0 Ellipse ... 14 Hexagon
    int symbolSize = 8; // width and height in pixels
    QColor symbolBrushColor = QColor(0, 0, 255); // fill
    QColor symbolPenColor = QColor(0, 0, 255); // outline
    bool colorSync = true; // outline follows the fill colour
};

} // namespace Interfaces
} // namespace KVB
