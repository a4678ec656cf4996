#pragma once

#include <QList>
#include <QStringList>

#include <armadillo>

#include "tables/models/FlatTableModel.h"

namespace KVB {
namespace Interfaces {
class NodeMatrix;
}
} // namespace KVB

// The header columns beside a result window's table: for each centre row
// its names (one text column per row-name list) and its Y values (one value
// column per Y column), and the GUID of the sample (or line) each centre
// row stands for, so that a selection of rows can become marks. The
// fillers take the arguments of AlgorithmPlotModel's fillers of the same
// name (without the colours); each empties the model first and ends with a
// reset, also when a required matrix is absent (the model then stays
// empty). Matrices of unequal shapes are cut or padded (empty texts, NaN),
// never read outside.
class AlgorithmFixVModel : public FlatTableModel
{
    Q_OBJECT
public:
    using NodeMatrix = KVB::Interfaces::NodeMatrix;

    explicit AlgorithmFixVModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    void setTwoSeriesColumns(NodeMatrix* p1, int c1, NodeMatrix* q1, int d1, NodeMatrix* p2, int c2, NodeMatrix* q2,
                             int d2);
    void setOneSeriesColumns(NodeMatrix* p, int c, NodeMatrix* q, int d);
    void setTwoSeriesColumnPairs(NodeMatrix* p1, int c1, int d1, NodeMatrix* p2, int c2, int d2);
    void setSeriesRowsOrColumns(bool byRows, NodeMatrix* m1, int i1, NodeMatrix* m2, int i2, NodeMatrix* m3, int i3,
                                NodeMatrix* m4, int i4);
    void setBiPlotRowsOrColumns(bool r1, NodeMatrix* m1, int i1, bool r2, NodeMatrix* m2, int i2, bool r3,
                                NodeMatrix* m3, int i3, bool r4, NodeMatrix* m4, int i4);

    int textColumnCount() const { return m_texts.size(); }
    const arma::mat& valueColumns() const { return m_values; }
    // GUID of the sample (or line) of each centre row.
    const QStringList& rowGUIDs() const { return m_guids; }

protected:
    QStringList headerTitles(Qt::Orientation orientation) const override;

private:
    void clear();
    void finish(int rows);
    // The rows of p over those of q (q may be null).
    void stack(NodeMatrix* p, NodeMatrix* q);

    QList<QStringList> m_texts;
    arma::mat m_values;
    QStringList m_titles;
    QStringList m_guids;
    int m_rows = 0;
};
