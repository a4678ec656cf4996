#include "import/spectra/readers/SpectrumFile.h"

#include <QCoreApplication>
#include <QFile>

bool SpectrumFile::readAll(const QString& path, QByteArray& bytes, QString& error)
{
    bytes.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QCoreApplication::translate("SpectrumFile", "Cannot open the file: %1").arg(file.errorString());
        return false;
    }
    const qint64 size = file.size();
    if (size > MaxSize) {
        error = QCoreApplication::translate("SpectrumFile", "The file is too large for a spectrum file.");
        return false;
    }
    bytes = file.readAll();
    if (bytes.size() != size) {
        error = QCoreApplication::translate("SpectrumFile", "Cannot read the file: %1").arg(file.errorString());
        bytes.clear();
        return false;
    }
    return true;
}
