#include "algorithms/LogFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QStandardPaths>

namespace KVB {

namespace {
QMutex& logMutex()
{
    static QMutex m;
    return m;
}

QString& overridePath()
{
    static QString p;
    return p;
}

const char* levelName(LogLever level)
{
    switch (level) {
    case LogTrace: return "TRACE";
    case LogInfo: return "INFO";
    case LogError: return "ERROR";
    }
    return "INFO";
}
} // namespace

QString LogFile::logPath()
{
    QMutexLocker lock(&logMutex());
    if (!overridePath().isEmpty())
        return overridePath();
    // Only ever a folder of the user's own: a fixed name in the shared
    // temporary folder could be a link another user planted there.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty())
        dir = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (dir.isEmpty())
        return QString();
    return dir + QStringLiteral("/lumetrix.log");
}

void LogFile::setLogPath(const QString& path)
{
    QMutexLocker lock(&logMutex());
    overridePath() = path;
}

void LogFile::writeLog(const QString& text, LogLever level)
{
    const QString path = logPath();
    if (path.isEmpty())
        return; // no folder of the user's own: no log
    QMutexLocker lock(&logMutex());
    const QString folder = QFileInfo(path).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return; // logging never stops the program
    const QString line = QStringLiteral("%1 [%2] %3\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                  QLatin1String(levelName(level)), text);
    f.write(line.toUtf8());
}

} // namespace KVB
