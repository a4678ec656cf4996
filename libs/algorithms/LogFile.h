#pragma once

#include <QString>

namespace KVB {

// Levels of a log line.
enum LogLever { LogTrace = 0, LogInfo = 1, LogError = 2 };

// Append-only log of the program. Lines go to "lumetrix.log" in the user's
// writable application-data folder, or else the user's cache folder (never
// the program folder, which may be read-only, nor the shared temporary
// folder); a folder the log makes is the user's alone (0700). Without such a
// folder nothing is logged. Each line is prefixed with a time stamp and its
// level. Thread-safe.
class LogFile
{
public:
    static void writeLog(const QString& text, LogLever level = LogInfo);
    // Where the log is written (empty: nowhere); setLogPath overrides it (tests).
    static QString logPath();
    static void setLogPath(const QString& path);
};

} // namespace KVB
