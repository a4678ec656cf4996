#pragma once

#include "plot2d/properties/AxisPropertyWidget.h"

// The panel of the X axis in the property dialog: shows or hides the
// bottom x axis; the top one is switched off with it. Edits the plot node's axisXProperty.
class axisXPropertyWidget : public AxisPropertyWidget
{
    Q_OBJECT
public:
    axisXPropertyWidget(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, QWidget* parent);
};
