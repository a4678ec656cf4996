#pragma once

#include <QWidget>

class About3DGraph_Scatter;
class QGridLayout;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot_3D;
}
} // namespace KVB

namespace QtDataVisualization {
class Q3DTheme;
class QScatter3DSeries;
class Scatter3D;
} // namespace QtDataVisualization

// The frame every panel of the 3-D property dialog shares: one untitled
// group box with a grid (column 1 stretching) over a stretch, the panel as
// large as its parent. Panels edit a style record of the plot node and the
// live graph in the same step.
class PropertyPanel3D : public QWidget
{
    Q_OBJECT
public:
    PropertyPanel3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder, QWidget* parent);

protected:
    QGridLayout* grid() const { return m_grid; }
    // The graph, its theme and its series at `index`; null when missing.
    QtDataVisualization::Scatter3D* graph() const;
    QtDataVisualization::Q3DTheme* theme() const;
    QtDataVisualization::QScatter3DSeries* seriesAt(int index) const;

    KVB::Interfaces::NodeMatrixSubSetPlot_3D* m_node;
    About3DGraph_Scatter* m_holder;

private:
    QGridLayout* m_grid;
};
