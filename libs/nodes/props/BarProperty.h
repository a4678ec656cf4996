#pragma once

#include <QColor>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// Style of one bar series: colour, fill pattern (a Qt::BrushStyle, 0 no fill,
// 1 solid, 2..14 patterns) and outline width.
class BarProperty : public PropertyBase
{
public:
    BarProperty();

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QColor barColor = QColor(0, 0, 255);
    int brushStyle = 1;
    int lineWidth = 1;
};

} // namespace Interfaces
} // namespace KVB
