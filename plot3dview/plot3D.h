#pragma once

#include <QPointer>
#include <QWidget>
#include <armadillo>

#include "nodes/props/ScatterLegendProperty_3D.h"

class About3DGraph_Scatter;
class MarkOP_3D;
class Property3D;
class QAction;
class QMenu;
class Scatter3DSeriesBuilder;
class ScatterLegend3D;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot_3D;
}
} // namespace KVB

// The graphics half of a 3-D plot window: the node drawn as a 3-D scatter
// graph with its legend, property dialog, marking and context menu
// ("Selected Data", "Legend", "Rotation", "Property"). It applies the style
// records the node keeps, redraws inner plots for other X, Y and Z lines,
// keeps the text labels of exterior plots' axes, and builds the plot again
// when rows or columns of the subset are deleted.
class plot3D : public QWidget
{
    Q_OBJECT
public:
    plot3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QWidget* parent = nullptr);
    ~plot3D() override;

    About3DGraph_Scatter* graphHolder() const { return m_holder; }
    Property3D* propertyDialog() const { return m_property; }
    MarkOP_3D* markOP() const { return m_mark; }
    ScatterLegend3D* legend() const { return m_legend; }
    QMenu* contextMenu() const { return m_menu; }
    QAction* legendAction() const { return m_legendAction; }
    QAction* rotationAction() const { return m_rotationAction; }
    QAction* selectedDataAction() const { return m_selectedDataAction; }
    QAction* propertyAction() const { return m_propertyAction; }

signals:
    void add3DScatterNodeToPropertyTreeViewSignal(QString name, int seriesIndex);
    void scatterLegendPosChangedSignal(KVB::Interfaces::ScatterLegendProperty_3D::ScatterLegendPosition position);
    void scatterLegendVisbleChangedSignal(bool visible);
    void modifyScatterLegendPropertyWidgetVisbleCheckBoxStateSignal(bool visible);
    void showDataSignal();
    void fillContentsOfVecMapIn3DMarkOPSignal(const arma::uvec& rows, int seriesIndex);
    void updateComboxXYZSignal();

public slots:
    void showPropertyDialog();
    void showContextMenu();
    void showHideLegend();
    void rotationActionStateChangedSlot();
    void modifyScatterLegendActionCheckStateSlot(bool state);
    void updateXorYAxisLabelsSlot();
    void judgeIndexXYZValid();
    void doWhenIndexXYZChanged(int xIndex, int yIndex, int zIndex);
    void slot_deletedGUIDs(QStringList deletedGUIDs, bool isRow);
    void slot_deletedFixColGUIDs(QStringList deletedGUIDs);
    void slot_deletedFixRowGUIDs(QStringList deletedGUIDs);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private slots:
    void plotKindsOf3DScatter();

private:
    bool buildsSeries() const;
    void adjustAxisXZRange(bool inner);
    void applyAxisXProperty();
    void applyAxisYProperty();
    void applyAxisZProperty();
    void applyTitleProperty();
    void applyScatterRootProperty();
    void applyScatterProperties();
    void applyLegendProperty();
    void applyStyles();

    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot_3D> m_node;
    About3DGraph_Scatter* m_holder = nullptr;
    Property3D* m_property = nullptr;
    MarkOP_3D* m_mark = nullptr;
    QMenu* m_menu = nullptr;
    ScatterLegend3D* m_legend = nullptr;
    Scatter3DSeriesBuilder* m_builder = nullptr;
    QAction* m_selectedDataAction = nullptr;
    QAction* m_legendAction = nullptr;
    QAction* m_rotationAction = nullptr;
    QAction* m_propertyAction = nullptr;
};
