/*
 * Sets up the shared axis panel for X, handing the base class the axis and its translated texts.
 */
#include "plot3dview/axisXPropertyWidget_3D.h"

axisXPropertyWidget_3D::axisXPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                               QWidget* parent)
    : AxisPropertyWidget_3D(X, {tr("X-axis"), tr("X-axis Visible"), tr("Font(X-axis)")}, node, graphHolder,
                            parent)
{
}
