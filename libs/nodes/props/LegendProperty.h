#pragma once

#include <QString>

#include "nodes/props/PropertyBase.h"

class QwtLegend;
class QwtPlotLegendItem;

namespace KVB {
namespace Interfaces {

// Legend of a 2-D plot: outside the canvas (a QwtLegend beside it) or inside
// (a QwtPlotLegendItem), shown or not, its side (0 left, 1 right, 2 bottom,
// 3 top) and, for a legend inside the canvas, the last vertical (2 bottom,
// 3 top) and horizontal (0 left, 1 right) corner chosen.
//
// The two pointers name the live legend objects while a plot shows them;
// whoever rebuilds the legend deletes them and stores the new ones. They are
// never saved, and a copy or a record read from a file has none.
class LegendProperty : public PropertyBase
{
public:
    LegendProperty();
    LegendProperty(const LegendProperty& other);

    QString typeKey() const override;
    PropertyBase* clone() const override;
    void visitFields(PropertyFields& fields) override;

    bool outside = true;
    bool visible = true;
    int position = 1;
    int verticalCorner = 3;
    int horizontalCorner = 1;
    QwtPlotLegendItem* legendItem = nullptr;
    QwtLegend* legendWidget = nullptr;
};

} // namespace Interfaces
} // namespace KVB
