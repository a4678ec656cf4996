/*
 * Reads .xls workbooks by sending a request to the reader process and turning its answer into
 * names, a grid or a message for the user. The overloads without a ReaderProcess make one and pass
 * on to those that take it, where listSheets() and readSheet() do the work. Both judge the outcome
 * in two steps: first how the process ended, then, if it answered, the status inside the answer. A
 * result is marked ok only after both have passed.
 */
#include "import/core/XlsWorkbookReader.h"

#include "import/core/ReaderProcess.h"
#include "import/core/XlsReaderProtocol.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace {

QString damagedMessage()
{
    return QCoreApplication::translate("XlsWorkbookReader", "The workbook is damaged and cannot be read.");
}

// The message for a reader that gave no whole answer.
QString endingMessage(const ReaderProcess& process, ReaderProcess::Ending ending)
{
    switch (ending) {
    // Missing names the program by its fixed name, while NotStarted below shows what
    // process.program() gives.
    case ReaderProcess::Ending::Missing:
        return QCoreApplication::translate("XlsWorkbookReader",
                                           "Excel 97-2003 workbooks are read by %1, which is missing beside the "
                                           "program.")
            .arg(QLatin1String(ReaderProcess::ProgramName));
    case ReaderProcess::Ending::NotStarted:
        return QCoreApplication::translate("XlsWorkbookReader",
                                           "Excel 97-2003 workbooks are read by %1, which could not be started.")
            .arg(process.program());
    case ReaderProcess::Ending::TooLong:
        return QCoreApplication::translate("XlsWorkbookReader", "Open File Failed.");
    // Shares its text with Status::TooLarge, so the user reads the same whether memory ran out or
    // the reader refused the size.
    case ReaderProcess::Ending::OutOfMemory:
        return QCoreApplication::translate("XlsWorkbookReader", "The table is too large to be imported.");
    case ReaderProcess::Ending::TimedOut:
        return QCoreApplication::translate("XlsWorkbookReader",
                                           "The workbook could not be read in time: its reader stopped answering "
                                           "and was ended. The file may be damaged.");
    case ReaderProcess::Ending::Stopped:
        return QCoreApplication::translate("XlsWorkbookReader",
                                           "The workbook could not be read: its reader was killed before it had "
                                           "answered.");
    case ReaderProcess::Ending::Cancelled:
        return XlsWorkbookReader::cancelledMessage();
    // An answer that could not be parsed gets the message of a damaged workbook. Answered is
    // listed to complete the cases; the callers here ask for a message only for other endings.
    case ReaderProcess::Ending::Answered:
    case ReaderProcess::Ending::Damaged:
        break;
    }
    return damagedMessage();
}

// The message for a workbook the reader refused.
QString statusMessage(XlsReaderProtocol::Status status, const QString& sheetName)
{
    switch (status) {
    // Read has no message; the callers here handle it before they ask.
    case XlsReaderProtocol::Status::Read:
        return QString();
    case XlsReaderProtocol::Status::Damaged:
        return damagedMessage();
    case XlsReaderProtocol::Status::OpenFailed:
        return QCoreApplication::translate("XlsWorkbookReader", "Please Close the Current File.");
    case XlsReaderProtocol::Status::NoHandle:
        return QCoreApplication::translate("XlsWorkbookReader", "Open File Failed.");
    case XlsReaderProtocol::Status::NoSheet:
        return QCoreApplication::translate("XlsWorkbookReader", "The sheet \"%1\" cannot be read.")
            .arg(sheetName);
    case XlsReaderProtocol::Status::TooLarge:
        return QCoreApplication::translate("XlsWorkbookReader", "The table is too large to be imported.");
    }
    return damagedMessage();
}

} // namespace

QString XlsWorkbookReader::cancelledMessage()
{
    return QCoreApplication::translate("XlsWorkbookReader", "The reading of the workbook was cancelled.");
}

bool XlsWorkbookReader::sheetNames(const QString& path, QStringList& names, QString& message)
{
    // The temporary process lives until the call has returned, so passing it by reference is
    // sound.
    return sheetNames(ReaderProcess(), path, names, message);
}

bool XlsWorkbookReader::nonEmptySheetNames(const QString& path, QStringList& names, QString& message)
{
    return sheetNames(ReaderProcess(), path, names, message, true);
}

XlsWorkbookReader::Result XlsWorkbookReader::readSheet(const QString& path, const QString& sheetName,
                                                       ReaderWait* wait)
{
    ReaderProcess process;
    // With the default of a null wait, the reading has no ReaderWait through which the user could
    // cancel it.
    process.setWait(wait);
    return readSheet(process, path, sheetName);
}

XlsWorkbookReader::Sheets XlsWorkbookReader::listSheets(const QString& path, ReaderWait* wait, bool onlyNonEmpty)
{
    ReaderProcess process;
    process.setWait(wait);
    return listSheets(process, path, onlyNonEmpty);
}

bool XlsWorkbookReader::sheetNames(const ReaderProcess& process, const QString& path, QStringList& names,
                                   QString& message, bool onlyNonEmpty)
{
    Sheets listed = listSheets(process, path, onlyNonEmpty);
    // The names are replaced even on failure, then by an empty list, since listSheets() fills them
    // only on success. The message is left as it was when the listing succeeds.
    names = std::move(listed.names);
    if (!listed.ok)
        message = listed.message;
    // A cancelled reading shows here only as false with its message; a caller that must tell it
    // from a failure needs listSheets() and its cancelled flag.
    return listed.ok;
}

XlsWorkbookReader::Sheets XlsWorkbookReader::listSheets(const ReaderProcess& process, const QString& path,
                                                        bool onlyNonEmpty)
{
    Sheets r;
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::XlsSheets;
    // The path travels as bytes in the encoding the system uses for file names, unlike sheet
    // names, which are sent as UTF-8.
    request.file = QFile::encodeName(path);
    XlsReaderProtocol::Status status = XlsReaderProtocol::Status::Damaged;
    QVector<XlsReaderProtocol::Sheet> sheets;
    // The parser runs inside run() and fills status and sheets by reference, so both must be
    // declared before the call and read only after it.
    const ReaderProcess::Ending ending = process.run(request, [&](const ReaderProtocol::Source& source) {
        return XlsReaderProtocol::readSheets(source, status, sheets);
    });
    // The status means something only for an answered request, so the ending is checked first.
    // Cancelling sets its own flag besides the message, so a caller can tell it from a failure.
    if (ending != ReaderProcess::Ending::Answered) {
        r.cancelled = ending == ReaderProcess::Ending::Cancelled;
        r.message = endingMessage(process, ending);
        return r;
    }
    if (status != XlsReaderProtocol::Status::Read) {
        r.message = statusMessage(status, QString());
        return r;
    }
    // Keeps the order of the answer. A sheet too large to be read also carries holdsCells, so it
    // stays in the filtered list and is refused with a message when it is read.
    for (const XlsReaderProtocol::Sheet& sheet : sheets)
        if (!onlyNonEmpty || sheet.holdsCells)
            r.names.append(sheet.name);
    r.ok = true;
    return r;
}

XlsWorkbookReader::Result XlsWorkbookReader::readSheet(const ReaderProcess& process, const QString& path,
                                                       const QString& sheetName)
{
    Result r;
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::XlsSheet;
    request.file = QFile::encodeName(path);
    // The same encoding in which writeSheets() sends the names, so a name taken from the list goes
    // back unchanged.
    request.names = {sheetName.toUtf8()};
    XlsReaderProtocol::Status status = XlsReaderProtocol::Status::Damaged;
    CellGrid grid;
    const ReaderProcess::Ending ending = process.run(request, [&](const ReaderProtocol::Source& source) {
        return XlsReaderProtocol::readSheet(source, status, grid);
    });
    if (ending != ReaderProcess::Ending::Answered) {
        r.cancelled = ending == ReaderProcess::Ending::Cancelled;
        r.message = endingMessage(process, ending);
        return r;
    }
    // A refused sheet leaves through here with r.grid still empty; the grid is moved into the
    // result only for Read.
    if (status != XlsReaderProtocol::Status::Read) {
        r.message = statusMessage(status, sheetName);
        return r;
    }
    r.grid = std::move(grid);
    r.ok = true;
    return r;
}
