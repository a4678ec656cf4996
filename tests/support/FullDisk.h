#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>

#include <cerrno>
#include <cstring>

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// A small file system that fills up, as a full disk does: a tmpfs of the
// given size mounted on a fresh folder. The mount is made in a mount
// namespace of the calling thread's own, so no other thread or process sees
// it, and it goes with the thread. Mounting needs the right to (root, as
// the tests run in CI); without it mounted() is false and why() says why.
//
// Use it from the thread that runs the test functions: that thread is the
// one that sees the folder.
class FullDisk
{
public:
    explicit FullDisk(qint64 bytes)
    {
        if (unshare(CLONE_NEWNS) != 0) {
            m_why = QStringLiteral("no mount namespace of our own: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        // Mounts made from here on stay in this namespace.
        if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            m_why = QStringLiteral("cannot keep the mounts apart: ") + QString::fromLocal8Bit(std::strerror(errno));
            return;
        }
        QByteArray folder = QDir::tempPath().toLocal8Bit() + "/lumetrix-full-XXXXXX";
        if (!mkdtemp(folder.data())) {
            m_why = QStringLiteral("no folder to mount on");
            return;
        }
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (mount("lumetrix-full", folder.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
            m_why = QStringLiteral("cannot mount a tmpfs: ") + QString::fromLocal8Bit(std::strerror(errno));
            rmdir(folder.constData());
            return;
        }
        m_path = QString::fromLocal8Bit(folder);
    }

    ~FullDisk()
    {
        if (m_path.isEmpty())
            return;
        const QByteArray folder = m_path.toLocal8Bit();
        umount2(folder.constData(), MNT_DETACH);
        rmdir(folder.constData());
    }

    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool mounted() const { return !m_path.isEmpty(); }
    QString path() const { return m_path; }
    QString filePath(const QString& name) const { return m_path + QLatin1Char('/') + name; }
    QString why() const { return m_why; }

private:
    QString m_path;
    QString m_why;
};
