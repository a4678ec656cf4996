/*
 * Runs the properties dialog of a 3-D plot, with a tree of keys on the left and the panel for the
 * chosen key on the right. Selecting a row deletes the open panels and builds a new one, which
 * works on the node and, except for the legend, on the graph holder. Series are added to the tree
 * as they arrive, and their look is kept in the node under the series name. The legend panel and
 * the series panel report changes through signals that the dialog passes on.
 */
#include "plot3dview/Property3D.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QSplitter>
#include <QtDataVisualization/QScatter3DSeries>

#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "nodes/props/ScatterProperty_3D.h"
#include "plot2d/properties/StandardItem.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3dview/PlotTittlePropertyWidget_3D.h"
#include "plot3dview/PropertyTreeView_3D.h"
#include "plot3dview/ScatterLegendPropertyWidget_3D.h"
#include "plot3dview/ScatterPropertyWidget_3D.h"
#include "plot3dview/ScatterRootPropertyWidget_3D.h"
#include "plot3dview/axisXPropertyWidget_3D.h"
#include "plot3dview/axisYPropertyWidget_3D.h"
#include "plot3dview/axisZPropertyWidget_3D.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

// A holder of another graph class makes m_holder null, and the panels are then built with a null
// holder.
Property3D::Property3D(NodeMatrixSubSetPlot_3D* node, About3DGraphBase* holder, QWidget* parent)
    : QDialog(parent), m_node(node), m_holder(qobject_cast<About3DGraph_Scatter*>(holder))
{
    m_panelArea = new QWidget(this);
    m_tree = new PropertyTreeView_3D(this);
    auto* layout = new QHBoxLayout(this);
    auto* panelLayout = new QGridLayout(m_panelArea);
    panelLayout->setContentsMargins(6, 0, 6, 0);
    m_splitter = new QSplitter;
    m_splitter->addWidget(m_tree);
    m_splitter->addWidget(m_panelArea);
    m_splitter->setChildrenCollapsible(false);
    m_splitter->setSizes({180, 400});
    m_splitter->setStretchFactor(0, 0);
    m_splitter->setStretchFactor(1, 1);
    layout->addWidget(m_splitter);
    m_panelArea->setMinimumSize(150, 150);

    connect(m_tree, &PropertyTreeView_3D::selectedIndexSignal, this, &Property3D::showSelectedWidget);
    connect(m_splitter, &QSplitter::splitterMoved, this, &Property3D::doWhenSplitterMoved);

    setWindowFlags(Qt::WindowStaysOnTopHint);
    setSizeGripEnabled(true);
    setWindowTitle(tr("Properties"));
    setUpdatesEnabled(true);
    resize(600, 460);
}

Property3D::~Property3D() = default;

ScatterLegendPropertyWidget_3D* Property3D::legendPanel() const
{
    return m_legendPanel;
}

// Lists the panels that exist now. The members must read as null once their panel is deleted,
// because showSelectedWidget deletes through this list and never clears them itself.
QList<QWidget*> Property3D::openPanels() const
{
    QList<QWidget*> panels;
    for (QWidget* p : std::initializer_list<QWidget*>{m_axisXPanel, m_axisYPanel, m_axisZPanel, m_scatterRootPanel,
                                                      m_tittlePanel, m_legendPanel, m_seriesPanel})
        if (p)
            panels << p;
    return panels;
}

// The old panels go first, so that they do not lie under the new one. The three calls then each
// compare the key and do nothing if it is not theirs.
void Property3D::showSelectedWidget(QString key)
{
    qDeleteAll(openPanels());
    showInnateWidget(key);
    show3DScatterRootWidget(key);
    show3DScatterWidget(key);
}

void Property3D::showInnateWidget(QString key)
{
    QWidget* panel = nullptr;
    if (key == QLatin1String("Legend")) {
        // The legend panel gets no holder, so its changes leave the dialog as signals. One
        // connection runs the other way and brings a changed check state back to the panel's box.
        m_legendPanel = new ScatterLegendPropertyWidget_3D(m_node, m_panelArea);
        connect(m_legendPanel, &ScatterLegendPropertyWidget_3D::scatterLegendPosChangedSignal, this,
                &Property3D::scatterLegendPosChangedSignal);
        connect(m_legendPanel, &ScatterLegendPropertyWidget_3D::scatterLegendVisbleChangedSignal, this,
                &Property3D::scatterLegendVisbleChangedSignal);
        connect(m_legendPanel, &ScatterLegendPropertyWidget_3D::modifyScatterLegendActionCheckStateSignal, this,
                &Property3D::modifyScatterLegendActionCheckStateSignal);
        connect(this, &Property3D::modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal, m_legendPanel,
                &ScatterLegendPropertyWidget_3D::modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSlot);
        panel = m_legendPanel;
    } else if (key == QLatin1String("axisX")) {
        panel = m_axisXPanel = new axisXPropertyWidget_3D(m_node, m_holder, m_panelArea);
    } else if (key == QLatin1String("axisY")) {
        panel = m_axisYPanel = new axisYPropertyWidget_3D(m_node, m_holder, m_panelArea);
    } else if (key == QLatin1String("axisZ")) {
        panel = m_axisZPanel = new axisZPropertyWidget_3D(m_node, m_holder, m_panelArea);
    } else if (key == QLatin1String("Tittle")) {
        panel = m_tittlePanel = new PlotTittlePropertyWidget_3D(m_node, m_holder, m_panelArea);
    }
    // A child created after its parent is visible stays hidden until it is shown explicitly.
    if (panel)
        panel->show();
}

void Property3D::show3DScatterRootWidget(QString key)
{
    if (key != QLatin1String("Scatter"))
        return;
    m_scatterRootPanel = new ScatterRootPropertyWidget_3D(m_node, m_holder, m_panelArea);
    m_scatterRootPanel->show();
}

void Property3D::show3DScatterWidget(QString key)
{
    if (!m_node || !m_seriesMap.contains(key))
        return;
    // The index and key are set before the panel is built, because the node is the only argument
    // that can tell it which series to edit.
    m_node->setCurrentSeriesIndex(m_seriesMap.value(key));
    m_node->setCurrentSeriesKey(key);
    m_seriesPanel = new ScatterPropertyWidget_3D(m_node, m_holder, m_panelArea);
    m_seriesPanel->show();
    connect(m_seriesPanel, &ScatterPropertyWidget_3D::scatterShapeHasChangedSignal, this,
            &Property3D::scatterShapeHasChangedSignal);
    connect(m_seriesPanel, &ScatterPropertyWidget_3D::scatterColorHasChangedSignal, this,
            &Property3D::scatterColorHasChangedSignal);
}

// The pending flag lets the root row be added once; removeScatterItems sets it again when it takes
// the row away.
void Property3D::add3DScatterRootNodeToPropertyTreeViewSlot()
{
    if (!m_scatterRootPending)
        return;
    StandardItem* root = PropertyTreeView_3D::keyedItem(tr("Scatter"), QStringLiteral("Scatter"));
    m_tree->m_scatterRootItem = root;
    m_tree->m_model->appendRow(root);
    m_scatterRootPending = false;
}

void Property3D::add3DScatterNodeToPropertyTreeViewSlot(QString name, int seriesNo)
{
    // A series may arrive before its data (and so before the root row).
    add3DScatterRootNodeToPropertyTreeViewSlot();
    // The name is both the visible text and the key, and showSelectedWidget gets that key back to
    // look up the series number. Adding a known name again replaces its number in the map.
    m_tree->m_scatterRootItem->appendRow(PropertyTreeView_3D::keyedItem(name, name));
    m_seriesMap.insert(name, seriesNo);
    if (!m_node)
        return;
    QScatter3DSeries* series = nullptr;
    if (m_holder && m_holder->m_graph) {
        const QList<QScatter3DSeries*> list = m_holder->m_graph->seriesList();
        // A number outside the graph's list leaves the series null. The record is still found or
        // made, but no colour or mesh is exchanged.
        if (seriesNo >= 0 && seriesNo < list.size())
            series = list.at(seriesNo);
    }
    if (auto* record = m_node->findProperty<ScatterProperty_3D>(name)) {
        // A series that comes back under its name keeps its look.
        if (series) {
            series->setBaseColor(record->color);
            series->setMesh(About3DGraph_Scatter::shapeMesh(record->shapeCode));
        }
        return;
    }
    auto* record = new ScatterProperty_3D;
    // Gives shape codes 1 to 7 in turn: the first data series gets 1, the seventh 7 and the eighth
    // 1 again. C++ keeps the sign of a remainder, so 7 is added before the second one; a number
    // one below the first gives -1, then 6, and so code 7.
    record->shapeCode = ((seriesNo - About3DGraph_Scatter::FirstDataSeries) % 7 + 7) % 7 + 1;
    // The series' own colour, so that the groups stay apart.
    if (series)
        record->color = series->baseColor();
    // Stored under the name, so that findProperty above returns it when the series comes back.
    m_node->insertProperty(name, record);
}

// Empties the scatter part of the tree but leaves the records in the node, so series that return
// under their names get their look back.
void Property3D::removeScatterItems()
{
    m_seriesMap.clear();
    if (m_tree->m_scatterRootItem) {
        m_scatterRootPending = true;
        // Removing the row destroys the root item and the series rows below it, so the pointer
        // must be cleared afterwards.
        m_tree->m_model->removeRow(m_tree->m_scatterRootItem->row());
        m_tree->m_scatterRootItem = nullptr;
    }
    // Only the scatter, series and legend panels close; an open axis or title panel stays.
    // Deleting a null pointer does nothing.
    delete m_scatterRootPanel.data();
    delete m_seriesPanel.data();
    delete m_legendPanel.data();
}

// The panels are plain children of the panel area and are not put in its layout, so they must be
// sized by hand to fill it. This runs when the splitter moves and when the dialog is resized.
void Property3D::doWhenSplitterMoved()
{
    for (QWidget* p : openPanels())
        p->resize(p->parentWidget()->size());
}

void Property3D::resizeEvent(QResizeEvent* event)
{
    doWhenSplitterMoved();
    QDialog::resizeEvent(event);
}
