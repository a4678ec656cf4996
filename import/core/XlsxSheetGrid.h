#pragma once

#include "import/core/CellGrid.h"

#include <QString>
#include <QStringList>

// Reads one worksheet of an .xlsx workbook into a grid of cells: rows 1 to
// the sheet's last used row, columns 1 to its last used column (leading
// empty lines kept). Dates come as date-times, numbers as doubles.
class XlsxSheetGrid
{
public:
    enum Status
    {
        Ok,
        NotWorksheet, // a chart sheet or no sheet of that name: nothing to show
        Failed        // the workbook or sheet is damaged or too large (see message)
    };

    // The sheet names in workbook order; empty with a message when the
    // workbook cannot be read.
    static QStringList sheetNames(const QString& path, QString& message);
    static Status read(const QString& path, const QString& sheetName, CellGrid& grid, QString& message);
};
