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
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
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
    QMutexLocker lock(&logMutex());
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return; // logging never stops the program
    const QString line = QStringLiteral("%1 [%2] %3\n")
                             .arg(QDateTime::currentDateTime().toString(Qt::ISODateWithMs),
                                  QLatin1String(levelName(level)), text);
    f.write(line.toUtf8());
}

} // namespace KVB
