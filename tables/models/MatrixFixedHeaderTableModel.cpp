/*
 * Serves the cells of a matrix's fixed rows or fixed columns through one set of code, with
 * m_lines, set at construction, choosing the direction. lineOf and placeOf turn a table cell into
 * a line and a position along it; lines below the count T from textLines are texts, and line - T
 * indexes X or Y. setData writes to the node, and announce then resets the table and signals the
 * node's views. Bulk edits raise m_bulk around their work so that this happens once, at the end.
 */
#include "tables/models/MatrixFixedHeaderTableModel.h"

#include <QClipboard>
#include <QColor>
#include <QGuiApplication>

#include <cmath>

#include "nodes/core/NodeText.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/matrix/NodeMatrix.h"
#include "tables/models/TableTextOps.h"

using KVB::Interfaces::NodeMatrix;
using KVB::Interfaces::NodeText;

MatrixFixedHeaderTableModel::MatrixFixedHeaderTableModel(Qt::Orientation lines, QObject* parent)
    : MatrixTableModel(parent), m_lines(lines)
{
}

int MatrixFixedHeaderTableModel::rowCount(const QModelIndex& parent) const
{
    if (!countsCells(parent))
        return 0;
    return m_lines == Qt::Vertical ? m_node->getFixedRowNum() : int(m_node->getMat()->n_rows);
}

int MatrixFixedHeaderTableModel::columnCount(const QModelIndex& parent) const
{
    if (!countsCells(parent))
        return 0;
    return m_lines == Qt::Vertical ? int(m_node->getMat()->n_cols) : m_node->getFixedColNum();
}

const QVector<QStringList>& MatrixFixedHeaderTableModel::textLines() const
{
    // The names cross over: a label row holds one text per matrix column, so it comes from
    // getColNames, and a name column from getRowNames. m_node is not tested here, so callers must
    // have done so.
    return m_lines == Qt::Vertical ? m_node->getColNames() : m_node->getRowNames();
}

int MatrixFixedHeaderTableModel::lineOf(const QModelIndex& index) const
{
    return m_lines == Qt::Vertical ? index.row() : index.column();
}

int MatrixFixedHeaderTableModel::placeOf(const QModelIndex& index) const
{
    return m_lines == Qt::Vertical ? index.column() : index.row();
}

bool MatrixFixedHeaderTableModel::isTextLine(int line) const
{
    return m_node && line < textLines().size();
}

QVariant MatrixFixedHeaderTableModel::data(const QModelIndex& index, int role) const
{
    if (!isCell(index))
        return QVariant();
    const int line = lineOf(index), place = placeOf(index);
    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        const int T = textLines().size();
        if (line < T) {
            const QString text = textLines().at(line).value(place);
            // The names of a result's rows and columns ("PC 1", "Class 2")
            // are the program's: shown in the interface's language.
            if (role == Qt::DisplayRole && m_node->GetNodeType() == KVB::Interfaces::NodeType::MatrixDataRef)
                return NodeText::shown(text);
            return text;
        }
        // With T = 2, cell (3, 5) of the fixed rows reads getX(1, 5); with T = 1, cell (4, 2) of
        // the fixed columns reads getY(4, 1).
        const double v = m_lines == Qt::Vertical ? m_node->getX(line - T, place) : m_node->getY(place, line - T);
        // A missing X or Y (a new sample's reference value, say) shows empty.
        if (role == Qt::DisplayRole && std::isnan(v))
            return QString();
        return v;
    }
    if (role == Qt::BackgroundRole)
        return isTextLine(line) ? QColor(238, 232, 170) : QColor(192, 220, 192);
    return QVariant();
}

bool MatrixFixedHeaderTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!isCell(index))
        return false;
    if (role == Qt::EditRole) {
        const int line = lineOf(index), place = placeOf(index);
        const int T = textLines().size();
        // An X or Y cell given text that is no number is stored as NaN, which is how toNumber
        // reports failure.
        if (m_lines == Qt::Vertical) {
            if (line < T)
                m_node->setColName(line, place, value.toString());
            else
                m_node->setX(line - T, place, TableTextOps::toNumber(value));
        } else {
            if (line < T)
                m_node->setRowName(place, line, value.toString());
            else
                m_node->setY(place, line - T, TableTextOps::toNumber(value));
        }
    }
    // In a bulk edit the caller announces once after its loop; otherwise every cell written would
    // reset the table and signal the views.
    if (!m_bulk)
        announce();
    return true;
}

void MatrixFixedHeaderTableModel::setNodeMatrix(NodeMatrix* node)
{
    beginResetModel();
    m_node = node;
    endResetModel();
}

QStringList MatrixFixedHeaderTableModel::headerTitles(Qt::Orientation orientation) const
{
    if (orientation != m_lines || !m_node)
        return QStringList();
    QStringList t;
    // Text titles come before X or Y titles, the same order as the lines, so that title i lines up
    // with line i.
    const bool rows = m_lines == Qt::Vertical;
    for (const QString& s : rows ? m_node->getColNamesTitles() : m_node->getRowNamesTitles())
        t.append(s);
    for (const QString& s : rows ? m_node->getX_Title() : m_node->getY_Title())
        t.append(s);
    return t;
}

void MatrixFixedHeaderTableModel::announce()
{
    NodeMatrix* node = m_node;
    setNodeMatrix(node);
    if (node)
        emit node->updataModel(node);
}

bool MatrixFixedHeaderTableModel::cutSelection(const QModelIndexList& selection)
{
    // The text is taken before anything is cleared, as copyText reads the live cells.
    const QString text = TableTextOps::copyText(this, selection);
    if (text.isNull() || !m_node)
        return false;
    // Text cells are cleared to an empty string and number cells to an invalid variant, which
    // toNumber turns into NaN.
    m_bulk = true;
    for (const QModelIndex& i : selection)
        if (isCell(i))
            setData(i, isTextLine(lineOf(i)) ? QVariant(QString()) : QVariant(), Qt::EditRole);
    m_bulk = false;
    QGuiApplication::clipboard()->setText(text);
    announce();
    return true;
}

bool MatrixFixedHeaderTableModel::refusesPaste(const QStringList&) const
{
    return false;
}

bool MatrixFixedHeaderTableModel::paste(QStringList lines, const QModelIndexList& selection)
{
    int top = 0, left = 0, bottom = -1, right = -1;
    if (lines.isEmpty() || !TableTextOps::bounds(selection, top, left, bottom, right))
        return true;
    // The list is known to hold a line here, which an override that looks at the first line relies
    // on. A refusal returns true, like the other cases above where nothing is pasted.
    if (refusesPaste(lines))
        return true;
    return pasteBlock(lines, top, left);
}

bool MatrixFixedHeaderTableModel::pasteBlock(QStringList lines, int topRow, int leftColumn)
{
    if (!m_node)
        return false;
    m_bulk = true;
    writeLines(lines, topRow, leftColumn);
    m_bulk = false;
    announce();
    return true;
}

bool MatrixFixedHeaderTableModel::findIllegalCells(QModelIndexList& out) const
{
    if (!m_node || !m_node->getMat())
        return true;
    // Only number lines are checked, and both NaN and infinity count as illegal. Positions are
    // shifted back by T: with T = 2, a NaN in X row 0 at variable 4 is reported as cell (2, 4).
    // Hits are appended to out, which is not cleared first.
    const int T = textLines().size();
    if (m_lines == Qt::Vertical) {
        const arma::mat* x = m_node->getX();   // X row, variable
        for (arma::uword i = 0; i < x->n_rows; ++i)
            for (arma::uword c = 0; c < x->n_cols; ++c)
                if (!std::isfinite(x->at(i, c)))
                    out.append(index(int(i) + T, int(c)));
    } else {
        const arma::mat* y = m_node->getY();   // sample, Y column
        for (arma::uword r = 0; r < y->n_rows; ++r)
            for (arma::uword j = 0; j < y->n_cols; ++j)
                if (!std::isfinite(y->at(r, j)))
                    out.append(index(int(r), int(j) + T));
    }
    return true;
}

bool MatrixFixedHeaderTableModel::setTextAt(const QModelIndexList& cells, const QString& text)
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

QModelIndex MatrixFixedHeaderTableModel::rangeFindNext(const QModelIndex& start, double min, double max) const
{
    return TableTextOps::findFirst(this, start, [&](int r, int c) {
        bool ok = false;
        // Works on the displayed text, so a missing value, shown empty, fails to convert and is
        // passed over, while a label such as "12" is tested like a number. Both ends of the range
        // count.
        const double v = TableTextOps::cellText(this, r, c).toDouble(&ok);
        return ok && min <= v && v <= max;
    });
}

bool MatrixFixedHeaderTableModel::replaceAt(const QModelIndex& index, const QStringList& texts)
{
    if (!isCell(index) || texts.size() < 2)
        return false;
    // The first text is matched as a case-sensitive prefix, but the second replaces the whole
    // cell: with "ab" and "x", a label "abc" becomes "x".
    if (!TableTextOps::cellText(this, index.row(), index.column()).startsWith(texts.at(0)))
        return false;
    setData(index, texts.at(1), Qt::EditRole);
    return true;
}

bool MatrixFixedHeaderTableModel::replaceAll(const QStringList& texts)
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
