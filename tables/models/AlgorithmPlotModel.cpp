/*
 * Holds the values of the plotted lines as one matrix and colours its cells by series. A filler
 * stores the two colours, checks its matrices, copies the lines into a new matrix and passes it to
 * take(), which replaces the content within one model reset. Rejected arguments lead to clear(),
 * which uses the same path with an empty matrix. m_split is the last row or column in the first
 * colour, depending on m_splitRows.
 */
#include "tables/models/AlgorithmPlotModel.h"

#include <QBrush>

#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/ResultLines.h"

using namespace KVB::Interfaces;
using namespace ResultLines;

AlgorithmPlotModel::AlgorithmPlotModel(QObject* parent) : FlatTableModel(parent)
{
}

int AlgorithmPlotModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_values.n_rows);
}

int AlgorithmPlotModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_values.n_cols);
}

QVariant AlgorithmPlotModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    if (role == Qt::DisplayRole)
        return m_values(arma::uword(index.row()), arma::uword(index.column()));
    if (role == Qt::ForegroundRole) {
        const int line = m_splitRows ? index.row() : index.column();
        return QBrush(line <= m_split ? m_first : m_second);
    }
    return QVariant();
}

Qt::ItemFlags AlgorithmPlotModel::flags(const QModelIndex& index) const
{
    return isCell(index) ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QList<NodeMatrix*> AlgorithmPlotModel::seriesMatrices() const
{
    QList<NodeMatrix*> out;
    // An entry is null when the series has no matrix or its matrix has since been destroyed; it
    // stays in the list so that positions keep their meaning.
    for (const QPointer<NodeMatrix>& m : m_series)
        out.append(m.data());
    return out;
}

// The matrix arrives by value and is moved into place, so callers that move theirs in avoid a
// copy. Values, split and series change together inside the reset, so views never see a new matrix
// with an old split.
void AlgorithmPlotModel::take(arma::mat values, int split, bool splitRows, NodeMatrix* s1, NodeMatrix* s2)
{
    beginResetModel();
    m_values = std::move(values);
    m_split = split;
    m_splitRows = splitRows;
    m_series = {s1, s2};
    endResetModel();
}

// Completes a reset of its own, unlike clear() in the two header models, so fillers can simply
// return through it.
void AlgorithmPlotModel::clear()
{
    m_lineMatrix = nullptr;
    m_columnBlockRows = 0;
    take(arma::mat(), -1, true, nullptr, nullptr);
}

void AlgorithmPlotModel::setTwoSeriesColumns(QColor first, QColor second, NodeMatrix* p1, int c1, NodeMatrix* q1,
                                             int d1, NodeMatrix* p2, int c2, NodeMatrix* q2, int d2)
{
    // Stored before the checks, so the colours change even when the matrices are rejected.
    m_first = first;
    m_second = second;
    if (!valid(p1, c1, false) || !valid(q1, d1, false) || !valid(p2, c2, false) || !valid(q2, d2, false))
        return clear();
    // The p columns set the heights and the q columns are fitted to them. Lengths of 3 and 2 give
    // a 5 by 2 matrix with split 2, so rows 3 and 4 get the second colour.
    const arma::uword n1 = arma::uword(lineLength(p1, false)), n2 = arma::uword(lineLength(p2, false));
    arma::mat v(n1 + n2, 2);
    if (n1 > 0) {
        // Only q's values are fitted; p's must already have the length lineLength() reports,
        // because Armadillo refuses to assign vectors of unequal size.
        v.col(0).head(n1) = ResultLines::values(p1, c1, false);
        v.col(1).head(n1) = fitted(ResultLines::values(q1, d1, false), n1);
    }
    if (n2 > 0) {
        v.col(0).tail(n2) = ResultLines::values(p2, c2, false);
        v.col(1).tail(n2) = fitted(ResultLines::values(q2, d2, false), n2);
    }
    // An empty first series gives -1, which leaves all rows to the second colour.
    take(std::move(v), int(n1) - 1, true, p1, p2);
}

void AlgorithmPlotModel::setOneSeriesColumns(QColor first, QColor second, NodeMatrix* p, int c, NodeMatrix* q,
                                             int d)
{
    m_first = first;
    m_second = second;
    if (!valid(p, c, false) || !valid(q, d, false))
        return clear();
    const arma::uword n = arma::uword(lineLength(p, false));
    arma::mat v(n, 2);
    if (n > 0) {
        v.col(0) = ResultLines::values(p, c, false);
        v.col(1) = fitted(ResultLines::values(q, d, false), n);
    }
    // The split is the last row, so the whole series takes the first colour.
    take(std::move(v), int(n) - 1, true, p, q);
}

void AlgorithmPlotModel::setTwoSeriesColumnPairs(QColor first, QColor second, NodeMatrix* p1, int c1, int d1,
                                                 NodeMatrix* p2, int c2, int d2)
{
    setTwoSeriesColumns(first, second, p1, c1, p1, d1, p2, c2, p2, d2);
}

void AlgorithmPlotModel::setSeriesRowsOrColumns(QColor first, QColor second, bool byRows, NodeMatrix* m1, int i1,
                                                NodeMatrix* m2, int i2, NodeMatrix* m3, int i3, NodeMatrix* m4,
                                                int i4)
{
    m_first = first;
    m_second = second;
    if (!valid(m1, i1, byRows))
        return clear();
    // Lines 3 and 4 of columns come only with line 3's matrix.
    if (!byRows && !m3)
        m4 = nullptr;
    QVector<arma::vec> lines{ResultLines::values(m1, i1, byRows)};
    // Counts the lines in the first colour. If m2 is invalid it stays 1, so split is 0 and m3's
    // line, now at index 1, still gets the second colour.
    int firstCount = 1;
    if (valid(m2, i2, byRows)) {
        lines.append(ResultLines::values(m2, i2, byRows));
        firstCount = 2;
    }
    for (auto [m, i] : {std::pair<NodeMatrix*, int>{m3, i3}, {m4, i4}})
        if (valid(m, i, byRows))
            lines.append(ResultLines::values(m, i, byRows));
    // Every line takes the first line's length.
    const arma::uword n = lines.first().n_elem;
    // Three lines of 10 values give 3 by 10 by rows and 10 by 3 by columns.
    arma::mat v(byRows ? lines.size() : n, byRows ? n : lines.size());
    for (int k = 0; k < lines.size(); ++k) {
        const arma::vec line = fitted(lines.at(k), n);
        // arma::vec is a column vector and has to be transposed to fit a row.
        if (byRows)
            v.row(arma::uword(k)) = line.t();
        else
            v.col(arma::uword(k)) = line;
    }
    // Set before take(), because its reset makes views read the model again.
    m_linesAreRows = byRows;
    m_lineMatrix = m1;
    take(std::move(v), firstCount - 1, byRows, m1, m2);
}

// Column lines stand side by side in the upper block and row lines in the lower one, both starting
// at column 0. Column lines of 4 and 6 values with one row line of 5 give 11 rows by 2 columns.
void AlgorithmPlotModel::setBiPlotRowsOrColumns(QColor first, QColor second, bool r1, NodeMatrix* m1, int i1,
                                                bool r2, NodeMatrix* m2, int i2, bool r3, NodeMatrix* m3, int i3,
                                                bool r4, NodeMatrix* m4, int i4)
{
    m_first = first;
    m_second = second;
    if (!valid(m1, i1, r1) || !valid(m2, i2, r2))
        return clear();
    QVector<arma::vec> columnLines, rowLines;
    const bool rows[4] = {r1, r2, r3, r4};
    NodeMatrix* ms[4] = {m1, m2, m3, m4};
    const int is[4] = {i1, i2, i3, i4};
    for (int k = 0; k < 4; ++k) {
        if (!valid(ms[k], is[k], rows[k]))
            continue;
        (rows[k] ? rowLines : columnLines).append(ResultLines::values(ms[k], is[k], rows[k]));
    }
    auto height = [](const QVector<arma::vec>& block) {
        arma::uword h = 0;
        for (const arma::vec& l : block)
            h = std::max(h, l.n_elem);
        return h;
    };
    const arma::uword top = height(columnLines), bottom = height(rowLines);
    const int width = std::max(columnLines.size(), rowLines.size());
    arma::mat v(top + bottom, arma::uword(width));
    // The blocks may hold different numbers of lines, and cells that no line reaches must read as
    // NaN. In the example above these are rows 6 to 10 of column 1.
    v.fill(nan());
    for (int k = 0; k < columnLines.size(); ++k)
        if (top > 0)
            v.col(arma::uword(k)).head(top) = fitted(columnLines.at(k), top);
    for (int k = 0; k < rowLines.size(); ++k)
        if (bottom > 0)
            v.col(arma::uword(k)).tail(bottom) = fitted(rowLines.at(k), bottom);
    m_lineMatrix = m1;
    // Also the index of the first row that belongs to the row lines; it is 0 when there are no
    // column lines.
    m_columnBlockRows = int(top);
    const int firstRows = lineLength(m2, r2);
    take(std::move(v), firstRows - 1, true, m1, m3);
}
