#include "MatrixFixedVTableViewModel.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

#include <cmath>

#include "NodeMatrix.h"
#include "TableTextOps.h"

using KVB::Interfaces::NodeMatrix;

MatrixFixedVTableViewModel::MatrixFixedVTableViewModel(QObject* parent)
    : FlatTableModel(parent)
{
}

int MatrixFixedVTableViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_node || !m_node->getMat())
        return 0;
    return int(m_node->getMat()->n_rows);
}

int MatrixFixedVTableViewModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_node || !m_node->getMat())
        return 0;
    return m_node->getFixedColNum();
}

bool MatrixFixedVTableViewModel::isNameColumn(int column) const
{
    return m_node && column < m_node->getRowNames().size();
}

QVariant MatrixFixedVTableViewModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int r = index.row(), c = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const int K = m_node->getRowNames().size();
        if (c < K)
            return m_node->getRowNames().at(c).value(r);
        return m_node->getY(r, c - K);
    }
    if (role == Qt::BackgroundRole)
        return isNameColumn(c) ? QColor(238, 232, 170) : QColor(192, 220, 192);
    return QVariant();
}

bool MatrixFixedVTableViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    if (role == Qt::EditRole) {
        const int K = m_node->getRowNames().size();
        if (index.column() < K)
            m_node->setRowName(index.row(), index.column(), value.toString());
        else
            m_node->setY(index.row(), index.column() - K, TableTextOps::toNumber(value));
    }
    if (!m_bulk)
        announce();
    return true;
}

Qt::ItemFlags MatrixFixedVTableViewModel::flags(const QModelIndex&) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_node && m_node->GetContenEditAble())
        f |= Qt::ItemIsEditable;
    return f;
}

void MatrixFixedVTableViewModel::setNodeMatrix(NodeMatrix* node)
{
    beginResetModel();
    m_node = node;
    endResetModel();
}

NodeMatrix* MatrixFixedVTableViewModel::nodeMatrix() const
{
    return m_node;
}

QStringList MatrixFixedVTableViewModel::headerTitles(Qt::Orientation orientation) const
{
    if (orientation != Qt::Horizontal || !m_node)
        return QStringList();
    QStringList t;
    for (const QString& s : m_node->getRowNamesTitles())
        t.append(s);
    for (const QString& s : m_node->getY_Title())
        t.append(s);
    return t;
}

void MatrixFixedVTableViewModel::announce()
{
    NodeMatrix* node = m_node;
    setNodeMatrix(node);
    if (node)
        emit node->updataModel(node);
}

bool MatrixFixedVTableViewModel::copySelection(const QModelIndexList& selection)
{
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

bool MatrixFixedVTableViewModel::cutSelection(const QModelIndexList& selection)
{
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull() || !m_node)
        return false;
    m_bulk = true;
    for (const QModelIndex& i : selection)
        if (isCell(i))
            setData(i, isNameColumn(i.column()) ? QVariant(QString()) : QVariant(), Qt::EditRole);
    m_bulk = false;
    QGuiApplication::clipboard()->setText(text);
    announce();
    return true;
}

bool MatrixFixedVTableViewModel::paste(QStringList lines, const QModelIndexList& selection)
{
    int top = 0, left = 0, bottom = -1, right = -1;
    if (lines.isEmpty() || !TableTextOps::bounds(selection, top, left, bottom, right))
        return true;
    if (lines.first().contains(QLatin1Char('*')))
        return true;
    return pasteBlock(lines, top, left);
}

bool MatrixFixedVTableViewModel::pasteBlock(QStringList lines, int topRow, int leftColumn)
{
    if (!m_node)
        return false;
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    const int R = rowCount(), C = columnCount();
    m_bulk = true;
    for (int k = 0; k < lines.size(); ++k) {
        const int r = topRow + k;
        if (r < 0 || r >= R)
            break;
        const QStringList cells = TableTextOps::splitCells(lines.at(k));
        for (int j = 0; j < cells.size(); ++j) {
            const int c = leftColumn + j;
            if (c < 0 || c >= C)
                break;
            setData(index(r, c), cells.at(j), Qt::EditRole);
        }
    }
    m_bulk = false;
    announce();
    return true;
}

bool MatrixFixedVTableViewModel::insertLabelColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableInsertFixCol(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::insertYColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableInsertY(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::appendLabelColumn()
{
    if (!m_node)
        return false;
    m_node->fixColTableAppendFixCol();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::appendYColumn()
{
    if (!m_node)
        return false;
    m_node->fixColTableAppendY();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::deleteColumns(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    m_node->fixColTableDelete(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::convertYToData(const QModelIndexList& selection)
{
    if (!m_node)
        return false;
    const int K = m_node->getRowNames().size();
    QList<int> yCols;
    for (const QModelIndex& i : selection)
        if (i.isValid() && i.column() >= K)
            yCols.append(i.column() - K);
    m_node->fixColYConvertData(yCols);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::brush(const QModelIndexList& selection, const QModelIndex& source)
{
    if (selection.isEmpty() || !m_node || !isCell(source))
        return false;
    const QString text = TableTextOps::cellText(this, source.row(), source.column());
    QList<int> rows;
    int previous = -1;
    for (const QModelIndex& i : selection) {
        if (!i.isValid())
            continue;
        if (rows.isEmpty() || i.row() != previous)
            rows.append(i.row());
        previous = i.row();
    }
    m_bulk = true;
    for (int r : rows)
        setData(index(r, source.column()), text, Qt::EditRole);
    m_bulk = false;
    announce();
    return true;
}

bool MatrixFixedVTableViewModel::findIllegalCells(QModelIndexList& out) const
{
    if (!m_node || !m_node->getMat())
        return true;
    const arma::mat* y = m_node->getY();
    const int K = m_node->getRowNames().size();
    for (arma::uword r = 0; r < y->n_rows; ++r)
        for (arma::uword j = 0; j < y->n_cols; ++j)
            if (!std::isfinite(y->at(r, j)))
                out.append(index(int(r), int(j) + K));
    return true;
}

bool MatrixFixedVTableViewModel::setTextAt(const QModelIndexList& cells, const QString& text)
{
    if (!m_node)
        return false;
    m_bulk = true;
    for (const QModelIndex& i : cells)
        setData(i, text, Qt::EditRole);
    m_bulk = false;
    announce();
    return true;
}

QModelIndex MatrixFixedVTableViewModel::findNext(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

QModelIndexList MatrixFixedVTableViewModel::findAll(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findEvery(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

QModelIndex MatrixFixedVTableViewModel::rangeFindNext(const QModelIndex& start, double min, double max) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        bool ok = false;
        const double v = TableTextOps::cellText(this, r, c).toDouble(&ok);
        return ok && min <= v && v <= max;
    });
}

bool MatrixFixedVTableViewModel::replaceAt(const QModelIndex& index, const QStringList& texts)
{
    if (!isCell(index) || texts.size() < 2)
        return false;
    if (!TableTextOps::cellText(this, index.row(), index.column()).startsWith(texts.at(0)))
        return false;
    setData(index, texts.at(1), Qt::EditRole);
    return true;
}

bool MatrixFixedVTableViewModel::replaceAll(const QStringList& texts)
{
    if (!m_node || texts.size() < 2)
        return false;
    m_bulk = true;
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (TableTextOps::cellText(this, r, c).startsWith(texts.at(0)))
                setData(index(r, c), texts.at(1), Qt::EditRole);
    m_bulk = false;
    announce();
    return true;
}

bool MatrixFixedVTableViewModel::sortIncreasing(int column)
{
    if (!m_node)
        return false;
    m_node->fixColTableSortInc(column);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedVTableViewModel::sortDecreasing(int column)
{
    if (!m_node)
        return false;
    m_node->fixColTableSortDec(column);
    setNodeMatrix(m_node);
    return true;
}
