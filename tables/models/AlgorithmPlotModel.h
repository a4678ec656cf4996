#pragma once

#include <QColor>
#include <QList>
#include <QPointer>

#include <armadillo>

#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/FlatTableModel.h"

// The centre of a result window's table: the values its plot draws, held
// as a small matrix of the plotted lines (never the result matrices
// themselves). Rows (or columns, by the split direction) up to the split
// index take the first text colour, later ones the second: calibration in
// one colour, validation in the other.
//
// One filler per form of result table; each takes the two colours first.
// A filler whose required matrix (or line) is absent empties the table;
// every index is checked against its matrix.
class AlgorithmPlotModel : public FlatTableModel
{
    Q_OBJECT
public:
    using NodeMatrix = KVB::Interfaces::NodeMatrix;

    explicit AlgorithmPlotModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // A: column c1 of p1 beside column d1 of q1, over column c2 of p2 beside
    // column d2 of q2.
    void setTwoSeriesColumns(QColor first, QColor second, NodeMatrix* p1, int c1, NodeMatrix* q1, int d1,
                             NodeMatrix* p2, int c2, NodeMatrix* q2, int d2);
    // B: column c of p beside column d of q.
    void setOneSeriesColumns(QColor first, QColor second, NodeMatrix* p, int c, NodeMatrix* q, int d);
    // C: columns c1 and d1 of p1 over columns c2 and d2 of p2.
    void setTwoSeriesColumnPairs(QColor first, QColor second, NodeMatrix* p1, int c1, int d1, NodeMatrix* p2,
                                 int c2, int d2);
    // D: up to four lines, rows (stacked as rows) or columns (side by side)
    // of their matrices; m1 is required.
    void setSeriesRowsOrColumns(QColor first, QColor second, bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2,
                                int i2, NodeMatrix* m3, int i3, NodeMatrix* m4, int i4);
    // E: four lines, each a row (its flag true) or a column; column lines
    // side by side, row lines turned into columns below them. m1 and m2 are
    // required.
    void setBiPlotRowsOrColumns(QColor first, QColor second, bool r1, NodeMatrix* m1, int i1, bool r2,
                                NodeMatrix* m2, int i2, bool r3, NodeMatrix* m3, int i3, bool r4, NodeMatrix* m4,
                                int i4);

    const arma::mat& values() const { return m_values; }
    int splitIndex() const { return m_split; }
    bool splitByRows() const { return m_splitRows; }
    QColor firstColor() const { return m_first; }
    QColor secondColor() const { return m_second; }
    // The matrices of the two series (null entries for those gone).
    QList<NodeMatrix*> seriesMatrices() const;
    // Line form: lines are rows, and the first line's matrix.
    bool linesAreRows() const { return m_linesAreRows; }
    NodeMatrix* firstLineMatrix() const { return m_lineMatrix; }
    // Mixed form: rows of the column block.
    int columnBlockRows() const { return m_columnBlockRows; }

private:
    void take(arma::mat values, int split, bool splitRows, NodeMatrix* s1, NodeMatrix* s2);
    // No values, no series and no line matrix.
    void clear();

    arma::mat m_values;
    QColor m_first = Qt::black;
    QColor m_second = Qt::black;
    int m_split = 0;
    bool m_splitRows = true;
    QList<QPointer<NodeMatrix>> m_series;
    bool m_linesAreRows = true;
    QPointer<NodeMatrix> m_lineMatrix;
    int m_columnBlockRows = 0;
};
