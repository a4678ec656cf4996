#pragma once

#include "import/core/MatReaderProtocol.h"
#include "import/core/MatVariableInfo.h"
#include "import/core/MatVariableRead.h"
#include "import/core/ReaderProcess.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

// Reads a MATLAB 7.3 file in the reader process (ReaderProcess). Those
// files are HDF5 files, which carry nothing the HDF5 library could check: a
// damaged one can make it read out of bounds, use freed memory or run for
// minutes. Whatever the reader then does, the caller gets a message that
// says what happened: no answer in time, the reader killed, or the file
// damaged (the reader crashed on it, or answered wrongly).
//
// The answer is read as it comes, each variable's values straight into
// their matrix, with the bounds of MatReaderProtocol.
class MatReaderProcess
{
    Q_DECLARE_TR_FUNCTIONS(MatReaderProcess)
public:
    MatReaderProcess() = default;
    explicit MatReaderProcess(QString program);
    void setTimeouts(int idleMs, int totalMs);
    // Who waits (ReaderProcess::setWait): the user may cancel.
    void setWait(ReaderWait* wait) { m_process.setWait(wait); }

    enum class Outcome {
        Read,        // the answer came whole
        CannotOpen,  // the reader could not open the file as a MATLAB file
        Failed,      // no answer to use: failure says why
        Cancelled    // the user stopped the reading: failure says so
    };
    Outcome list(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, QString& failure) const;
    // One record per name, in order.
    Outcome read(const QByteArray& localFileName, const QVector<QByteArray>& names, QVector<MatVariableRead>& reads,
                 QString& failure) const;

    // What the user reads when the reading of `file` (its name) was cancelled.
    static QString cancelledMessage(const QString& file);

private:
    Outcome outcome(ReaderProcess::Ending ending, bool cannotOpen, const QByteArray& localFileName,
                    QString& failure) const;

    ReaderProcess m_process;
};
