#pragma once

#include "import/core/MatVariableInfo.h"
#include "import/core/MatVariableRead.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <functional>

// Reads MATLAB files in this process through matio. MatFileReader sends only
// files of levels 4 to 7 here, whose variables are checked before matio reads
// them; level 7.3 (HDF5) files, which nothing can check, are read by the
// reader process (lumetrix_file_reader), which calls this class on them.
class MatDirectReader
{
public:
    enum class Hdf5 { Refuse, Read };

    // 0, or -1 when the file cannot be opened (or is an HDF5 file and hdf5
    // is Refuse); infos is emptied first. A level-4 file whose variables do
    // not fit each other and the file (MatLevel4Check), or a level-5 file
    // whose variables matio cannot list and read whole (MatContainerCheck),
    // is not opened: -1, and error, when given, takes the reason.
    static int listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, Hdf5 hdf5,
                                QString* error = nullptr);
    // One record per name, in order; -1 (reads left empty) when the file
    // cannot be opened, as above.
    static int readMatVariables(const QByteArray& localFileName, const QVector<QByteArray>& names,
                                QVector<MatVariableRead>& reads, Hdf5 hdf5, QString* error = nullptr);
    // The same, handing each record to take as soon as it is read (the
    // reader process sends it on before it reads the next); take returns
    // false to stop. -1 when the file cannot be opened: take is not called.
    static int readMatVariables(const QByteArray& localFileName, const QVector<QByteArray>& names, Hdf5 hdf5,
                                const std::function<bool(MatVariableRead&)>& take, QString* error = nullptr);

private:
    // One variable of an open file (a matio mat_t*), after a level-5 file's
    // elements were checked.
    static MatVariableRead readMatVariable(void* matFile, const QByteArray& name);
};
