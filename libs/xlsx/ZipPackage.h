#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QIODevice;
class QuaZip;

namespace QXlsx {

// Read access to the parts of a zip package. Every part is bounded: a part
// whose uncompressed size exceeds the caller's limit is refused before any
// of it is inflated, and the inflater never yields more than that size.
class ZipPackage
{
    Q_DECLARE_TR_FUNCTIONS(ZipPackage)

public:
    explicit ZipPackage(const QString &path);
    ~ZipPackage();
    ZipPackage(const ZipPackage &) = delete;
    ZipPackage &operator=(const ZipPackage &) = delete;

    bool isOpen() const { return m_open; }
    QString errorString() const { return m_error; }

    bool contains(const QString &name) const;
    // The whole part; false (with errorString()) when missing, too large or damaged.
    bool read(const QString &name, qint64 maxBytes, QByteArray *data);
    // The part as an open device for streaming, or null (with errorString()).
    // Only one part can be open at a time; the device must go before the package.
    std::unique_ptr<QIODevice> open(const QString &name, qint64 maxBytes);

private:
    std::unique_ptr<QuaZip> m_zip;
    bool m_open = false;
    QString m_error;
};

} // namespace QXlsx
