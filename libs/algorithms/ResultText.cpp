/*
 * Supplies the texts a user reads when a computation was cancelled or failed, and sends the
 * technical cause of a failure to the log.
 */
#include "algorithms/ResultText.h"

#include <QCoreApplication>

#include "algorithms/LogFile.h"

namespace KVB {

QString cancelledMessage()
{
    return QCoreApplication::translate("KVB::Result", "The computation was cancelled.");
}

QString computationFailedMessage(const std::exception& e)
{
    // what() gives plain bytes, read here in the system's local encoding.
    LogFile::writeLog(QStringLiteral("A numerical routine failed: %1").arg(QString::fromLocal8Bit(e.what())), LogError);
    return QCoreApplication::translate("KVB::Result",
                                       "The computation could not be completed with these data and settings.");
}

} // namespace KVB
