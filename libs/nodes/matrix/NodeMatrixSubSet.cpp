/*
 * Gives a live view of chosen lines of a parent matrix. Reads go through refresh(), which turns
 * the stored GUID lists into parent positions when the cache is stale, and then fetch the values
 * from the parent. Sorting rewrites only the row GUID list, while Convert2Matrix copies the mapped
 * lines into a separate matrix. The parent is remembered both as a pointer and as a GUID: loading
 * restores just the GUID, and UpdateNodeGUID2NodePtr must run afterwards to find the matrix and
 * connect its signals.
 */
#include "nodes/matrix/NodeMatrixSubSet.h"

#include <QSet>

#include <cmath>
#include <limits>
#include <new>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/io/XMLIO.h"

namespace KVB {
namespace Interfaces {

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Keeps the first occurrence of each non-empty string in the given order, so B, A, an empty
// string, B becomes B, A. The constructors and the XML reader pass their lists through it, so a
// stored line list names no line twice.
QStringList distinct(const QStringList& list)
{
    QStringList out;
    QSet<QString> seen;
    out.reserve(list.size());
    for (const QString& s : list)
        if (!s.isEmpty() && !seen.contains(s)) {
            seen.insert(s);
            out.append(s);
        }
    return out;
}

// Skips positions outside the list but keeps repeated ones; the constructor that receives the
// GUIDs removes those through distinct().
QStringList guidsAt(const QStringList& all, const QVector<int>& positions)
{
    QStringList out;
    for (int p : positions)
        if (p >= 0 && p < all.size())
            out.append(all.at(p));
    return out;
}

// Positions in the parent of the chosen GUIDs (in their order), or, for all
// lines, of the ordered GUIDs followed by the parent's other lines.
void resolveLines(const QStringList& chosen, bool all, const QStringList& parentGUIDs,
                  int (NodeMatrix::*indexOf)(const QString&) const, const NodeMatrix* parent,
                  QVector<int>& positions, QStringList& guids)
{
    // With parent lines A, B, C, D and chosen C, A, Z, the positions become 2, 0 for chosen lines
    // and 2, 0, 1, 3 when all is set. Z has no position in the parent and drops out. The two
    // output lists stay parallel: entry i of each describes the same line.
    positions.clear();
    guids.clear();
    const int count = parentGUIDs.size();
    // All lines without a stored order map one to one, so no GUID has to be looked up.
    if (all && chosen.isEmpty()) {
        positions.resize(count);
        for (int i = 0; i < count; ++i)
            positions[i] = i;
        guids = parentGUIDs;
        return;
    }
    // Marks the parent lines already placed, which prevents repeats and tells the last loop which
    // lines are still to be appended.
    QVector<char> taken(count, 0);
    positions.reserve(all ? count : chosen.size());
    for (const QString& g : chosen) {
        const int p = (parent->*indexOf)(g);
        if (p < 0 || taken[p])
            continue;
        taken[p] = 1;
        positions.append(p);
        guids.append(g);
    }
    if (all)
        for (int i = 0; i < count; ++i)
            if (!taken[i]) {
                positions.append(i);
                guids.append(parentGUIDs.at(i));
            }
}

} // namespace

// The resolved form of the two GUID lists for one state of the parent. rows runs parallel to
// rowGUIDs and cols to colGUIDs. Only positions and GUIDs are held here, so changed values in the
// parent need no rebuild.
struct NodeMatrixSubSet::Cache
{
    // Null marks the cache as stale, since refresh() compares it with a parent that is never null
    // at that point.
    const NodeMatrix* matrix = nullptr;
    // The parent's structureRevision() at the time the positions were resolved.
    quint64 revision = 0;
    QVector<int> rows;          // parent positions of the set's rows
    QVector<int> cols;
    QStringList rowGUIDs;
    QStringList colGUIDs;
};

// ---------------------------------------------------------------- construction

NodeMatrixSubSet::NodeMatrixSubSet(const QString& name, NodeBase* parent)
    : NodeBase(name, nullptr)
{
    // Appended in the body because a virtual call made while NodeBase is being constructed would
    // not reach this class's overrides.
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSet::NodeMatrixSubSet(const QString& name, NodeMatrix* parentMatrix, const QStringList& rowGUIDs,
                                   const QStringList& colGUIDs, NodeBase* parent)
    : NodeMatrixSubSet(Kind::SubSet, name, parentMatrix, rowGUIDs, colGUIDs)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSet::NodeMatrixSubSet(const QString& name, NodeMatrix* parentMatrix, const QVector<int>& rows,
                                   const QVector<int>& cols, NodeBase* parent)
    : NodeMatrixSubSet(Kind::SubSet, name, parentMatrix, rows, cols)
{
    if (parent)
        parent->PushBackChildNode(this);
}

NodeMatrixSubSet::NodeMatrixSubSet(Kind kind, const QString& name, NodeMatrix* parentMatrix,
                                   const QStringList& rowGUIDs, const QStringList& colGUIDs)
    : NodeBase(name, nullptr), m_kind(kind)
{
    // The list of an "all" dimension stays empty at first; there it would mean an order, not a
    // choice, and only a sort, a load or a copy fills it.
    setParentMatrix(parentMatrix);
    if (kind != Kind::ColSet)
        m_rowGUIDs = distinct(rowGUIDs);
    if (kind != Kind::RowSet)
        m_colGUIDs = distinct(colGUIDs);
}

// Without a parent matrix positions cannot be translated, so the set starts with no chosen lines.
NodeMatrixSubSet::NodeMatrixSubSet(Kind kind, const QString& name, NodeMatrix* parentMatrix,
                                   const QVector<int>& rows, const QVector<int>& cols)
    : NodeMatrixSubSet(kind, name, parentMatrix,
                       parentMatrix ? guidsAt(parentMatrix->getRowGUIDs(), rows) : QStringList(),
                       parentMatrix ? guidsAt(parentMatrix->getColGUIDs(), cols) : QStringList())
{
}

NodeMatrixSubSet::~NodeMatrixSubSet()
{
    // Cache is complete only in this source file, so the deletion has to be here and not inline in
    // the header.
    delete m_cache;
}

QString NodeMatrixSubSet::GetIconPath() const
{
    switch (m_kind) {
    case Kind::RowSet: return QStringLiteral(":/res/rowset.png");
    case Kind::ColSet: return QStringLiteral(":/res/colset.png");
    default: return QStringLiteral(":/res/subset.png");
    }
}

// ---------------------------------------------------------------- parent

void NodeMatrixSubSet::setParentMatrix(NodeMatrix* matrix)
{
    // The GUID is stored here because attach() leaves it alone; other callers of attach() rely on
    // that to keep a GUID whose matrix is not available.
    m_parentGUID = matrix ? matrix->GetGUID() : QString();
    attach(matrix);
}

void NodeMatrixSubSet::attach(NodeMatrix* matrix)
{
    // Returning early for the same matrix also keeps the signals from being connected twice, which
    // would announce each change twice.
    if (m_parentMatrix == matrix)
        return;
    // Drops every connection from the old matrix to this set; otherwise its changes and deletions
    // would still be announced as the set's own.
    if (m_parentMatrix)
        disconnect(m_parentMatrix.data(), nullptr, this, nullptr);
    m_parentMatrix = matrix;
    // Comparing addresses alone is not enough: a later matrix could be created at the old one's
    // address with the same revision and pass for the cached one.
    if (m_cache)
        m_cache->matrix = nullptr;
    if (!matrix)
        return;
    // Structure and value changes both end in the virtual parentChanged(), so an override in a
    // derived class sees either kind. Having this as the context object ends the connections when
    // the set is destroyed.
    connect(matrix, &NodeMatrix::updataModel, this, [this] { parentChanged(); });
    connect(matrix, &NodeMatrix::valuesModified, this, [this] { parentChanged(); });
    connect(matrix, &NodeMatrix::signal_deletedGUIDs, this, [this](const QStringList& gone, bool isRow) {
        // Lines of the parent that the set showed, judged by what the set
        // chose (its cache may already be refreshed).
        const bool all = isRow ? m_kind == Kind::ColSet : m_kind == Kind::RowSet;
        QStringList mine;
        if (all) {
            mine = gone;
        } else {
            const QStringList& chosen = isRow ? m_rowGUIDs : m_colGUIDs;
            for (const QString& g : gone)
                if (chosen.contains(g))
                    mine.append(g);
        }
        if (!mine.isEmpty())
            emit signal_deletedGUIDs(mine, isRow);
    });
    connect(matrix, &NodeMatrix::singal_deletedFixColGUIDs, this,
            [this](const QStringList& gone) { emit singal_deletedFixColGUIDs(gone); });
    connect(matrix, &NodeMatrix::singal_deletedFixRowGUIDs, this,
            [this](const QStringList& gone) { emit singal_deletedFixRowGUIDs(gone); });
    // The parent goes: the set keeps its GUIDs and reads nothing until a
    // matrix with the parent's GUID is found again.
    connect(matrix, &NodeBase::aboutToBeDeleted, this, [this] {
        // Cleared by hand because a QPointer turns null only once the QObject destructor runs.
        // Receivers of the signal below would otherwise still reach the matrix that is going away;
        // now they read zero rows and columns.
        m_parentMatrix = nullptr;
        if (m_cache)
            m_cache->matrix = nullptr;
        emit signal_updateView(this);
    });
}

void NodeMatrixSubSet::parentChanged()
{
    emit signal_updateView(this);
}

NodeMatrix* NodeMatrixSubSet::getParentMatrix() const
{
    return m_parentMatrix.data();
}

// Call this before touching m_cache: on true the cache exists and matches the parent, on false it
// may be null or stale. It is const because readers call it, hence the mutable cache pointer.
bool NodeMatrixSubSet::refresh() const
{
    const NodeMatrix* p = m_parentMatrix.data();
    if (!p)
        return false;
    if (!m_cache)
        m_cache = new Cache;
    Cache& c = *m_cache;
    // The revision tells only of changes in the parent. A change to the set's own lists goes
    // unnoticed, which is why sortRows() resets the cached matrix itself.
    if (c.matrix == p && c.revision == p->structureRevision())
        return true;
    // A column set shows all rows, so its row list is passed as an order; for a row set the same
    // holds for the columns below.
    resolveLines(m_rowGUIDs, m_kind == Kind::ColSet, p->getRowGUIDs(), &NodeMatrix::rowIndexOf, p, c.rows,
                 c.rowGUIDs);
    resolveLines(m_colGUIDs, m_kind == Kind::RowSet, p->getColGUIDs(), &NodeMatrix::colIndexOf, p, c.cols,
                 c.colGUIDs);
    // Written last: should resolving throw, the old matrix and revision remain and the next call
    // resolves again.
    c.matrix = p;
    c.revision = p->structureRevision();
    return true;
}

// Translates through the cached order: if the set shows parent rows 4 and 1, set row 0 gives 4,
// set row 1 gives 1 and set row 2 gives -1. A set without a parent also gives -1.
int NodeMatrixSubSet::parentRow(int row) const
{
    if (!refresh() || row < 0 || row >= m_cache->rows.size())
        return -1;
    return m_cache->rows.at(row);
}

int NodeMatrixSubSet::parentCol(int col) const
{
    if (!refresh() || col < 0 || col >= m_cache->cols.size())
        return -1;
    return m_cache->cols.at(col);
}

// ---------------------------------------------------------------- reading

int NodeMatrixSubSet::getMatRowNum() const
{
    return refresh() ? m_cache->rows.size() : 0;
}

int NodeMatrixSubSet::getMatColNum() const
{
    return refresh() ? m_cache->cols.size() : 0;
}

int NodeMatrixSubSet::getFixedRowNum() const
{
    // Fixed lines are not chosen, so the parent's count holds without any mapping.
    const NodeMatrix* p = getParentMatrix();
    return p ? p->getFixedRowNum() : 0;
}

int NodeMatrixSubSet::getFixedColNum() const
{
    const NodeMatrix* p = getParentMatrix();
    return p ? p->getFixedColNum() : 0;
}

double NodeMatrixSubSet::getMatData(int row, int col) const
{
    const int r = parentRow(row), c = parentCol(col);
    // A negative position also covers the missing parent, so the parent pointer can be used below
    // without another test.
    if (r < 0 || c < 0)
        return kNaN;
    return getParentMatrix()->getMat(r, c);
}

QString NodeMatrixSubSet::getFixedRowHead(int fixedRow, int col) const
{
    const NodeMatrix* p = getParentMatrix();
    const int c = parentCol(col);
    if (!p || c < 0 || fixedRow < 0)
        return QString();
    // Fixed rows are numbered through the labels and then on into X: with 2 label rows, fixed row
    // 1 is the second label row and fixed row 3 is X row 1.
    const int labels = p->getColNamesNum();
    if (fixedRow < labels)
        return p->getColNames().at(fixedRow).at(c);
    if (fixedRow - labels >= int(p->getX()->n_rows))
        return QString();
    return NodeMatrix::numberText(p->getX(fixedRow - labels, c));
}

QString NodeMatrixSubSet::getFixedColHead(int row, int fixedCol) const
{
    const NodeMatrix* p = getParentMatrix();
    const int r = parentRow(row);
    if (!p || r < 0 || fixedCol < 0)
        return QString();
    // Same numbering as for the fixed rows, with the name columns first and the Y columns after
    // them.
    const int names = p->getRowNamesNum();
    if (fixedCol < names)
        return p->getRowNames().at(fixedCol).at(r);
    if (fixedCol - names >= int(p->getY()->n_cols))
        return QString();
    return NodeMatrix::numberText(p->getY(r, fixedCol - names));
}

double NodeMatrixSubSet::getX(int xRow, int col) const
{
    // Only the column is mapped; xRow is already the parent's own X row number.
    const int c = parentCol(col);
    return c < 0 ? kNaN : getParentMatrix()->getX(xRow, c);
}

double NodeMatrixSubSet::getY(int row, int yCol) const
{
    const int r = parentRow(row);
    return r < 0 ? kNaN : getParentMatrix()->getY(r, yCol);
}

QStringList NodeMatrixSubSet::getRowGUIDs() const
{
    return refresh() ? m_cache->rowGUIDs : QStringList();
}

QStringList NodeMatrixSubSet::getColGUIDs() const
{
    return refresh() ? m_cache->colGUIDs : QStringList();
}

// ofRows: a row of the values (source 0), of X (source 1) or a column of the
// values (source 0) or of Y (source 2) when !ofRows.
bool NodeMatrixSubSet::lineMinMax(bool ofRows, int line, int source, double& min, double& max) const
{
    if (!refresh())
        return false;
    const NodeMatrix* p = getParentMatrix();
    const arma::mat& values = source == 1 ? p->m_c.x : source == 2 ? p->m_c.y : p->m_c.data;
    // The scan runs over the set's lines in the other direction, so hidden parent lines do not
    // count. For X row 2 of a set showing parent columns 5 and 0, only the values at (2, 5) and
    // (2, 0) are compared.
    const QVector<int>& along = ofRows ? m_cache->cols : m_cache->rows;
    int fixed;
    // Value lines are numbered by the set and need mapping; X rows and Y columns are all shown and
    // keep the parent's numbers.
    if (source == 0)
        fixed = ofRows ? parentRow(line) : parentCol(line);
    else
        fixed = line;   // an X row or Y column of the parent
    const arma::uword limit = ofRows ? values.n_rows : values.n_cols;
    if (fixed < 0 || arma::uword(fixed) >= limit)
        return false;
    // Starting at plus and minus infinity lets the first finite value replace both bounds.
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    bool any = false;
    for (int k : along) {
        const double v = ofRows ? values.at(arma::uword(fixed), arma::uword(k))
                                : values.at(arma::uword(k), arma::uword(fixed));
        if (!std::isfinite(v))
            continue;
        any = true;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    if (any) {
        min = lo;
        max = hi;
    }
    return any;
}

bool NodeMatrixSubSet::getMatDataRowMinMax(int row, double& min, double& max) const
{
    return lineMinMax(true, row, 0, min, max);
}

bool NodeMatrixSubSet::getMatDataColMinMax(int col, double& min, double& max) const
{
    return lineMinMax(false, col, 0, min, max);
}

bool NodeMatrixSubSet::getMatDataMinMax(double& min, double& max) const
{
    bool any = false;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    const int cols = getMatColNum();
    // Goes column by column because Armadillo stores matrices that way. Columns without a finite
    // value are left out, and a and b are read only when lineMinMax has set them.
    for (int c = 0; c < cols; ++c) {
        double a, b;
        if (lineMinMax(false, c, 0, a, b)) {
            any = true;
            lo = std::min(lo, a);
            hi = std::max(hi, b);
        }
    }
    if (any) {
        min = lo;
        max = hi;
    }
    return any;
}

bool NodeMatrixSubSet::getX_MinMax(int xRow, double& min, double& max) const
{
    return lineMinMax(true, xRow, 1, min, max);
}

bool NodeMatrixSubSet::getY_MinMax(int yCol, double& min, double& max) const
{
    return lineMinMax(false, yCol, 2, min, max);
}

// ---------------------------------------------------------------- sorting

bool NodeMatrixSubSet::sortRows(const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    // Needs an up-to-date cache, which both callers ensure with refresh(), and one key per set row
    // in the set's current order. The result lists old set rows in their new order: rows A, B, C
    // with order 1, 2, 0 become B, C, A.
    const QVector<int> order = NodeMatrix::stableOrder(m_cache->rows.size(), numbers, texts, increasing);
    QStringList sorted;
    sorted.reserve(order.size());
    for (int i : order)
        sorted.append(m_cache->rowGUIDs.at(i));
    // In a column set this list was an empty "all" list and now becomes an order; rows the parent
    // gains later are placed after it.
    m_rowGUIDs = sorted;
    // The parent's revision has not changed, so the cache must be marked stale here or reads would
    // keep the old order.
    m_cache->matrix = nullptr;
    emit signal_updateView(this);
    return true;
}

bool NodeMatrixSubSet::sortByColumn(int col, bool increasing)
{
    if (!refresh() || col < 0 || col >= m_cache->cols.size())
        return false;
    QVector<double> keys(m_cache->rows.size());
    for (int i = 0; i < keys.size(); ++i)
        keys[i] = getMatData(i, col);
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrixSubSet::sortByFixedColumn(int fixedCol, bool increasing)
{
    if (!refresh() || fixedCol < 0 || fixedCol >= getFixedColNum())
        return false;
    // Names sort as text and Y values as numbers. With 2 name columns, fixed column 1 sorts by the
    // second name column and fixed column 3 by Y column 1.
    const int names = getParentMatrix()->getRowNamesNum();
    const int n = m_cache->rows.size();
    if (fixedCol < names) {
        QStringList keys;
        keys.reserve(n);
        for (int i = 0; i < n; ++i)
            keys.append(getFixedColHead(i, fixedCol));
        return sortRows(nullptr, &keys, increasing);
    }
    QVector<double> keys(n);
    for (int i = 0; i < n; ++i)
        keys[i] = getY(i, fixedCol - names);
    return sortRows(&keys, nullptr, increasing);
}

bool NodeMatrixSubSet::cTabSortInc(int col)
{
    return sortByColumn(col, true);
}

bool NodeMatrixSubSet::cTabSortDec(int col)
{
    return sortByColumn(col, false);
}

bool NodeMatrixSubSet::fixColTabSortInc(int fixedCol)
{
    return sortByFixedColumn(fixedCol, true);
}

bool NodeMatrixSubSet::fixColTabSortDec(int fixedCol)
{
    return sortByFixedColumn(fixedCol, false);
}

// ---------------------------------------------------------------- conversion

NodeMatrix* NodeMatrixSubSet::Convert2Matrix() const
{
    if (!refresh())
        return nullptr;
    const NodeMatrix* p = getParentMatrix();
    const NodeMatrix::Content& src = p->m_c;
    const Cache& c = *m_cache;
    NodeMatrix::Content out;
    try {
        const arma::uvec ri = NodeMatrix::toPositions(c.rows), ci = NodeMatrix::toPositions(c.cols);
        // An empty selection still gets its proper shape, such as 5 x 0 for five rows without
        // columns, so that the sizes agree with the GUID and name lists.
        out.data = ri.is_empty() || ci.is_empty() ? arma::mat(ri.n_elem, ci.n_elem) : arma::mat(src.data.submat(ri, ci));
        // X follows the chosen columns and Y the chosen rows, in the same order as the values.
        // Without X or Y the empty matrix still carries the matching column or row count.
        out.x = src.x.n_rows > 0 ? arma::mat(src.x.cols(ci)) : arma::mat(0, ci.n_elem);
        out.y = src.y.n_cols > 0 ? arma::mat(src.y.rows(ri)) : arma::mat(ri.n_elem, 0);
        for (const QStringList& l : src.rowNames) {
            QStringList names;
            names.reserve(c.rows.size());
            for (int r : c.rows)
                names.append(l.at(r));
            out.rowNames.append(names);
        }
        for (const QStringList& l : src.colNames) {
            QStringList names;
            names.reserve(c.cols.size());
            for (int k : c.cols)
                names.append(l.at(k));
            out.colNames.append(names);
        }
        out.rowNamesTitles = src.rowNamesTitles;
        out.colNamesTitles = src.colNamesTitles;
        out.xTitles = src.xTitles;
        out.yTitles = src.yTitles;
        // Taken from the cache, not from m_rowGUIDs, because that list may be empty for "all" rows
        // or name rows the parent no longer has.
        out.rowGUIDs = c.rowGUIDs;
        out.colGUIDs = c.colGUIDs;
        out.xRowGUIDs = src.xRowGUIDs;
        out.yColGUIDs = src.yColGUIDs;
        out.rowNamesGUIDs = src.rowNamesGUIDs;
        out.colNamesGUIDs = src.colNamesGUIDs;
        out.classTables = src.classTables;
    } catch (const std::bad_alloc&) {
        return nullptr;
    } catch (const std::exception&) {
        return nullptr;   // Armadillo refusing a size
    }
    // Created only after the copying that may throw, so the early returns above have no node to
    // delete.
    auto* m = new NodeMatrix(GetName(), nullptr);
    m->setAdditionalInfo(p->getAdditionalInfo());
    // out is moved from here and must not be read afterwards.
    m->adopt(std::move(out), false);
    return m;
}

void NodeMatrixSubSet::resetDescription(bool)
{
    // Without a parent the source name is empty and the size reads 0 X 0; the flag has no effect.
    const NodeMatrix* p = getParentMatrix();
    SetDescription(QStringLiteral("Source: %1\nSize: %2 X %3")
                       .arg(p ? p->GetName() : QString())
                       .arg(getMatRowNum())
                       .arg(getMatColNum()));
}

// ---------------------------------------------------------------- persistence and copies

void NodeMatrixSubSet::Save2XML_Content(QDomDocument& doc, QDomElement& content)
{
    QDomElement e = doc.createElement(QStringLiteral("SubSetData"));
    e.setAttribute(QStringLiteral("parentMatrix"), m_parentGUID);
    // Without a parent nothing can be resolved, so the stored GUIDs are written unchanged and the
    // choice survives until the matrix is found again.
    QStringList rows = m_rowGUIDs, cols = m_colGUIDs;
    if (refresh()) {
        // Lines gone from the parent are not written again; an "all" line
        // list is written only when it holds an order.
        if (!(m_kind == Kind::ColSet && m_rowGUIDs.isEmpty()))
            rows = m_cache->rowGUIDs;
        if (!(m_kind == Kind::RowSet && m_colGUIDs.isEmpty()))
            cols = m_cache->colGUIDs;
    }
    XMLIO::saveStringList(doc, e, QStringLiteral("RowGUIDs"), rows, true);
    XMLIO::saveStringList(doc, e, QStringLiteral("ColGUIDs"), cols, true);
    content.appendChild(e);
}

void NodeMatrixSubSet::ReadFromXML_Content(QDomElement& content)
{
    const QDomElement e = content.firstChildElement(QStringLiteral("SubSetData"));
    const QString parentGUID = e.attribute(QStringLiteral("parentMatrix"));
    // Lists from XML bypass the constructors, so empty and repeated GUIDs are removed here as
    // well.
    const QStringList rows = distinct(XMLIO::readStringList(e, QStringLiteral("RowGUIDs"), true));
    const QStringList cols = distinct(XMLIO::readStringList(e, QStringLiteral("ColGUIDs"), true));
    // Detached before the new lists are stored, so positions resolved from the old lists are not
    // used with them. The set reads as empty until UpdateNodeGUID2NodePtr() attaches the matrix.
    attach(nullptr);
    m_parentGUID = parentGUID;
    m_rowGUIDs = rows;
    m_colGUIDs = cols;
}

void NodeMatrixSubSet::UpdateNodeGUID2NodePtr()
{
    if (!m_parentGUID.isEmpty()) {
        // The cast gives null when no node is found or the node is not a matrix. The current
        // parent then stays if it still carries the stored GUID, and is detached if the GUID now
        // names another matrix, as after RemapNodeGUIDs().
        auto* found = qobject_cast<NodeMatrix*>(FindNodeInWholeTree(m_parentGUID));
        if (found)
            attach(found);
        else if (m_parentMatrix && m_parentMatrix->GetGUID() != m_parentGUID)
            attach(nullptr);
    } else {
        attach(nullptr);
    }
    NodeBase::UpdateNodeGUID2NodePtr();
}

void NodeMatrixSubSet::CopyContentFrom(const NodeBase* other)
{
    // A source that is not a set has no lines to take over, so only the base copy runs.
    const auto* src = qobject_cast<const NodeMatrixSubSet*>(other);
    if (!src) {
        NodeBase::CopyContentFrom(other);
        return;
    }
    m_kind = src->m_kind;
    m_rowGUIDs = src->m_rowGUIDs;
    m_colGUIDs = src->m_colGUIDs;
    m_parentGUID = src->m_parentGUID;
    // Same parent as the original until a copied parent is found (a copy of
    // the set alone still reads the original's matrix).
    attach(src->m_parentMatrix.data());
}

void NodeMatrixSubSet::RemapNodeGUIDs(const QHash<QString, QString>& oldToNew)
{
    // Changes only the stored GUID; the pointer follows in UpdateNodeGUID2NodePtr(). A GUID
    // without an entry in the map is kept, so the set goes on naming the same matrix.
    const auto it = oldToNew.find(m_parentGUID);
    if (it != oldToNew.end())
        m_parentGUID = it.value();
}

} // namespace Interfaces
} // namespace KVB
