// libFuzzer target: the .xlsx import (the sheet list, then each sheet read
// into the preview's cell grid) on arbitrary bytes.
#include "FuzzInput.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsxSheetGrid.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".xlsx");
    QString message;
    const QStringList names = XlsxSheetGrid::sheetNames(path, message);
    for (int i = 0; i < names.size() && i < 4; ++i) {
        CellGrid grid;
        QString why;
        if (XlsxSheetGrid::read(path, names[i], grid, why) == XlsxSheetGrid::Ok
            && qint64(grid.rowCount()) * grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
    }
    return 0;
}
