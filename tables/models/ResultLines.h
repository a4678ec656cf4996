#pragma once
// Reading one line (a row or a column) of a result matrix for the result
// tables, always inside the matrix: an absent matrix, a matrix without
// values or an index outside it gives no line.

#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>
#include <limits>

#include "nodes/matrix/NodeMatrix.h"

namespace ResultLines {

inline double nan()
{
    return std::numeric_limits<double>::quiet_NaN();
}

// Rows (byRow) or columns of m; 0 without values.
inline int lineCount(const KVB::Interfaces::NodeMatrix* m, bool byRow)
{
    const arma::mat* v = m ? m->getMat() : nullptr;
    if (!v)
        return 0;
    return int(byRow ? v->n_rows : v->n_cols);
}

// Length of one line: the columns of a row, the rows of a column.
inline int lineLength(const KVB::Interfaces::NodeMatrix* m, bool byRow)
{
    return lineCount(m, !byRow);
}

// The first list of row (byRow) or column names of m; empty without.
inline QStringList names(const KVB::Interfaces::NodeMatrix* m, bool byRow)
{
    if (!m)
        return QStringList();
    const QVector<QStringList>& n = byRow ? m->getRowNames() : m->getColNames();
    return n.isEmpty() ? QStringList() : n.first();
}

inline bool valid(const KVB::Interfaces::NodeMatrix* m, int index, bool byRow)
{
    return index >= 0 && index < lineCount(m, byRow);
}

// The values of row or column `index`, empty when it does not exist.
inline arma::vec values(const KVB::Interfaces::NodeMatrix* m, int index, bool byRow)
{
    if (!valid(m, index, byRow))
        return arma::vec();
    const arma::mat& v = *m->getMat();
    return byRow ? arma::vec(v.row(arma::uword(index)).t()) : arma::vec(v.col(arma::uword(index)));
}

// v cut or padded with NaN to n entries.
inline arma::vec fitted(const arma::vec& v, arma::uword n)
{
    arma::vec out(n);
    out.fill(nan());
    const arma::uword k = std::min<arma::uword>(n, v.n_elem);
    if (k > 0)
        out.head(k) = v.head(k);
    return out;
}

// Entry i of name list k, empty when either is missing.
inline QString name(const QVector<QStringList>& lists, int k, int i)
{
    return k >= 0 && k < lists.size() ? lists.at(k).value(i) : QString();
}

// A list of n texts: `list` cut or padded with empty texts.
inline QStringList fittedNames(const QStringList& list, int n)
{
    QStringList out = list.mid(0, n);
    while (out.size() < n)
        out.append(QString());
    return out;
}

// GUIDs of the rows (byRow) or columns of m.
inline QStringList guids(const KVB::Interfaces::NodeMatrix* m, bool rows)
{
    if (!m)
        return QStringList();
    return rows ? m->getRowGUIDs() : m->getColGUIDs();
}

inline QStringList titles(const QVector<QString>& a, const QVector<QString>& b)
{
    QStringList out;
    for (const QString& s : a)
        out.append(s);
    for (const QString& s : b)
        out.append(s);
    return out;
}

} // namespace ResultLines
