/*
 * Copies, checks and edits the parallel arrays that make up a matrix: values, X, Y, names, titles
 * and GUIDs. An edit along one dimension changes each array that has it, so a row edit touches
 * values, Y, name columns and row GUIDs, and a column edit touches values, X, label rows and
 * column GUIDs. Arrays that got out of step would give a sample the names or Y values of another
 * one. The edits take their positions as valid and return no status; consistencyError() tells
 * whether the sizes and GUIDs agree.
 */
#include "nodes/matrix/NodeMatrixContent.h"

#include <QSet>

#include <limits>

#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/pretreat/ParallelFor.h"
#include "nodes/core/NodeBase.h"
#include "nodes/matrix/MatrixLines.h"

namespace KVB {
namespace Interfaces {

// Every field is copied by the constructor below: one added to the class
// must be added there too.
constexpr std::size_t contentFieldBytes = 3 * sizeof(arma::mat) + 2 * sizeof(QVector<QStringList>)
                                         + 4 * sizeof(QVector<QString>) + 6 * sizeof(QStringList)
                                         + sizeof(SampleClassTables);
// The sum of the field sizes is rounded up to the alignment because sizeof includes the padding at
// the end: a sum of 700 with alignment 16 gives 715 / 16 * 16 = 704.
static_assert(sizeof(NodeMatrixContent)
                  == (contentFieldBytes + alignof(NodeMatrixContent) - 1) / alignof(NodeMatrixContent)
                         * alignof(NodeMatrixContent),
              "a field of NodeMatrixContent that its copy constructor does not copy");

NodeMatrixContent::NodeMatrixContent(const NodeMatrixContent& other)
    : x(other.x), y(other.y), rowNames(other.rowNames), colNames(other.colNames),
      rowNamesTitles(other.rowNamesTitles), colNamesTitles(other.colNamesTitles), xTitles(other.xTitles),
      yTitles(other.yTitles), rowGUIDs(other.rowGUIDs), colGUIDs(other.colGUIDs), xRowGUIDs(other.xRowGUIDs),
      yColGUIDs(other.yColGUIDs), rowNamesGUIDs(other.rowNamesGUIDs), colNamesGUIDs(other.colNamesGUIDs),
      classTables(other.classTables)
{
    // The values are left out of the initializer list and copied here, with the allowed number of
    // threads. set_size() must come first, as it provides the memory that is written to.
    data.set_size(other.data.n_rows, other.data.n_cols);
    KVB::copyDoubles(other.data.memptr(), data.memptr(), other.data.n_elem, KVB::allowedThreadCount());
}

NodeMatrixContent& NodeMatrixContent::operator=(const NodeMatrixContent& other)
{
    if (this != &other) {
        // The copy is complete before this object changes, so an exception while copying leaves
        // the old content whole. The move needs a move assignment in the class; without one, the
        // next line would call this operator again without end.
        NodeMatrixContent copy(other);
        *this = std::move(copy);
    }
    return *this;
}

// Returns the first disagreement as text, or an empty string when sizes and GUIDs agree. The limit
// on n and m comes first because the rest of the class holds positions as int.
QString NodeMatrixContent::consistencyError() const
{
    const qint64 n = qint64(data.n_rows), m = qint64(data.n_cols);
    if (n > std::numeric_limits<int>::max() || m > std::numeric_limits<int>::max())
        return tr("matrix of %1 x %2 values is too large").arg(n).arg(m);
    // This holds without Y columns too: y is then n x 0, not 0 x 0, so that a column inserted
    // later has n rows. The same goes for x with its m columns.
    if (qint64(y.n_rows) != n)
        return tr("Y has %1 rows for %2 samples").arg(y.n_rows).arg(n);
    if (qint64(x.n_cols) != m)
        return tr("X has %1 columns for %2 variables").arg(x.n_cols).arg(m);
    if (rowNamesTitles.size() != rowNames.size())
        return tr("%1 titles for %2 name columns").arg(rowNamesTitles.size()).arg(rowNames.size());
    if (colNamesTitles.size() != colNames.size())
        return tr("%1 titles for %2 label rows").arg(colNamesTitles.size()).arg(colNames.size());
    if (qint64(xTitles.size()) != qint64(x.n_rows))
        return tr("%1 titles for %2 X rows").arg(xTitles.size()).arg(x.n_rows);
    if (qint64(yTitles.size()) != qint64(y.n_cols))
        return tr("%1 titles for %2 Y columns").arg(yTitles.size()).arg(y.n_cols);
    for (const QStringList& l : rowNames)
        if (l.size() != n)
            return tr("a name column holds %1 names for %2 samples").arg(l.size()).arg(n);
    for (const QStringList& l : colNames)
        if (l.size() != m)
            return tr("a label row holds %1 labels for %2 variables").arg(l.size()).arg(m);
    // The three arrays run in parallel: entry i gives a GUID list, its required length and its
    // name in messages.
    const QStringList* lists[] = {&rowGUIDs, &colGUIDs, &xRowGUIDs, &yColGUIDs, &rowNamesGUIDs,
                                  &colNamesGUIDs};
    const qint64 expected[] = {n, m, qint64(x.n_rows), qint64(y.n_cols), rowNames.size(), colNames.size()};
    const QString what[] = {tr("rows"), tr("columns"), tr("X rows"), tr("Y columns"), tr("name columns"),
                            tr("label rows")};
    qint64 total = 0;
    for (int i = 0; i < 6; ++i) {
        if (lists[i]->size() != expected[i])
            return tr("%1: %2 GUIDs for %3 lines").arg(what[i]).arg(lists[i]->size())
                .arg(expected[i]);
        total += lists[i]->size();
    }
    // The counts are those of lists that exist, so this allocation is bounded.
    QSet<QString> seen;
    seen.reserve(int(qMin<qint64>(total, std::numeric_limits<int>::max())));
    // One set is passed through the six calls, so that a GUID can be compared with those of the
    // lists before it as well as within its own list.
    for (int i = 0; i < 6; ++i) {
        const QString e = MatrixLines::guidsProblem(*lists[i], what[i], seen);
        if (!e.isEmpty())
            return e;
    }
    return QString();
}

// Position at runs from 0 to the row count, which appends. With 5 rows, at 2 and count 3, old row
// 2 becomes row 5 and there are 8 rows. X and the label rows have no entry per row and stay as
// they are.
void NodeMatrixContent::insertRows(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    MatrixLines::growRows(data, a, c);
    MatrixLines::growRows(y, a, c);
    for (QStringList& l : rowNames)
        MatrixLines::insertEntries(l, at, MatrixLines::emptyNames(count));
    MatrixLines::insertEntries(rowGUIDs, at, MatrixLines::freshGUIDs(count));
}

void NodeMatrixContent::insertCols(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    MatrixLines::growCols(data, a, c);
    MatrixLines::growCols(x, a, c);
    for (QStringList& l : colNames)
        MatrixLines::insertEntries(l, at, MatrixLines::emptyNames(count));
    MatrixLines::insertEntries(colGUIDs, at, MatrixLines::freshGUIDs(count));
}

void NodeMatrixContent::eraseRows(const QVector<int>& sortedRows)
{
    if (sortedRows.isEmpty())
        return;
    // The kept positions are worked out once, before data shrinks, and then applied to each array.
    // Erasing {1, 3} from 5 rows keeps {0, 2, 4}.
    const QVector<int> keep = MatrixLines::keptPositions(rowCount(), sortedRows);
    const arma::uvec k = MatrixLines::toPositions(keep);
    data = MatrixLines::pickRows(data, k);
    y = MatrixLines::pickRows(y, k);
    for (QStringList& l : rowNames)
        l = MatrixLines::picked(l, keep);
    rowGUIDs = MatrixLines::picked(rowGUIDs, keep);
}

void NodeMatrixContent::eraseCols(const QVector<int>& sortedCols)
{
    if (sortedCols.isEmpty())
        return;
    const QVector<int> keep = MatrixLines::keptPositions(colCount(), sortedCols);
    const arma::uvec k = MatrixLines::toPositions(keep);
    data = MatrixLines::pickCols(data, k);
    x = MatrixLines::pickCols(x, k);
    for (QStringList& l : colNames)
        l = MatrixLines::picked(l, keep);
    colGUIDs = MatrixLines::picked(colGUIDs, keep);
}

// Entry i of order is the old position of the row that moves to i: {2, 0, 1} puts old row 2 first.
// Each row must occur exactly once, since a position left out would drop its row.
void NodeMatrixContent::permuteRows(const QVector<int>& order)
{
    const arma::uvec k = MatrixLines::toPositions(order);
    data = MatrixLines::pickRows(data, k);
    y = MatrixLines::pickRows(y, k);
    for (QStringList& l : rowNames)
        l = MatrixLines::picked(l, order);
    rowGUIDs = MatrixLines::picked(rowGUIDs, order);
}

void NodeMatrixContent::insertNameCols(int at, int count)
{
    for (int i = 0; i < count; ++i) {
        rowNames.insert(at + i, MatrixLines::emptyNames(rowCount()));
        // The title is chosen inside the loop so that it sees those just inserted: two new columns
        // get "Sam. Name" and "Sam. Name_2" when neither is taken.
        rowNamesTitles.insert(at + i, uniqueTitle(QStringLiteral("Sam. Name")));
        rowNamesGUIDs.insert(at + i, NodeBase::NewGUID());
    }
}

void NodeMatrixContent::insertYCols(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    y.insert_cols(a, c);
    // Inserted columns start as zeros, which would pass for real Y values, so they are set to NaN.
    // The span includes its last column (at 1, count 2 fills columns 1 and 2), hence count must be
    // at least 1.
    y.cols(a, a + c - 1).fill(MatrixLines::kNaN);
    for (int i = 0; i < count; ++i) {
        yTitles.insert(at + i, uniqueTitle(QStringLiteral("y")));
        yColGUIDs.insert(at + i, NodeBase::NewGUID());
    }
}

void NodeMatrixContent::insertLabelRows(int at, int count)
{
    for (int i = 0; i < count; ++i) {
        colNames.insert(at + i, MatrixLines::emptyNames(colCount()));
        colNamesTitles.insert(at + i, uniqueTitle(QStringLiteral("Var. Name")));
        colNamesGUIDs.insert(at + i, NodeBase::NewGUID());
    }
}

void NodeMatrixContent::insertXRows(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    x.insert_rows(a, c);
    x.rows(a, a + c - 1).fill(MatrixLines::kNaN);
    for (int i = 0; i < count; ++i) {
        xTitles.insert(at + i, uniqueTitle(QStringLiteral("X")));
        xRowGUIDs.insert(at + i, NodeBase::NewGUID());
    }
}

void NodeMatrixContent::eraseYCols(const QVector<int>& sortedYCols)
{
    if (sortedYCols.isEmpty())
        return;
    const QVector<int> keep = MatrixLines::keptPositions(int(y.n_cols), sortedYCols);
    // Class tables are keyed by the GUID of their Y column. They must go before yColGUIDs is cut
    // down, because the positions refer to the old list.
    for (int k : sortedYCols)
        classTables.remove(yColGUIDs.at(k));
    y = MatrixLines::pickCols(y, MatrixLines::toPositions(keep));
    yTitles = MatrixLines::picked(yTitles, keep);
    yColGUIDs = MatrixLines::picked(yColGUIDs, keep);
}

// Titles are compared ignoring case across names, labels, X and Y together. If "y" and "Y_2"
// exist, base "y" gives "y_3"; a free base is returned unchanged.
QString NodeMatrixContent::uniqueTitle(const QString& base) const
{
    auto taken = [this](const QString& t) {
        for (const QVector<QString>* v : {&rowNamesTitles, &colNamesTitles, &xTitles, &yTitles})
            for (const QString& s : *v)
                if (s.compare(t, Qt::CaseInsensitive) == 0)
                    return true;
        return false;
    };
    if (!taken(base))
        return base;
    for (int i = 2;; ++i) {
        const QString t = QStringLiteral("%1_%2").arg(base).arg(i);
        if (!taken(t))
            return t;
    }
}

void NodeMatrixContent::appendRows(const arma::mat& rows, const QVector<QStringList>& names)
{
    // The old row count is needed after data has grown: Y is extended from there, and new name
    // columns begin with that many empty names.
    const int n = rowCount(), added = int(rows.n_rows);
    data = arma::join_cols(data, rows);
    MatrixLines::growRows(y, arma::uword(n), arma::uword(added));
    // Name columns matched by position; new ones are empty for the old rows.
    for (int i = 0; i < rowNames.size(); ++i)
        rowNames[i] += MatrixLines::fitted(i < names.size() ? names.at(i) : QStringList(), added);
    // Lists beyond the existing name columns open new ones. With 3 old rows and 2 added, such a
    // column holds 3 empty names followed by the 2 given.
    for (int i = rowNames.size(); i < names.size(); ++i) {
        rowNames.append(MatrixLines::emptyNames(n) + MatrixLines::fitted(names.at(i), added));
        rowNamesTitles.append(uniqueTitle(QStringLiteral("Sam. Name")));
        rowNamesGUIDs.append(NodeBase::NewGUID());
    }
    rowGUIDs += MatrixLines::freshGUIDs(added);
}

// Runs after the rows were appended, when those from first on already have GUIDs to fall back on.
// With first 3 and guids {A, empty, A}, row 3 takes A while rows 4 and 5 keep their own, the last
// because A is already used.
void NodeMatrixContent::adoptRowGUIDs(int first, const QStringList& guids)
{
    QSet<QString> used;
    for (int i = 0; i < first && i < rowGUIDs.size(); ++i)
        used.insert(rowGUIDs.at(i));
    for (int i = first; i < rowGUIDs.size(); ++i) {
        const int k = i - first;
        const QString wanted = k < guids.size() ? guids.at(k).trimmed() : QString();
        if (!wanted.isEmpty() && !used.contains(wanted))
            rowGUIDs[i] = wanted;
        used.insert(rowGUIDs.at(i));
    }
}

} // namespace Interfaces
} // namespace KVB
