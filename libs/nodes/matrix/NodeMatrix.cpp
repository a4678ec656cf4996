/*
 * Holds one matrix as a single Content value, m_c: the data block, X rows lined up with its
 * columns, Y columns lined up with its rows, and the names, titles, GUIDs and class tables of
 * these lines. Bulk replacements build a new Content aside and hand it to adopt, which swaps it
 * in; adopt and edits that alter the shape or GUIDs go through structureChanged, which issues a
 * new revision and refreshes the description. GUID lookups use a cache that is good for one
 * revision only, so a change of positions without a new revision would leave them stale. Table
 * edits, XML and list handling are passed on to helper code.
 */
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/Variables.h"

#include <QSet>

#include <atomic>
#include <memory>

#include "nodes/core/MatrixReaper.h"
#include "nodes/core/NodeFactrory.h"
#include "nodes/io/FileFormatError.h"
#include "nodes/io/XmlText.h"
#include "nodes/matrix/MatrixLines.h"
#include "nodes/matrix/NodeMatrixTableEdit.h"
#include "nodes/matrix/NodeMatrixXml.h"

namespace KVB {
namespace Interfaces {

namespace {

// Revisions are unique across all matrices, so a reader that caches
// positions by (matrix, revision) never mistakes one matrix for another.
std::atomic<quint64> gRevision{1};
// Relaxed order is enough, since only the uniqueness of the number matters and it publishes no
// other data.
quint64 nextRevision() { return gRevision.fetch_add(1, std::memory_order_relaxed); }

} // namespace

arma::uvec NodeMatrix::toPositions(const QVector<int>& v)
{
    return MatrixLines::toPositions(v);
}

QVector<int> NodeMatrix::stableOrder(int n, const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    return MatrixLines::stableOrder(n, numbers, texts, increasing);
}

// GUID to position maps for the rows and columns of m_c, usable only while revision equals the
// matrix's m_revision.
struct NodeMatrix::IndexCache
{
    // The global counter starts at 1, so 0 never matches a newly made matrix and the first lookup
    // finds the cache stale.
    quint64 revision = 0;
    QHash<QString, int> rows;
    QHash<QString, int> cols;
};

QString NodeMatrix::numberText(double v)
{
    return XmlText::doubleToText(v);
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

// Builds a matrix without X or Y around values. On request it gets one column of row names and one
// row of column names: a 2 x 3 block is named #1, #2 and V1, V2, V3.
NodeMatrix::NodeMatrix(const QString& name, const arma::mat& values, bool withRowNames, bool withColNames,
                       NodeBase* parent)
    : NodeBase(name, nullptr), m_revision(nextRevision())
{
    followNameInDescription();
    Content c;
    c.data = values;
    const int n = int(values.n_rows), m = int(values.n_cols);
    // An absent X still carries the column count and an absent Y the row count, so both stay in
    // step with the data when lines are added or cut later.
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
    c.rowGUIDs = MatrixLines::freshGUIDs(n);
    c.colGUIDs = MatrixLines::freshGUIDs(m);
    // Adopted before the matrix is attached and without a signal, so the parent receives it with
    // its content in place.
    adopt(std::move(c), false);
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrix::~NodeMatrix()
{
    // The cache is created by the first GUID lookup; without one the pointer is null and delete
    // does nothing.
    delete m_index;
    // A big matrix dropped on the GUI thread is freed beside it.
    MatrixReaper::release(m_c.data);
}

QString NodeMatrix::GetIconPath() const
{
    return QStringLiteral(":/res/matrix.png");
}

// ---------------------------------------------------------------- content

void NodeMatrix::adopt(Content&& c, bool notify)
{
    // Class tables only of existing Y columns.
    for (auto it = c.classTables.begin(); it != c.classTables.end();) {
        // The keys of m_c.classTables are Y column GUIDs, not titles. A table whose column is gone
        // is dropped here, whatever path the content came by.
        if (c.yColGUIDs.contains(it.key()))
            ++it;
        else
            it = c.classTables.erase(it);
    }
    // After the swap c holds the former content, which lives on in the caller's object until that
    // goes out of scope.
    std::swap(m_c, c);
    structureChanged(notify);
}

// To be called after m_c has reached its final state for the edit, as slots of updataModel may
// read the matrix at once.
void NodeMatrix::structureChanged(bool notify)
{
    // The new revision comes before the signal, so a slot that looks up a GUID gets positions from
    // the new content.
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

// Gives the position of a GUID among the rows or columns, or -1 when it is not there. Although
// const, it fills the cache, so two threads must not call it on the same matrix at once.
int NodeMatrix::lineIndexOf(bool rows, const QString& guid) const
{
    if (!m_index)
        m_index = new IndexCache;
    // Both maps are emptied together on a new revision, but each is refilled only when its own
    // direction is asked for.
    if (m_index->revision != m_revision) {
        m_index->rows.clear();
        m_index->cols.clear();
        m_index->revision = m_revision;
    }
    QHash<QString, int>& index = rows ? m_index->rows : m_index->cols;
    const QStringList& guids = rows ? m_c.rowGUIDs : m_c.colGUIDs;
    // An empty map beside a non-empty GUID list means not built yet. The first lookup costs one
    // pass over the list, later ones a hash access.
    if (index.isEmpty() && !guids.isEmpty()) {
        index.reserve(guids.size());
        for (int i = 0; i < guids.size(); ++i)
            index.insert(guids.at(i), i);
    }
    return index.value(guid, -1);
}

// Replaces the whole content and gives every line a new GUID. Names and titles of the wrong length
// are fitted, while an X or Y of the wrong shape is refused. The new content is built aside, so a
// false return leaves the matrix as it was.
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
    // For 10 x 50 data a Y needs 10 rows and an X needs 50 columns.
    if ((!noY && int(Y.n_rows) != n) || (!noX && int(X.n_cols) != m))
        return false;

    Content c;
    // Copying the blocks can fail for lack of memory; at this point only the local Content has
    // been touched.
    try {
        c.data = data;
        c.y = noY ? arma::mat(data.n_rows, 0) : Y;
        c.x = noX ? arma::mat(0, data.n_cols) : X;
    } catch (const std::bad_alloc&) {
        return false;
    }
    // Each name list must end up with exactly one entry per line, because setRowName and
    // setColName check the index against the matrix size and not against the list.
    for (const QStringList& l : rowNames)
        c.rowNames.append(MatrixLines::fitted(l, n));
    for (const QStringList& l : colNames)
        c.colNames.append(MatrixLines::fitted(l, m));
    // A lone missing title gets the plain default, several get numbers by position: three name
    // columns with one title given add "Sam. Name 2" and "Sam. Name 3".
    c.rowNamesTitles = MatrixLines::fittedTitles(rowNamesTitles, c.rowNames.size(), QStringLiteral("Sam. Name"),
                                    QStringLiteral("Sam. Name %1"));
    c.colNamesTitles = MatrixLines::fittedTitles(colNamesTitles, c.colNames.size(), QStringLiteral("Var. Name"),
                                    QStringLiteral("Var. Name %1"));
    c.yTitles = MatrixLines::fittedTitles(yTitles, int(c.y.n_cols), QStringLiteral("y"), QStringLiteral("y_%1"));
    c.xTitles = MatrixLines::fittedTitles(xTitles, int(c.x.n_rows), QStringLiteral("Axis"), QStringLiteral("Axis_%1"));
    c.rowGUIDs = MatrixLines::freshGUIDs(n);
    c.colGUIDs = MatrixLines::freshGUIDs(m);
    c.xRowGUIDs = MatrixLines::freshGUIDs(int(c.x.n_rows));
    c.yColGUIDs = MatrixLines::freshGUIDs(int(c.y.n_cols));
    c.rowNamesGUIDs = MatrixLines::freshGUIDs(c.rowNames.size());
    c.colNamesGUIDs = MatrixLines::freshGUIDs(c.colNames.size());
    // The GUIDs are new, so class tables can only be matched by Y title.
    for (auto it = classTables.begin(); it != classTables.end(); ++it) {
        // Here the incoming keys are titles. The first Y column with that title receives the
        // table, and a title that is not found drops it.
        const int k = c.yTitles.indexOf(it.key());
        if (k >= 0)
            c.classTables.insert(c.yColGUIDs.at(k), it.value());
    }
    // An empty name means keep the present one; setMatData relies on this.
    if (!name.isEmpty())
        SetName(name);
    adopt(std::move(c), notify);
    // Attached last, with the content complete, and not again when it already sits under that
    // parent.
    if (parent && GetParent() != parent)
        parent->PushBackChildNode(this);
    return true;
}

// The variant for content whose GUIDs must survive. Nothing is padded or renamed: lists that do
// not fit together are refused, and the class tables are keyed by Y column GUID instead of by
// title.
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
    // Checked before the name or m_c is touched, so a refused call has no effect.
    if (!c.consistencyError().isEmpty())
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
    // An index outside the block reads as NaN, so a NaN result does not tell a missing cell from a
    // cell that holds NaN.
    if (row < 0 || col < 0 || arma::uword(row) >= m_c.data.n_rows || arma::uword(col) >= m_c.data.n_cols)
        return MatrixLines::kNaN;
    return m_c.data.at(arma::uword(row), arma::uword(col));
}

const arma::mat* NodeMatrix::getMat() const
{
    // Null only for a 0 x 0 block; a matrix with rows but no columns still returns its block. The
    // pointer leads to the live data, which later edits change or resize.
    return m_c.data.n_rows == 0 && m_c.data.n_cols == 0 ? nullptr : &m_c.data;
}

// Replaces all values and, if the shape differs, brings Y, X, names and GUIDs to the new size. The
// block is taken by value so that it can be moved in without a second copy.
bool NodeMatrix::setMat(arma::mat values)
{
    const int n = rowCount(), m = colCount();
    const int n2 = int(values.n_rows), m2 = int(values.n_cols);
    QStringList goneRows, goneCols;
    // Lines that still exist keep what belongs to them; the others are cut
    // or added at the end.
    if (n2 < n) {
        // The GUIDs to report are collected before the list is cut: going from 10 rows to 8 puts
        // the last two in goneRows.
        goneRows = m_c.rowGUIDs.mid(n2);
        m_c.y = m_c.y.head_rows(arma::uword(n2));
        for (QStringList& l : m_c.rowNames)
            l = l.mid(0, n2);
        m_c.rowGUIDs = m_c.rowGUIDs.mid(0, n2);
    } else if (n2 > n) {
        // Added rows get NaN in Y, empty names and new GUIDs, so every per-row list again matches
        // the row count.
        MatrixLines::growRows(m_c.y, arma::uword(n), arma::uword(n2 - n));
        for (QStringList& l : m_c.rowNames)
            l += MatrixLines::emptyNames(n2 - n);
        m_c.rowGUIDs += MatrixLines::freshGUIDs(n2 - n);
    }
    if (m2 < m) {
        goneCols = m_c.colGUIDs.mid(m2);
        m_c.x = m_c.x.head_cols(arma::uword(m2));
        for (QStringList& l : m_c.colNames)
            l = l.mid(0, m2);
        m_c.colGUIDs = m_c.colGUIDs.mid(0, m2);
    } else if (m2 > m) {
        MatrixLines::growCols(m_c.x, arma::uword(m), arma::uword(m2 - m));
        for (QStringList& l : m_c.colNames)
            l += MatrixLines::emptyNames(m2 - m);
        m_c.colGUIDs += MatrixLines::freshGUIDs(m2 - m);
    }
    m_c.data = std::move(values);
    // With an unchanged shape no position moves, so the revision and the cached lookups stay
    // valid. No signal from here, as updataModel follows once at the end.
    if (n2 != n || m2 != m)
        structureChanged(false);
    // Deletions are announced only after data, lists and revision agree, so a slot sees the
    // finished matrix. The flag is true for rows and false for columns.
    if (!goneRows.isEmpty())
        emit signal_deletedGUIDs(goneRows, true);
    if (!goneCols.isEmpty())
        emit signal_deletedGUIDs(goneCols, false);
    // Empty lists, because the change is not limited to particular rows or columns.
    emit valuesModified(QStringList(), QStringList());
    emit updataModel(this);
    return true;
}

bool NodeMatrix::setMat(int row, int col, double value)
{
    if (row < 0 || col < 0 || row >= rowCount() || col >= colCount())
        return false;
    m_c.data.at(arma::uword(row), arma::uword(col)) = value;
    // The revision stays, since no line moved. During a series of writes the signal is held back
    // and modifyCTabValue sends one for the whole series.
    if (!m_suspendCellSignals)
        emit valuesModified(QStringList(m_c.rowGUIDs.at(row)), QStringList(m_c.colGUIDs.at(col)));
    return true;
}

double NodeMatrix::getX(int xRow, int col) const
{
    if (xRow < 0 || col < 0 || arma::uword(xRow) >= m_c.x.n_rows || arma::uword(col) >= m_c.x.n_cols)
        return MatrixLines::kNaN;
    return m_c.x.at(arma::uword(xRow), arma::uword(col));
}

const arma::mat* NodeMatrix::getX() const
{
    // Unlike getMat() this is never null; a matrix without an axis returns a block with zero rows.
    return &m_c.x;
}

// Replaces the X block. Rows keep title and GUID by position, surplus ones are cut from the end
// and extra ones get new entries.
bool NodeMatrix::setX(const arma::mat& X)
{
    const int p2 = int(X.n_rows), p = int(m_c.x.n_rows);
    // A block without rows passes whatever its column count and removes the axis.
    if (p2 > 0 && int(X.n_cols) != colCount())
        return false;
    QStringList gone;
    if (p2 < p) {
        gone = m_c.xRowGUIDs.mid(p2);
        m_c.xRowGUIDs = m_c.xRowGUIDs.mid(0, p2);
        m_c.xTitles.resize(p2);
    }
    // Each title is stored before the next one is requested. Going from one X row to three runs
    // this twice.
    for (int i = p; i < p2; ++i) {
        m_c.xTitles.append(m_c.uniqueTitle(QStringLiteral("X")));
        m_c.xRowGUIDs.append(NewGUID());
    }
    m_c.x = p2 > 0 ? X : arma::mat(0, m_c.data.n_cols);
    structureChanged();
    // Sent after the new block is in place, with the GUIDs saved before the cut.
    if (!gone.isEmpty())
        emit singal_deletedFixRowGUIDs(gone);
    return true;
}

// Writes in place without a signal or a new revision; a caller that needs views to follow must
// announce the change itself.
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
        return MatrixLines::kNaN;
    return m_c.y.at(arma::uword(row), arma::uword(yCol));
}

const arma::mat* NodeMatrix::getY() const
{
    return &m_c.y;
}

// Silent like the setter for a single X value: neither a signal nor a new revision.
bool NodeMatrix::setY(int row, int yCol, double value)
{
    if (row < 0 || yCol < 0 || arma::uword(row) >= m_c.y.n_rows || arma::uword(yCol) >= m_c.y.n_cols)
        return false;
    m_c.y.at(arma::uword(row), arma::uword(yCol)) = value;
    return true;
}

// The fixed rows above the data are the rows of column names followed by the X rows;
// getFixedColTitles and getFixedColNames count in the same order.
int NodeMatrix::getFixedRowNum() const
{
    return m_c.colNames.size() + int(m_c.x.n_rows);
}

// The fixed columns beside the data are the row name columns followed by the Y columns.
int NodeMatrix::getFixedColNum() const
{
    return m_c.rowNames.size() + int(m_c.y.n_cols);
}

// ---------------------------------------------------------------- names, GUIDs, titles

const QVector<QStringList>& NodeMatrix::getRowNames() const { return m_c.rowNames; }
const QVector<QStringList>& NodeMatrix::getColNames() const { return m_c.colNames; }

// The name lists are stored by name column first and row second, the reverse of the argument
// order. No signal is sent.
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
    return MatrixLines::setAt(m_c.rowNamesTitles, nameCol, title);
}

bool NodeMatrix::setColNamesTitle(int labelRow, const QString& title)
{
    return MatrixLines::setAt(m_c.colNamesTitles, labelRow, title);
}

const QVector<QString>& NodeMatrix::getX_Title() const { return m_c.xTitles; }
const QVector<QString>& NodeMatrix::getY_Title() const { return m_c.yTitles; }

bool NodeMatrix::setX_Title(int xRow, const QString& title)
{
    return MatrixLines::setAt(m_c.xTitles, xRow, title);
}

bool NodeMatrix::setY_Title(int yCol, const QString& title)
{
    return MatrixLines::setAt(m_c.yTitles, yCol, title);
}

const SampleClassTables& NodeMatrix::getSampleClassTables() const { return m_c.classTables; }

// Replaces the whole set of tables; entries whose key is not the GUID of a present Y column are
// left out.
void NodeMatrix::setSampleClassTables(const SampleClassTables& tables)
{
    m_c.classTables.clear();
    for (auto it = tables.begin(); it != tables.end(); ++it)
        if (m_c.yColGUIDs.contains(it.key()))
            m_c.classTables.insert(it.key(), it.value());
}

// Returns one title for each fixed column, in the order getFixedColNum counts them: row name
// columns first, then Y.
QStringList NodeMatrix::getFixedRowTitles() const
{
    return MatrixLines::toStringList(m_c.rowNamesTitles) + MatrixLines::toStringList(m_c.yTitles);
}

// Gives the texts of one fixed column, with Y values turned into numbers as text. With two name
// columns, fixedCol 3 is Y column 1. An index outside gives an empty list.
QStringList NodeMatrix::getFixedRowNames(int fixedCol) const
{
    const int k = m_c.rowNames.size();
    if (fixedCol >= 0 && fixedCol < k)
        return m_c.rowNames.at(fixedCol);
    const int yCol = fixedCol - k;
    // A negative fixedCol has to be tested itself, because it yields a negative yCol that would
    // pass the upper limit.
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
    return MatrixLines::toStringList(m_c.colNamesTitles) + MatrixLines::toStringList(m_c.xTitles);
}

// The counterpart for fixed rows: with one row of column names, fixedRow 1 is X row 0.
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

// True also for a block with rows but no columns, for which getMat() still returns a pointer.
bool NodeMatrix::isMatEmpty() const { return m_c.data.n_elem == 0; }
bool NodeMatrix::isX_Empty() const { return m_c.x.n_rows == 0; }

// The first X row serves as the axis for appending and resampling; further X rows play no part
// there.
arma::rowvec NodeMatrix::getRowX() const
{
    return m_c.x.n_rows == 0 ? arma::rowvec() : arma::rowvec(m_c.x.row(0));
}

int NodeMatrix::getMatCol() const { return colCount(); }
int NodeMatrix::getRowNamesNum() const { return m_c.rowNames.size(); }
int NodeMatrix::getColNamesNum() const { return m_c.colNames.size(); }

// ---------------------------------------------------------------- filling and appending

bool NodeMatrix::setMatData(const arma::mat& rows, const arma::rowvec& axis,
                            const QVector<QStringList>& rowNames, const QVector<QStringList>& colNames)
{
    // An empty axis means a matrix without X; otherwise there must be one axis value per column.
    if (axis.n_elem > 0 && axis.n_elem != rows.n_cols)
        return false;
    arma::mat X = axis.n_elem > 0 ? arma::mat(axis) : arma::mat();
    // The empty name keeps the present one, and without an axis the title "X" is cut away because
    // there is no X row to carry it.
    return resetData(QString(), rows, rowNames, colNames, {}, {}, {}, arma::mat(), {}, X,
                     {QStringLiteral("X")}, nullptr, true);
}

// Appends rows to a matrix that has an axis. If the axes differ, the rows already held are
// resampled to the new axis, while the incoming rows go in unchanged.
bool NodeMatrix::setMatDataX(const arma::mat& rows, const arma::rowvec& axis, const QVector<QStringList>& rowNames)
{
    if (isX_Empty() || axis.n_elem == 0 || rows.n_cols != axis.n_elem)
        return false;
    const arma::rowvec current = getRowX();
    // Axes equal by the one rule are the same axis: the rows join it as
    // they are, nothing is resampled and the columns keep their GUIDs.
    const bool same = sameAxis(current, axis);
    // When resampling is refused the matrix is still as it was. When it succeeds, the columns have
    // new GUIDs and empty names.
    if (!same && !interpMatrix(axis))
        return false;
    m_c.appendRows(rows, rowNames);
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataNoX(const arma::mat& rows, const QVector<QStringList>& colNames,
                               const QVector<QStringList>& rowNames)
{
    // A 0 x 0 matrix has no column count to match yet, so the rows become its first content.
    if (m_c.data.n_rows == 0 && m_c.data.n_cols == 0)
        return setMatData(rows, arma::rowvec(), rowNames, colNames);
    // A matrix with an axis is refused here, since rows without one could not be lined up with it.
    if (!isX_Empty() || rows.n_cols != m_c.data.n_cols)
        return false;
    m_c.appendRows(rows, rowNames);
    // Names already present win; only further label rows are added. With one present and three
    // given, entries 1 and 2 are looked at, and one whose length is not the column count is
    // skipped.
    for (int i = m_c.colNames.size(); i < colNames.size(); ++i) {
        if (colNames.at(i).size() != colCount())
            continue;
        m_c.colNames.append(colNames.at(i));
        m_c.colNamesTitles.append(m_c.uniqueTitle(QStringLiteral("Var. Name")));
        m_c.colNamesGUIDs.append(NewGUID());
    }
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataFromBase(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids)
{
    if (rows.n_rows == 0)
        return false;
    if (!setMatData(rows, axis, {}, {}))
        return false;
    // setMatData has just made new row GUIDs; the given ones are now put in from row 0 on.
    m_c.adoptRowGUIDs(0, guids);
    // Needed although setMatData already issued a revision: a lookup made by a slot in between
    // would have cached the GUIDs just replaced.
    structureChanged();
    return true;
}

bool NodeMatrix::setMatDataFromBaseX(const arma::mat& rows, const arma::rowvec& axis, const QStringList& guids)
{
    if (rows.n_rows == 0)
        return false;
    // Taken before the append, as it marks where the new rows begin: with 20 rows held and 5
    // added, the GUIDs go in from position 20.
    const int first = rowCount();
    if (!setMatDataX(rows, axis, {}))
        return false;
    m_c.adoptRowGUIDs(first, guids);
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
    // In a matrix that was 0 x 0, first is 0 and the GUIDs start at the top.
    m_c.adoptRowGUIDs(first, guids);
    structureChanged();
    return true;
}

// Resamples the data to newAxis by linear interpolation along the first X row. Results are
// computed aside, so a refusal changes nothing. Rows, their names and Y stay; columns count as new
// ones.
bool NodeMatrix::interpMatrix(const arma::rowvec& newAxis)
{
    if (isX_Empty() || newAxis.n_elem == 0)
        return false;
    arma::rowvec source = getRowX();
    arma::mat values = m_c.data;
    // A descending axis is turned round, with the columns.
    if (source.n_elem > 1 && source[0] > source[source.n_elem - 1]) {
        // interpolationWeights needs an ascending source. Both copies are turned together so that
        // each axis value stays with its column.
        source = arma::fliplr(source);
        values = arma::fliplr(values);
    }
    // Written as j + 1 < n_elem because the count is unsigned and n_elem - 1 would wrap round for
    // an empty axis.
    for (arma::uword j = 0; j + 1 < source.n_elem; ++j)
        if (!(source[j] < source[j + 1]))
            return false;   // not strictly monotonic, or NaN

    std::vector<int> index;
    std::vector<double> weight;
    // For a source axis 100, 200, 300 the target 225 gives index 1 and weight 0.75, that is 0.75
    // of column 1 plus 0.25 of column 2. Target 300 gives index 1 and weight 0, and 350 gives -1.
    MatrixLines::interpolationWeights(source, newAxis, index, weight);
    arma::mat out(values.n_rows, newAxis.n_elem);
    for (arma::uword j = 0; j < newAxis.n_elem; ++j) {
        // Points outside the source axis become NaN. Weights of 1 and 0 copy a single column, as 0
        // times NaN is NaN and an unused neighbour would otherwise spoil the result; a source with
        // one column has no neighbour at all.
        const int i = index[j];
        if (i < 0)
            out.col(j).fill(MatrixLines::kNaN);
        else if (weight[j] >= 1.0 || arma::uword(i) + 1 >= values.n_cols)
            out.col(j) = values.col(arma::uword(i));
        else if (weight[j] <= 0.0)
            out.col(j) = values.col(arma::uword(i) + 1);
        else
            out.col(j) = weight[j] * values.col(arma::uword(i)) + (1.0 - weight[j]) * values.col(arma::uword(i) + 1);
    }

    const QStringList goneCols = m_c.colGUIDs;
    // Only X row 0 is carried over to the new axis. The GUIDs of the others are kept here for the
    // signal, before the list is cut.
    const QStringList goneX = m_c.xRowGUIDs.mid(1);
    const int m2 = int(newAxis.n_elem);
    m_c.data = std::move(out);
    m_c.x = arma::mat(newAxis);
    m_c.xTitles.resize(1);
    m_c.xRowGUIDs = m_c.xRowGUIDs.mid(0, 1);
    // The old texts named the old columns. The label rows themselves remain, with their titles and
    // GUIDs, but with empty entries for the new columns.
    for (QStringList& l : m_c.colNames)
        l = MatrixLines::emptyNames(m2);
    m_c.colGUIDs = MatrixLines::freshGUIDs(m2);
    structureChanged();
    // Every old column is reported as deleted, even where a new axis value equals an old one,
    // since all columns got new GUIDs.
    if (!goneCols.isEmpty())
        emit signal_deletedGUIDs(goneCols, false);
    if (!goneX.isEmpty())
        emit singal_deletedFixRowGUIDs(goneX);
    return true;
}


// ---------------------------------------------------------------- table edits (NodeMatrixTableEdit)

bool NodeMatrix::cTableConvertY(const QList<int>& cols) { return NodeMatrixTableEdit(*this).cTableConvertY(cols); }
// This and the other table edits run on an edit object made for the one call, which works on this
// matrix directly.
bool NodeMatrix::cTableDelete(const QModelIndexList& selection)
{
    return NodeMatrixTableEdit(*this).cTableDelete(selection);
}
bool NodeMatrix::cTableInsert(int position, int count, bool rows)
{
    return NodeMatrixTableEdit(*this).cTableInsert(position, count, rows);
}
bool NodeMatrix::cTableInsert(const QModelIndexList& selection, int count)
{
    return NodeMatrixTableEdit(*this).cTableInsert(selection, count);
}
bool NodeMatrix::cTableAppend(int count, bool rows) { return NodeMatrixTableEdit(*this).cTableAppend(count, rows); }
bool NodeMatrix::cTableSortInc(int col) { return NodeMatrixTableEdit(*this).cTableSortInc(col); }
bool NodeMatrix::cTableSortDec(int col) { return NodeMatrixTableEdit(*this).cTableSortDec(col); }
bool NodeMatrix::fixColYConvertData(const QList<int>& yCols)
{
    return NodeMatrixTableEdit(*this).fixColYConvertData(yCols);
}
bool NodeMatrix::fixColTableDelete(const QModelIndexList& selection)
{
    return NodeMatrixTableEdit(*this).fixColTableDelete(selection);
}
bool NodeMatrix::fixColTableInsertFixCol(const QModelIndexList& selection)
{
    return NodeMatrixTableEdit(*this).fixColTableInsertFixCol(selection);
}
bool NodeMatrix::fixColTableAppendFixCol() { return NodeMatrixTableEdit(*this).fixColTableAppendFixCol(); }
bool NodeMatrix::fixColTableInsertY(const QModelIndexList& selection)
{
    return NodeMatrixTableEdit(*this).fixColTableInsertY(selection);
}
bool NodeMatrix::fixColTableAppendY() { return NodeMatrixTableEdit(*this).fixColTableAppendY(); }
bool NodeMatrix::fixColTableSortInc(int fixedCol) { return NodeMatrixTableEdit(*this).fixColTableSortInc(fixedCol); }
bool NodeMatrix::fixColTableSortDec(int fixedCol) { return NodeMatrixTableEdit(*this).fixColTableSortDec(fixedCol); }
bool NodeMatrix::fixRowTableInsertFixRow(const QModelIndexList& selection, int count)
{
    return NodeMatrixTableEdit(*this).fixRowTableInsertFixRow(selection, count);
}
bool NodeMatrix::fixRowTableAppendFixRow() { return NodeMatrixTableEdit(*this).fixRowTableAppendFixRow(); }
bool NodeMatrix::fixRowTableInsertX(const QModelIndexList& selection, int count)
{
    return NodeMatrixTableEdit(*this).fixRowTableInsertX(selection, count);
}
bool NodeMatrix::fixRowTableAppendX() { return NodeMatrixTableEdit(*this).fixRowTableAppendX(); }
bool NodeMatrix::fixRowTableDelete(const QModelIndexList& selection)
{
    return NodeMatrixTableEdit(*this).fixRowTableDelete(selection);
}

// ---------------------------------------------------------------- announcements

void NodeMatrix::modifyCTabValue(const QStringList& rowGUIDs, const QStringList& colGUIDs)
{
    // Cleared before the signal, so that a slot which sets a cell in response is announced
    // normally.
    m_suspendCellSignals = false;
    emit valuesModified(rowGUIDs, colGUIDs);
}

// Starts a series of setMat(row, col, value) calls without signals, to be closed by
// modifyCTabValue. It is a plain flag and not a counter: one closing call ends it however often it
// was set.
void NodeMatrix::setDiableEmitModifySinale()
{
    m_suspendCellSignals = true;
}

// Called once from each constructor; a further call would add a second connection and refresh the
// description twice per renaming.
void NodeMatrix::followNameInDescription()
{
    resetDescription();
    connect(this, &NodeBase::nameChanged, this, &NodeMatrix::resetDescription);
}

// Runs on renaming and on every structureChanged. A 10 x 50 matrix reads "Size: 10 X 50" on the
// second line.
void NodeMatrix::resetDescription()
{
    SetDescription(QStringLiteral("Matrix: %1\nSize: %2 X %3").arg(GetName()).arg(rowCount()).arg(colCount()));
}

// ---------------------------------------------------------------- persistence and copies

NodeMatrix* NodeMatrix::CloneForComputation() const
{
    // Created through the factory under the object's own class name, so that a derived class is
    // asked for as itself. The unique_ptr frees the new node if a later step fails.
    std::unique_ptr<NodeBase> made(NodeFactrory::CreateNode(GetNodeType(), QByteArray(metaObject()->className())));
    auto* copy = qobject_cast<NodeMatrix*>(made.get());
    // The filter turns down every node it is asked about. A node that is not a matrix or a failed
    // copy ends in null.
    if (!copy || !copy->copyTreeFrom(this, [](const NodeBase*) { return false; }))
        return nullptr;
    // Ownership passes to the caller only now that the copy has succeeded.
    made.release();
    return copy;
}

void NodeMatrix::CopyContentFrom(const NodeBase* other)
{
    const auto* src = qobject_cast<const NodeMatrix*>(other);
    if (!src) {
        NodeBase::CopyContentFrom(other);
        return;
    }
    // The GUIDs are copied as well, so lines of the copy can be matched with those of the source.
    // The new revision from adopt still tells the two matrices apart.
    Content c = src->m_c;
    m_additionalInfo = src->m_additionalInfo;
    adopt(std::move(c), false);
}

void NodeMatrix::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    NodeMatrixXml::save(doc, content, m_c, m_additionalInfo);
}

void NodeMatrix::ReadFromXML_Content(QDomElement& content)
{
    // Read into locals first: if reading or the check throws, the content and additional
    // information held so far are untouched.
    Content c;
    QStringList info;
    NodeMatrixXml::read(content, c, info);
    const QString problem = c.consistencyError();
    // The name is cut to 60 characters to keep the message short. Both texts go into one arg call,
    // so a percent sign in the name is not taken for a placeholder.
    if (!problem.isEmpty())
        throw FileFormatError(NodeMatrix::tr("matrix \"%1\": %2").arg(GetName().left(60), problem));
    m_additionalInfo = info;
    // No signal while loading; the revision and the description are still renewed.
    adopt(std::move(c), false);
}

} // namespace Interfaces
} // namespace KVB
