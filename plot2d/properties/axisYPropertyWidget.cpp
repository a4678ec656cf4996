/*
 * Sets up the shared axis panel for the Y axis, passing it the node's property, the two axis ids
 * and the captions.
 */
#include "plot2d/properties/axisYPropertyWidget.h"

#include <qwt_plot.h>

#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/axisYProperty.h"

using namespace KVB::Interfaces;

// A null node yields a null property instead of a lookup.
axisYPropertyWidget::axisYPropertyWidget(NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent)
    : AxisPropertyWidget(node, node ? node->findProperty<axisYProperty>(NodeMatrixSubSetPlot::axisYPropertyKey()) : nullptr,
                         plot, QwtPlot::yLeft, QwtPlot::yRight,
                         {tr("Enable Y-axis"), tr("Y-axis"), tr("Font(Y-axis)"), tr("Font(Y-axis Title)")}, parent)
{
}
