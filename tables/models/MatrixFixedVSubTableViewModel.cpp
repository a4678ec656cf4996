/*
 * Shows, read-only, the name and Y columns that belong to the rows of a subset. Cell texts come
 * from the bound set, while its parent matrix supplies the titles and the number of name columns
 * that separates names from Y values. Sorting is done by the set, after which the same set is
 * bound again so that views reread the cells.
 */
#include "tables/models/MatrixFixedVSubTableViewModel.h"

#include <QColor>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"
#include "tables/models/TableTextOps.h"

using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeMatrixSubSet;

MatrixFixedVSubTableViewModel::MatrixFixedVSubTableViewModel(QObject* parent)
    : FlatTableModel(parent)
{
}

int MatrixFixedVSubTableViewModel::rowCount(const QModelIndex& parent) const
{
    // The set's count is raised to at least 0, as a model must not report a negative number of
    // rows.
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getMatRowNum());
}

int MatrixFixedVSubTableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getFixedColNum());
}

QVariant MatrixFixedVSubTableViewModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QString text = m_set->getFixedColHead(index.row(), index.column());
        const NodeMatrix* p = m_set->getParentMatrix();
        // A Y value goes out as the number it is (its text is the shortest
        // exact form), so the table draws it to fit its cell.
        if (p && index.column() >= p->getRowNames().size()) {
            // Text that does not convert falls through and is returned as it is.
            bool ok = false;
            const double v = text.toDouble(&ok);
            if (ok)
                return v;
        }
        return text;
    }
    if (role == Qt::BackgroundRole) {
        const NodeMatrix* p = m_set->getParentMatrix();
        // With 2 name columns, columns 0 and 1 get the first colour and column 2 the second;
        // without a parent matrix every column gets the second.
        const int names = p ? p->getRowNames().size() : 0;
        return index.column() < names ? QColor(238, 232, 170) : QColor(192, 220, 192);
    }
    return QVariant();
}

Qt::ItemFlags MatrixFixedVSubTableViewModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void MatrixFixedVSubTableViewModel::setSubSet(NodeMatrixSubSet* set)
{
    beginResetModel();
    m_set = set;
    endResetModel();
}

NodeMatrixSubSet* MatrixFixedVSubTableViewModel::subSet() const
{
    return m_set;
}

QStringList MatrixFixedVSubTableViewModel::headerTitles(Qt::Orientation orientation) const
{
    const NodeMatrix* p = m_set ? m_set->getParentMatrix() : nullptr;
    if (orientation != Qt::Horizontal || !p)
        return QStringList();
    QStringList t;
    for (const QString& s : p->getRowNamesTitles())
        t.append(s);
    for (const QString& s : p->getY_Title())
        t.append(s);
    return t;
}

QModelIndex MatrixFixedVSubTableViewModel::findNextExact(const QModelIndex& start, const QString& text) const
{
    // The walk begins after start and reaches it last, so passing each hit back as start steps
    // through the matches, and a lone match is found again.
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).compare(text, Qt::CaseInsensitive) == 0;
    });
}

bool MatrixFixedVSubTableViewModel::sortIncreasing(int column)
{
    if (!m_set)
        return false;
    m_set->fixColTabSortInc(column);
    // The sort changes which sample a row number stands for, so indexes held from before would
    // point at other data; the reset makes them invalid.
    setSubSet(m_set);
    return true;
}

bool MatrixFixedVSubTableViewModel::sortDecreasing(int column)
{
    if (!m_set)
        return false;
    m_set->fixColTabSortDec(column);
    setSubSet(m_set);
    return true;
}
