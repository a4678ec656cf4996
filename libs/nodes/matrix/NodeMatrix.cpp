#include "nodes/matrix/NodeMatrix.h"

#include <QSet>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <numeric>

#include "nodes/core/MatrixReaper.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inserts count NaN rows (columns) at a. A block without columns (rows), such
// as the Y of a matrix without Y, only changes its size: Armadillo's insert
// would bind a reference to its missing storage.
void growRows(arma::mat& m, arma::uword a, arma::uword count)
{
    if (count == 0)
        return;
    if (m.n_cols == 0) {
        m.set_size(m.n_rows + count, 0);
        return;
    }
    m.insert_rows(a, count);
    m.rows(a, a + count - 1).fill(kNaN);
}

void growCols(arma::mat& m, arma::uword a, arma::uword count)
{
    if (count == 0)
        return;
    if (m.n_rows == 0) {
        m.set_size(0, m.n_cols + count);
        return;
    }
    m.insert_cols(a, count);
    m.cols(a, a + count - 1).fill(kNaN);
}

// Revisions are unique across all matrices, so a reader that caches
// positions by (matrix, revision) never mistakes one matrix for another.
std::atomic<quint64> gRevision{1};
quint64 nextRevision() { return gRevision.fetch_add(1, std::memory_order_relaxed); }

QStringList freshGUIDs(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(NodeBase::NewGUID());
    return out;
}

QStringList emptyNames(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(QString());
    return out;
}

// A list brought to count entries: surplus dropped, missing ones empty.
QStringList fitted(QStringList list, int count)
{
    if (list.size() > count)
        list.erase(list.begin() + count, list.end());
    while (list.size() < count)
        list.append(QString());
    return list;
}

QVector<QString> fittedTitles(QVector<QString> titles, int count, const QString& one, const QString& many)
{
    titles.resize(qMin(titles.size(), count));
    for (int i = titles.size(); i < count; ++i)
        titles.append(count == 1 ? one : many.arg(i + 1));
    return titles;
}

bool setAt(QVector<QString>& list, int i, const QString& text)
{
    if (i < 0 || i >= list.size())
        return false;
    list[i] = text;
    return true;
}

// Positions 0..count-1 without the sorted positions in `removed`.
QVector<int> keptPositions(int count, const QVector<int>& removed)
{
    QVector<int> keep;
    keep.reserve(count - removed.size());
    int k = 0;
    for (int i = 0; i < count; ++i) {
        if (k < removed.size() && removed[k] == i) {
            ++k;
            continue;
        }
        keep.append(i);
    }
    return keep;
}

template <typename List>
List picked(const List& list, const QVector<int>& positions)
{
    List out;
    out.reserve(positions.size());
    for (int p : positions)
        out.append(list.at(p));
    return out;
}

template <typename List>
void insertEntries(List& list, int at, const List& entries)
{
    for (int i = 0; i < entries.size(); ++i)
        list.insert(at + i, entries.at(i));
}

// Sorted distinct values, each inside [0, limit).
QVector<int> sortedDistinct(QVector<int> v, int limit)
{
    v.erase(std::remove_if(v.begin(), v.end(), [limit](int x) { return x < 0 || x >= limit; }), v.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

QVector<int> selectedRows(const QModelIndexList& selection)
{
    QVector<int> out;
    out.reserve(selection.size());
    for (const QModelIndex& i : selection)
        if (i.isValid())
            out.append(i.row());
    return out;
}

QVector<int> selectedCols(const QModelIndexList& selection)
{
    QVector<int> out;
    out.reserve(selection.size());
    for (const QModelIndex& i : selection)
        if (i.isValid())
            out.append(i.column());
    return out;
}

QString guidsProblem(const QStringList& list, const char* what, QSet<QString>& seen)
{
    for (const QString& g : list) {
        if (g.isEmpty())
            return QStringLiteral("%1: empty GUID").arg(QLatin1String(what));
        if (seen.contains(g))
            return QStringLiteral("%1: GUID %2 used twice").arg(QLatin1String(what), g.left(60));
        seen.insert(g);
    }
    return QString();
}

QStringList toStringList(const QVector<QString>& v)
{
    return QStringList(v.begin(), v.end());
}

QVector<QString> toVector(const QStringList& l)
{
    return QVector<QString>(l.begin(), l.end());
}

} // namespace

arma::uvec NodeMatrix::toPositions(const QVector<int>& v)
{
    arma::uvec out(arma::uword(v.size()));
    for (int i = 0; i < v.size(); ++i)
        out[arma::uword(i)] = arma::uword(v[i]);
    return out;
}

// Rows or columns of m picked by position. Armadillo's indexed extraction
// reads through a null pointer when the other dimension is 0 (a matrix
// without X rows or Y columns), so such a matrix is only resized.
static arma::mat pickRows(const arma::mat& m, const arma::uvec& rows)
{
    if (m.n_cols == 0)
        return arma::mat(rows.n_elem, 0);
    return m.rows(rows);
}

static arma::mat pickCols(const arma::mat& m, const arma::uvec& cols)
{
    if (m.n_rows == 0)
        return arma::mat(0, cols.n_elem);
    return m.cols(cols);
}

// Row order of a stable sort by numbers (NaN last both ways) or by texts
// (empty last both ways; numbers when every non-empty text is one, else text
// ignoring case).
QVector<int> NodeMatrix::stableOrder(int n, const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (numbers) {
        const QVector<double>& k = *numbers;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const bool na = std::isnan(k[a]), nb = std::isnan(k[b]);
            if (na || nb)
                return !na && nb;
            return increasing ? k[a] < k[b] : k[a] > k[b];
        });
        return order;
    }
    const QStringList& t = *texts;
    QVector<double> asNumbers(n, kNaN);
    bool allNumbers = true;
    for (int i = 0; i < n && allNumbers; ++i) {
        if (t.at(i).trimmed().isEmpty())
            continue;
        bool ok = false;
        asNumbers[i] = t.at(i).trimmed().toDouble(&ok);
        allNumbers = ok;
    }
    if (allNumbers)
        return stableOrder(n, &asNumbers, nullptr, increasing);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool ea = t.at(a).isEmpty(), eb = t.at(b).isEmpty();
        if (ea || eb)
            return !ea && eb;
        const int c = QString::compare(t.at(a), t.at(b), Qt::CaseInsensitive);
        return increasing ? c < 0 : c > 0;
    });
    return order;
}

namespace {

// Linear interpolation weights of every target point on an ascending source
// axis: the value at target j is w(j) * v[i(j)] + (1 - w(j)) * v[i(j) + 1];
// i(j) = -1 marks a point outside the axis.
void interpolationWeights(const arma::rowvec& source, const arma::rowvec& target,
                          std::vector<int>& index, std::vector<double>& weight)
{
    const arma::uword m = source.n_elem;
    index.assign(target.n_elem, -1);
    weight.assign(target.n_elem, 0.0);
    for (arma::uword j = 0; j < target.n_elem; ++j) {
        const double t = target[j];
        if (std::isnan(t) || m == 0 || t < source[0] || t > source[m - 1])
            continue;
        if (m == 1) {
            index[j] = 0;
            weight[j] = 1.0;
            continue;
        }
        const double* begin = source.memptr();
        const double* hi = std::upper_bound(begin, begin + m, t);
        arma::uword i = arma::uword(hi - begin);
        i = i == 0 ? 0 : i - 1;
        if (i >= m - 1)
            i = m - 2;
        const double span = source[i + 1] - source[i];
        index[j] = int(i);
        weight[j] = span > 0 ? (source[i + 1] - t) / span : 1.0;
    }
}

} // namespace

struct NodeMatrix::IndexCache
{
    quint64 revision = 0;
    QHash<QString, int> rows;
    QHash<QString, int> cols;
};

QString NodeMatrix::numberText(double v)
{
    return XMLIO::doubleToText(v);
}

// ---------------------------------------------------------------- construction

NodeMatrix::NodeMatrix(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr), m_revision(nextRevision())
{
    followNameInDescription();
    // Attach only once the type is known, so the parent sees a whole matrix.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrix::NodeMatrix(const QString& name, const arma::mat& values, bool withRowNames, bool withColNames,
                       NodeBase* parent)
    : NodeBase(name, nullptr), m_revision(nextRevision())
{
    followNameInDescription();
    Content c;
    c.data = values;
    const int n = int(values.n_rows), m = int(values.n_cols);
    c.x.set_size(0, values.n_cols);
    c.y.set_size(values.n_rows, 0);
    if (withRowNames) {
        QStringList names;
        names.reserve(n);
        for (int i = 0; i < n; ++i)
            names.append(QStringLiteral("#%1").arg(i + 1));
        c.rowNames.append(names);
        c.rowNamesTitles.append(QStringLiteral("Sam. Name"));
        c.rowNamesGUIDs.append(NewGUID());
    }
    if (withColNames) {
        QStringList names;
        names.reserve(m);
        for (int j = 0; j < m; ++j)
            names.append(QStringLiteral("V%1").arg(j + 1));
        c.colNames.append(names);
        c.colNamesTitles.append(QStringLiteral("Var. Name"));
        c.colNamesGUIDs.append(NewGUID());
    }
    c.rowGUIDs = freshGUIDs(n);
    c.colGUIDs = freshGUIDs(m);
    adopt(std::move(c), false);
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrix::~NodeMatrix()
{
    delete m_index;
    // A big matrix dropped on the GUI thread is freed beside it.
    MatrixReaper::release(m_c.data);
}

QString NodeMatrix::GetIconPath() const
{
    return QStringLiteral(":/res/matrix.png");
}

// ---------------------------------------------------------------- content

QString NodeMatrix::consistencyError(const Content& c)
{
    const qint64 n = qint64(c.data.n_rows), m = qint64(c.data.n_cols);
    if (n > std::numeric_limits<int>::max() || m > std::numeric_limits<int>::max())
        return QStringLiteral("matrix of %1 x %2 values is too large").arg(n).arg(m);
    if (qint64(c.y.n_rows) != n)
        return QStringLiteral("Y has %1 rows for %2 samples").arg(c.y.n_rows).arg(n);
    if (qint64(c.x.n_cols) != m)
        return QStringLiteral("X has %1 columns for %2 variables").arg(c.x.n_cols).arg(m);
    if (c.rowNamesTitles.size() != c.rowNames.size())
        return QStringLiteral("%1 titles for %2 name columns").arg(c.rowNamesTitles.size()).arg(c.rowNames.size());
    if (c.colNamesTitles.size() != c.colNames.size())
        return QStringLiteral("%1 titles for %2 label rows").arg(c.colNamesTitles.size()).arg(c.colNames.size());
    if (qint64(c.xTitles.size()) != qint64(c.x.n_rows))
        return QStringLiteral("%1 titles for %2 X rows").arg(c.xTitles.size()).arg(c.x.n_rows);
    if (qint64(c.yTitles.size()) != qint64(c.y.n_cols))
        return QStringLiteral("%1 titles for %2 Y columns").arg(c.yTitles.size()).arg(c.y.n_cols);
    for (const QStringList& l : c.rowNames)
        if (l.size() != n)
            return QStringLiteral("a name column holds %1 names for %2 samples").arg(l.size()).arg(n);
    for (const QStringList& l : c.colNames)
        if (l.size() != m)
            return QStringLiteral("a label row holds %1 labels for %2 variables").arg(l.size()).arg(m);
    const QStringList* lists[] = {&c.rowGUIDs, &c.colGUIDs, &c.xRowGUIDs, &c.yColGUIDs, &c.rowNamesGUIDs,
                                  &c.colNamesGUIDs};
    const qint64 expected[] = {n, m, qint64(c.x.n_rows), qint64(c.y.n_cols), c.rowNames.size(), c.colNames.size()};
    const char* what[] = {"rows", "columns", "X rows", "Y columns", "name columns", "label rows"};
    qint64 total = 0;
    for (int i = 0; i < 6; ++i) {
        if (lists[i]->size() != expected[i])
            return QStringLiteral("%1: %2 GUIDs for %3 lines").arg(QLatin1String(what[i])).arg(lists[i]->size())
                .arg(expected[i]);
        total += lists[i]->size();
    }
    // The counts are those of lists that exist, so this allocation is bounded.
    QSet<QString> seen;
    seen.reserve(int(qMin<qint64>(total, std::numeric_limits<int>::max())));
    for (int i = 0; i < 6; ++i) {
        const QString e = guidsProblem(*lists[i], what[i], seen);
        if (!e.isEmpty())
            return e;
    }
    return QString();
}

void NodeMatrix::adopt(Content&& c, bool notify)
{
    // Class tables only of existing Y columns.
    for (auto it = c.classTables.begin(); it != c.classTables.end();) {
        if (c.yColGUIDs.contains(it.key()))
            ++it;
        else
            it = c.classTables.erase(it);
    }
    std::swap(m_c, c);
    structureChanged(notify);
}

void NodeMatrix::structureChanged(bool notify)
{
    m_revision = nextRevision();
    // The description names the size, which every change of shape may alter.
    resetDescription();
    if (notify)
        emit updataModel(this);
}

int NodeMatrix::rowIndexOf(const QString& guid) const
{
    return lineIndexOf(true, guid);
}

int NodeMatrix::colIndexOf(const QString& guid) const
{
    return lineIndexOf(false, guid);
}

int NodeMatrix::lineIndexOf(bool rows, const QString& guid) const
{
    if (!m_index)
        m_index = new IndexCache;
    if (m_index->revision != m_revision) {
        m_index->rows.clear();
        m_index->cols.clear();
        m_index->revision = m_revision;
    }
    QHash<QString, int>& index = rows ? m_index->rows : m_index->cols;
    const QStringList& guids = rows ? m_c.rowGUIDs : m_c.colGUIDs;
    if (index.isEmpty() && !guids.isEmpty()) {
        index.reserve(guids.size());
        for (int i = 0; i < guids.size(); ++i)
            index.insert(guids.at(i), i);
    }
    return index.value(guid, -1);
}

bool NodeMatrix::resetData(const QString& name, const arma::mat& data,
                           const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames,
                           const QVector<QString>& rowNamesTitles, const QVector<QString>& colNamesTitles,
                           const SampleClassTables& classTables,
                           const arma::mat& Y, const QVector<QString>& yTitles,
                           const arma::mat& X, const QVector<QString>& xTitles,
                           NodeBase* parent, bool notify)
{
    const int n = int(data.n_rows), m = int(data.n_cols);
    // A Y without columns or an X without rows stands for none.
    const bool noY = Y.n_cols == 0;
    const bool noX = X.n_rows == 0;
    if ((!noY && int(Y.n_rows) != n) || (!noX && int(X.n_cols) != m))
        return false;

    Content c;
    try {
        c.data = data;
        c.y = noY ? arma::mat(data.n_rows, 0) : Y;
        c.x = noX ? arma::mat(0, data.n_cols) : X;
    } catch (const std::bad_alloc&) {
        return false;
    }
    for (const QStringList& l : rowNames)
        c.rowNames.append(fitted(l, n));
    for (const QStringList& l : colNames)
        c.colNames.append(fitted(l, m));
    c.rowNamesTitles = fittedTitles(rowNamesTitles, c.rowNames.size(), QStringLiteral("Sam. Name"),
                                    QStringLiteral("Sam. Name %1"));
    c.colNamesTitles = fittedTitles(colNamesTitles, c.colNames.size(), QStringLiteral("Var. Name"),
                                    QStringLiteral("Var. Name %1"));
    c.yTitles = fittedTitles(yTitles, int(c.y.n_cols), QStringLiteral("y"), QStringLiteral("y_%1"));
    c.xTitles = fittedTitles(xTitles, int(c.x.n_rows), QStringLiteral("Axis"), QStringLiteral("Axis_%1"));
    c.rowGUIDs = freshGUIDs(n);
    c.colGUIDs = freshGUIDs(m);
    c.xRowGUIDs = freshGUIDs(int(c.x.n_rows));
    c.yColGUIDs = freshGUIDs(int(c.y.n_cols));
    c.rowNamesGUIDs = freshGUIDs(c.rowNames.size());
    c.colNamesGUIDs = freshGUIDs(c.colNames.size());
    // The GUIDs are new, so class tables can only be matched by Y title.
    for (auto it = classTables.begin(); it != classTables.end(); ++it) {
        const int k = c.yTitles.indexOf(it.key());
        if (k >= 0)
            c.classTables.insert(c.yColGUIDs.at(k), it.value());
    }
    if (!name.isEmpty())
        SetName(name);
    adopt(std::move(c), notify);
    if (parent && GetParent() != parent)
        parent->PushBackChildNode(this);
    return true;
}

bool NodeMatrix::resetData(const QString& name, const arma::mat& data,
                           const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames,
                           const QVector<QString>& rowNamesTitles, const QVector<QString>& colNamesTitles,
                           const QStringList& rowNamesGUIDs, const QStringList& colNamesGUIDs,
                           const QStringList& rowGUIDs, const QStringList& colGUIDs,
                           const SampleClassTables& classTables,
                           const arma::mat& Y, const QVector<QString>& yTitles, const QStringList& yColGUIDs,
                           const arma::mat& X, const QVector<QString>& xTitles, const QStringList& xRowGUIDs,
                           NodeBase* parent, bool notify)
{
    Content c;
    try {
        c.data = data;
        // A Y without columns or an X without rows stands for none.
        c.y = Y.n_cols == 0 ? arma::mat(data.n_rows, 0) : Y;
        c.x = X.n_rows == 0 ? arma::mat(0, data.n_cols) : X;
    } catch (const std::bad_alloc&) {
        return false;
    }
    c.rowNames = rowNames;
    c.colNames = colNames;
    c.rowNamesTitles = rowNamesTitles;
    c.colNamesTitles = colNamesTitles;
    c.xTitles = xTitles;
    c.yTitles = yTitles;
    c.rowGUIDs = rowGUIDs;
    c.colGUIDs = colGUIDs;
    c.xRowGUIDs = xRowGUIDs;
    c.yColGUIDs = yColGUIDs;
    c.rowNamesGUIDs = rowNamesGUIDs;
    c.colNamesGUIDs = colNamesGUIDs;
    c.classTables = classTables;
    if (!consistencyError(c).isEmpty())
        return false;
    if (!name.isEmpty())
        SetName(name);
    adopt(std::move(c), notify);
    if (parent && GetParent() != parent)
        parent->PushBackChildNode(this);
    return true;
}

// ---------------------------------------------------------------- values

double NodeMatrix::getMat(int row, int col) const
{
    if (row < 0 || col < 0 || arma::uword(row) >= m_c.data.n_rows || arma::uword(col) >= m_c.data.n_cols)
        return kNaN;
    return m_c.data.at(arma::uword(row), arma::uword(col));
}

const arma::mat* NodeMatrix::getMat() const
{
    return m_c.data.n_rows == 0 && m_c.data.n_cols == 0 ? nullptr : &m_c.data;
}

bool NodeMatrix::setMat(arma::mat values)
{
    const int n = rowCount(), m = colCount();
    const int n2 = int(values.n_rows), m2 = int(values.n_cols);
    QStringList goneRows, goneCols;
    // Lines that still exist keep what belongs to them; the others are cut
    // or added at the end.
    if (n2 < n) {
        goneRows = m_c.rowGUIDs.mid(n2);
        m_c.y = m_c.y.head_rows(arma::uword(n2));
        for (QStringList& l : m_c.rowNames)
            l = l.mid(0, n2);
        m_c.rowGUIDs = m_c.rowGUIDs.mid(0, n2);
    } else if (n2 > n) {
        growRows(m_c.y, arma::uword(n), arma::uword(n2 - n));
        for (QStringList& l : m_c.rowNames)
            l += emptyNames(n2 - n);
        m_c.rowGUIDs += freshGUIDs(n2 - n);
    }
    if (m2 < m) {
        goneCols = m_c.colGUIDs.mid(m2);
        m_c.x = m_c.x.head_cols(arma::uword(m2));
        for (QStringList& l : m_c.colNames)
            l = l.mid(0, m2);
        m_c.colGUIDs = m_c.colGUIDs.mid(0, m2);
    } else if (m2 > m) {
        growCols(m_c.x, arma::uword(m), arma::uword(m2 - m));
        for (QStringList& l : m_c.colNames)
            l += emptyNames(m2 - m);
        m_c.colGUIDs += freshGUIDs(m2 - m);
    }
    m_c.data = std::move(values);
    if (n2 != n || m2 != m)
        structureChanged(false);
    if (!goneRows.isEmpty())
        emit signal_deletedGUIDs(goneRows, true);
    if (!goneCols.isEmpty())
        emit signal_deletedGUIDs(goneCols, false);
    emit valuesModified(QStringList(), QStringList());
    emit updataModel(this);
    return true;
}

bool NodeMatrix::setMat(int row, int col, double value)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= colCount())
        return false;
    m_c.data.at(arma::uword(row), arma::uword(col)) = value;
    if (!m_suspendCellSignals)
        emit valuesModified(QStringList(m_c.rowGUIDs.at(row)), QStringList(m_c.colGUIDs.at(col)));
    return true;
}

double NodeMatrix::getX(int xRow, int col) const
{
    if (xRow < 0 || col < 0 || arma::uword(xRow) >= m_c.x.n_rows || arma::uword(col) >= m_c.x.n_cols)
        return kNaN;
    return m_c.x.at(arma::uword(xRow), arma::uword(col));
}

const arma::mat* NodeMatrix::getX() const
{
    return &m_c.x;
}

bool NodeMatrix::setX(const arma::mat& X)
{
    const int p2 = int(X.n_rows), p = int(m_c.x.n_rows);
    if (p2 > 0 && int(X.n_cols) != colCount())
        return false;
    QStringList gone;
    if (p2 < p) {
        gone = m_c.xRowGUIDs.mid(p2);
        m_c.xRowGUIDs = m_c.xRowGUIDs.mid(0, p2);
        m_c.xTitles.resize(p2);
    }
    for (int i = p; i < p2; ++i) {
        m_c.xTitles.append(uniqueTitle(QStringLiteral("X")));
        m_c.xRowGUIDs.append(NewGUID());
    }
    m_c.x = p2 > 0 ? X : arma::mat(0, m_c.data.n_cols);
    structureChanged();
    if (!gone.isEmpty())
        emit singal_deletedFixRowGUIDs(gone);
    return true;
}

bool NodeMatrix::setX(int xRow, int col, double value)
{
    if (xRow < 0 || col < 0 || arma::uword(xRow) >= m_c.x.n_rows || arma::uword(col) >= m_c.x.n_cols)
        return false;
    m_c.x.at(arma::uword(xRow), arma::uword(col)) = value;
    return true;
}

double NodeMatrix::getY(int row, int yCol) const
{
    if (row < 0 || yCol < 0 || arma::uword(row) >= m_c.y.n_rows || arma::uword(yCol) >= m_c.y.n_cols)
        return kNaN;
    return m_c.y.at(arma::uword(row), arma::uword(yCol));
}

const arma::mat* NodeMatrix::getY() const
{
    return &m_c.y;
}

bool NodeMatrix::setY(int row, int yCol, double value)
{
    if (row < 0 || yCol < 0 || arma::uword(row) >= m_c.y.n_rows || arma::uword(yCol) >= m_c.y.n_cols)
        return false;
    m_c.y.at(arma::uword(row), arma::uword(yCol)) = value;
    return true;
}

int NodeMatrix::getFixedRowNum() const
{
    return m_c.colNames.size() + int(m_c.x.n_rows);
}

int NodeMatrix::getFixedColNum() const
{
    return m_c.rowNames.size() + int(m_c.y.n_cols);
}

// ---------------------------------------------------------------- names, GUIDs, titles

const QVector<QStringList>& NodeMatrix::getRowNames() const { return m_c.rowNames; }
const QVector<QStringList>& NodeMatrix::getColNames() const { return m_c.colNames; }

bool NodeMatrix::setRowName(int row, int nameCol, const QString& name)
{
    if (nameCol < 0 || nameCol >= m_c.rowNames.size() || row < 0 || row >= rowCount())
        return false;
    m_c.rowNames[nameCol][row] = name;
    return true;
}

bool NodeMatrix::setColName(int labelRow, int col, const QString& name)
{
    if (labelRow < 0 || labelRow >= m_c.colNames.size() || col < 0 || col >= colCount())
        return false;
    m_c.colNames[labelRow][col] = name;
    return true;
}

const QStringList& NodeMatrix::getColGUIDs() const { return m_c.colGUIDs; }
const QStringList& NodeMatrix::getRowGUIDs() const { return m_c.rowGUIDs; }
const QStringList& NodeMatrix::getXrowGUIDs() const { return m_c.xRowGUIDs; }
const QStringList& NodeMatrix::getYcolGUIDs() const { return m_c.yColGUIDs; }
const QStringList& NodeMatrix::getRowNamesGUIDs() const { return m_c.rowNamesGUIDs; }
const QStringList& NodeMatrix::getColNamesGUIDs() const { return m_c.colNamesGUIDs; }
const QVector<QString>& NodeMatrix::getRowNamesTitles() const { return m_c.rowNamesTitles; }
const QVector<QString>& NodeMatrix::getColNamesTitles() const { return m_c.colNamesTitles; }

bool NodeMatrix::setRowNamesTitle(int nameCol, const QString& title)
{
    return setAt(m_c.rowNamesTitles, nameCol, title);
}

bool NodeMatrix::setColNamesTitle(int labelRow, const QString& title)
{
    return setAt(m_c.colNamesTitles, labelRow, title);
}

const QVector<QString>& NodeMatrix::getX_Title() const { return m_c.xTitles; }
const QVector<QString>& NodeMatrix::getY_Title() const { return m_c.yTitles; }

bool NodeMatrix::setX_Title(int xRow, const QString& title)
{
    return setAt(m_c.xTitles, xRow, title);
}

bool NodeMatrix::setY_Title(int yCol, const QString& title)
{
    return setAt(m_c.yTitles, yCol, title);
}

const SampleClassTables& NodeMatrix::getSampleClassTables() const { return m_c.classTables; }

void NodeMatrix::setSampleClassTables(const SampleClassTables& tables)
{
    m_c.classTables.clear();
    for (auto it = tables.begin(); it != tables.end(); ++it)
        if (m_c.yColGUIDs.contains(it.key()))
            m_c.classTables.insert(it.key(), it.value());
}

QStringList NodeMatrix::getFixedRowTitles() const
{
    return toStringList(m_c.rowNamesTitles) + toStringList(m_c.yTitles);
}

QStringList NodeMatrix::getFixedRowNames(int fixedCol) const
{
    const int k = m_c.rowNames.size();
    if (fixedCol >= 0 && fixedCol < k)
        return m_c.rowNames.at(fixedCol);
    const int yCol = fixedCol - k;
    if (fixedCol < 0 || yCol >= int(m_c.y.n_cols))
        return QStringList();
    QStringList out;
    out.reserve(rowCount());
    for (arma::uword i = 0; i < m_c.y.n_rows; ++i)
        out.append(numberText(m_c.y.at(i, arma::uword(yCol))));
    return out;
}

QStringList NodeMatrix::getFixedColTitles() const
{
    return toStringList(m_c.colNamesTitles) + toStringList(m_c.xTitles);
}

QStringList NodeMatrix::getFixedColNames(int fixedRow) const
{
    const int l = m_c.colNames.size();
    if (fixedRow >= 0 && fixedRow < l)
        return m_c.colNames.at(fixedRow);
    const int xRow = fixedRow - l;
    if (fixedRow < 0 || xRow >= int(m_c.x.n_rows))
        return QStringList();
    QStringList out;
    out.reserve(colCount());
    for (arma::uword j = 0; j < m_c.x.n_cols; ++j)
        out.append(numberText(m_c.x.at(arma::uword(xRow), j)));
    return out;
}

bool NodeMatrix::isMatEmpty() const { return m_c.data.n_elem == 0; }
bool NodeMatrix::isX_Empty() const { return m_c.x.n_rows == 0; }

arma::rowvec NodeMatrix::getRowX() const
{
    return m_c.x.n_rows == 0 ? arma::rowvec() : arma::rowvec(m_c.x.row(0));
}

int NodeMatrix::getMatCol() const { return colCount(); }
int NodeMatrix::getRowNamesNum() const { return m_c.rowNames.size(); }
int NodeMatrix::getColNamesNum() const { return m_c.colNames.size(); }

// ---------------------------------------------------------------- structural helpers

void NodeMatrix::insertRows(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    growRows(m_c.data, a, c);
    growRows(m_c.y, a, c);
    for (QStringList& l : m_c.rowNames)
        insertEntries(l, at, emptyNames(count));
    insertEntries(m_c.rowGUIDs, at, freshGUIDs(count));
}

void NodeMatrix::insertCols(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    growCols(m_c.data, a, c);
    growCols(m_c.x, a, c);
    for (QStringList& l : m_c.colNames)
        insertEntries(l, at, emptyNames(count));
    insertEntries(m_c.colGUIDs, at, freshGUIDs(count));
}

void NodeMatrix::eraseRows(const QVector<int>& sortedRows)
{
    if (sortedRows.isEmpty())
        return;
    const QVector<int> keep = keptPositions(rowCount(), sortedRows);
    const arma::uvec k = toPositions(keep);
    m_c.data = pickRows(m_c.data, k);
    m_c.y = pickRows(m_c.y, k);
    for (QStringList& l : m_c.rowNames)
        l = picked(l, keep);
    m_c.rowGUIDs = picked(m_c.rowGUIDs, keep);
}

void NodeMatrix::eraseCols(const QVector<int>& sortedCols)
{
    if (sortedCols.isEmpty())
        return;
    const QVector<int> keep = keptPositions(colCount(), sortedCols);
    const arma::uvec k = toPositions(keep);
    m_c.data = pickCols(m_c.data, k);
    m_c.x = pickCols(m_c.x, k);
    for (QStringList& l : m_c.colNames)
        l = picked(l, keep);
    m_c.colGUIDs = picked(m_c.colGUIDs, keep);
}

void NodeMatrix::permuteRows(const QVector<int>& order)
{
    const arma::uvec k = toPositions(order);
    m_c.data = pickRows(m_c.data, k);
    m_c.y = pickRows(m_c.y, k);
    for (QStringList& l : m_c.rowNames)
        l = picked(l, order);
    m_c.rowGUIDs = picked(m_c.rowGUIDs, order);
}

void NodeMatrix::insertNameCols(int at, int count)
{
    for (int i = 0; i < count; ++i) {
        m_c.rowNames.insert(at + i, emptyNames(rowCount()));
        m_c.rowNamesTitles.insert(at + i, uniqueTitle(QStringLiteral("Sam. Name")));
        m_c.rowNamesGUIDs.insert(at + i, NewGUID());
    }
}

void NodeMatrix::insertYCols(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    m_c.y.insert_cols(a, c);
    m_c.y.cols(a, a + c - 1).fill(kNaN);
    for (int i = 0; i < count; ++i) {
        m_c.yTitles.insert(at + i, uniqueTitle(QStringLiteral("y")));
        m_c.yColGUIDs.insert(at + i, NewGUID());
    }
}

void NodeMatrix::insertLabelRows(int at, int count)
{
    for (int i = 0; i < count; ++i) {
        m_c.colNames.insert(at + i, emptyNames(colCount()));
        m_c.colNamesTitles.insert(at + i, uniqueTitle(QStringLiteral("Var. Name")));
        m_c.colNamesGUIDs.insert(at + i, NewGUID());
    }
}

void NodeMatrix::insertXRows(int at, int count)
{
    const arma::uword a = arma::uword(at), c = arma::uword(count);
    m_c.x.insert_rows(a, c);
    m_c.x.rows(a, a + c - 1).fill(kNaN);
    for (int i = 0; i < count; ++i) {
        m_c.xTitles.insert(at + i, uniqueTitle(QStringLiteral("X")));
        m_c.xRowGUIDs.insert(at + i, NewGUID());
    }
}

void NodeMatrix::eraseYCols(const QVector<int>& sortedYCols)
{
    if (sortedYCols.isEmpty())
        return;
    const QVector<int> keep = keptPositions(int(m_c.y.n_cols), sortedYCols);
    for (int k : sortedYCols)
        m_c.classTables.remove(m_c.yColGUIDs.at(k));
    m_c.y = pickCols(m_c.y, toPositions(keep));
    m_c.yTitles = picked(m_c.yTitles, keep);
    m_c.yColGUIDs = picked(m_c.yColGUIDs, keep);
}

QString NodeMatrix::uniqueTitle(const QString& base) const
{
    auto taken = [this](const QString& t) {
        for (const QVector<QString>* v : {&m_c.rowNamesTitles, &m_c.colNamesTitles, &m_c.xTitles, &m_c.yTitles})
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

bool NodeMatrix::sortRows(const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    const QVector<int> order = stableOrder(rowCount(), numbers, texts, increasing);
    bool identity = true;
    for (int i = 0; i < order.size() && identity; ++i)
        identity = order[i] == i;
    if (!identity) {
        permuteRows(order);
        structureChanged();
    }
    return true;
}

void NodeMatrix::appendRows(const arma::mat& rows, const QVector<QStringList>& rowNames)
{
    const int n = rowCount(), added = int(rows.n_rows);
    m_c.data = arma::join_cols(m_c.data, rows);
    growRows(m_c.y, arma::uword(n), arma::uword(added));
    // Name columns matched by position; new ones are empty for the old rows.
    for (int i = 0; i < m_c.rowNames.size(); ++i)
        m_c.rowNames[i] += fitted(i < rowNames.size() ? rowNames.at(i) : QStringList(), added);
    for (int i = m_c.rowNames.size(); i < rowNames.size(); ++i) {
        m_c.rowNames.append(emptyNames(n) + fitted(rowNames.at(i), added));
        m_c.rowNamesTitles.append(uniqueTitle(QStringLiteral("Sam. Name")));
        m_c.rowNamesGUIDs.append(NewGUID());
    }
    m_c.rowGUIDs += freshGUIDs(added);
}

// ---------------------------------------------------------------- filling and appending

bool NodeMatrix::setMatData(const arma::mat& rows, const arma::rowvec& axis,
                            const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames)
{
    if (axis.n_elem > 0 && axis.n_elem != rows.n_cols)
        return false;
    arma::mat X = axis.n_elem > 0 ? arma::mat(axis) : arma::mat();
    return resetData(QString(), rows, rowNames, colNames, {}, {}, {}, arma::mat(), {}, X,
                     {QStringLiteral("X")}, nullptr, true);
}

bool NodeMatrix::setMatDataX(const arma::mat& rows, const arma::rowvec& axis, const QVector<QStringList>& rowNames)
{
    if (isX_Empty() || axis.n_elem == 0 || rows.n_cols != axis.n_elem)
        return false;
    const arma::rowvec current = getRowX();
    const bool same = current.n_elem == axis.n_elem && arma::approx_equal(current, axis, "absdiff", 0.0);
    if (!same && !interpMatrix(axis))
        return false;
    appendRows(rows, rowNames);
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataNoX(const arma::mat& rows, const QVector<QStringList>& colNames,
                               const QVector<QStringList>& rowNames)
{
    if (m_c.data.n_rows == 0 && m_c.data.n_cols == 0)
        return setMatData(rows, arma::rowvec(), rowNames, colNames);
    if (!isX_Empty() || rows.n_cols != m_c.data.n_cols)
        return false;
    appendRows(rows, rowNames);
    for (int i = m_c.colNames.size(); i < colNames.size(); ++i) {
        if (colNames.at(i).size() != colCount())
            continue;
        m_c.colNames.append(colNames.at(i));
        m_c.colNamesTitles.append(uniqueTitle(QStringLiteral("Var. Name")));
        m_c.colNamesGUIDs.append(NewGUID());
    }
    structureChanged();
    return true;
}

void NodeMatrix::adoptRowGUIDs(int first, const QStringList& guids)
{
    QSet<QString> used;
    for (int i = 0; i < first && i < m_c.rowGUIDs.size(); ++i)
        used.insert(m_c.rowGUIDs.at(i));
    for (int i = first; i < m_c.rowGUIDs.size(); ++i) {
        const int k = i - first;
        const QString wanted = k < guids.size() ? guids.at(k).trimmed() : QString();
        if (!wanted.isEmpty() && !used.contains(wanted))
            m_c.rowGUIDs[i] = wanted;
        used.insert(m_c.rowGUIDs.at(i));
    }
}

bool NodeMatrix::setMatDataFromBase(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids)
{
    if (rows.n_rows == 0)
        return false;
    if (!setMatData(rows, axis, {}, {}))
        return false;
    adoptRowGUIDs(0, guids);
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataFromBaseX(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids)
{
    if (rows.n_rows == 0)
        return false;
    const int first = rowCount();
    if (!setMatDataX(rows, axis, {}))
        return false;
    adoptRowGUIDs(first, guids);
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataFromBaseNoX(const arma::mat& rows, const QStringList& guids)
{
    if (rows.n_rows == 0)
        return false;
    const int first = rowCount();
    if (!setMatDataNoX(rows, {}, {}))
        return false;
    adoptRowGUIDs(first, guids);
    structureChanged();
    return true;
}

bool NodeMatrix::interpMatrix(const arma::rowvec& newAxis)
{
    if (isX_Empty() || newAxis.n_elem == 0)
        return false;
    arma::rowvec source = getRowX();
    arma::mat values = m_c.data;
    // A descending axis is turned round, with the columns.
    if (source.n_elem > 1 && source[0] > source[source.n_elem - 1]) {
        source = arma::fliplr(source);
        values = arma::fliplr(values);
    }
    for (arma::uword j = 0; j + 1 < source.n_elem; ++j)
        if (!(source[j] < source[j + 1]))
            return false;   // not strictly monotonic, or NaN

    std::vector<int> index;
    std::vector<double> weight;
    interpolationWeights(source, newAxis, index, weight);
    arma::mat out(values.n_rows, newAxis.n_elem);
    for (arma::uword j = 0; j < newAxis.n_elem; ++j) {
        const int i = index[j];
        if (i < 0)
            out.col(j).fill(kNaN);
        else if (weight[j] >= 1.0 || arma::uword(i) + 1 >= values.n_cols)
            out.col(j) = values.col(arma::uword(i));
        else if (weight[j] <= 0.0)
            out.col(j) = values.col(arma::uword(i) + 1);
        else
            out.col(j) = weight[j] * values.col(arma::uword(i)) + (1.0 - weight[j]) * values.col(arma::uword(i) + 1);
    }

    const QStringList goneCols = m_c.colGUIDs;
    const QStringList goneX = m_c.xRowGUIDs.mid(1);
    const int m2 = int(newAxis.n_elem);
    m_c.data = std::move(out);
    m_c.x = arma::mat(newAxis);
    m_c.xTitles.resize(1);
    m_c.xRowGUIDs = m_c.xRowGUIDs.mid(0, 1);
    for (QStringList& l : m_c.colNames)
        l = emptyNames(m2);
    m_c.colGUIDs = freshGUIDs(m2);
    structureChanged();
    if (!goneCols.isEmpty())
        emit signal_deletedGUIDs(goneCols, false);
    if (!goneX.isEmpty())
        emit singal_deletedFixRowGUIDs(goneX);
    return true;
}

// ---------------------------------------------------------------- centre table edits

bool NodeMatrix::cTableConvertY(const QList<int>& cols)
{
    const QVector<int> picks = sortedDistinct(QVector<int>(cols.begin(), cols.end()), colCount());
    if (picks.isEmpty())
        return false;
    const QStringList moved = picked(m_c.colGUIDs, picks);
    const int q = int(m_c.y.n_cols);
    m_c.y = arma::join_rows(m_c.y, pickCols(m_c.data, toPositions(picks)));
    for (int j : picks) {
        QString title;
        for (const QStringList& l : m_c.colNames)
            if (!l.at(j).trimmed().isEmpty()) {
                title = l.at(j).trimmed();
                break;
            }
        if (title.isEmpty() && m_c.x.n_rows > 0)
            title = numberText(m_c.x.at(0, arma::uword(j)));
        if (title.isEmpty())
            title = QStringLiteral("y_%1").arg(q + 1);
        m_c.yTitles.append(uniqueTitle(title));
        m_c.yColGUIDs.append(m_c.colGUIDs.at(j));
    }
    eraseCols(picks);
    structureChanged();
    emit signal_deletedGUIDs(moved, false);
    return true;
}

bool NodeMatrix::cTableDelete(const QModelIndexList& selection)
{
    const int n = rowCount(), m = colCount();
    std::vector<quint64> cells;
    cells.reserve(size_t(selection.size()));
    for (const QModelIndex& i : selection)
        if (i.isValid() && i.row() < n && i.column() < m)
            cells.push_back((quint64(quint32(i.row())) << 32) | quint32(i.column()));
    if (cells.empty())
        return false;
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    QHash<int, int> perRow, perCol;
    for (quint64 cell : cells) {
        ++perRow[int(cell >> 32)];
        ++perCol[int(cell & 0xffffffffu)];
    }
    QVector<int> wholeRows, wholeCols;
    for (auto it = perRow.begin(); it != perRow.end(); ++it)
        if (it.value() == m)
            wholeRows.append(it.key());
    for (auto it = perCol.begin(); it != perCol.end(); ++it)
        if (it.value() == n)
            wholeCols.append(it.key());
    std::sort(wholeRows.begin(), wholeRows.end());
    std::sort(wholeCols.begin(), wholeCols.end());

    if (!wholeRows.isEmpty()) {
        const QStringList gone = picked(m_c.rowGUIDs, wholeRows);
        eraseRows(wholeRows);
        structureChanged();
        emit signal_deletedGUIDs(gone, true);
        return true;
    }
    if (!wholeCols.isEmpty()) {
        const QStringList gone = picked(m_c.colGUIDs, wholeCols);
        eraseCols(wholeCols);
        structureChanged();
        emit signal_deletedGUIDs(gone, false);
        return true;
    }
    // Neither whole rows nor whole columns: the cells are emptied.
    QStringList rowGUIDs, colGUIDs;
    for (quint64 cell : cells) {
        const int r = int(cell >> 32), c = int(cell & 0xffffffffu);
        m_c.data.at(arma::uword(r), arma::uword(c)) = kNaN;
        rowGUIDs.append(m_c.rowGUIDs.at(r));
        colGUIDs.append(m_c.colGUIDs.at(c));
    }
    emit valuesModified(rowGUIDs, colGUIDs);
    emit updataModel(this);
    return true;
}

bool NodeMatrix::cTableInsert(int position, int count, bool rows)
{
    const int limit = rows ? rowCount() : colCount();
    if (count < 1 || position < 0 || position > limit)
        return false;
    if (rows)
        insertRows(position, count);
    else
        insertCols(position, count);
    structureChanged();
    return true;
}

bool NodeMatrix::cTableInsert(const QModelIndexList& selection, int count)
{
    const int n = rowCount(), m = colCount();
    QHash<int, QSet<int>> rowCols, colRows;
    for (const QModelIndex& i : selection) {
        if (!i.isValid() || i.row() >= n || i.column() >= m)
            continue;
        rowCols[i.row()].insert(i.column());
        colRows[i.column()].insert(i.row());
    }
    QVector<int> wholeRows, wholeCols;
    for (auto it = rowCols.begin(); it != rowCols.end(); ++it)
        if (it.value().size() == m)
            wholeRows.append(it.key());
    for (auto it = colRows.begin(); it != colRows.end(); ++it)
        if (it.value().size() == n)
            wholeCols.append(it.key());
    if (!wholeRows.isEmpty()) {
        const int at = *std::min_element(wholeRows.begin(), wholeRows.end());
        return cTableInsert(at, count > 0 ? count : wholeRows.size(), true);
    }
    if (!wholeCols.isEmpty()) {
        const int at = *std::min_element(wholeCols.begin(), wholeCols.end());
        return cTableInsert(at, count > 0 ? count : wholeCols.size(), false);
    }
    return false;
}

bool NodeMatrix::cTableAppend(int count, bool rows)
{
    return cTableInsert(rows ? rowCount() : colCount(), count, rows);
}

bool NodeMatrix::sortByColumn(int col, bool increasing)
{
    if (col < 0 || col >= colCount())
        return false;
    const arma::vec k = m_c.data.col(arma::uword(col));
    const QVector<double> keys(k.begin(), k.end());
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrix::cTableSortInc(int col)
{
    return sortByColumn(col, true);
}

bool NodeMatrix::cTableSortDec(int col)
{
    return sortByColumn(col, false);
}

// ---------------------------------------------------------------- fixed columns (names, Y)

bool NodeMatrix::fixColYConvertData(const QList<int>& yCols)
{
    const QVector<int> picks = sortedDistinct(QVector<int>(yCols.begin(), yCols.end()), int(m_c.y.n_cols));
    if (picks.isEmpty())
        return false;
    const int m = colCount(), added = picks.size();
    const QStringList moved = picked(m_c.yColGUIDs, picks);
    m_c.data = arma::join_rows(m_c.data, pickCols(m_c.y, toPositions(picks)));
    m_c.x.insert_cols(arma::uword(m), arma::uword(added));
    m_c.x.cols(arma::uword(m), arma::uword(m + added - 1)).fill(kNaN);
    for (int i = 0; i < m_c.colNames.size(); ++i)
        m_c.colNames[i] += i == 0 ? toStringList(picked(m_c.yTitles, picks)) : emptyNames(added);
    m_c.colGUIDs += moved;
    eraseYCols(picks);
    structureChanged();
    emit singal_deletedFixColGUIDs(moved);
    return true;
}

bool NodeMatrix::fixColTableDelete(const QModelIndexList& selection)
{
    const int k = m_c.rowNames.size();
    const QVector<int> picks = sortedDistinct(selectedCols(selection), getFixedColNum());
    if (picks.isEmpty())
        return false;
    QVector<int> nameCols, yCols;
    for (int c : picks)
        (c < k ? nameCols : yCols).append(c < k ? c : c - k);
    QStringList gone = picked(m_c.rowNamesGUIDs, nameCols) + picked(m_c.yColGUIDs, yCols);
    if (!nameCols.isEmpty()) {
        const QVector<int> keep = keptPositions(k, nameCols);
        m_c.rowNames = picked(m_c.rowNames, keep);
        m_c.rowNamesTitles = picked(m_c.rowNamesTitles, keep);
        m_c.rowNamesGUIDs = picked(m_c.rowNamesGUIDs, keep);
    }
    eraseYCols(yCols);
    structureChanged();
    emit singal_deletedFixColGUIDs(gone);
    return true;
}

bool NodeMatrix::fixColTableInsertFixCol(const QModelIndexList& selection)
{
    const QVector<int> picks = sortedDistinct(selectedCols(selection), getFixedColNum());
    if (picks.isEmpty())
        return false;
    insertNameCols(qMin(picks.first(), m_c.rowNames.size()), picks.size());
    structureChanged();
    return true;
}

bool NodeMatrix::fixColTableAppendFixCol()
{
    insertNameCols(m_c.rowNames.size(), 1);
    structureChanged();
    return true;
}

bool NodeMatrix::fixColTableInsertY(const QModelIndexList& selection)
{
    const QVector<int> picks = sortedDistinct(selectedCols(selection), getFixedColNum());
    if (picks.isEmpty())
        return false;
    const int at = qBound(0, picks.first() - m_c.rowNames.size(), int(m_c.y.n_cols));
    insertYCols(at, picks.size());
    structureChanged();
    return true;
}

bool NodeMatrix::fixColTableAppendY()
{
    insertYCols(int(m_c.y.n_cols), 1);
    structureChanged();
    return true;
}

bool NodeMatrix::sortByFixedColumn(int fixedCol, bool increasing)
{
    if (fixedCol < 0 || fixedCol >= getFixedColNum())
        return false;
    if (fixedCol < m_c.rowNames.size())
        return sortRows(nullptr, &m_c.rowNames.at(fixedCol), increasing);
    const arma::vec k = m_c.y.col(arma::uword(fixedCol - m_c.rowNames.size()));
    const QVector<double> keys(k.begin(), k.end());
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrix::fixColTableSortInc(int fixedCol)
{
    return sortByFixedColumn(fixedCol, true);
}

bool NodeMatrix::fixColTableSortDec(int fixedCol)
{
    return sortByFixedColumn(fixedCol, false);
}

// ---------------------------------------------------------------- fixed rows (labels, X)

bool NodeMatrix::fixRowTableInsertFixRow(const QModelIndexList& selection, int count)
{
    const QVector<int> picks = sortedDistinct(selectedRows(selection), getFixedRowNum());
    if (picks.isEmpty())
        return false;
    insertLabelRows(qMin(picks.first(), m_c.colNames.size()), count > 0 ? count : picks.size());
    structureChanged();
    return true;
}

bool NodeMatrix::fixRowTableAppendFixRow()
{
    insertLabelRows(m_c.colNames.size(), 1);
    structureChanged();
    return true;
}

bool NodeMatrix::fixRowTableInsertX(const QModelIndexList& selection, int count)
{
    const QVector<int> picks = sortedDistinct(selectedRows(selection), getFixedRowNum());
    if (picks.isEmpty())
        return false;
    const int at = qBound(0, picks.first() - m_c.colNames.size(), int(m_c.x.n_rows));
    insertXRows(at, count > 0 ? count : picks.size());
    structureChanged();
    return true;
}

bool NodeMatrix::fixRowTableAppendX()
{
    insertXRows(int(m_c.x.n_rows), 1);
    structureChanged();
    return true;
}

bool NodeMatrix::fixRowTableDelete(const QModelIndexList& selection)
{
    const int l = m_c.colNames.size();
    const QVector<int> picks = sortedDistinct(selectedRows(selection), getFixedRowNum());
    if (picks.isEmpty())
        return false;
    QVector<int> labelRows, xRows;
    for (int r : picks)
        (r < l ? labelRows : xRows).append(r < l ? r : r - l);
    const QStringList gone = picked(m_c.colNamesGUIDs, labelRows) + picked(m_c.xRowGUIDs, xRows);
    if (!labelRows.isEmpty()) {
        const QVector<int> keep = keptPositions(l, labelRows);
        m_c.colNames = picked(m_c.colNames, keep);
        m_c.colNamesTitles = picked(m_c.colNamesTitles, keep);
        m_c.colNamesGUIDs = picked(m_c.colNamesGUIDs, keep);
    }
    if (!xRows.isEmpty()) {
        const QVector<int> keep = keptPositions(int(m_c.x.n_rows), xRows);
        m_c.x = pickRows(m_c.x, toPositions(keep));
        m_c.xTitles = picked(m_c.xTitles, keep);
        m_c.xRowGUIDs = picked(m_c.xRowGUIDs, keep);
    }
    structureChanged();
    emit singal_deletedFixRowGUIDs(gone);
    return true;
}

// ---------------------------------------------------------------- announcements

void NodeMatrix::modifyCTabValue(const QStringList& rowGUIDs, const QStringList& colGUIDs)
{
    m_suspendCellSignals = false;
    emit valuesModified(rowGUIDs, colGUIDs);
}

void NodeMatrix::setDiableEmitModifySinale()
{
    m_suspendCellSignals = true;
}

void NodeMatrix::followNameInDescription()
{
    resetDescription();
    connect(this, &NodeBase::nameChanged, this, &NodeMatrix::resetDescription);
}

void NodeMatrix::resetDescription()
{
    SetDescription(QStringLiteral("Matrix: %1\nSize: %2 X %3").arg(GetName()).arg(rowCount()).arg(colCount()));
}

// ---------------------------------------------------------------- persistence and copies

void NodeMatrix::CopyContentFrom(const NodeBase* other)
{
    const auto* src = qobject_cast<const NodeMatrix*>(other);
    if (!src) {
        NodeBase::CopyContentFrom(other);
        return;
    }
    Content c = src->m_c;
    m_additionalInfo = src->m_additionalInfo;
    adopt(std::move(c), false);
}

void NodeMatrix::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("MatrixData"));
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("Values"), m_c.data);
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("X"), m_c.x);
    XMLIO::saveMemberMatrix(doc, e, QStringLiteral("Y"), m_c.y);
    XMLIO::saveStringLists(doc, e, QStringLiteral("RowNames"), m_c.rowNames, false);
    XMLIO::saveStringLists(doc, e, QStringLiteral("ColNames"), m_c.colNames, false);
    XMLIO::saveStringList(doc, e, QStringLiteral("RowNamesTitles"), toStringList(m_c.rowNamesTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColNamesTitles"), toStringList(m_c.colNamesTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("XTitles"), toStringList(m_c.xTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("YTitles"), toStringList(m_c.yTitles), false);
    XMLIO::saveStringList(doc, e, QStringLiteral("RowGUIDs"), m_c.rowGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColGUIDs"), m_c.colGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("XRowGUIDs"), m_c.xRowGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("YColGUIDs"), m_c.yColGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("RowNamesGUIDs"), m_c.rowNamesGUIDs, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColNamesGUIDs"), m_c.colNamesGUIDs, true);
    QDomElement tables = doc.createElement(QStringLiteral("ClassTables"));
    for (auto t = m_c.classTables.begin(); t != m_c.classTables.end(); ++t) {
        QDomElement te = doc.createElement(QStringLiteral("Table"));
        te.setAttribute(QStringLiteral("yColumn"), XMLIO::cleanText(t.key()));
        for (auto c = t.value().begin(); c != t.value().end(); ++c) {
            QDomElement ce = doc.createElement(QStringLiteral("Class"));
            ce.setAttribute(QStringLiteral("value"), c.key());
            ce.setAttribute(QStringLiteral("name"), XMLIO::cleanText(c.value().name));
            ce.setAttribute(QStringLiteral("color"), c.value().color.name(QColor::HexArgb));
            ce.setAttribute(QStringLiteral("style"), c.value().style);
            te.appendChild(ce);
        }
        tables.appendChild(te);
    }
    e.appendChild(tables);
    XMLIO::saveStringList(doc, e, QStringLiteral("AdditionalInfo"), m_additionalInfo, false);
    content.appendChild(e);
}

void NodeMatrix::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("MatrixData"));
    Content c;
    QStringList info;
    if (!e.isNull()) {
        c.data = XMLIO::readMatrix(e, QStringLiteral("Values"));
        c.x = XMLIO::readMatrix(e, QStringLiteral("X"));
        c.y = XMLIO::readMatrix(e, QStringLiteral("Y"));
        c.rowNames = XMLIO::readStringLists(e, QStringLiteral("RowNames"), false);
        c.colNames = XMLIO::readStringLists(e, QStringLiteral("ColNames"), false);
        c.rowNamesTitles = toVector(XMLIO::readStringList(e, QStringLiteral("RowNamesTitles"), false));
        c.colNamesTitles = toVector(XMLIO::readStringList(e, QStringLiteral("ColNamesTitles"), false));
        c.xTitles = toVector(XMLIO::readStringList(e, QStringLiteral("XTitles"), false));
        c.yTitles = toVector(XMLIO::readStringList(e, QStringLiteral("YTitles"), false));
        c.rowGUIDs = XMLIO::readStringList(e, QStringLiteral("RowGUIDs"), true);
        c.colGUIDs = XMLIO::readStringList(e, QStringLiteral("ColGUIDs"), true);
        c.xRowGUIDs = XMLIO::readStringList(e, QStringLiteral("XRowGUIDs"), true);
        c.yColGUIDs = XMLIO::readStringList(e, QStringLiteral("YColGUIDs"), true);
        c.rowNamesGUIDs = XMLIO::readStringList(e, QStringLiteral("RowNamesGUIDs"), true);
        c.colNamesGUIDs = XMLIO::readStringList(e, QStringLiteral("ColNamesGUIDs"), true);
        const QDomElement tables = e.firstChildElement(QStringLiteral("ClassTables"));
        for (QDomElement te = tables.firstChildElement(QStringLiteral("Table")); !te.isNull();
             te = te.nextSiblingElement(QStringLiteral("Table"))) {
            QMap<int, ClassProperty> classes;
            for (QDomElement ce = te.firstChildElement(QStringLiteral("Class")); !ce.isNull();
                 ce = ce.nextSiblingElement(QStringLiteral("Class"))) {
                bool okValue = false, okStyle = false;
                ClassProperty cp;
                cp.classValue = ce.attribute(QStringLiteral("value")).toInt(&okValue);
                cp.style = ce.attribute(QStringLiteral("style"), QStringLiteral("0")).toInt(&okStyle);
                cp.name = ce.attribute(QStringLiteral("name"));
                cp.color = QColor(ce.attribute(QStringLiteral("color")));
                if (!okValue || !okStyle)
                    throw FileFormatError(QStringLiteral("class \"%1\" has no valid value or style")
                                              .arg(cp.name.left(60)));
                classes.insert(cp.classValue, cp);
            }
            c.classTables.insert(te.attribute(QStringLiteral("yColumn")), classes);
        }
        info = XMLIO::readStringList(e, QStringLiteral("AdditionalInfo"), false);
    }
    // A matrix without X rows or Y columns may be stored as 0 x 0.
    if (c.x.n_elem == 0 && c.xRowGUIDs.isEmpty())
        c.x.set_size(0, c.data.n_cols);
    if (c.y.n_elem == 0 && c.yColGUIDs.isEmpty())
        c.y.set_size(c.data.n_rows, 0);
    const QString problem = consistencyError(c);
    if (!problem.isEmpty())
        throw FileFormatError(QStringLiteral("matrix \"%1\": %2").arg(GetName().left(60), problem));
    m_additionalInfo = info;
    adopt(std::move(c), false);
}

} // namespace Interfaces
} // namespace KVB
