#pragma once

#include "plot2d/properties/AxisPropertyWidget.h"

// The panel of the Y axis in the property dialog: shows or hides the
// left y axis; the right one is switched off with it. Edits the plot node's axisYProperty.
class axisYPropertyWidget : public AxisPropertyWidget
{
    Q_OBJECT
public:
    axisYPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent);
};
