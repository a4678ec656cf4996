#pragma once

#include <QIcon>
#include <QMap>
#include <QStandardItemModel>
#include <QTableView>

#include "nodes/props/ScatterLegendProperty_3D.h"

class About3DGraph_Scatter;

// The legend of a 3-D scatter plot: a plain table floating in a corner of
// the plot, one row per data series (row r for series index r + 2) with the
// series' name and its shape drawn in the series' colour. It grows with its
// rows up to 300 pixels and scrolls beyond.
class ScatterLegend3D : public QTableView
{
    Q_OBJECT
public:
    ScatterLegend3D(QObject* graphHolder, QWidget* parent);

    // Empties the legend (before the plot is built again).
    void clearLegend();

    // The plot's size, which the corners are placed in; the plot writes it
    // on every resize.
    double m_areaWidth = 100;
    double m_areaHeight = 100;
    const double m_legendWidth = 100;
    double m_legendHeight = 300;

    QStandardItemModel* legendModel() { return &m_model; }

public slots:
    void add3DScatterLegendItemToLegendSlot(QString name, int seriesIndex);
    void scatterShapeHasChangedSlot(int seriesIndex, int shape);
    void scatterColorHasChangedSlot(int seriesIndex, QColor colour);
    void scatterLegendVisbleChangedSlot(bool visible);
    void scatterLegendPosChangedSlot(KVB::Interfaces::ScatterLegendProperty_3D::ScatterLegendPosition position);

private:
    static QString shapeImage(int shape);
    // The shape of the graph's series at `seriesIndex`, 0 for none.
    int shapeOfSeries(int seriesIndex) const;
    QColor colourOfSeries(int seriesIndex) const;

    About3DGraph_Scatter* m_graph;
    QStandardItemModel m_model;
    QMap<int, QIcon> m_shapeIcons;
};
