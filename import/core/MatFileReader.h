#pragma once

#include "import/core/MatVariableInfo.h"

#include <QByteArray>
#include <QPair>
#include <QString>
#include <QVector>

#include <armadillo>

class ReaderWait;

// Reads numeric variables of MATLAB .mat files (levels 4 to 7.3) through
// matio. The file is only ever opened for reading. Files of levels 4 to 7
// are read in this process (MatDirectReader), after their elements were
// checked; a level 7.3 file, an HDF5 file that nothing can check, is read by
// the reader process (MatReaderProcess), so that a damaged one cannot take
// this program down: it gives a message instead.
class MatFileReader
{
public:
    // Most values one variable may have (1 GiB of doubles); a variable that
    // declares more is not read.
    static constexpr quint64 MaxValues = quint64(1) << 27;
    // What both functions return when the user cancelled the reading of a
    // level 7.3 file (error then says so).
    static constexpr int Cancelled = -2;

    // 0, or -1 when the file cannot be opened or read; infos is emptied
    // first. error, when given, takes the reason a level 7.3 file could not
    // be read, or a damaged level-4 or level-5 file was refused (a variable's
    // size that does not fit the file or the next variable, a level-4 header
    // that is not consistent or a name not ended within its length, a cut or
    // corrupt compressed stream, a cell or structure that cannot be read
    // whole); it stays empty for a file that is no MATLAB file at all.
    // With a wait, the user waits for the reader of a level 7.3 file in an
    // event loop and may cancel (ReaderWait).
    static int listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos,
                                QString* error = nullptr, ReaderWait* wait = nullptr);
    // Reads the named variables, in order, into their targets: -1 when the
    // file cannot be opened or read (no target touched; error, when given,
    // takes the reason, as for the listing), else 0. A name
    // that is null or absent from the file leaves its target empty. Each
    // target takes its variable's first two dimensions, keeping its old
    // values in the overlapping block and 0 elsewhere; numeric real data are
    // converted to double in storage order. A variable that is no numeric
    // data (text, sparse, a cell, a structure, ...) gives no values: error,
    // when given, says what it is. Complex
    // variables are not read: the target becomes empty. So does a variable
    // that declares more than MaxValues values or whose data hold more or
    // fewer values than its dimensions need (a damaged file); error, when given,
    // then takes the reason for the first such variable (or the first
    // variable that is no numeric data).
    static int readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets,
                           QString* error = nullptr, ReaderWait* wait = nullptr);

    // The file's header marks it as of level 7.3 (the version and byte-order
    // mark matio decides on), whatever follows.
    static bool isLevel73(const QByteArray& localFileName);
    // The byte order and version that a file's 128-byte header gives, as
    // written by the machine that saved it: the version (two bytes at 124)
    // and the byte-order mark "IM" or "MI" (at 126). False when the header
    // is shorter or has no byte-order mark.
    static bool headerVersion(const QByteArray& header, bool& bigEndian, quint16& version);
};
