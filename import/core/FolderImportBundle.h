#pragma once

#include "nodes/matrix/NodeMatrix.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

// What one Apply of the folder import gathers before it refills the target
// matrix: the samples read from the files and, after a merge, the target's
// own content in front of them.
//
// The kept* lists carry the identity of what the target already held: the
// GUIDs of its rows, columns and lines that survive the merge, in order, so
// that sets, plots and results that refer to the old samples still find
// them. A bundle read from files only leaves them empty (everything new).
struct FolderImportBundle
{
    arma::mat data;                        // one row per sample
    QVector<QStringList> rowNames;         // one list per name column
    QVector<QStringList> colNames;         // one list per label row
    QVector<QString> rowNamesTitles;
    QVector<QString> colNamesTitles;
    arma::mat Y;                           // one row per sample, or empty
    QVector<QString> yTitles;
    arma::mat X;                           // the axis: one row, or empty
    QVector<QString> xTitles;

    QStringList keptRowGUIDs;              // the first rows' GUIDs
    QStringList keptColGUIDs;              // every column's, when the columns are the target's
    QStringList keptRowNamesGUIDs;         // the first name columns'
    QStringList keptColNamesGUIDs;         // the first label rows'
    QStringList keptYColGUIDs;
    QStringList keptXRowGUIDs;
    KVB::Interfaces::SampleClassTables classTables;

    int notNumbers = 0;                    // data cells read that held no number (now NaN)
};
