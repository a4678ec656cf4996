#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Style of one line curve: its pen and an optional symbol on every point.
class LineProperty : public PropertyBase
{
public:
    LineProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int lineWidth = 1;
    QColor lineColor = QColor(0, 0, 255);
    int symbolStyle = 0; // QwtSymbol::Style, 0 Ellipse ... 14 Hexagon
    int symbolSize = 6;
    QColor symbolBrushColor = QColor(0, 0, 255); // fill
    QColor symbolPenColor = QColor(0, 0, 255); // outline
    bool symbolEnabled = false; // the symbol is drawn
    bool symbolColorSync = true; // outline follows the fill colour
};

} // namespace Interfaces
} // namespace KVB
