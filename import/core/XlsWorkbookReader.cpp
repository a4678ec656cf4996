#include "import/core/XlsWorkbookReader.h"

#include "import/core/ReaderProcess.h"
#include "import/core/XlsReaderProtocol.h"

#include <QCoreApplication>
#include <QFile>

namespace {

QString damagedMessage()
{
    return QCoreApplication::translate("XlsWorkbookReader", "The workbook is damaged and cannot be read.");
}

// The message for a reader that gave no whole answer.
QString endingMessage(const ReaderProcess& process, ReaderProcess::Ending ending)
{
    switch (ending) {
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
    case ReaderProcess::Ending::OutOfMemory:
        return QCoreApplication::translate("XlsWorkbookReader", "The table is too large to be imported.");
    case ReaderProcess::Ending::Answered:
    case ReaderProcess::Ending::Damaged:
    case ReaderProcess::Ending::TimedOut:
        break;
    }
    return damagedMessage();
}

// The message for a workbook the reader refused.
QString statusMessage(XlsReaderProtocol::Status status, const QString& sheetName)
{
    switch (status) {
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

bool XlsWorkbookReader::sheetNames(const QString& path, QStringList& names, QString& message)
{
    return sheetNames(ReaderProcess(), path, names, message);
}

bool XlsWorkbookReader::nonEmptySheetNames(const QString& path, QStringList& names, QString& message)
{
    return sheetNames(ReaderProcess(), path, names, message, true);
}

XlsWorkbookReader::Result XlsWorkbookReader::readSheet(const QString& path, const QString& sheetName)
{
    return readSheet(ReaderProcess(), path, sheetName);
}

bool XlsWorkbookReader::sheetNames(const ReaderProcess& process, const QString& path, QStringList& names,
                                   QString& message, bool onlyNonEmpty)
{
    names.clear();
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::XlsSheets;
    request.file = QFile::encodeName(path);
    XlsReaderProtocol::Status status = XlsReaderProtocol::Status::Damaged;
    QVector<XlsReaderProtocol::Sheet> sheets;
    const ReaderProcess::Ending ending = process.run(request, [&](const ReaderProtocol::Source& source) {
        return XlsReaderProtocol::readSheets(source, status, sheets);
    });
    if (ending != ReaderProcess::Ending::Answered) {
        message = endingMessage(process, ending);
        return false;
    }
    if (status != XlsReaderProtocol::Status::Read) {
        message = statusMessage(status, QString());
        return false;
    }
    for (const XlsReaderProtocol::Sheet& sheet : sheets)
        if (!onlyNonEmpty || sheet.holdsCells)
            names.append(sheet.name);
    return true;
}

XlsWorkbookReader::Result XlsWorkbookReader::readSheet(const ReaderProcess& process, const QString& path,
                                                       const QString& sheetName)
{
    Result r;
    ReaderProtocol::Request request;
    request.command = ReaderProtocol::Command::XlsSheet;
    request.file = QFile::encodeName(path);
    request.names = {sheetName.toUtf8()};
    XlsReaderProtocol::Status status = XlsReaderProtocol::Status::Damaged;
    CellGrid grid;
    const ReaderProcess::Ending ending = process.run(request, [&](const ReaderProtocol::Source& source) {
        return XlsReaderProtocol::readSheet(source, status, grid);
    });
    if (ending != ReaderProcess::Ending::Answered) {
        r.message = endingMessage(process, ending);
        return r;
    }
    if (status != XlsReaderProtocol::Status::Read) {
        r.message = statusMessage(status, sheetName);
        return r;
    }
    r.grid = std::move(grid);
    r.ok = true;
    return r;
}
