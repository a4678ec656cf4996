#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Style of one area curve: outline pen, fill and an optional symbol. The fill
// alpha is set for all areas at once by the area group; every fill colour
// written takes that alpha.
class AreaProperty : public PropertyBase
{
public:
    AreaProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int lineWidth = 1;
    QColor lineColor = QColor(0, 0, 255);
    QColor brushColor = QColor(0, 0, 255, 100); // area fill, alpha included
    int symbolStyle = 0; // QwtSymbol::Style
    int symbolSize = 6;
    QColor symbolBrushColor = QColor(0, 0, 255);
    QColor symbolPenColor = QColor(0, 0, 255);
    bool symbolEnabled = false;
    bool symbolColorSync = true;
    bool lineAndBrushColorSync = true; // fill follows the outline colour
    int brushAlpha = 100;
};

} // namespace Interfaces
} // namespace KVB
