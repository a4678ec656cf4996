#include "import/core/MatFileReader.h"

#include "import/core/MatDirectReader.h"
#include "import/core/MatReaderProcess.h"
#include "import/core/MatVariableRead.h"

#include <QFile>

#include <utility>

namespace {

void setFirstMatError(QString* error, const QString& why)
{
    if (error && error->isEmpty() && !why.isEmpty())
        *error = why;
}

} // namespace

bool MatFileReader::isLevel73(const QByteArray& localFileName)
{
    // The 128-byte header ends in the version (two bytes at 124) and the
    // byte-order mark "IM" or "MI" (at 126), as written by the machine that
    // saved the file; 0x0200 is level 7.3.
    QFile file(QFile::decodeName(localFileName));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(128);
    if (head.size() < 128)
        return false;
    const auto byte = [&head](int i) { return quint16(quint8(head.at(i))); };
    quint16 version = 0;
    if (head.at(126) == 'I' && head.at(127) == 'M')
        version = quint16(byte(124) | byte(125) << 8);
    else if (head.at(126) == 'M' && head.at(127) == 'I')
        version = quint16(byte(124) << 8 | byte(125));
    else
        return false;
    return version == 0x0200;
}

int MatFileReader::listMatVariables(const QByteArray& localFileName, QVector<MatVariableInfo>& infos, QString* error)
{
    infos.clear();
    QString failure;
    if (!isLevel73(localFileName)) {
        const int listed = MatDirectReader::listMatVariables(localFileName, infos, MatDirectReader::Hdf5::Refuse,
                                                             &failure);
        setFirstMatError(error, failure);
        return listed;
    }
    const MatReaderProcess::Outcome outcome = MatReaderProcess().list(localFileName, infos, failure);
    if (outcome == MatReaderProcess::Outcome::Read)
        return 0;
    infos.clear();
    setFirstMatError(error, failure);
    return -1;
}

int MatFileReader::readMatFile(const QByteArray& localFileName, const QVector<QPair<arma::mat*, QByteArray>>& targets,
                               QString* error)
{
    QVector<QByteArray> names;
    for (const auto& t : targets)
        names.append(t.first ? t.second : QByteArray());
    QVector<MatVariableRead> reads;
    if (isLevel73(localFileName)) {
        QString failure;
        if (MatReaderProcess().read(localFileName, names, reads, failure) != MatReaderProcess::Outcome::Read) {
            setFirstMatError(error, failure);
            return -1;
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
            target->resize(arma::uword(read.rows), arma::uword(read.cols));
            break;
        default:
            target->reset();
            setFirstMatError(error, read.refusal(targets.at(i).second));
            break;
        }
    }
    return 0;
}
