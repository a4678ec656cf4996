/*
 * Turns the outcome of reading one variable into the sentence shown to the user, or into an empty
 * string when there is nothing to report. refusal() picks the text by outcome and fills in the
 * numbers that this outcome uses. Where the array class is the better explanation it hands over to
 * notNumeric(), which goes by the class alone. The texts are translated at the moment of the call,
 * except a Refused one, which is returned as stored.
 */
#include "import/core/MatVariableRead.h"

#include "import/core/MatFileReader.h"

#include <QCoreApplication>

namespace {

// Why a variable of the given array class (matio's numbering) gives no matrix.
QString notNumeric(const QString& name, quint64 classType)
{
    switch (classType) {
    case 1:
        return QCoreApplication::translate("MatFileReader", "The variable %1 is a cell array and is not numeric data.")
            .arg(name);
    case 2:
        return QCoreApplication::translate("MatFileReader", "The variable %1 is a structure and is not numeric data.")
            .arg(name);
    case 3:
        return QCoreApplication::translate("MatFileReader", "The variable %1 is an object and is not numeric data.")
            .arg(name);
    case 4:
        return QCoreApplication::translate("MatFileReader", "The variable %1 is text and is not numeric data.")
            .arg(name);
    case 5:
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 is a sparse matrix and is not numeric data that can be "
                                           "read.")
            .arg(name);
    // These are the numeric classes, so refusal() comes here with one only for a Shape outcome
    // whose rows and cols are both nonzero. Class 6 with 3 × 2 gives this text, while class 6 with
    // 0 × 2 gives an empty string before it gets here.
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15:
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 is damaged: its values are stored in a type its class "
                                           "does not name.")
            .arg(name);
    // Class 0 and those from 16 up have no text of their own, so the number is shown instead.
    default:
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 is not numeric data (its class is %2).")
            .arg(name)
            .arg(classType);
    }
}

} // namespace

QString MatVariableRead::refusal(const QByteArray& name) const
{
    switch (outcome) {
    case Outcome::TooLarge:
        // Rows and columns are shown apart and no product is formed, so huge declared dimensions
        // cannot overflow here.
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
        // The name is not added here, so reason has to name the variable itself if the user is to
        // see which one was refused.
        return reason;
    case Outcome::Complex:
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 holds complex values; only real numeric data can be read.")
            .arg(QString::fromLocal8Bit(name));
    case Outcome::Unreadable:
        // What its class says is the better reason: matio reads no level-4
        // sparse matrix of integers, for one.
        if (classType < 6 || classType > 15)
            return notNumeric(QString::fromLocal8Bit(name), classType);
        // Only classes 6 to 15 get this far: a numeric class explains no failure, so the text
        // speaks of the values instead.
        return QCoreApplication::translate("MatFileReader",
                                           "The variable %1 is listed in the file, but its values cannot be read.")
            .arg(QString::fromLocal8Bit(name));
    case Outcome::Shape:
        // A numeric array without values is an empty matrix, no fault.
        if (classType >= 6 && classType <= 15 && (rows == 0 || cols == 0))
            return QString();
        // Any other class is refused even without values: a 0 × 0 text variable (class 4) still
        // gets the message for text.
        return notNumeric(QString::fromLocal8Bit(name), classType);
    // Empty and Values both end here, so an empty text does not prove that values were read;
    // outcome tells them apart.
    default:
        return QString();
    }
}
