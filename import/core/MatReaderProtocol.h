#pragma once

#include "import/core/MatVariableInfo.h"
#include "import/core/MatVariableRead.h"

#include <QByteArray>
#include <QVector>

#include <functional>

class QIODevice;

// The messages between MatFileReader and the reader process of MATLAB 7.3
// files. The request goes to the process's standard input; its answer comes
// back on its standard output: a mark, a status, the listing or the
// variables (each variable's numbers, then its values as doubles in storage
// order), and an end mark. Both ends are of the same build: numbers travel
// in the machine's own byte order.
//
// The answer is read as hostile: a process that reads a damaged file may
// have been misled anywhere before it wrote. Every count and size is checked
// against the bounds below before anything is allocated from it.
class MatReaderProtocol
{
public:
    enum class Command : quint8 { List = 1, Read = 2 };
    enum class Status : quint8 { Read = 0, CannotOpen = 1 };

    // Bounds of a request and of an answer. A variable's values are bounded
    // by MatFileReader::MaxValues, as in this process.
    static constexpr int MaxNames = 1024;
    static constexpr int MaxVariables = 1 << 20;
    static constexpr int MaxNameBytes = 1 << 16;
    static constexpr qint64 MaxListBytes = qint64(64) << 20;
    static constexpr int MaxReasonBytes = 1 << 16;

    struct Request
    {
        Command command = Command::List;
        QByteArray file;
        QVector<QByteArray> names;   // Read: the variables, in order
    };
    static QByteArray request(const Request& request);
    static bool parseRequest(const QByteArray& bytes, Request& request);

    // The process's answers; false when the output failed.
    static bool writeListAnswer(QIODevice& out, Status status, const QVector<MatVariableInfo>& infos);
    static bool writeReadAnswer(QIODevice& out, Status status, const QVector<MatVariableRead>& reads);
    // The answer to a read, in pieces: each variable goes out as soon as it
    // was read, so that a large one does not wait for the others.
    static bool writeReadHead(QIODevice& out, int count);
    static bool writeVariable(QIODevice& out, const MatVariableRead& read);
    static bool writeEnd(QIODevice& out);

    // Fills `bytes` bytes at `to`, or returns false (the process ended or
    // stopped answering).
    using Source = std::function<bool(char* to, qint64 bytes)>;
    enum class Parse { Read, CannotOpen, Malformed, OutOfMemory, SourceFailed };
    static Parse readListAnswer(const Source& source, QVector<MatVariableInfo>& infos);
    // `count` variables were asked for.
    static Parse readReadAnswer(const Source& source, int count, QVector<MatVariableRead>& reads);
};
