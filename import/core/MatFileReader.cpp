/*
 * Chooses a reader by the file's header: level 7.3 goes to MatReaderProcess, anything else to
 * MatDirectReader, which is told to refuse HDF5. Either path yields one record per requested name,
 * and readMatFile then matches records to the caller's matrices by position. A failure of the
 * whole file returns before any matrix is changed, while a refused variable affects only its own
 * matrix and the error text.
 */
#include "import/core/MatFileReader.h"

#include "import/core/MatDirectReader.h"
#include "import/core/MatReaderProcess.h"
#include "import/core/MatVariableRead.h"

#include <QFile>

#include <utility>

namespace {

// Keeps the first reason only. Nothing here empties error, so text the caller left in it stays and
// hides later reasons.
void setFirstMatError(QString* error, const QString& why)
{
    if (error && error->isEmpty() && !why.isEmpty())
        *error = why;
}

} // namespace

bool MatFileReader::isLevel73(const QByteArray& localFileName)
{
    // Version 0x0200 is level 7.3.
    QFile file(QFile::decodeName(localFileName));
    // A file that cannot be opened counts as not 7.3, so the direct reader gets it and reports the
    // failure.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool big = false;
    quint16 version = 0;
    return headerVersion(file.read(128), big, version) && version == 0x0200;
}

bool MatFileReader::headerVersion(const QByteArray& header, bool& bigEndian, quint16& version)
{
    if (header.size() < 128)
        return false;
    // Going through quint8 keeps a byte of 0x80 or more from being sign-extended, which would
    // spoil the other half of the version.
    const auto byte = [&header](int i) { return quint16(quint8(header.at(i))); };
    if (header.at(126) == 'I' && header.at(127) == 'M')
        bigEndian = false;
    else if (header.at(126) == 'M' && header.at(127) == 'I')
        bigEndian = true;
    else
        return false;
    // Bytes 00 02 before "IM" and 02 00 before "MI" both give 0x0200.
    version = bigEndian ? quint16(byte(124) << 8 | byte(125)) : quint16(byte(124) | byte(125) << 8);
    return true;
}

int MatFileReader::listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, QString* error,
                                    ReaderWait* wait)
{
    infos.clear();
    QString failure;
    if (!isLevel73(localFileName)) {
        const int listed = MatDirectReader::listMatVariables(localFileName, infos, MatDirectReader::Hdf5::Refuse,
                                                             &failure);
        setFirstMatError(error, failure);
        return listed;
    }
    MatReaderProcess reader;
    reader.setWait(wait);
    const MatReaderProcess::Outcome outcome = reader.list(localFileName, infos, failure);
    if (outcome == MatReaderProcess::Outcome::Read)
        return 0;
    // A failed or cancelled listing must not hand back entries gathered before it stopped.
    infos.clear();
    setFirstMatError(error, failure);
    return outcome == MatReaderProcess::Outcome::Cancelled ? Cancelled : -1;
}

int MatFileReader::readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets,
                               QString* error, ReaderWait* wait)
{
    QVector<QByteArray> names;
    // A null target still takes a place, with an empty name, so that names, reads and targets
    // share one index.
    for (const auto& t : targets)
        names.append(t.first ? t.second : QByteArray());
    QVector<MatVariableRead> reads;
    if (isLevel73(localFileName)) {
        QString failure;
        MatReaderProcess reader;
        reader.setWait(wait);
        const MatReaderProcess::Outcome outcome = reader.read(localFileName, names, reads, failure);
        if (outcome != MatReaderProcess::Outcome::Read) {
            setFirstMatError(error, failure);
            return outcome == MatReaderProcess::Outcome::Cancelled ? Cancelled : -1;
        }
    } else {
        QString failure;
        if (MatDirectReader::readMatVariables(localFileName, names, reads, MatDirectReader::Hdf5::Refuse, &failure)
            != 0) {
            setFirstMatError(error, failure);
            return -1;
        }
    }
    for (int i = 0; i < targets.size() && i < reads.size(); ++i) {
        arma::mat* target = targets.at(i).first;
        if (!target)
            continue;
        MatVariableRead& read = reads[i];
        switch (read.outcome) {
        case MatVariableRead::Outcome::Values:
            *target = std::move(read.values);
            break;
        case MatVariableRead::Outcome::Shape:
            // resize keeps the overlapping block: a 2x2 target made 3x1 keeps its first column and
            // gains a 0.
            target->resize(arma::uword(read.rows), arma::uword(read.cols));
            setFirstMatError(error, read.refusal(targets.at(i).second));
            break;
        default:
            target->reset();
            setFirstMatError(error, read.refusal(targets.at(i).second));
            break;
        }
    }
    // Still 0 when variables were refused; only error and the emptied or resized targets tell.
    return 0;
}
