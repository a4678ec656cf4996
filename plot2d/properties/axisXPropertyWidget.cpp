/*
 * Sets up the shared axis panel for the X axis, passing it the node's property, the two axis ids
 * and the captions.
 */
#include "plot2d/properties/axisXPropertyWidget.h"

#include <qwt_plot.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/axisXProperty.h"

using namespace KVB::Interfaces;

// A null node yields a null property instead of a lookup.
axisXPropertyWidget::axisXPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent)
    : AxisPropertyWidget(node, node ? node->findProperty<axisXProperty>(NodeMatrixSubSetPlot::axisXPropertyKey()) : nullptr,
                         plot, QwtPlot::xBottom, QwtPlot::xTop,
                         {tr("Enable X-axis"), tr("X-axis"), tr("Font(X-axis)"), tr("Font(X-axis Title)")}, parent)
{
}
