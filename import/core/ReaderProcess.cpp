#include "import/core/ReaderProcess.h"

#include "import/core/ReaderWait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <utility>

namespace {

// A process that crashed ended by the signal its exit code holds: those
// that are sent to a process, not raised by its own fault.
bool killedBySignal(int signal)
{
    switch (signal) {
    case SIGKILL:
    case SIGTERM:
    case SIGINT:
    case SIGHUP:
    case SIGQUIT:
        return true;
    default:
        return false;
    }
}

ReaderProcess::Defaults& processDefaults()
{
    static ReaderProcess::Defaults defaults;
    return defaults;
}

// Waits for the reader: blocking the thread, or, with a ReaderWait of this
// thread, in an event loop that the user may end.
class Waiting
{
public:
    Waiting(QProcess& process, ReaderWait* wait, const QString& file)
        : m_process(process)
        , m_wait(wait && wait->thread() == QThread::currentThread() ? wait : nullptr)
        , m_looping(m_wait)
    {
        if (m_wait)
            m_wait->begin(file);
    }
    ~Waiting()
    {
        if (m_wait)
            m_wait->end();
    }
    Waiting(const Waiting&) = delete;
    Waiting& operator=(const Waiting&) = delete;

    // The user stopped the wait (or the window that waited has gone).
    bool cancelled() const { return m_looping && (!m_wait || m_wait->cancelled()); }
    void received(qint64 bytes)
    {
        if (m_wait)
            m_wait->received(bytes);
    }

    // Until the reader has something to read or has ended; false when ms
    // ran out first or the user cancelled.
    bool forOutput(int ms)
    {
        const auto done = [this] {
            return m_process.bytesAvailable() > 0 || m_process.state() == QProcess::NotRunning;
        };
        if (!m_looping) {
            m_process.waitForReadyRead(ms);
            return done();
        }
        return loopUntil(done, ms);
    }
    // Until the reader has ended; false when ms ran out first or the user cancelled.
    bool forEnd(int ms)
    {
        const auto done = [this] { return m_process.state() == QProcess::NotRunning; };
        if (!m_looping) {
            m_process.waitForFinished(ms);
            return done();
        }
        return loopUntil(done, ms);
    }

private:
    template <typename Done>
    bool loopUntil(const Done& done, int ms)
    {
        if (done())
            return true;
        if (cancelled())
            return false;
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&m_process, &QProcess::readyReadStandardOutput, &loop, &QEventLoop::quit);
        QObject::connect(&m_process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), &loop,
                         &QEventLoop::quit);
        QObject::connect(m_wait, &ReaderWait::cancelRequested, &loop, &QEventLoop::quit);
        QObject::connect(m_wait, &ReaderWait::guardChanged, &loop, &QEventLoop::quit);
        QObject::connect(m_wait, &QObject::destroyed, &loop, &QEventLoop::quit);
        timer.start(ms);
        while (!done() && !cancelled() && timer.isActive()) {
            // Until a window guards the wait, what the user does waits too:
            // no second reading can start, no window can close under this one.
            const bool guarded = m_wait->guardsInput();
            loop.exec(guarded ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
        }
        return done();
    }

    QProcess& m_process;
    QPointer<ReaderWait> m_wait;
    const bool m_looping;
};

} // namespace

QString ReaderProcess::besideProgram()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ProgramName);
}

void ReaderProcess::setDefaults(const Defaults& defaults)
{
    processDefaults() = defaults;
}

ReaderProcess::Defaults ReaderProcess::defaults()
{
    return processDefaults();
}

ReaderProcess::ReaderProcess()
{
    const Defaults& d = processDefaults();
    m_program = d.program.isEmpty() ? besideProgram() : d.program;
    setTimeouts(d.idleMs, d.totalMs);
}

ReaderProcess::ReaderProcess(QString program) : m_program(std::move(program))
{
    const Defaults& d = processDefaults();
    setTimeouts(d.idleMs, d.totalMs);
}

void ReaderProcess::setTimeouts(int idleMs, int totalMs)
{
    m_idleMs = std::max(1, idleMs);
    m_totalMs = std::max(1, totalMs);
}

ReaderProcess::Ending ReaderProcess::run(const ReaderProtocol::Request& request, const Parser& parse,
                                         bool* cannotOpen) const
{
    if (cannotOpen)
        *cannotOpen = false;
    if (m_program.isEmpty() || !QFileInfo(m_program).isExecutable())
        return Ending::Missing;
    if (request.file.size() > ReaderProtocol::MaxNameBytes || request.names.size() > ReaderProtocol::MaxNames)
        return Ending::TooLong;
    for (const QByteArray& name : request.names)
        if (name.size() > ReaderProtocol::MaxNameBytes)
            return Ending::TooLong;

    QProcess process;
    // The libraries report the damage they meet on the error output:
    // nothing there is for the user.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(m_program, QStringList());
    // A reader slow to start (a busy machine) has not stopped answering: it
    // may take as long to start as the whole reading may take.
    if (!process.waitForStarted(m_totalMs))
        return Ending::NotStarted;
    process.write(ReaderProtocol::request(request));
    process.closeWriteChannel();

    Waiting waiting(process, m_wait, QFileInfo(QFile::decodeName(request.file)).fileName());
    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    qint64 received = 0;
    const auto waitMs = [&]() -> int {
        const qint64 left = m_totalMs - clock.elapsed();
        return int(std::max<qint64>(0, std::min<qint64>(m_idleMs, left)));
    };
    const ReaderProtocol::Source source = [&](char* to, qint64 bytes) {
        while (bytes > 0) {
            if (process.bytesAvailable() > 0) {
                const qint64 n = process.read(to, bytes);
                if (n <= 0)
                    return false;
                to += n;
                bytes -= n;
                received += n;
                continue;
            }
            if (process.state() == QProcess::NotRunning || waiting.cancelled())
                return false;
            const int wait = waitMs();
            waiting.received(received);
            if (wait <= 0 || !waiting.forOutput(wait)) {
                timedOut = !waiting.cancelled();
                return false;
            }
        }
        return true;
    };
    const ReaderProtocol::Parse parsed = parse(source);

    // A whole answer counts only from a reader that then ends by itself,
    // with success and nothing more to say.
    bool ended = false;
    if ((parsed == ReaderProtocol::Parse::Read || parsed == ReaderProtocol::Parse::CannotOpen)
        && !waiting.cancelled()) {
        const int wait = waitMs();
        if (wait <= 0 || !waiting.forEnd(wait))
            timedOut = !waiting.cancelled();
        ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0 && process.bytesAvailable() == 0;
    }
    // Ended by a signal that comes from outside, not by a crash of its own.
    const bool killed = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::CrashExit
                        && killedBySignal(process.exitCode());
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (waiting.cancelled())
        return Ending::Cancelled;
    if (ended) {
        if (cannotOpen)
            *cannotOpen = parsed == ReaderProtocol::Parse::CannotOpen;
        return Ending::Answered;
    }
    if (parsed == ReaderProtocol::Parse::OutOfMemory)
        return Ending::OutOfMemory;
    if (timedOut)
        return Ending::TimedOut;
    if (killed && parsed != ReaderProtocol::Parse::Malformed)
        return Ending::Stopped;
    return Ending::Damaged;
}
