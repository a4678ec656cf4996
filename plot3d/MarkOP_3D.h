#pragma once

#include <QColor>
#include <QMap>
#include <QObject>
#include <QVector3D>
#include <QVector>
#include <QtDataVisualization/QAbstract3DGraph>
#include <armadillo>

class About3DGraph_Scatter;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot_3D;
}
} // namespace KVB

// Marking in a 3-D scatter plot. The marks are the plot node's four GUID
// lists (columns and rows of inner plots, variables and samples of
// exterior plots); they are drawn as red cubes in the graph's marked series.
// With one-by-one marking on, a click on a point marks it (inner plots) or
// its whole row or column (exterior plots, by the samples/variables mode),
// and a click on a red cube unmarks it.
class MarkOP_3D : public QObject
{
    Q_OBJECT
public:
    MarkOP_3D(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, QObject* graphHolder);

    bool isMarkingOneByOne() const { return m_oneByOne; }
    bool isSamplesMode() const { return m_samplesMode; }
    double markSize() const { return m_markSize; }

    // Drops marked GUIDs that left the subset.
    void purgeStaleMarks();
    // Draws the node's marks of the plot's kind.
    void showMarkedPoints();
    // After the X, Y and Z lines of an inner plot changed.
    void redrawMarkedRows(int xIndex, int yIndex, int zIndex);
    void redrawMarkedColumns(int xIndex, int yIndex, int zIndex);
    void clearIndexMap() { m_indexMap.clear(); }
    void removeDeletedMarks(const QStringList& deletedGUIDs, bool isRow);

public slots:
    void markOneNewItemSlot(QtDataVisualization::QAbstract3DGraph::ElementType type);
    void markOneByOneActionSlot(bool checked) { m_oneByOne = checked; }
    void markSamplesOrVariablesChangedSlot(int index);
    void reverseMarkSlot(bool);
    void unmarkAllActionSlot(bool);
    // The subset row of each item of a data series of rows.
    void fillContentsOfVecMapIn3DMarkOPSlot(const arma::uvec& rows, int seriesIndex);
    void mousePressSlot(QPoint) {}

private:
    void addMarkedPoint(const QVector3D& position, double size, QColor colour, QString labelFormat);
    void clearMarkedSeries();
    // The marked series' item size when it holds items, else the default.
    double currentMarkSize() const;
    void showMarkedSamples();
    void showMarkedVariables();
    void showMarkedColumnPoints();
    void showMarkedRowPoints();
    // Red cubes of whole rows (samples) or columns of an exterior plot.
    void showMarkedLines(bool rows);
    // Red cubes of marked columns (points are columns) or rows at the x, y
    // and z lines given, with `size`.
    void showMarkedInner(bool rows, int xIndex, int yIndex, int zIndex, double size);
    // The position of the value at (r, c) in an exterior plot; false when
    // the axis contents it needs are missing.
    bool exteriorPosition(int r, int c, double v, QVector3D* at) const;
    // The subset row of item `item` of data series `seriesIndex` (rows).
    int rowOfItem(int seriesIndex, int item) const;
    QStringList& markedList(int concrete);

    KVB::Interfaces::NodeMatrixSubSetPlot_3D* m_node;
    About3DGraph_Scatter* m_graph;
    bool m_oneByOne = false;
    bool m_samplesMode = true;
    // Series index - 2 -> the subset row of each item.
    QMap<int, QVector<int>> m_indexMap;
    double m_markSize = 0.16;
    arma::Row<double> m_x;     // axis contents, read when drawing
    arma::Col<double> m_y;
};
