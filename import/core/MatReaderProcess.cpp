#include "import/core/MatReaderProcess.h"

#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <utility>

QString MatReaderProcess::besideProgram()
{
    if (!QCoreApplication::instance())
        return QString();
    return QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(ProgramName);
}

MatReaderProcess::MatReaderProcess(QString program) : m_program(std::move(program)) {}

void MatReaderProcess::setTimeouts(int idleMs, int totalMs)
{
    m_idleMs = std::max(1, idleMs);
    m_totalMs = std::max(1, totalMs);
}

MatReaderProcess::Outcome MatReaderProcess::list(const QByteArray& localFileName, QVector<MatVariableInfo>& infos,
                                                 QString& failure) const
{
    infos.clear();
    MatReaderProtocol::Request request;
    request.command = MatReaderProtocol::Command::List;
    request.file = localFileName;
    return run(request, [&infos](const MatReaderProtocol::Source& source) {
        return MatReaderProtocol::readListAnswer(source, infos);
    }, failure);
}

MatReaderProcess::Outcome MatReaderProcess::read(const QByteArray& localFileName, const QVector<QByteArray>& names,
                                                 QVector<MatVariableRead>& reads, QString& failure) const
{
    reads.clear();
    MatReaderProtocol::Request request;
    request.command = MatReaderProtocol::Command::Read;
    request.file = localFileName;
    request.names = names;
    const Outcome outcome = run(request, [&reads, &names](const MatReaderProtocol::Source& source) {
        return MatReaderProtocol::readReadAnswer(source, names.size(), reads);
    }, failure);
    if (outcome != Outcome::Read)
        reads.clear();
    return outcome;
}

MatReaderProcess::Outcome MatReaderProcess::run(const MatReaderProtocol::Request& request, const Parser& parse,
                                                QString& failure) const
{
    const QString file = QFileInfo(QFile::decodeName(request.file)).fileName();
    if (m_program.isEmpty() || !QFileInfo(m_program).isExecutable()) {
        failure = tr("MATLAB 7.3 files are read by %1, which is missing beside the program.")
                      .arg(QLatin1String(ProgramName));
        return Outcome::Failed;
    }
    if (request.file.size() > MatReaderProtocol::MaxNameBytes || request.names.size() > MatReaderProtocol::MaxNames) {
        failure = tr("The file %1 cannot be read: its name or the list of variables is too long.").arg(file);
        return Outcome::Failed;
    }

    QProcess process;
    // The HDF5 library reports the damage it meets on its error output:
    // nothing there is for the user.
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(m_program, QStringList());
    if (!process.waitForStarted(m_idleMs)) {
        failure = tr("MATLAB 7.3 files are read by %1, which could not be started.").arg(m_program);
        return Outcome::Failed;
    }
    process.write(MatReaderProtocol::request(request));
    process.closeWriteChannel();

    QElapsedTimer clock;
    clock.start();
    bool timedOut = false;
    const auto waitMs = [&]() -> int {
        const qint64 left = m_totalMs - clock.elapsed();
        return int(std::max<qint64>(0, std::min<qint64>(m_idleMs, left)));
    };
    const MatReaderProtocol::Source source = [&](char* to, qint64 bytes) {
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
    const MatReaderProtocol::Parse parsed = parse(source);

    // A whole answer counts only from a reader that then ends by itself,
    // with success and nothing more to say.
    bool ended = false;
    if (parsed == MatReaderProtocol::Parse::Read || parsed == MatReaderProtocol::Parse::CannotOpen) {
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
    if (ended)
        return parsed == MatReaderProtocol::Parse::Read ? Outcome::Read : Outcome::CannotOpen;

    if (parsed == MatReaderProtocol::Parse::OutOfMemory)
        failure = tr("There is not enough memory to read the file %1.").arg(file);
    else if (timedOut)
        failure = tr("The file %1 could not be read in time: its MATLAB 7.3 reader stopped answering and was "
                     "ended. The file may be damaged. Nothing was imported.")
                      .arg(file);
    else
        failure = tr("The file %1 is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.")
                      .arg(file);
    return Outcome::Failed;
}
