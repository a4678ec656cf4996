#pragma once

#include "import/core/CellGrid.h"

#include <QString>
#include <QStringList>

// Reads Excel 97-2003 workbooks (.xls) through FreeXL: the sheet names and
// one sheet as a grid of cells. Numbers keep their full precision; texts,
// dates and times arrive as text.
class XlsWorkbookReader
{
public:
    struct Result
    {
        bool ok = false;
        QString message;
        CellGrid grid;
    };

    // The readable sheet names in workbook order; false with a message when
    // the file cannot be opened.
    static bool sheetNames(const QString& path, QStringList& names, QString& message);
    // The same, only the sheets that hold at least one cell.
    static bool nonEmptySheetNames(const QString& path, QStringList& names, QString& message);
    // The named sheet (the last of that name should two match). A sheet
    // larger than the reader accepts is refused with a message.
    static Result readSheet(const QString& path, const QString& sheetName);
};
