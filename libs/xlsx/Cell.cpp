/*
 * Stores a cell's value with its format and turns serial numbers into dates. dateTime() returns a
 * value when isDateTime() holds and the serial is in range.
 */
#include "xlsx/Cell.h"

#include <QDateTime>

#include <cmath>

namespace QXlsx {

Cell::Cell(const QVariant &value, CellType type, const Format &format, bool date1904)
    : m_value(value), m_format(format), m_type(type), m_date1904(date1904)
{
}

bool Cell::isDateTime() const
{
    return m_type == NumberType && m_value.type() == QVariant::Double && m_format.isDateTimeFormat();
}

QVariant Cell::dateTime() const
{
    if (!isDateTime())
        return QVariant();
    const QDateTime dt = dateTimeFromSerial(m_value.toDouble(), m_date1904);
    if (!dt.isValid())
        return QVariant();
    if (!m_format.hasTimePart())
        return dt.date();
    if (!m_format.hasDatePart())
        return dt.time();
    return dt;
}

QDateTime Cell::dateTimeFromSerial(double serial, bool date1904)
{
    // Serial 2958465 is 9999-12-31, the last day a workbook can show.
    if (!std::isfinite(serial) || serial < 0 || serial >= 2958466)
        return QDateTime();
    // Serial 45292.5 gives 45292 days and 43200000 ms, which is noon on 2024-01-01. A fraction
    // that rounds to a full day moves on to the next midnight, and this must happen before the
    // epoch is chosen, because the choice depends on the final day number.
    qint64 days = static_cast<qint64>(std::floor(serial));
    qint64 ms = std::llround((serial - std::floor(serial)) * 86400000.0);
    if (ms >= 86400000) {
        ++days;
        ms -= 86400000;
    }
    QDate epoch;
    if (date1904)
        epoch = QDate(1904, 1, 1);
    else if (days < 61) // before the 29 February 1900 the 1900 system counts wrongly
        epoch = QDate(1899, 12, 31);
    else
        epoch = QDate(1899, 12, 30);
    // UTC: a wall-clock time that no daylight-saving gap can invalidate.
    return QDateTime(epoch.addDays(days), QTime(0, 0).addMSecs(static_cast<int>(ms)), Qt::UTC);
}

} // namespace QXlsx
