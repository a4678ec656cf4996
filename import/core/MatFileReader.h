#pragma once

#include "import/core/MatVariableInfo.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

#include <armadillo>

// Reads numeric variables of MATLAB .mat files (levels 4 to 7.3) through
// matio. The file is only ever opened for reading.
class MatFileReader
{
public:
    // Most values one variable may have (1 GiB of doubles); a variable that
    // declares more is not read.
    static constexpr quint64 MaxValues = quint64(1) << 27;

    // 0, or -1 when the file cannot be opened or is a level-4 file whose
    // headers declare more than it holds (MatLevel4Check); infos is emptied
    // first.
    static int listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos);
    // Reads the named variables, in order, into their targets: -1 when the
    // file cannot be opened or is a damaged level-4 file as above (no target
    // touched), else 0. A name that is null
    // or absent from the file leaves its target empty. Each target takes its
    // variable's first two dimensions, keeping its old values in the
    // overlapping block and 0 elsewhere; numeric real data are converted to
    // double in storage order. Complex
    // variables are not read: the target becomes empty. So does a variable
    // that declares more than MaxValues values or whose data hold fewer
    // values than its dimensions need (a damaged file); error, when given,
    // then takes the reason for the first such variable.
    static int readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets,
                           QString* error = nullptr);

private:
    // One variable of an open file (a matio mat_t*), after the file's
    // elements were checked; why takes the reason a variable is not read.
    static void readMatVariable(void* matFile, arma::mat& target, const QByteArray& name, QString& why);
};
