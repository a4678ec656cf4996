#pragma once

#include <QColor>
#include <QPointF>
#include <QString>

#include "nodes/props/PropertyBase.h"

namespace KVB {
namespace Interfaces {

// A line, rectangle, ellipse or arrow drawn on a 2-D plot, as stored with the
// plot: its two points in plot coordinates (the ends, or two corners of the
// bounding box), pen width, colour and kind.
class LineObjectProperty : public PropertyBase
{
public:
    enum Style { Line = 0, Rectangle = 1, Ellipse = 2, Arrow = 3 };

    LineObjectProperty();
    LineObjectProperty(Style style, const QPointF& first, const QPointF& second, int width, const QColor& color);

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    QPointF point1;
    QPointF point2;
    int width = 1;
    QColor color = QColor(0, 0, 0);
    int style = 0; // a Style
};

} // namespace Interfaces
} // namespace KVB
