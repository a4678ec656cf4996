#include "import/core/MatVariableRead.h"

#include "import/core/MatFileReader.h"

#include <QCoreApplication>

QString MatVariableRead::refusal(const QByteArray& name) const
{
    switch (outcome) {
    case Outcome::TooLarge:
        return QCoreApplication::translate("MatFileReader", "The variable %1 declares %2 × %3 values; at most %L4 can be read.")
            .arg(QString::fromLocal8Bit(name))
            .arg(rows)
            .arg(cols)
            .arg(MatFileReader::MaxValues);
    case Outcome::ShortData:
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 is damaged: its dimensions need %L2 values, but its data hold %L3.")
            .arg(QString::fromLocal8Bit(name))
            .arg(needed)
            .arg(held);
    case Outcome::Refused:
        return reason;
    default:
        return QString();
    }
}
