#pragma once

#include "import/core/CellGrid.h"

#include <QString>
#include <QStringList>

class ReaderProcess;

// Reads Excel 97-2003 workbooks (.xls): the sheet names and one sheet as a
// grid of cells. Numbers keep their full precision; texts, dates and times
// arrive as text.
//
// FreeXL, which reads them, cannot be trusted with a damaged workbook (it
// reads past its buffers, crashes, and allocates whatever the sheet
// dimensions declare), so the workbook is read in the reader process
// (ReaderProcess, XlsDirectReader there) under a memory limit, and its
// answer is parsed as hostile (XlsReaderProtocol). A reader that crashes,
// stops answering or answers wrongly gives the message of a damaged
// workbook, and no sheet.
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

    // The same through a given reader process (its program and timeouts).
    static bool sheetNames(const ReaderProcess& process, const QString& path, QStringList& names, QString& message,
                           bool onlyNonEmpty = false);
    static Result readSheet(const ReaderProcess& process, const QString& path, const QString& sheetName);
};
