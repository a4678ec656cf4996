#pragma once

#include <QColor>
#include <QDialog>
#include <QMap>
#include <QPointer>

#include "nodes/props/ScatterLegendProperty_3D.h"

class About3DGraphBase;
class About3DGraph_Scatter;
class PropertyTreeView_3D;
class QSplitter;
class ScatterLegendPropertyWidget_3D;
class ScatterPropertyWidget_3D;
class axisXPropertyWidget_3D;
class axisYPropertyWidget_3D;
class axisZPropertyWidget_3D;
class PlotTittlePropertyWidget_3D;
class ScatterRootPropertyWidget_3D;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot_3D;
}
} // namespace KVB

// The property dialog of a 3-D scatter plot: the tree of the plot's parts
// (legend, axes, title, the "Scatter" row with one row per data series) and
// the panel of the chosen row. It ties series names to their indices in the
// graph, gives every new series its style record in the node, and passes
// the series and legend panels' signals on while those panels exist.
class Property3D : public QDialog
{
    Q_OBJECT
public:
    Property3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, About3DGraphBase* holder, QWidget* parent = nullptr);
    ~Property3D() override;

    // Forgets every series (the plot is being built again); the records stay.
    void removeScatterItems();
    // The legend panel now shown, or null.
    ScatterLegendPropertyWidget_3D* legendPanel() const;
    const QMap<QString, int>& seriesMap() const { return m_seriesMap; }
    PropertyTreeView_3D* treeView() const { return m_tree; }
    QWidget* panelArea() const { return m_panelArea; }

signals:
    void scatterShapeHasChangedSignal(int seriesIndex, int shape);
    void scatterColorHasChangedSignal(int seriesIndex, QColor colour);
    void scatterLegendPosChangedSignal(KVB::Interfaces::ScatterLegendProperty_3D::ScatterLegendPosition position);
    void scatterLegendVisbleChangedSignal(bool visible);
    void modifyScatterLegendActionCheckStateSignal(bool visible);
    void modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal(bool visible);

public slots:
    void showSelectedWidget(QString key);
    void showInnateWidget(QString key);
    void show3DScatterRootWidget(QString key);
    void show3DScatterWidget(QString key);
    void add3DScatterRootNodeToPropertyTreeViewSlot();
    void add3DScatterNodeToPropertyTreeViewSlot(QString name, int seriesNo);

protected:
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void doWhenSplitterMoved();

private:
    QList<QWidget*> openPanels() const;

    PropertyTreeView_3D* m_tree;
    QWidget* m_panelArea;
    QSplitter* m_splitter;
    bool m_scatterRootPending = true;
    QMap<QString, int> m_seriesMap;
    QPointer<axisXPropertyWidget_3D> m_axisXPanel;
    QPointer<axisYPropertyWidget_3D> m_axisYPanel;
    QPointer<axisZPropertyWidget_3D> m_axisZPanel;
    QPointer<ScatterRootPropertyWidget_3D> m_scatterRootPanel;
    QPointer<PlotTittlePropertyWidget_3D> m_tittlePanel;
    QPointer<ScatterPropertyWidget_3D> m_seriesPanel;
    QPointer<ScatterLegendPropertyWidget_3D> m_legendPanel;
    KVB::Interfaces::NodeMatrixSubSetPlot_3D* m_node;
    About3DGraph_Scatter* m_holder;
};
