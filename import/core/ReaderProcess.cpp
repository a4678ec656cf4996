#include "import/core/ReaderProcess.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <utility>

QString ReaderProcess::besideProgram()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ProgramName);
}

ReaderProcess::ReaderProcess(QString program) : m_program(std::move(program)) {}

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
    if (!process.waitForStarted(m_idleMs))
        return Ending::NotStarted;
    process.write(ReaderProtocol::request(request));
    process.closeWriteChannel();

    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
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
                continue;
            }
            if (process.state() == QProcess::NotRunning)
                return false;
            const int wait = waitMs();
            if (wait <= 0 || (!process.waitForReadyRead(wait) && process.state() != QProcess::NotRunning)) {
                timedOut = process.bytesAvailable() == 0;
                if (timedOut)
                    return false;
            }
        }
        return true;
    };
    const ReaderProtocol::Parse parsed = parse(source);

    // A whole answer counts only from a reader that then ends by itself,
    // with success and nothing more to say.
    bool ended = false;
    if (parsed == ReaderProtocol::Parse::Read || parsed == ReaderProtocol::Parse::CannotOpen) {
        const int wait = waitMs();
        ended = wait > 0 && process.waitForFinished(wait);
        if (!ended && process.state() != QProcess::NotRunning)
            timedOut = true;
        ended = process.state() == QProcess::NotRunning && process.exitStatus() == QProcess::NormalExit
                && process.exitCode() == 0 && process.bytesAvailable() == 0;
    }
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(5000);
    }
    if (ended) {
        if (cannotOpen)
            *cannotOpen = parsed == ReaderProtocol::Parse::CannotOpen;
        return Ending::Answered;
    }
    if (parsed == ReaderProtocol::Parse::OutOfMemory)
        return Ending::OutOfMemory;
    return timedOut ? Ending::TimedOut : Ending::Damaged;
}
