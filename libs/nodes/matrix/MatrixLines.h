#pragma once

#include <QModelIndexList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include <limits>
#include <vector>

namespace KVB {
namespace Interfaces {

// The list and block handling a matrix and its sets share: positions kept
// after a removal, lines picked or inserted by position, GUIDs and names for
// new lines, the order of a stable sort and the weights of a linear
// interpolation. Plain computation on values; no node involved.
namespace MatrixLines {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inserts count NaN rows (columns) at a. A block without columns (rows), such
// as the Y of a matrix without Y, only changes its size: Armadillo's insert
// would bind a reference to its missing storage.
void growRows(arma::mat& m, arma::uword a, arma::uword count);
void growCols(arma::mat& m, arma::uword a, arma::uword count);

// Rows or columns of m picked by position. Armadillo's indexed extraction
// reads through a null pointer when the other dimension is 0 (a matrix
// without X rows or Y columns), so such a matrix is only resized.
arma::mat pickRows(const arma::mat& m, const arma::uvec& rows);
arma::mat pickCols(const arma::mat& m, const arma::uvec& cols);
arma::uvec toPositions(const QVector<int>& v);

QStringList freshGUIDs(int count);
QStringList emptyNames(int count);
// A list brought to count entries: surplus dropped, missing ones empty.
QStringList fitted(QStringList list, int count);
QVector<QString> fittedTitles(QVector<QString> titles, int count, const QString& one, const QString& many);
bool setAt(QVector<QString>& list, int i, const QString& text);
// Positions 0..count-1 without the sorted positions in `removed`.
QVector<int> keptPositions(int count, const QVector<int>& removed);
// Sorted distinct values, each inside [0, limit).
QVector<int> sortedDistinct(QVector<int> v, int limit);
QVector<int> selectedRows(const QModelIndexList& selection);
QVector<int> selectedCols(const QModelIndexList& selection);
// Empty when every GUID of list is non-empty and not yet in seen (they are
// added to it), else what is wrong.
QString guidsProblem(const QStringList& list, const QString& what, QSet<QString>& seen);
QStringList toStringList(const QVector<QString>& v);
QVector<QString> toVector(const QStringList& l);

// Row order of a stable sort by numbers (NaN last both ways) or by texts
// (empty last both ways; numbers when every non-empty text is one, else text
// ignoring case).
QVector<int> stableOrder(int n, const QVector<double>* numbers, const QStringList* texts, bool increasing);

// Linear interpolation weights of every target point on an ascending source
// axis: the value at target j is w(j) * v[i(j)] + (1 - w(j)) * v[i(j) + 1];
// i(j) = -1 marks a point outside the axis.
void interpolationWeights(const arma::rowvec& source, const arma::rowvec& target,
                          std::vector<int>& index, std::vector<double>& weight);

template <typename List>
List picked(const List& list, const QVector<int>& positions)
{
    List out;
    out.reserve(positions.size());
    for (int p : positions)
        out.append(list.at(p));
    return out;
}

template <typename List>
void insertEntries(List& list, int at, const List& entries)
{
    for (int i = 0; i < entries.size(); ++i)
        list.insert(at + i, entries.at(i));
}

} // namespace MatrixLines
} // namespace Interfaces
} // namespace KVB
