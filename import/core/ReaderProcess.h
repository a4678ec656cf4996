#pragma once

#include "import/core/ReaderProtocol.h"

#include <QString>

#include <functional>

class ReaderWait;

// Runs the reader process, lumetrix_file_reader, built beside the program,
// on one request (ReaderProtocol). It reads the files whose libraries cannot
// be trusted with a damaged file: MATLAB 7.3 files (HDF5, which carries
// nothing its library could check) and Excel 97-2003 workbooks (FreeXL,
// which reads past its buffers and allocates what a damaged workbook
// declares). Whatever the reader then does (crash, abort, hang, exhaust its
// memory limit, a malformed or short answer), this process only sees an
// answer it refuses, and nothing of the answer is kept. How it ended is
// told apart: a crash or a wrong answer comes from the file (the reader
// fails only where its library fails on what the file holds), a reader
// killed from outside or one that stops answering does not.
//
// The answer is parsed as it comes, with the bounds of its protocol. A
// reader that sends nothing for the idle time, or is not done within the
// total time, is stopped; one that is slow to start (a busy machine) is
// waited for as long as the total time. With a ReaderWait the wait runs an event loop and
// the user may stop it; without one it blocks the calling thread.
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

    // What a ReaderProcess made without a program uses: the reader beside
    // the program and the default times, unless set otherwise (the tests
    // put a stand-in there). Set before readings run.
    struct Defaults
    {
        QString program;   // empty: the one beside the program
        int idleMs = DefaultIdleMs;
        int totalMs = DefaultTotalMs;
    };
    static void setDefaults(const Defaults& defaults);
    static Defaults defaults();

    ReaderProcess();
    explicit ReaderProcess(QString program);
    void setTimeouts(int idleMs, int totalMs);
    int idleMs() const { return m_idleMs; }
    QString program() const { return m_program; }
    // Who waits: the wait then runs an event loop on the wait's thread, and
    // the user may stop it. Not owned; null blocks.
    void setWait(ReaderWait* wait) { m_wait = wait; }

    enum class Ending {
        Answered,    // the parser took a whole answer (Parse::Read or CannotOpen), and the reader ended well
        Missing,     // there is no reader beside the program
        NotStarted,  // it could not be started
        TooLong,     // the request is longer than the protocol allows
        Damaged,     // it crashed or failed, or sent a malformed, short or overlong answer
        Stopped,     // it was killed (a signal from outside: SIGKILL, SIGTERM, ...) before it was done
        TimedOut,    // it stopped answering, or took longer than the total time
        OutOfMemory, // this process could not hold the answer
        Cancelled    // the user stopped the wait
    };
    using Parser = std::function<ReaderProtocol::Parse(const ReaderProtocol::Source&)>;
    // The parser's Parse::CannotOpen is kept in cannotOpen, when given.
    Ending run(const ReaderProtocol::Request& request, const Parser& parse, bool* cannotOpen = nullptr) const;

private:
    QString m_program;
    int m_idleMs = DefaultIdleMs;
    int m_totalMs = DefaultTotalMs;
    ReaderWait* m_wait = nullptr;
};
