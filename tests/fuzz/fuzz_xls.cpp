// libFuzzer target: the .xls import on arbitrary bytes, as the program
// reads a workbook: through the reader process (lumetrix_file_reader, built
// beside this target), whose FreeXL may crash, hang or exhaust its memory
// limit on a damaged workbook. Here it must only ever give sheet names and
// grids within bounds, or a message. The coverage that guides the fuzzer is
// this side's: the request and the parsing of the answer
// (fuzz_reader_answer fuzzes that parsing on its own).
#include "FuzzInput.h"
#include "import/core/ReaderProcess.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsWorkbookReader.h"

#include <QFileInfo>

#include <memory>

namespace {

std::unique_ptr<ReaderProcess> reader;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString beside = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    reader.reset(new ReaderProcess(QFileInfo(beside).absolutePath() + QLatin1Char('/')
                                   + QLatin1String(ReaderProcess::ProgramName)));
    // Within libFuzzer's own limit of an input's time.
    reader->setTimeouts(10 * 1000, 20 * 1000);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".xls");
    QStringList names, nonEmpty;
    QString message;
    if (!XlsWorkbookReader::sheetNames(*reader, path, names, message)) {
        if (message.isEmpty() || !names.isEmpty())
            __builtin_trap();
        return 0;
    }
    XlsWorkbookReader::sheetNames(*reader, path, nonEmpty, message, true);
    for (int i = 0; i < names.size() && i < 2; ++i) {
        const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(*reader, path, names[i]);
        if (r.ok && qint64(r.grid.rowCount()) * r.grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
        if (!r.ok && r.message.isEmpty())
            __builtin_trap();
    }
    return 0;
}
