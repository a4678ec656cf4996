#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <armadillo>

#include "nodes/matrix/NodeMatrix.h"

// The parts of a data matrix that an import fills, in the order the matrix
// node takes them.
struct ImportedMatrixContent
{
    arma::mat data;                       // N x M, samples in rows
    QVector<QStringList> rowNames;        // one list of N sample names per name column
    QVector<QStringList> colNames;        // one list of M variable names per name row
    QVector<QString> rowNamesTitles;
    QVector<QString> colNamesTitles;
    arma::mat y;                          // N x q
    QVector<QString> yTitles;
    arma::mat x;                          // axis rows x M
    QVector<QString> xTitles;
    KVB::Interfaces::SampleClassTables classes;   // sample classes by class column

    void clear()
    {
        data.reset();
        rowNames.clear();
        colNames.clear();
        rowNamesTitles.clear();
        colNamesTitles.clear();
        y.reset();
        yTitles.clear();
        x.reset();
        xTitles.clear();
        classes.clear();
    }
};
