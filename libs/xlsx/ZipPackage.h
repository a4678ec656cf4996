#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <memory>

class QIODevice;
class QuaZip;

namespace QXlsx {

// Read access to the parts of a zip package. Every part is bounded: a part
// whose uncompressed size exceeds the caller's limit, or MaxInflation times
// the size of the package, is refused before any of it is inflated, and the
// inflater never yields more than that size.
class ZipPackage
{
    Q_DECLARE_TR_FUNCTIONS(ZipPackage)

public:
    // Real workbooks inflate five to twenty times; a zip bomb a thousand
    // times. A part may inflate to at most this many times the package's
    // size (and to MinPartLimit bytes whatever the package's size).
    static constexpr qint64 MaxInflation = 100;
    static constexpr qint64 MinPartLimit = qint64(1) << 20;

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
    qint64 m_size = 0;   // bytes of the package
    bool m_open = false;
    QString m_error;
};

} // namespace QXlsx
