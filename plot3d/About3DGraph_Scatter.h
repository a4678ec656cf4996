#pragma once

#include <QMap>
#include <QPointer>
#include <QtDataVisualization/QAbstract3DSeries>
#include <QtDataVisualization/QCustom3DLabel>
#include <QtDataVisualization/QScatter3DSeries>
#include <QtDataVisualization/QScatterDataProxy>

#include "plot3d/Scatter3D.h"

#include "plot3d/About3DGraphBase.h"

class QWidget;

// The graph of a 3-D scatter window with what belongs to it: the widget that
// embeds the graph window, the title label, two series of its own (index 0
// the marked points, index 1 a spare one that stays empty) and the data
// series, which start at index FirstDataSeries.
//
// Series shapes travel through the program as codes 1..7 (sphere, cube,
// pyramid, cone, cylinder, minimal, arrow); shapeMesh and meshShape turn
// them into the library's meshes by name and back.
class About3DGraph_Scatter : public About3DGraphBase
{
    Q_OBJECT
public:
    static constexpr int FirstDataSeries = 2;

    About3DGraph_Scatter();
    ~About3DGraph_Scatter() override;

    static QtDataVisualization::QAbstract3DSeries::Mesh shapeMesh(int shape);
    // 0 for a mesh that has no shape code.
    static int meshShape(QtDataVisualization::QAbstract3DSeries::Mesh mesh);
    // The shape a new data series at `seriesIndex` starts with.
    static int defaultShape(int seriesIndex);

    // `count` points into the series at `seriesIndex`, with its item label
    // format and default shape; nothing when the graph has no series there.
    void setSeriesData(const double* x, const double* y, const double* z, int count, int seriesIndex);
    // Takes every data series out of the graph (they stay in the maps) and
    // empties the marked series.
    void removeDataSeries();

    void setAxisXTitle(const QString& title);
    void setAxisXTitleVisible(bool visible);
    void setAxisYTitle(const QString& title);
    void setAxisYTitleVisible(bool visible);
    void setAxisZTitle(const QString& title);
    void setAxisZTitleVisible(bool visible);

    // The graph goes with its container, which may go first.
    QPointer<QtDataVisualization::Scatter3D> m_graph;
    // Added to the graph by its window; the graph then owns it.
    QPointer<QtDataVisualization::QCustom3DLabel> m_titleLabel;
    // Owns the graph window; whoever lays it out becomes its parent.
    QPointer<QWidget> m_container;
    QtDataVisualization::QScatter3DSeries* m_markedSeries = nullptr;
    QtDataVisualization::QScatterDataProxy* m_markedProxy = nullptr;
    QtDataVisualization::QScatter3DSeries* m_spareSeries = nullptr;
    QtDataVisualization::QScatterDataProxy* m_spareProxy = nullptr;
    // Guarded: a series in the graph goes with it.
    QMap<int, QPointer<QtDataVisualization::QScatter3DSeries>> m_dataSeries;
    QMap<int, QPointer<QtDataVisualization::QScatterDataProxy>> m_dataProxies;

signals:
    // After each filling of a data series (the property dialog lists it).
    void add3DScatterRootNodeToPropertyTreeViewSignal();
};
