// libFuzzer target: the .xls import through FreeXL (the sheet lists, then
// each sheet read into the preview's cell grid) on arbitrary bytes.
#include "FuzzInput.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".xls");
    QStringList names, nonEmpty;
    QString message;
    if (!XlsWorkbookReader::sheetNames(path, names, message))
        return 0;
    XlsWorkbookReader::nonEmptySheetNames(path, nonEmpty, message);
    for (int i = 0; i < names.size() && i < 4; ++i) {
        const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(path, names[i]);
        if (r.ok && qint64(r.grid.rowCount()) * r.grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
    }
    return 0;
}
