/*
 * Opens a zip archive once and hands out its entries one at a time, as a device or as a whole byte
 * array. read() builds on open(), which checks the entry's directory data before creating a
 * device. Both, and contains(), move the archive's one current entry, which is the entry a
 * QuaZipFile made afterwards opens.
 */
#include "xlsx/ZipPackage.h"

#include <quazip.h>
#include <quazipfile.h>
#include <quazipfileinfo.h>

#include <QFileInfo>

#include <algorithm>

namespace QXlsx {

ZipPackage::ZipPackage(const QString &path) : m_zip(new QuaZip(path)), m_size(QFileInfo(path).size())
{
    m_open = m_zip->open(QuaZip::mdUnzip);
    if (!m_open)
        m_error = tr("not a zip archive (or it cannot be opened)");
}

ZipPackage::~ZipPackage()
{
    if (m_open)
        m_zip->close();
}

bool ZipPackage::contains(const QString &name) const
{
    return m_open && m_zip->setCurrentFile(name, QuaZip::csInsensitive);
}

std::unique_ptr<QIODevice> ZipPackage::open(const QString &name, qint64 maxBytes)
{
    if (!m_open)
        return nullptr;
    if (!m_zip->setCurrentFile(name, QuaZip::csInsensitive)) {
        m_error = tr("the part %1 is missing").arg(name);
        return nullptr;
    }
    QuaZipFileInfo64 info;
    if (!m_zip->getCurrentFileInfo(&info)) {
        m_error = tr("the directory entry of %1 is damaged").arg(name);
        return nullptr;
    }
    if (info.uncompressedSize > static_cast<quint64>(maxBytes)) {
        m_error = tr("the part %1 is too large (%2 bytes uncompressed, at most %3 accepted)")
                      .arg(name)
                      .arg(info.uncompressedSize)
                      .arg(maxBytes);
        return nullptr;
    }
    // Dividing the limit instead of multiplying the size first keeps m_size * MaxInflation from
    // overflowing. With maxBytes 100000000, a package of 50000 bytes allows 5000000, and one of
    // 2000 bytes allows MinPartLimit, 1048576, since 200000 is less.
    const qint64 ratioLimit = std::max(MinPartLimit, m_size > maxBytes / MaxInflation ? maxBytes : m_size * MaxInflation);
    if (info.uncompressedSize > static_cast<quint64>(ratioLimit)) {
        m_error = tr("the part %1 would inflate to %L2 bytes, more than %3 times the size of the file (at most %L4 "
                     "bytes can be read)")
                      .arg(name)
                      .arg(info.uncompressedSize)
                      .arg(MaxInflation)
                      .arg(ratioLimit);
        return nullptr;
    }
    // Method 0 is plain storage.
    if (info.method != 0 && info.method != 8 /* deflate */) {
        m_error = tr("the part %1 uses an unsupported compression method").arg(name);
        return nullptr;
    }
    std::unique_ptr<QuaZipFile> file(new QuaZipFile(m_zip.get()));
    if (!file->open(QIODevice::ReadOnly)) {
        m_error = tr("the part %1 cannot be read (encrypted or damaged)").arg(name);
        return nullptr;
    }
    return file;
}

bool ZipPackage::read(const QString &name, qint64 maxBytes, QByteArray *data)
{
    // A refusal by open() leaves *data untouched; damage found later clears it.
    std::unique_ptr<QIODevice> device = open(name, maxBytes);
    if (!device)
        return false;
    // The inflater stops at the declared size, which open() has checked.
    *data = device->readAll();
    // open() returns a QuaZipFile, so the cast holds. Closing comes before the error test because
    // the checksum is compared on closing, once the entry was read to its end.
    auto *file = static_cast<QuaZipFile *>(device.get());
    file->close();
    if (file->getZipError() != UNZ_OK || data->size() > maxBytes) {
        m_error = tr("the part %1 is damaged").arg(name);
        data->clear();
        return false;
    }
    return true;
}

} // namespace QXlsx
