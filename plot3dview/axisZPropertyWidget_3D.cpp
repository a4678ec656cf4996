/*
 * Sets up the shared axis panel for Z, handing the base class the axis and its translated texts.
 */
#include "plot3dview/axisZPropertyWidget_3D.h"

axisZPropertyWidget_3D::axisZPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                               QWidget* parent)
    : AxisPropertyWidget_3D(Z, {tr("Z-axis"), tr("Z-axis Visible"), tr("Font(Z-axis)")}, node, graphHolder,
                            parent)
{
}
