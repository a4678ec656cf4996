#pragma once

#include <QStringList>
#include <QVector>
#include <armadillo>

class MatrixSubSetSeriesData;

namespace KVB {
namespace Interfaces {
class LineRootProperty;
class NodeMatrixSubSetPlot;
} // namespace Interfaces
} // namespace KVB

// Reads what a plot node's curves show out of the node: the live series of
// each row or column (MatrixSubSetSeriesData, x source as SeriesXAxis takes
// it), the x axis the node chose, curve titles, bar values, the column or
// row pairs of an internal scatter and its classes. The plot widget only
// arranges the items made from these. R is the row/column type: 1 a curve
// per column, 0 a curve per row.
class SeriesExtractor
{
public:
    explicit SeriesExtractor(KVB::Interfaces::NodeMatrixSubSetPlot* node);

    // How the x values of the series come: the point numbers, a data line
    // (X row or Y column) or the texts of a name line at the point numbers.
    enum XMode { XRunning, XNumeric, XLabel };
    XMode xMode() const;
    // The x source of a series adapter for the node's x-axis key: 0 the
    // point numbers, k + 1 data line k; a key naming no line gives 0.
    int xSource(int R) const;

    // The series of curve `index` of `count`, read live from the node (the
    // caller owns it). With a line root the line offsets apply: curve i is
    // shifted by i times the root's x and y steps, and the second of two
    // lines is drawn upside down when the root asks for it.
    MatrixSubSetSeriesData* seriesData(int R, int index, int count, int xSource,
                                       const KVB::Interfaces::LineRootProperty* lineRoot = nullptr) const;

    // One label per column (row) of the plotted subset: n = -1 running
    // numbers; n below the number of label rows (name columns) that name
    // line; above it X row (Y column) n minus that number.
    void columnLabels(QStringList& labels, int n) const;
    void rowLabels(QStringList& labels, int n) const;
    // The curve titles of a root title choice (0 running numbers, then the
    // name lines, then the data lines): column labels when R is 1, else row
    // labels.
    void titles(int choice, int R, QStringList& titles) const;

    // Texts of the chosen name line / values of the chosen data line, one
    // per point, in the subset's order.
    void axisXLabels(QStringList& labels) const;
    void axisXValues(arma::vec& values) const;

    // The values of a bar chart: one group per row (R 1) or column (R 0),
    // one value per series in it.
    QVector<QVector<double>> barSamples(int R) const;

    // The points of an internal scatter: columns xCol and yCol over the
    // rows, or rows xRow and yRow over the columns.
    void columnPair(int xCol, int yCol, QVector<double>& x, QVector<double>& y) const;
    void rowPair(int xRow, int yRow, QVector<double>& x, QVector<double>& y) const;

    // Class value of every point of a "Column First" internal scatter, in
    // the subset's row order. False when the symbol column key names no Y
    // column of the parent matrix.
    bool symbolColumnValues(arma::vec& values) const;
    // One class of an internal scatter: its value, its rows ascending and
    // their points.
    struct ClassPoints
    {
        double value = 0.0;
        QVector<int> rows;
        QVector<double> x, y;
    };
    // The points of columns xCol and yCol split by class, classes by
    // ascending value with NaN (no class value) last; false when the symbol
    // column gives no class value for every row.
    bool classPairs(int xCol, int yCol, QVector<ClassPoints>& classes) const;

private:
    KVB::Interfaces::NodeMatrixSubSetPlot* m_node;
};
