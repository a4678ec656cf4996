#pragma once

#include "import/core/ReaderProtocol.h"

#include <QString>

#include <functional>

// Runs the reader process, lumetrix_file_reader, built beside the program,
// on one request (ReaderProtocol). It reads the files whose libraries cannot
// be trusted with a damaged file: MATLAB 7.3 files (HDF5, which carries
// nothing its library could check) and Excel 97-2003 workbooks (FreeXL,
// which reads past its buffers and allocates what a damaged workbook
// declares). Whatever the reader then does (crash, abort, hang, exhaust its
// memory limit, a malformed or short answer), this process only sees an
// answer it refuses, and nothing of the answer is kept.
//
// The answer is parsed as it comes, with the bounds of its protocol. A
// reader that sends nothing for the idle time, or is not done within the
// total time, is stopped.
class ReaderProcess
{
public:
    static constexpr const char* ProgramName = "lumetrix_file_reader";
    // Waits for the reader: it sends a MATLAB variable's values only once
    // the HDF5 library has read all of them, which for a large compressed
    // variable takes seconds.
    static constexpr int DefaultIdleMs = 60 * 1000;
    static constexpr int DefaultTotalMs = 20 * 60 * 1000;

    // The reader beside the running program (empty without an application).
    static QString besideProgram();

    explicit ReaderProcess(QString program = besideProgram());
    void setTimeouts(int idleMs, int totalMs);
    QString program() const { return m_program; }

    enum class Ending {
        Answered,    // the parser took a whole answer (Parse::Read or CannotOpen), and the reader ended well
        Missing,     // there is no reader beside the program
        NotStarted,  // it could not be started
        TooLong,     // the request is longer than the protocol allows
        Damaged,     // it crashed, failed, or sent a malformed, short or overlong answer
        TimedOut,    // it stopped answering
        OutOfMemory  // this process could not hold the answer
    };
    using Parser = std::function<ReaderProtocol::Parse(const ReaderProtocol::Source&)>;
    // The parser's Parse::CannotOpen is kept in cannotOpen, when given.
    Ending run(const ReaderProtocol::Request& request, const Parser& parse, bool* cannotOpen = nullptr) const;

private:
    QString m_program;
    int m_idleMs = DefaultIdleMs;
    int m_totalMs = DefaultTotalMs;
};
