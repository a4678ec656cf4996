#include "import/spectra/readers/SpectrumFile.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>

bool SpectrumFile::readAll(const QString& path, QByteArray& bytes, QString& error)
{
    bytes.clear();
    QFile file(path);
    // Unbuffered: the bytes go straight from the file into `bytes`, not
    // through QIODevice's own buffer first.
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = QCoreApplication::translate("SpectrumFile", "Cannot open the file: %1").arg(file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size > MaxSize) {
        error = QCoreApplication::translate("SpectrumFile", "The file is too large for a spectrum file.");
        return false;
    }
    bytes.resize(int(size));
    qint64 got = 0;
    while (got < size) {
        const qint64 n = file.read(bytes.data() + got, size - got);
        if (n <= 0)
            break;
        got += n;
    }
    // A file that grew while being read is read as it was when opened; one
    // that shrank is refused.
    if (got != size) {
        error = QCoreApplication::translate("SpectrumFile", "Cannot read the file: %1").arg(file.errorString());
        bytes.clear();
        return false;
    }
    return true;
}

quint64 SpectrumFile::valueLimit(qint64 fileBytes)
{
    const quint64 bytes = quint64(std::max<qint64>(0, fileBytes));
    if (bytes > MaxValues / MaxValuesPerByte)
        return MaxValues;
    return std::max(MinValueLimit, bytes * MaxValuesPerByte);
}

QString SpectrumFile::tooManyValues(quint64 declared, const QString& what, quint64 limit)
{
    return QCoreApplication::translate("SpectrumFile", "The file declares %L1 %2; at most %L3 can be read.")
        .arg(declared)
        .arg(what)
        .arg(limit);
}
