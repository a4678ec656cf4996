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

// Some cell of the row (column -1) or of the column (row -1) holds a value.
bool holdsCell(const CellGrid& grid, int row, int column)
{
    for (int k = 0; k < (row >= 0 ? grid.columnCount() : grid.rowCount()); ++k)
        if ((row >= 0 ? grid.at(row, k) : grid.at(k, column)).isValid())
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The reader is built with the sanitizers as this target is, but its
    // error output goes nowhere and whatever ends it reads here as a damaged
    // workbook: its reports are never seen. Its leak check at exit scanned its
    // memory on every run, and on a workbook that FreeXL leaks on (many
    // damaged ones) it took a second more to print the leaks with their
    // sources and turned a whole answer into a damaged workbook, whose grid
    // was then never checked. The program's reader has no such check; its leaks end
    // with it. The reader inherits these (read by this process at its start
    // only).
    qputenv("ASAN_OPTIONS", qgetenv("ASAN_OPTIONS") + ":detect_leaks=0:symbolize=0");
    qputenv("UBSAN_OPTIONS", qgetenv("UBSAN_OPTIONS") + ":symbolize=0");
    // Starting the reader is most of an input's time. It does no algebra,
    // but OpenBLAS, which comes with the libraries it links, would start a
    // thread per core at each start (a fifth of it on a busy machine).
    qputenv("OPENBLAS_NUM_THREADS", "1");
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
    // The sheets listed as holding cells, asked for (a run of the reader,
    // most of an input's time) once a sheet reads with cells.
    bool listed = false;
    for (int i = 0; i < names.size() && i < 2; ++i) {
        const XlsWorkbookReader::Result r = XlsWorkbookReader::readSheet(*reader, path, names[i]);
        if (r.ok && qint64(r.grid.rowCount()) * r.grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
        if (!r.ok && r.message.isEmpty())
            __builtin_trap();
        if (!r.ok || r.grid.isEmpty())
            continue;
        if (!listed) {
            listed = true;
            XlsWorkbookReader::sheetNames(*reader, path, nonEmpty, message, true);
        }
        // A sheet is read up to its last row and column that hold a cell,
        // and one not listed as holding any reads empty.
        if (!nonEmpty.contains(names[i]) || !holdsCell(r.grid, r.grid.rowCount() - 1, -1)
            || !holdsCell(r.grid, -1, r.grid.columnCount() - 1))
            __builtin_trap();
    }
    return 0;
}
