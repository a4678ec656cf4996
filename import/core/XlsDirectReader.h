#pragma once

#include "import/core/XlsReaderProtocol.h"

#include <QString>
#include <QVector>

// Reads Excel 97-2003 workbooks (.xls) through FreeXL in this process. Only
// the reader process (lumetrix_file_reader) calls it: FreeXL reads past its
// buffers and allocates what a damaged workbook declares, so the program
// itself reads workbooks through XlsWorkbookReader, which asks that process.
// A compound file whose directory names an entry longer than the format
// allows is refused before FreeXL sees it (FreeXL would read the name past
// a buffer on its stack).
class XlsDirectReader
{
public:
    using Status = XlsReaderProtocol::Status;

    // The readable sheets in workbook order (a sheet whose name FreeXL
    // cannot give, or gives longer than the answer allows, is left out),
    // each with whether it holds a cell.
    static Status sheets(const QString& path, QVector<XlsReaderProtocol::Sheet>& sheets);
    // Writes the answer for the named sheet (the last of that name should
    // two match): its size, up to the last row and column that hold a cell
    // (formatted rows and columns beyond are no data), then every cell, row
    // by row. False when the answer could not be written.
    static bool writeSheet(const QString& path, const QString& sheetName, XlsReaderProtocol::SheetWriter& out);
};
