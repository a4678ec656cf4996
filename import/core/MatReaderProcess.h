#pragma once

#include "import/core/MatReaderProtocol.h"
#include "import/core/MatVariableInfo.h"
#include "import/core/MatVariableRead.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QVector>

#include <functional>

// Reads a MATLAB 7.3 file in a process of its own, the reader program
// lumetrix_mat73_reader built beside the program. Those files are HDF5
// files, which carry nothing the HDF5 library could check: a damaged one can
// make it read out of bounds, use freed memory or run for minutes. Whatever
// the reader then does (crash, abort, hang, a malformed or short answer),
// this process only sees an answer it refuses, and the caller gets a message.
//
// The answer is read as it comes, each variable's values straight into
// their matrix, with the bounds of MatReaderProtocol. A reader that sends
// nothing for the idle time, or is not done within the total time, is
// stopped.
class MatReaderProcess
{
    Q_DECLARE_TR_FUNCTIONS(MatReaderProcess)
public:
    static constexpr const char* ProgramName = "lumetrix_mat73_reader";
    // Waits for the reader: it sends a variable's values only once the HDF5
    // library has read all of them, which for a large compressed variable
    // takes seconds.
    static constexpr int DefaultIdleMs = 60 * 1000;
    static constexpr int DefaultTotalMs = 20 * 60 * 1000;

    // The reader beside the running program (empty without an application).
    static QString besideProgram();

    explicit MatReaderProcess(QString program = besideProgram());
    void setTimeouts(int idleMs, int totalMs);

    enum class Outcome {
        Read,        // the answer came whole
        CannotOpen,  // the reader could not open the file as a MATLAB file
        Failed       // no answer to use: failure says why
    };
    Outcome list(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, QString& failure) const;
    // One record per name, in order.
    Outcome read(const QByteArray& localFileName, const QVector<QByteArray>& names, QVector<MatVariableRead>& reads,
                 QString& failure) const;

private:
    using Parser = std::function<MatReaderProtocol::Parse(const MatReaderProtocol::Source&)>;
    Outcome run(const MatReaderProtocol::Request& request, const Parser& parse, QString& failure) const;

    QString m_program;
    int m_idleMs = DefaultIdleMs;
    int m_totalMs = DefaultTotalMs;
};
