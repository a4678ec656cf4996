#pragma once

#include "xlsx/Format.h"

#include <QVariant>

namespace QXlsx {

// One stored cell of a worksheet. value() is what the file stores: a number
// as double, text as QString, a boolean as bool, an error such as "#N/A" as
// QString; a formula cell holds its cached result. Date and time cells hold
// the spreadsheet serial number; dateTime() converts it.
class Cell
{
public:
    enum CellType {
        BooleanType,
        NumberType,
        ErrorType,
        SharedStringType,
        StringType,
        InlineStringType
    };

    Cell() = default;
    Cell(const QVariant &value, CellType type, const Format &format = Format(),
         bool date1904 = false);

    CellType cellType() const { return m_type; }
    QVariant value() const { return m_value; }
    Format format() const { return m_format; }

    // A number shown through a date or time format.
    bool isDateTime() const;
    // For a date-time cell, a QDateTime, a QDate (date-only formats) or a
    // QTime (time-only formats); otherwise an empty variant.
    QVariant dateTime() const;

    // Converts a spreadsheet serial number (days since the workbook's epoch,
    // with the 1900 leap-year quirk of the 1900 system) to a date-time.
    static QDateTime dateTimeFromSerial(double serial, bool date1904);

private:
    QVariant m_value;
    Format m_format;
    CellType m_type = NumberType;
    bool m_date1904 = false;
};

} // namespace QXlsx
