#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Symbol of one scatter series of a result plot whose points can be split by
// the class values of one Y column of their matrix, each class then drawn with
// its own symbol.
class InternalScatterColProperty : public PropertyBase
{
public:
    InternalScatterColProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    int symbolStyle = 0; // QwtSymbol::Style, 0 Ellipse ... 14 Hexagon
    int symbolSize = 8; // width and height in pixels
    QColor symbolBrushColor = QColor(0, 0, 255); // fill
    QColor symbolPenColor = QColor(0, 0, 255); // outline
    bool colorSync = true; // outline follows the fill colour
    int classColumn = 0; // index of the Y column holding the classes
    bool differentShape = false; // one symbol per class
};

} // namespace Interfaces
} // namespace KVB
