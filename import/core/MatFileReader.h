#pragma once

#include "import/core/MatVariableInfo.h"

#include <QByteArray>
#include <QPair>
#include <QVector>

#include <armadillo>

// Reads numeric variables of MATLAB .mat files (levels 4 to 7.3) through
// matio. The file is only ever opened for reading.
class MatFileReader
{
public:
    // 0, or -1 when the file cannot be opened; infos is emptied first.
    static int listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos);
    // Reads the named variables, in order, into their targets: -1 when the
    // file cannot be opened (no target touched), else 0. A name that is null
    // or absent from the file leaves its target empty.
    static int readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets);
    // One variable of an open file (a matio mat_t*). The target takes the
    // variable's first two dimensions, keeping its old values in the
    // overlapping block and 0 elsewhere; numeric real data are converted to
    // double in storage order. Complex variables are not read: the target
    // becomes empty. Data shorter than their dimensions say leave the target
    // empty as well.
    static void readMatVariable(void* matFile, arma::mat& target, const QByteArray& name);
};
