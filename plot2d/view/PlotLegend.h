#pragma once

class Property;
class QAction;
class QwtPlot;

namespace KVB {
namespace Interfaces {
class LegendProperty;
} // namespace Interfaces
} // namespace KVB

// The legend of a 2-D plot as the node's legend record places it: a legend
// widget beside the canvas (its entries checkable, a check selects the
// series in the property editor) or a legend item on the canvas in one of
// its corners. The record keeps the legend shown. The plot widget forwards
// its legend members here.
class PlotLegend
{
public:
    // Builds the legend the record asks for; checkable: the entries of a
    // legend widget can be checked.
    static void setup(QwtPlot* plot, KVB::Interfaces::LegendProperty* p, bool checkable, Property* editor);
    // Hides a shown legend or shows it again, keeps the record's flag and the
    // "Legend" action in step and lets the legend panel follow.
    static void toggle(QwtPlot* plot, KVB::Interfaces::LegendProperty* p, Property* editor, QAction* legendAction);
};
