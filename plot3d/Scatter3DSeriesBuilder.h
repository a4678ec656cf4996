#pragma once

#include <QObject>
#include <QStringList>
#include <QVector>
#include <armadillo>

class About3DGraph_Scatter;

namespace KVB {
namespace Interfaces {
class NodeMatrixSubSetPlot_3D;
}
} // namespace KVB

// Turns a 3-D plot node's subset into the data series of a scatter graph,
// by the kind of plot:
// - inner plots take x, y and z from lines 0, 1 and 2 of the subset (line 0
//   standing in for a missing one): one
//   series of the columns, one of the rows, or one per class of the
//   dependent variable (ascending, a missing value last as "NaN");
// - exterior plots draw the matrix itself over its columns (X) and rows
//   (Y), the value as Z, one series per row or per column, the axes running
//   numbers or the contents of an X row and a Y column (types 0..17).
// Series get indices from the graph's first data series on; each is
// announced with its name, and series of rows with the subset row of each
// item (for marking).
class Scatter3DSeriesBuilder : public QObject
{
    Q_OBJECT
public:
    Scatter3DSeriesBuilder(KVB::Interfaces::NodeMatrixSubSetPlot_3D* node, About3DGraph_Scatter* graph,
                           QObject* parent = nullptr);

    // Builds the series of the node's kind into a graph without data series.
    void plotKindsOf3DScatter();

    void plotInnerColumns();
    void plotInnerRows();
    void plotInnerRowsByGroup();
    void plotRowSeries();
    void plotColumnSeries();
    void plotRowSeriesY();
    void plotColumnSeriesY();
    void plotRowSeriesX();
    void plotColumnSeriesX();
    void plotRowSeriesXY();
    void plotColumnSeriesXY();

    // The rows 0..rowCount-1 of an inner plot grouped by the dependent
    // variable: one group per class in ascending order, rows without a value
    // last; `names` gets each group's series name.
    QVector<arma::uvec> rowGroups(arma::uword rowCount, QStringList* names = nullptr) const;

signals:
    void add3DScatterNodeToPropertyTreeViewSignal(QString name, int seriesIndex);
    void fillContentsOfVecMapIn3DMarkOPSignal(arma::uvec rows, int seriesIndex);

private:
    enum class Axis { Running, Contents };
    // One series of each row (rows true) or column, X and Y as given.
    void plotExterior(bool rows, Axis x, Axis y);
    // A new series at `index` holding the points, announced by `name`.
    void addSeries(int index, const arma::vec& x, const arma::vec& y, const arma::vec& z, const QString& name);
    // The three lines of an inner plot: rows (points are columns) or columns.
    bool innerLines(bool pointsAreRows, arma::vec& x, arma::vec& y, arma::vec& z) const;

    KVB::Interfaces::NodeMatrixSubSetPlot_3D* m_node;
    About3DGraph_Scatter* m_graph;
};
