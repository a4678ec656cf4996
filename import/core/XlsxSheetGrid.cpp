/*
 * Reads sheet names and single worksheets of a workbook through QXlsx, within the calling process.
 * Both functions open the document anew, so nothing is kept between calls. A failure comes with a
 * message, while NotWorksheet comes without one.
 */
#include "import/core/XlsxSheetGrid.h"

#include "import/core/TextTableReader.h"

#include "xlsx/Document.h"
#include "xlsx/Worksheet.h"

#include <QCoreApplication>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("XlsxSheetGrid", text);
}
} // namespace

QStringList XlsxSheetGrid::sheetNames(const QString& path, QString& message)
{
    QXlsx::Document doc(path);
    if (!doc.isLoadPackage()) {
        message = tr("The workbook cannot be read: %1").arg(doc.errorString());
        return QStringList();
    }
    return doc.sheetNames();
}

XlsxSheetGrid::Status XlsxSheetGrid::read(const QString& path, const QString& sheetName, CellGrid& grid,
                                          QString& message)
{
    QXlsx::Document doc(path);
    if (!doc.isLoadPackage()) {
        message = tr("The workbook cannot be read: %1").arg(doc.errorString());
        return Failed;
    }
    // Separates a name the workbook does not list from a listed sheet that fails to load, which
    // gives Failed below.
    if (!doc.sheetNames().contains(sheetName))
        return NotWorksheet;
    QXlsx::AbstractSheet* sheet = doc.sheet(sheetName);
    if (!sheet) {
        message = tr("The sheet \"%1\" cannot be read: %2").arg(sheetName, doc.errorString());
        return Failed;
    }
    auto* ws = dynamic_cast<QXlsx::Worksheet*>(sheet);
    if (!ws)
        return NotWorksheet;
    // The size counts from the first row and column, not from where the range begins: cells in
    // B3:D5 give 5 rows and 4 columns. An invalid range gives an empty grid and Ok.
    const QXlsx::CellRange range = ws->dimension();
    const int rows = range.isValid() ? range.lastRow() : 0;
    const int cols = range.isValid() ? range.lastColumn() : 0;
    // Multiplied in 64 bits, as 1048576 rows by 16384 columns would overflow an int.
    if (qint64(rows) * qint64(cols) > TextTableReader::maxCells) {
        message = tr("The table is too large to be imported.");
        return Failed;
    }
    grid.resize(rows, cols);
    for (int i = 0; i < rows; ++i) {
        QVariant* row = grid.rowData(i);
        // QXlsx counts rows and columns from 1 and the grid from 0, so row 0, column 0 takes cell
        // A1.
        for (int j = 0; j < cols; ++j)
            row[j] = ws->read(i + 1, j + 1);
    }
    return Ok;
}
