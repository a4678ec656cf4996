/*
 * Converts between the comma-separated, 1-based numbers a user types and 0-based positions. The
 * strict reader, parse(), stops at the first bad part and reports it, while numbersForSelection()
 * lets bad parts through as 0. The functions share no state.
 */
#include "project/RangeText.h"

#include <QCoreApplication>
#include <QStringList>

namespace RangeText {

bool parse(const QString& text, int count, QVector<int>* out, QString* error, const QString& what)
{
    QVector<int> positions;
    // With count 5, "1, 3,,5" gives 0, 2, 4. Typed order and duplicates are kept, and a text of
    // commas alone succeeds with an empty list.
    for (const QString& raw : text.split(QLatin1Char(','))) {
        const QString part = raw.trimmed();
        if (part.isEmpty())
            continue;
        bool ok = false;
        const qlonglong n = part.toLongLong(&ok, 10);
        if (!ok) {
            if (error)
                *error = QCoreApplication::translate("RangeText", "%1 Range: \"%2\" is not a number.").arg(what, part);
            return false;
        }
        // Compared in 64 bits, before the narrowing to int below.
        if (n < 1 || n > count) {
            if (error)
                *error = QCoreApplication::translate("RangeText", "%1 Range: %2 lies outside 1 to %3.")
                             .arg(what, part)
                             .arg(count);
            return false;
        }
        positions.append(int(n - 1));
    }
    if (out)
        *out = positions;
    return true;
}

QList<int> numbersForSelection(const QString& text)
{
    QList<int> out;
    for (const QString& part : text.split(QLatin1Char(',')))
        out.append(part.trimmed().toInt());
    return out;
}

QString everyNth(int n, int count)
{
    if (n < 2)
        return QString();
    QStringList parts;
    // A 64-bit k cannot overflow when n is added near the int limit; n = 3 and count = 8 give
    // "1,4,7".
    for (qint64 k = 0; k < count; k += n)
        parts.append(QString::number(k + 1));
    return parts.join(QLatin1Char(','));
}

} // namespace RangeText
