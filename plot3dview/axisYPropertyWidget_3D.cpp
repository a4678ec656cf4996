/*
 * Sets up the shared axis panel for Y, handing the base class the axis and its translated texts.
 */
#include "plot3dview/axisYPropertyWidget_3D.h"

axisYPropertyWidget_3D::axisYPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                               QWidget* parent)
    : AxisPropertyWidget_3D(Y, {tr("Y-axis"), tr("Y-axis Visible"), tr("Font(Y-axis)")}, node, graphHolder,
                            parent)
{
}
