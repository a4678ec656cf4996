#include "MatrixFixedHTableViewModel.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

#include <cmath>

#include "NodeMatrix.h"
#include "TableTextOps.h"

using KVB::Interfaces::NodeMatrix;

MatrixFixedHTableViewModel::MatrixFixedHTableViewModel(QObject* parent)
    : FlatTableModel(parent)
{
}

int MatrixFixedHTableViewModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_node || !m_node->getMat())
        return 0;
    return m_node->getFixedRowNum();
}

int MatrixFixedHTableViewModel::columnCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !m_node || !m_node->getMat())
        return 0;
    return int(m_node->getMat()->n_cols);
}

bool MatrixFixedHTableViewModel::isLabelRow(int row) const
{
    return m_node && row < m_node->getColNames().size();
}

QVariant MatrixFixedHTableViewModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int r = index.row(), c = index.column();
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const int L = m_node->getColNames().size();
        if (r < L)
            return m_node->getColNames().at(r).value(c);
        return m_node->getX(r - L, c);
    }
    if (role == Qt::BackgroundRole)
        return isLabelRow(r) ? QColor(238, 232, 170) : QColor(192, 220, 192);
    return QVariant();
}

bool MatrixFixedHTableViewModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    if (role == Qt::EditRole) {
        const int L = m_node->getColNames().size();
        if (index.row() < L)
            m_node->setColName(index.row(), index.column(), value.toString());
        else
            m_node->setX(index.row() - L, index.column(), TableTextOps::toNumber(value));
    }
    if (!m_bulk)
        announce();
    return true;
}

Qt::ItemFlags MatrixFixedHTableViewModel::flags(const QModelIndex&) const
{
    Qt::ItemFlags f = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (m_node && m_node->GetContenEditAble())
        f |= Qt::ItemIsEditable;
    return f;
}

void MatrixFixedHTableViewModel::setNodeMatrix(NodeMatrix* node)
{
    beginResetModel();
    m_node = node;
    endResetModel();
}

NodeMatrix* MatrixFixedHTableViewModel::nodeMatrix() const
{
    return m_node;
}

QStringList MatrixFixedHTableViewModel::headerTitles(Qt::Orientation orientation) const
{
    if (orientation != Qt::Vertical || !m_node)
        return QStringList();
    QStringList t;
    for (const QString& s : m_node->getColNamesTitles())
        t.append(s);
    for (const QString& s : m_node->getX_Title())
        t.append(s);
    return t;
}

void MatrixFixedHTableViewModel::announce()
{
    NodeMatrix* node = m_node;
    setNodeMatrix(node);
    if (node)
        emit node->updataModel(node);
}

bool MatrixFixedHTableViewModel::copySelection(const QModelIndexList& selection)
{
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull())
        return false;
    QGuiApplication::clipboard()->setText(text);
    return true;
}

bool MatrixFixedHTableViewModel::cutSelection(const QModelIndexList& selection)
{
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull() || !m_node)
        return false;
    m_bulk = true;
    for (const QModelIndex& i : selection)
        if (isCell(i))
            setData(i, isLabelRow(i.row()) ? QVariant(QString()) : QVariant(), Qt::EditRole);
    m_bulk = false;
    QGuiApplication::clipboard()->setText(text);
    announce();
    return true;
}

bool MatrixFixedHTableViewModel::paste(QStringList lines, const QModelIndexList& selection)
{
    int top = 0, left = 0, bottom = -1, right = -1;
    if (lines.isEmpty() || !TableTextOps::bounds(selection, top, left, bottom, right))
        return true;
    return pasteBlock(lines, top, left);
}

bool MatrixFixedHTableViewModel::pasteBlock(QStringList lines, int topRow, int leftColumn)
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

bool MatrixFixedHTableViewModel::insertLabelRows(const QModelIndexList& selection)
{
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableInsertFixRow(selection, 0);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::insertXRows(const QModelIndexList& selection)
{
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableInsertX(selection, 0);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::appendLabelRow()
{
    if (!m_node)
        return false;
    m_node->fixRowTableAppendFixRow();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::appendXRow()
{
    if (!m_node)
        return false;
    m_node->fixRowTableAppendX();
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::deleteRows(const QModelIndexList& selection)
{
    if (!m_node || selection.isEmpty())
        return false;
    m_node->fixRowTableDelete(selection);
    setNodeMatrix(m_node);
    return true;
}

bool MatrixFixedHTableViewModel::findIllegalCells(QModelIndexList& out) const
{
    if (!m_node || !m_node->getMat())
        return true;
    const arma::mat* x = m_node->getX();
    const int L = m_node->getColNames().size();
    for (arma::uword i = 0; i < x->n_rows; ++i)
        for (arma::uword c = 0; c < x->n_cols; ++c)
            if (!std::isfinite(x->at(i, c)))
                out.append(index(int(i) + L, int(c)));
    return true;
}

bool MatrixFixedHTableViewModel::setTextAt(const QModelIndexList& cells, const QString& text)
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

QModelIndex MatrixFixedHTableViewModel::findNext(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

QModelIndexList MatrixFixedHTableViewModel::findAll(const QModelIndex& start, const QString& text) const
{
    return TableTextOps::findEvery(this, start, [&](int r, int c) {
        return TableTextOps::cellText(this, r, c).startsWith(text);
    });
}

QModelIndex MatrixFixedHTableViewModel::rangeFindNext(const QModelIndex& start, double min, double max) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        bool ok = false;
        const double v = TableTextOps::cellText(this, r, c).toDouble(&ok);
        return ok && min <= v && v <= max;
    });
}

bool MatrixFixedHTableViewModel::replaceAt(const QModelIndex& index, const QStringList& texts)
{
    if (!isCell(index) || texts.size() < 2)
        return false;
    if (!TableTextOps::cellText(this, index.row(), index.column()).startsWith(texts.at(0)))
        return false;
    setData(index, texts.at(1), Qt::EditRole);
    return true;
}

bool MatrixFixedHTableViewModel::replaceAll(const QStringList& texts)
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
