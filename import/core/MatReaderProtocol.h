#pragma once

#include "import/core/MatVariableInfo.h"
#include "import/core/MatVariableRead.h"
#include "import/core/ReaderProtocol.h"

#include <QByteArray>
#include <QVector>

class QIODevice;

// The answers of the reader process to MatFileReader's requests
// (ReaderProtocol::Command::MatList and MatRead, names the variables in
// order): a mark, a status, the listing or the variables (each variable's
// numbers, then its values as doubles in storage order), and an end mark.
// Every count and size is checked against the bounds below before anything
// is allocated from it.
class MatReaderProtocol
{
public:
    enum class Status : quint8 { Read = 0, CannotOpen = 1 };

    // Bounds of an answer. A variable's values are bounded by
    // MatFileReader::MaxValues, as in this process.
    static constexpr int MaxVariables = 1 << 20;
    static constexpr int MaxNameBytes = ReaderProtocol::MaxNameBytes;
    static constexpr qint64 MaxListBytes = qint64(64) << 20;
    static constexpr int MaxReasonBytes = 1 << 16;

    // The process's answers; false when the output failed.
    static bool writeListAnswer(QIODevice& out, Status status, const QVector<MatVariableInfo>& infos);
    static bool writeReadAnswer(QIODevice& out, Status status, const QVector<MatVariableRead>& reads);
    // The answer to a read, streamed: each variable goes out as soon as it
    // was read, so that a large one does not wait for the others.
    static bool writeReadHead(QIODevice& out, int count);
    static bool writeVariable(QIODevice& out, const MatVariableRead& read);
    static bool writeEnd(QIODevice& out);

    using Source = ReaderProtocol::Source;
    using Parse = ReaderProtocol::Parse;
    static Parse readListAnswer(const Source& source, QVector<MatVariableInfo>& infos);
    // `count` variables were asked for.
    static Parse readReadAnswer(const Source& source, int count, QVector<MatVariableRead>& reads);
};
