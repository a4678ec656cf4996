/*
 * Sends each listing or reading of a MATLAB file as one request to a separate reader process and
 * turns the way that run ended into a result and a translated message. Both calls take the same
 * path: build the request, let the process object run it with a callback that parses the answer
 * into the caller's vector, then map the ending. The vector holds records only when the result is
 * Read, so a partly parsed answer does not reach the caller.
 */
#include "import/core/MatReaderProcess.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

MatReaderProcess::MatReaderProcess(QString program) : m_process(std::move(program)) {}

QString MatReaderProcess::cancelledMessage(const QString& file)
{
    return tr("The reading of %1 was cancelled. Nothing was imported.").arg(file);
}

void MatReaderProcess::setTimeouts(int idleMs, int totalMs)
{
    m_process.setTimeouts(idleMs, totalMs);
}

MatReaderProcess::Outcome MatReaderProcess::list(const QByteArray& localFileName, QVector<MatVariableInfo>& infos,
                                                 QString& failure) const
{
    infos.clear();
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::MatList;
    request.file = localFileName;
    // Handed to the run by address; outcome() looks at it only when the ending is Answered.
    bool cannotOpen = false;
    const ReaderProcess::Ending ending = m_process.run(
        request,
        [&infos](const ReaderProtocol::Source& source) { return MatReaderProtocol::readListAnswer(source, infos); },
        &cannotOpen);
    const Outcome o = outcome(ending, cannotOpen, localFileName, failure);
    // The callback may have filled infos although the run then ended in another way, so its
    // records are dropped here.
    if (o != Outcome::Read)
        infos.clear();
    return o;
}

MatReaderProcess::Outcome MatReaderProcess::read(const QByteArray& localFileName, const QVector<QByteArray>& names,
                                                 QVector<MatVariableRead>& reads, QString& failure) const
{
    reads.clear();
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::MatRead;
    request.file = localFileName;
    request.names = names;
    bool cannotOpen = false;
    const ReaderProcess::Ending ending = m_process.run(
        request,
        [&reads, &names](const ReaderProtocol::Source& source) {
            // The answer carries no names: records belong to names by position alone, so their
            // number must match.
            return MatReaderProtocol::readReadAnswer(source, names.size(), reads);
        },
        &cannotOpen);
    const Outcome o = outcome(ending, cannotOpen, localFileName, failure);
    if (o != Outcome::Read)
        reads.clear();
    return o;
}

// Leaves failure untouched for Answered, so after CannotOpen the caller has to word its own
// message. The switch has no default: a new Ending without a case here would come out as Failed
// with no reason set.
MatReaderProcess::Outcome MatReaderProcess::outcome(ReaderProcess::Ending ending, bool cannotOpen,
                                                    const QByteArray& localFileName, QString& failure) const
{
    // Messages show only the last part of the path: /data/a.mat becomes a.mat.
    const QString file = QFileInfo(QFile::decodeName(localFileName)).fileName();
    switch (ending) {
    case ReaderProcess::Ending::Answered:
        return cannotOpen ? Outcome::CannotOpen : Outcome::Read;
    case ReaderProcess::Ending::Missing:
        failure = tr("MATLAB 7.3 files are read by %1, which is missing beside the program.")
                      .arg(QLatin1String(ReaderProcess::ProgramName));
        break;
    case ReaderProcess::Ending::NotStarted:
        failure = tr("MATLAB 7.3 files are read by %1, which could not be started.").arg(m_process.program());
        break;
    case ReaderProcess::Ending::TooLong:
        failure = tr("The file %1 cannot be read: its name or the list of variables is too long.").arg(file);
        break;
    case ReaderProcess::Ending::OutOfMemory:
        failure = tr("There is not enough memory to read the file %1.").arg(file);
        break;
    case ReaderProcess::Ending::TimedOut:
        failure = tr("The file %1 could not be read in time: its MATLAB 7.3 reader stopped answering and was "
                     "ended. The file may be damaged. Nothing was imported.")
                      .arg(file);
        break;
    case ReaderProcess::Ending::Stopped:
        failure = tr("The file %1 could not be read: its MATLAB 7.3 reader was killed before it had answered. "
                     "Nothing was imported.")
                      .arg(file);
        break;
    case ReaderProcess::Ending::Damaged:
        failure = tr("The file %1 is damaged: its MATLAB 7.3 (HDF5) data cannot be read. Nothing was imported.")
                      .arg(file);
        break;
    case ReaderProcess::Ending::Cancelled:
        failure = cancelledMessage(file);
        return Outcome::Cancelled;
    }
    return Outcome::Failed;
}
