/*
 * Shows the result of one SQL query on the sample table and adds check marks, row colours and
 * editing to it. search(), runBaseQuery() and mSort() all end in execute(), which builds the
 * statement, runs it and replaces the result. Marks are held by record number in m_checked, apart
 * from the result, and are matched to rows through recordId(). An edit goes through setData() to
 * SampleDatabase::update(), after which refreshView() asks the parent to query again.
 */
#include "sampledb/core/dataBaseModel.h"

#include "nodes/matrix/NodeMatrix.h"
#include "sampledb/core/SampleDatabase.h"

#include <QColor>
#include <QSqlQuery>

using KVB::Interfaces::NodeMatrix;

namespace {

// Columns that describe the spectrum or tie the record to the project: shown,
// never edited.
bool readOnlyColumn(const QString& name)
{
    // Sam_ID is not listed because flags() already treats column 0 as a check box without editing.
    static const QStringList cols = {QStringLiteral("Sam_DataPoints"),     QStringLiteral("Sam_DataXmin"),
                                     QStringLiteral("Sam_DataXmax"),       QStringLiteral("Sam_DataYmin"),
                                     QStringLiteral("Sam_DataYmax"),       QStringLiteral("Sam_RecordDateTime"),
                                     QStringLiteral("Sam_GUIDs")};
    return cols.contains(name);
}

// Position of Sam_GUIDs in SampleDatabase::listColumns(); it must follow any change to that list.
const int kGuidColumn = 21;

// The text as a LIKE pattern that matches it literally (with escape '\').
QString likeLiteral(QString text)
{
    // The backslash goes first. "50%" becomes "50\%"; were it doubled last, the result would be
    // "50\\%", an escaped backslash followed by a live wildcard.
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('%'), QLatin1String("\\%"));
    text.replace(QLatin1Char('_'), QLatin1String("\\_"));
    return text;
}

} // namespace

dataBaseModel::dataBaseModel(NodeMatrix* matrix, QObject* parent)
    : QSqlQueryModel(parent)
    , m_matrix(matrix)
{
    // The parent is known only as a QObject, so its slot is looked up by name at run time. A
    // parent without refresh() is simply not connected.
    if (parent && parent->metaObject()->indexOfSlot("refresh()") >= 0)
        connect(this, SIGNAL(refreshView()), parent, SLOT(refresh()));
}

NodeMatrix* dataBaseModel::matrix() const
{
    // Null once the matrix has been destroyed, since m_matrix is a QPointer.
    return m_matrix.data();
}

bool dataBaseModel::execute(bool withSearch, const QString& orderBy)
{
    // Searching part of Sam_Note1 for "50%" adds "where Sam_Note1 like :text" and binds "%50\%%".
    // SQLite's LIKE ignores the case of ASCII letters, while "=" does not. The column name is
    // pasted in, so it must come from listColumns(); orderBy must bring its own leading space.
    QString text = SampleDatabase::baseQuery();
    const bool searching = withSearch && !m_searchColumn.isEmpty();
    // "%" and "_" in the searched text are characters to find, not wildcards.
    if (searching)
        text += m_searchPart ? QStringLiteral(" where %1 like :text escape '\\'").arg(m_searchColumn)
                             : QStringLiteral(" where %1 = :text").arg(m_searchColumn);
    if (!orderBy.isEmpty())
        text += orderBy;
    QSqlQuery q;
    q.prepare(text);
    if (searching)
        q.bindValue(QStringLiteral(":text"),
                    m_searchPart ? QLatin1Char('%') + likeLiteral(m_searchText) + QLatin1Char('%') : m_searchText);
    const bool ok = q.exec();
    // Set even after a failure, so that the old rows do not stay on view as if they were the
    // answer.
    setQuery(q);
    return ok;
}

void dataBaseModel::runBaseQuery()
{
    // The search fields are kept, and mSort() applies them again; call clearSearch() first to be
    // rid of them.
    m_sortColumn.clear();
    execute(false, QString());
}

bool dataBaseModel::search(const QString& column, const QString& text, bool part)
{
    // Only the table's own columns are searched; with no field chosen every
    // record is shown.
    if (column.isEmpty() || !SampleDatabase::listColumns().contains(column)) {
        clearSearch();
        runBaseQuery();
        return true;
    }
    // Kept for mSort(), which repeats the search in a new order. An empty text with part gives the
    // pattern "%%", which matches every value but NULL.
    m_searchColumn = column;
    m_searchText = text;
    m_searchPart = part;
    m_sortColumn.clear();
    return execute(true, QString());
}

void dataBaseModel::clearSearch()
{
    m_searchColumn.clear();
    m_searchText.clear();
}

bool dataBaseModel::mSort(int col)
{
    const QStringList& cols = SampleDatabase::listColumns();
    if (col < 0 || col >= cols.size())
        return false;
    m_sortColumn = cols.at(col);
    // The direction flips per call, not per column: the first sort is descending, and the next is
    // ascending even on another column.
    const QString order = m_nextDescending ? QStringLiteral(" order by %1 DESC").arg(m_sortColumn)
                                           : QStringLiteral(" order by %1 ASC").arg(m_sortColumn);
    m_nextDescending = !m_nextDescending;
    execute(true, order);
    return true;
}

int dataBaseModel::recordId(int row) const
{
    // Sam_ID is the first listed column. A row outside the result gives an invalid value and so 0,
    // which SQLite's own numbering from 1 does not use.
    return QSqlQueryModel::data(QSqlQueryModel::index(row, 0), Qt::DisplayRole).toInt();
}

bool dataBaseModel::inMatrix(int row) const
{
    const NodeMatrix* m = m_matrix.data();
    if (!m)
        return false;
    // An empty GUID ties a record to no matrix row, so it is not looked up.
    const QString guid = QSqlQueryModel::data(QSqlQueryModel::index(row, kGuidColumn), Qt::DisplayRole).toString();
    return !guid.isEmpty() && m->rowIndexOf(guid) >= 0;
}

QList<int> dataBaseModel::checkedRows() const
{
    // SQLite does not report the size of a result, so the model loads rows in batches and
    // rowCount() covers only those loaded. Without fetching the rest, checked records further down
    // would be missed; the cast is needed because fetchMore() is not const.
    auto* self = const_cast<dataBaseModel*>(this);
    while (self->canFetchMore())
        self->fetchMore();
    QList<int> rows;
    if (m_checked.isEmpty())
        return rows;
    for (int r = 0; r < rowCount(); ++r)
        if (m_checked.contains(recordId(r)))
            rows << r;
    return rows;
}

QList<int> dataBaseModel::checkedIds() const
{
    QList<int> ids;
    for (int r : checkedRows())
        ids << recordId(r);
    return ids;
}

bool dataBaseModel::readData(const QList<int>& rows, QList<arma::rowvec>& xs, QList<arma::rowvec>& ys) const
{
    // Rows outside the loaded result are skipped. The data comes back by record number, not in the
    // order of rows: rows holding records 9 and 4 give 4 first.
    QList<int> ids;
    for (int r : rows)
        if (r >= 0 && r < rowCount())
            ids << recordId(r);
    return SampleDatabase::readData(ids, xs, ys);
}

QVariant dataBaseModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::CheckStateRole) {
        if (index.column() != 0)
            return QVariant();
        // A record of the window's matrix carries a half mark that does not
        // go away; the user may still check it to export or copy it.
        if (m_checked.contains(recordId(index.row())))
            return Qt::Checked;
        return inMatrix(index.row()) ? Qt::PartiallyChecked : Qt::Unchecked;
    }
    if (role == Qt::BackgroundRole)
        return index.row() % 2 == 0 ? QColor(238, 232, 170) : QColor(192, 220, 192);
    return QSqlQueryModel::data(index, role);
}

Qt::ItemFlags dataBaseModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    if (index.column() == 0)
        return Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled;
    const QStringList& cols = SampleDatabase::listColumns();
    // Without the editable flag setData() refuses the column as well.
    if (index.column() < cols.size() && readOnlyColumn(cols.at(index.column())))
        return Qt::ItemIsSelectable;
    return Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
}

bool dataBaseModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid())
        return false;
    if (role == Qt::CheckStateRole && index.column() == 0) {
        const int id = recordId(index.row());
        // Any state but Checked removes the mark; data() then shows the half mark again if the
        // record is in the matrix.
        if (Qt::CheckState(value.toInt()) == Qt::Checked)
            m_checked.insert(id);
        else
            m_checked.remove(id);
        emit dataChanged(index, index, {Qt::CheckStateRole});
        return true;
    }
    const QStringList& cols = SampleDatabase::listColumns();
    if (role != Qt::EditRole || index.column() <= 0 || index.column() >= cols.size()
        || !(flags(index) & Qt::ItemIsEditable))
        return false;
    if (!SampleDatabase::update(cols.at(index.column()), recordId(index.row()), value))
        return false;
    // The rows are a finished query result, so the new value appears only when the query is run
    // again.
    emit refreshView();
    return true;
}
