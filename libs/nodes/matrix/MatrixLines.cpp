#include "nodes/matrix/MatrixLines.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "nodes/core/NodeBase.h"

namespace KVB {
namespace Interfaces {
namespace MatrixLines {

// Inserts count NaN rows (columns) at a. A block without columns (rows), such
// as the Y of a matrix without Y, only changes its size: Armadillo's insert
// would bind a reference to its missing storage.
void growRows(arma::mat& m, arma::uword a, arma::uword count)
{
    if (count == 0)
        return;
    if (m.n_cols == 0) {
        m.set_size(m.n_rows + count, 0);
        return;
    }
    m.insert_rows(a, count);
    m.rows(a, a + count - 1).fill(kNaN);
}

void growCols(arma::mat& m, arma::uword a, arma::uword count)
{
    if (count == 0)
        return;
    if (m.n_rows == 0) {
        m.set_size(0, m.n_cols + count);
        return;
    }
    m.insert_cols(a, count);
    m.cols(a, a + count - 1).fill(kNaN);
}

QStringList freshGUIDs(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(NodeBase::NewGUID());
    return out;
}

QStringList emptyNames(int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out.append(QString());
    return out;
}

// A list brought to count entries: surplus dropped, missing ones empty.
QStringList fitted(QStringList list, int count)
{
    if (list.size() > count)
        list.erase(list.begin() + count, list.end());
    while (list.size() < count)
        list.append(QString());
    return list;
}

QVector<QString> fittedTitles(QVector<QString> titles, int count, const QString& one, const QString& many)
{
    titles.resize(qMin(titles.size(), count));
    for (int i = titles.size(); i < count; ++i)
        titles.append(count == 1 ? one : many.arg(i + 1));
    return titles;
}

bool setAt(QVector<QString>& list, int i, const QString& text)
{
    if (i < 0 || i >= list.size())
        return false;
    list[i] = text;
    return true;
}

// Positions 0..count-1 without the sorted positions in `removed`.
QVector<int> keptPositions(int count, const QVector<int>& removed)
{
    QVector<int> keep;
    keep.reserve(count - removed.size());
    int k = 0;
    for (int i = 0; i < count; ++i) {
        if (k < removed.size() && removed[k] == i) {
            ++k;
            continue;
        }
        keep.append(i);
    }
    return keep;
}


// Sorted distinct values, each inside [0, limit).
QVector<int> sortedDistinct(QVector<int> v, int limit)
{
    v.erase(std::remove_if(v.begin(), v.end(), [limit](int x) { return x < 0 || x >= limit; }), v.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

QVector<int> selectedRows(const QModelIndexList& selection)
{
    QVector<int> out;
    out.reserve(selection.size());
    for (const QModelIndex& i : selection)
        if (i.isValid())
            out.append(i.row());
    return out;
}

QVector<int> selectedCols(const QModelIndexList& selection)
{
    QVector<int> out;
    out.reserve(selection.size());
    for (const QModelIndex& i : selection)
        if (i.isValid())
            out.append(i.column());
    return out;
}

QString guidsProblem(const QStringList& list, const QString& what, QSet<QString>& seen)
{
    for (const QString& g : list) {
        if (g.isEmpty())
            return QCoreApplication::translate("KVB::Interfaces::NodeMatrixContent", "%1: empty GUID").arg(what);
        if (seen.contains(g))
            return QCoreApplication::translate("KVB::Interfaces::NodeMatrixContent", "%1: GUID %2 used twice")
                .arg(what, g.left(60));
        seen.insert(g);
    }
    return QString();
}

QStringList toStringList(const QVector<QString>& v)
{
    return QStringList(v.begin(), v.end());
}

QVector<QString> toVector(const QStringList& l)
{
    return QVector<QString>(l.begin(), l.end());
}

arma::uvec toPositions(const QVector<int>& v)
{
    arma::uvec out(arma::uword(v.size()));
    for (int i = 0; i < v.size(); ++i)
        out[arma::uword(i)] = arma::uword(v[i]);
    return out;
}

// Rows or columns of m picked by position. Armadillo's indexed extraction
// reads through a null pointer when the other dimension is 0 (a matrix
// without X rows or Y columns), so such a matrix is only resized.
arma::mat pickRows(const arma::mat& m, const arma::uvec& rows)
{
    if (m.n_cols == 0)
        return arma::mat(rows.n_elem, 0);
    return m.rows(rows);
}

arma::mat pickCols(const arma::mat& m, const arma::uvec& cols)
{
    if (m.n_rows == 0)
        return arma::mat(0, cols.n_elem);
    return m.cols(cols);
}

// Row order of a stable sort by numbers (NaN last both ways) or by texts
// (empty last both ways; numbers when every non-empty text is one, else text
// ignoring case).
QVector<int> stableOrder(int n, const QVector<double>* numbers, const QStringList* texts, bool increasing)
{
    QVector<int> order(n);
    std::iota(order.begin(), order.end(), 0);
    if (numbers) {
        const QVector<double>& k = *numbers;
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const bool na = std::isnan(k[a]), nb = std::isnan(k[b]);
            if (na || nb)
                return !na && nb;
            return increasing ? k[a] < k[b] : k[a] > k[b];
        });
        return order;
    }
    const QStringList& t = *texts;
    QVector<double> asNumbers(n, kNaN);
    bool allNumbers = true;
    for (int i = 0; i < n && allNumbers; ++i) {
        if (t.at(i).trimmed().isEmpty())
            continue;
        bool ok = false;
        asNumbers[i] = t.at(i).trimmed().toDouble(&ok);
        allNumbers = ok;
    }
    if (allNumbers)
        return stableOrder(n, &asNumbers, nullptr, increasing);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        const bool ea = t.at(a).isEmpty(), eb = t.at(b).isEmpty();
        if (ea || eb)
            return !ea && eb;
        const int c = QString::compare(t.at(a), t.at(b), Qt::CaseInsensitive);
        return increasing ? c < 0 : c > 0;
    });
    return order;
}
// Linear interpolation weights of every target point on an ascending source
// axis: the value at target j is w(j) * v[i(j)] + (1 - w(j)) * v[i(j) + 1];
// i(j) = -1 marks a point outside the axis.
void interpolationWeights(const arma::rowvec& source, const arma::rowvec& target,
                          std::vector<int>& index, std::vector<double>& weight)
{
    const arma::uword m = source.n_elem;
    index.assign(target.n_elem, -1);
    weight.assign(target.n_elem, 0.0);
    for (arma::uword j = 0; j < target.n_elem; ++j) {
        const double t = target[j];
        if (std::isnan(t) || m == 0 || t < source[0] || t > source[m - 1])
            continue;
        if (m == 1) {
            index[j] = 0;
            weight[j] = 1.0;
            continue;
        }
        const double* begin = source.memptr();
        const double* hi = std::upper_bound(begin, begin + m, t);
        arma::uword i = arma::uword(hi - begin);
        i = i == 0 ? 0 : i - 1;
        if (i >= m - 1)
            i = m - 2;
        const double span = source[i + 1] - source[i];
        index[j] = int(i);
        weight[j] = span > 0 ? (source[i + 1] - t) / span : 1.0;
    }
}

} // namespace MatrixLines
} // namespace Interfaces
} // namespace KVB
