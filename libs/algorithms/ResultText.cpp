#include "algorithms/ResultText.h"

#include <QCoreApplication>

namespace KVB {

QString cancelledMessage()
{
    return QCoreApplication::translate("KVB::Result", "The computation was cancelled.");
}

} // namespace KVB
