/*
 * Builds the group box that the panels fill with their controls and gives them guarded access to
 * the live graph. The holder leads to the graph, and the graph to its theme and its series. A
 * missing holder or graph gives null at each of these steps, so a panel has one pointer to test.
 */
#include "plot3dview/PropertyPanel3D.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>
#include <QtDataVisualization/Q3DTheme>

#include "plot3d/About3DGraph_Scatter.h"

using namespace QtDataVisualization;

PropertyPanel3D::PropertyPanel3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder,
                                 QWidget* parent)
    : QWidget(parent), m_node(node), m_holder(qobject_cast<About3DGraph_Scatter*>(graphHolder))
{
    if (parent)
        resize(parent->size());
    auto* box = new QGroupBox(this);
    m_grid = new QGridLayout(box);
    m_grid->setColumnStretch(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(box);
    layout->addStretch();
}

Scatter3D* PropertyPanel3D::graph() const
{
    return m_holder ? m_holder->m_graph.data() : nullptr;
}

Q3DTheme* PropertyPanel3D::theme() const
{
    Scatter3D* g = graph();
    return g ? g->activeTheme() : nullptr;
}

QScatter3DSeries* PropertyPanel3D::seriesAt(int index) const
{
    Scatter3D* g = graph();
    if (!g)
        return nullptr;
    const QList<QScatter3DSeries*> list = g->seriesList();
    // An index past the list, or the -1 of a panel without a node, gives null.
    return index >= 0 && index < list.size() ? list.at(index) : nullptr;
}
