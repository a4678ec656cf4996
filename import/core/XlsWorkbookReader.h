#pragma once

#include "import/core/CellGrid.h"

#include <QString>
#include <QStringList>

class ReaderProcess;
class ReaderWait;

// Reads Excel 97-2003 workbooks (.xls): the sheet names and one sheet as a
// grid of cells. Numbers keep their full precision; texts, dates and times
// arrive as text.
//
// FreeXL, which reads them, cannot be trusted with a damaged workbook (it
// reads past its buffers, crashes, and allocates whatever the sheet
// dimensions declare), so the workbook is read in the reader process
// (ReaderProcess, XlsDirectReader there) under a memory limit, and its
// answer is parsed as hostile (XlsReaderProtocol). A reader that crashes or
// answers wrongly gives the message of a damaged workbook; one that gives no
// answer in time, or is killed, says so; either way there is no sheet.
//
// Given a ReaderWait, the wait for the reader runs an event loop and the
// user may cancel it: the reading then fails with `cancelled` set.
class XlsWorkbookReader
{
public:
    struct Result
    {
        bool ok = false;
        bool cancelled = false; // the user stopped the reading
        QString message;
        CellGrid grid;
    };
    struct Sheets
    {
        bool ok = false;
        bool cancelled = false;
        QString message;
        QStringList names;
    };

    // The readable sheet names in workbook order; false with a message when
    // the file cannot be opened.
    static bool sheetNames(const QString& path, QStringList& names, QString& message);
    // The same, only the sheets that hold at least one cell.
    static bool nonEmptySheetNames(const QString& path, QStringList& names, QString& message);
    // The named sheet (the last of that name should two match). A sheet
    // larger than the reader accepts is refused with a message.
    static Result readSheet(const QString& path, const QString& sheetName, ReaderWait* wait = nullptr);
    // The readable sheet names (onlyNonEmpty: those that hold at least one
    // cell), with the user's wait.
    static Sheets listSheets(const QString& path, ReaderWait* wait, bool onlyNonEmpty = false);

    // What the user reads when the reading of a workbook was cancelled.
    static QString cancelledMessage();

    // The same through a given reader process (its program and timeouts).
    static bool sheetNames(const ReaderProcess& process, const QString& path, QStringList& names, QString& message,
                           bool onlyNonEmpty = false);
    static Sheets listSheets(const ReaderProcess& process, const QString& path, bool onlyNonEmpty = false);
    static Result readSheet(const ReaderProcess& process, const QString& path, const QString& sheetName);
};
