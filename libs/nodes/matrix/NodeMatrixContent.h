#pragma once

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include "nodes/props/ClassProperty.h"

namespace KVB {
namespace Interfaces {

// Class tables of the samples: for a Y column (by its GUID) the classes its
// values stand for, class value -> class (name, colour, symbol style).
using SampleClassTables = QMap<QString, QMap<int, ClassProperty>>;

// Everything a data matrix holds besides the node's own fields, and the
// structural edits on it that keep the parts of one line together: a row's
// GUID, names, Y values and values, a column's GUID, labels and X values, a
// fixed line's GUID and title. The sizes agree at all times (checked by
// consistencyError before a content is adopted); the edits neither announce
// nor check positions, the matrix that owns the content does both.
struct NodeMatrixContent
{
    Q_DECLARE_TR_FUNCTIONS(KVB::Interfaces::NodeMatrixContent)

public:
    NodeMatrixContent() = default;
    // A copy takes large values on every allowed thread (a clone of a big
    // matrix is mostly that copy).
    NodeMatrixContent(const NodeMatrixContent& other);
    NodeMatrixContent& operator=(const NodeMatrixContent& other);
    NodeMatrixContent(NodeMatrixContent&&) = default;
    NodeMatrixContent& operator=(NodeMatrixContent&&) = default;

    arma::mat data;                       // n x m
    arma::mat x;                          // p x m
    arma::mat y;                          // n x q
    QVector<QStringList> rowNames;        // K lists of n
    QVector<QStringList> colNames;        // L lists of m
    QVector<QString> rowNamesTitles;      // K
    QVector<QString> colNamesTitles;      // L
    QVector<QString> xTitles;             // p
    QVector<QString> yTitles;             // q
    QStringList rowGUIDs;                 // n
    QStringList colGUIDs;                 // m
    QStringList xRowGUIDs;                // p
    QStringList yColGUIDs;                // q
    QStringList rowNamesGUIDs;            // K
    QStringList colNamesGUIDs;            // L
    SampleClassTables classTables;        // keys: Y column GUIDs

    int rowCount() const { return int(data.n_rows); }
    int colCount() const { return int(data.n_cols); }

    // Empty when the content is consistent, else what is wrong with it.
    QString consistencyError() const;

    void insertRows(int at, int count);
    void insertCols(int at, int count);
    void eraseRows(const QVector<int>& sortedRows);
    void eraseCols(const QVector<int>& sortedCols);
    void permuteRows(const QVector<int>& order);
    void insertNameCols(int at, int count);
    void insertYCols(int at, int count);
    void insertLabelRows(int at, int count);
    void insertXRows(int at, int count);
    void eraseYCols(const QVector<int>& sortedYCols);
    // Appends rows with their names: name columns matched by position, new
    // ones empty for the old rows.
    void appendRows(const arma::mat& rows, const QVector<QStringList>& names);
    // Gives rows first.. the GUIDs of guids where they are usable: non-empty
    // and not yet a row GUID; the others keep theirs.
    void adoptRowGUIDs(int first, const QStringList& guids);
    // base, or base_2, base_3, ... : the first no title of a fixed line holds
    // (ignoring case).
    QString uniqueTitle(const QString& base) const;
};

} // namespace Interfaces
} // namespace KVB
