#include "DataTableForSelect.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "NodeMatrix.h"

using KVB::Interfaces::NodeBase;
using KVB::Interfaces::NodeMatrix;

// ---------------------------------------------------------------- model

MatrixPickModel::MatrixPickModel(NodeMatrix* matrix, QObject* parent)
    : QAbstractTableModel(parent), m_matrix(matrix)
{
}

int MatrixPickModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_matrix ? 0 : m_matrix->rowCount();
}

int MatrixPickModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_matrix ? 0 : m_matrix->colCount();
}

QVariant MatrixPickModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || !m_matrix)
        return QVariant();
    if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
        // The picker is for choosing lines: six digits show in the cells,
        // the full number in the tooltip.
        const double v = m_matrix->getMat(index.row(), index.column());
        if (std::isnan(v))
            return QString();
        return role == Qt::DisplayRole ? QString::number(v, 'g', 6) : NodeMatrix::numberText(v);
    }
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

QVariant MatrixPickModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_matrix)
        return QVariant();
    QString text = QString::number(section + 1);
    if (orientation == Qt::Vertical) {
        if (!m_matrix->getRowNames().isEmpty()) {
            const QString name = m_matrix->getRowNames().first().value(section);
            if (!name.isEmpty())
                text += QStringLiteral("  ") + name;
        }
    } else if (!m_matrix->getColNames().isEmpty() && !m_matrix->getColNames().first().value(section).isEmpty()) {
        text += QLatin1Char('\n') + m_matrix->getColNames().first().value(section);
    } else if (!m_matrix->isX_Empty()) {
        text += QLatin1Char('\n') + NodeMatrix::numberText(m_matrix->getX(0, section));
    }
    return text;
}

// ---------------------------------------------------------------- picker

namespace {
QString joinNumbers(QList<int> lines)
{
    std::sort(lines.begin(), lines.end());
    lines.erase(std::unique(lines.begin(), lines.end()), lines.end());
    QStringList parts;
    for (int l : lines)
        parts << QString::number(l + 1);
    return parts.join(QLatin1Char(','));
}
} // namespace

DataTableForSelect::DataTableForSelect(NodeBase* matrix, bool rows)
    : MdiChild(matrix)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
    m_table = new QTableView(this);
    m_model = new MatrixPickModel(qobject_cast<NodeMatrix*>(matrix), this);
    m_table->setModel(m_model);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    for (QWidget* w : {static_cast<QWidget*>(m_table), static_cast<QWidget*>(m_table->horizontalHeader()),
                       static_cast<QWidget*>(m_table->verticalHeader())})
        w->setContextMenuPolicy(Qt::NoContextMenu);
    if (auto* corner = m_table->findChild<QAbstractButton*>())
        corner->setContextMenuPolicy(Qt::NoContextMenu);
    m_table->horizontalHeader()->setDefaultSectionSize(86);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setRowsMode(rows);
}

QTableView* DataTableForSelect::getTableView()
{
    return m_table;
}

void DataTableForSelect::connectSelection(bool on)
{
    QItemSelectionModel* sm = m_table->selectionModel();
    disconnect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedRows);
    disconnect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedCols);
    if (!on)
        return;
    if (m_rowsMode)
        connect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedRows);
    else
        connect(sm, &QItemSelectionModel::selectionChanged, this, &DataTableForSelect::getUserSelectedCols);
}

void DataTableForSelect::setRowsMode(bool rows)
{
    m_rowsMode = rows;
    m_table->setSelectionBehavior(rows ? QAbstractItemView::SelectRows : QAbstractItemView::SelectColumns);
    connectSelection(true);
}

void DataTableForSelect::getUserSelectedRows(const QItemSelection&, const QItemSelection&)
{
    if (m_rowsGuard) {
        m_rowsGuard = false;
        return;
    }
    QList<int> lines;
    for (const QModelIndex& i : m_table->selectionModel()->selectedRows(0))
        lines << i.row();
    m_rowsText = joinNumbers(lines);
    emit updateLineEditContents();
}

void DataTableForSelect::getUserSelectedCols(const QItemSelection&, const QItemSelection&)
{
    if (m_colsGuard) {
        m_colsGuard = false;
        return;
    }
    QList<int> lines;
    for (const QModelIndex& i : m_table->selectionModel()->selectedColumns(0))
        lines << i.column();
    m_colsText = joinNumbers(lines);
    emit updateLineEditContents();
}

bool DataTableForSelect::selectLines(const QList<int>& numbers, bool rows)
{
    // The program's own selection does not rewrite the texts: the table is
    // not listened to meanwhile (the guards stay clear for the user).
    QItemSelectionModel* sm = m_table->selectionModel();
    connectSelection(false);
    sm->clearSelection();
    const int count = rows ? m_model->rowCount() : m_model->columnCount();
    const int other = rows ? m_model->columnCount() : m_model->rowCount();
    QItemSelection selection;
    if (other > 0) {
        for (int n : numbers) {
            if (n < 1 || n > count)
                continue;
            const QModelIndex first = rows ? m_model->index(n - 1, 0) : m_model->index(0, n - 1);
            const QModelIndex last = rows ? m_model->index(n - 1, other - 1) : m_model->index(other - 1, n - 1);
            selection.select(first, last);
        }
    }
    sm->select(selection, QItemSelectionModel::Select);
    connectSelection(true);
    return true;
}

bool DataTableForSelect::selectRowsByNumbers(const QList<int>& numbers)
{
    return selectLines(numbers, true);
}

bool DataTableForSelect::selectColumnsByNumbers(const QList<int>& numbers)
{
    return selectLines(numbers, false);
}
