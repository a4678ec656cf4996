#pragma once

#include "plot3dview/AxisPropertyWidget_3D.h"

// The Y axis of a 3-D scatter plot: title, title visibility, label font.
class axisYPropertyWidget_3D : public AxisPropertyWidget_3D
{
    Q_OBJECT
public:
    axisYPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder, QWidget* parent);
};
