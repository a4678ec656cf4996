#pragma once

#include <QString>

namespace QXlsx {

// A sheet of a workbook, as listed in the workbook: a worksheet holding
// cells, or a chart sheet holding none.
class AbstractSheet
{
public:
    enum SheetType { ST_WorkSheet, ST_ChartSheet };

    AbstractSheet(const QString &name, SheetType type);
    virtual ~AbstractSheet();
    AbstractSheet(const AbstractSheet &) = delete;
    AbstractSheet &operator=(const AbstractSheet &) = delete;

    QString sheetName() const { return m_name; }
    SheetType sheetType() const { return m_type; }

private:
    QString m_name;
    SheetType m_type;
};

} // namespace QXlsx
