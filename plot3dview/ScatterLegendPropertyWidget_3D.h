#pragma once

#include "nodes/props/ScatterLegendProperty_3D.h"
#include "plot3dview/PropertyPanel3D.h"

class QCheckBox;
class QComboBox;

// The legend of a 3-D scatter plot: its corner and whether it shows. It
// changes nothing in the graph; the legend and the plot's context menu learn
// of the changes through the signals.
class ScatterLegendPropertyWidget_3D : public PropertyPanel3D
{
    Q_OBJECT
public:
    ScatterLegendPropertyWidget_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QWidget* parent);

signals:
    void scatterLegendPosChangedSignal(KVB::Interfaces::ScatterLegendProperty_3D::ScatterLegendPosition position);
    void scatterLegendVisbleChangedSignal(bool visible);
    void modifyScatterLegendActionCheckStateSignal(bool visible);

public slots:
    void positionChanged(int index);
    void visibleChanged();
    // The context menu toggled the legend: the check box follows (and its
    // own signal stores the change).
    void modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSlot(bool visible);

private:
    KVB::Interfaces::ScatterLegendProperty_3D* m_record = nullptr;
    QComboBox* m_position;
    QCheckBox* m_visible;
};
