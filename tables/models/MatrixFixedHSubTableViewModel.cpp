/*
 * Shows the header rows that belong to a subset's columns, label rows first and X rows after them.
 * The texts come from the set, while the parent matrix tells where the labels end and supplies the
 * row titles. Both are asked on every call, so nothing here needs refreshing except through the
 * reset in setSubSet.
 */
#include "tables/models/MatrixFixedHSubTableViewModel.h"

#include <QColor>

#include "nodes/matrix/NodeMatrix.h"
#include "nodes/matrix/NodeMatrixSubSet.h"

using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeMatrixSubSet;

MatrixFixedHSubTableViewModel::MatrixFixedHSubTableViewModel(QObject* parent)
    : FlatTableModel(parent)
{
}

int MatrixFixedHSubTableViewModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getFixedRowNum());
}

int MatrixFixedHSubTableViewModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_set ? 0 : qMax(0, m_set->getMatColNum());
}

QVariant MatrixFixedHSubTableViewModel::data(const QModelIndex& index, int role) const
{
    // Also guards m_set: without a set both counts are 0, so no index passes.
    if (!isCell(index))
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const QString text = m_set->getFixedRowHead(index.row(), index.column());
        const NodeMatrix* p = m_set->getParentMatrix();
        // An X value goes out as the number it is (its text is the shortest
        // exact form), so the table draws it to fit its cell.
        if (p && index.row() >= p->getColNames().size()) {
            bool ok = false;
            const double v = text.toDouble(&ok);
            // With 2 label rows, row 2 is the first X row and its text "1100.5" goes out as the
            // number 1100.5; a text that does not parse is shown as it is.
            if (ok)
                return v;
        }
        return text;
    }
    if (role == Qt::BackgroundRole) {
        const NodeMatrix* p = m_set->getParentMatrix();
        // Without a parent matrix no row counts as a label, so all rows take the second colour.
        const int labels = p ? p->getColNames().size() : 0;
        return index.row() < labels ? QColor(238, 232, 170) : QColor(192, 220, 192);
    }
    return QVariant();
}

Qt::ItemFlags MatrixFixedHSubTableViewModel::flags(const QModelIndex&) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

void MatrixFixedHSubTableViewModel::setSubSet(NodeMatrixSubSet* set)
{
    beginResetModel();
    m_set = set;
    endResetModel();
}

NodeMatrixSubSet* MatrixFixedHSubTableViewModel::subSet() const
{
    return m_set;
}

QStringList MatrixFixedHSubTableViewModel::headerTitles(Qt::Orientation orientation) const
{
    const NodeMatrix* p = m_set ? m_set->getParentMatrix() : nullptr;
    if (orientation != Qt::Vertical || !p)
        return QStringList();
    QStringList t;
    // The order has to match the rows of data(): label titles, then X titles. Columns get no
    // titles and show their numbers.
    for (const QString& s : p->getColNamesTitles())
        t.append(s);
    for (const QString& s : p->getX_Title())
        t.append(s);
    return t;
}

