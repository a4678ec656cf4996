// libFuzzer target: the .xls import on arbitrary bytes, read in this process
// as the reader process (lumetrix_file_reader) reads a workbook for the
// program: XlsDirectReader lists the sheets and writes a sheet's answer
// through FreeXL, and the answer is parsed here as the program parses the
// reader's (XlsReaderProtocol). It must only ever give sheet names and grids
// within bounds, or a refusal. Starting a reader process for every input
// allowed about ten inputs a second; here it is hundreds, and the coverage
// that guides the fuzzer is that of the reading itself. What FreeXL loses is
// released after each input (FreeXLArena); its own faults (it reads past its
// buffers on some damaged workbooks) end the input as a finding, which
// scripts/fuzz.sh tells apart from ours and fuzzes on past.
#include "FreeXLArena.h"
#include "FuzzInput.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsDirectReader.h"
#include "import/core/XlsReaderProtocol.h"

#include <QBuffer>
#include <QVector>

#include <cstring>

namespace {

using Status = XlsReaderProtocol::Status;

// Some cell of the row (column -1) or of the column (row -1) holds a value.
bool holdsCell(const CellGrid& grid, int row, int column)
{
    for (int k = 0; k < (row >= 0 ? grid.columnCount() : grid.rowCount()); ++k)
        if ((row >= 0 ? grid.at(row, k) : grid.at(k, column)).isValid())
            return true;
    return false;
}

// The bytes of an answer as the program reads them from the reader's pipe.
ReaderProtocol::Source sourceOf(const QByteArray& answer, qint64& at)
{
    return [&answer, &at](char* to, qint64 bytes) {
        if (bytes < 0 || answer.size() - at < bytes)
            return false;
        std::memcpy(to, answer.constData() + at, size_t(bytes));
        at += bytes;
        return true;
    };
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".xls");
    // Every workbook of the input is closed when it ends.
    struct Release
    {
        ~Release() { FreeXLArena::release(); }
    } release;

    // The listing, written and read back as the reader process answers it.
    QVector<XlsReaderProtocol::Sheet> listed;
    const Status opened = XlsDirectReader::sheets(path, listed);
    QBuffer listing;
    listing.open(QIODevice::WriteOnly);
    if (!XlsReaderProtocol::writeSheets(listing, opened, listed))
        __builtin_trap();
    qint64 at = 0;
    Status status = Status::Damaged;
    QVector<XlsReaderProtocol::Sheet> sheets;
    if (XlsReaderProtocol::readSheets(sourceOf(listing.data(), at), status, sheets) != ReaderProtocol::Parse::Read
        || status != opened || at != listing.data().size())
        __builtin_trap();
    if (status != Status::Read) {
        if (!sheets.isEmpty())
            __builtin_trap();
        return 0;
    }

    // The first two sheets, each read whole.
    for (int i = 0; i < sheets.size() && i < 2; ++i) {
        QBuffer answer;
        answer.open(QIODevice::WriteOnly);
        XlsReaderProtocol::SheetWriter writer(answer);
        if (!XlsDirectReader::writeSheet(path, sheets[i].name, writer))
            __builtin_trap();
        at = 0;
        CellGrid grid;
        const ReaderProtocol::Parse parsed = XlsReaderProtocol::readSheet(sourceOf(answer.data(), at), status, grid);
        if (parsed == ReaderProtocol::Parse::OutOfMemory)
            continue;
        if (parsed != ReaderProtocol::Parse::Read || at != answer.data().size())
            __builtin_trap();
        if (status != Status::Read || grid.isEmpty())
            continue;
        if (qint64(grid.rowCount()) * grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
        // A sheet is read up to its last row and column that hold a cell,
        // and one that the listing says holds none reads empty. (Of two
        // sheets of one name, the last is read.)
        bool anyHolds = false;
        for (const XlsReaderProtocol::Sheet& s : sheets)
            anyHolds = anyHolds || (s.name == sheets[i].name && s.holdsCells);
        if (!anyHolds || !holdsCell(grid, grid.rowCount() - 1, -1) || !holdsCell(grid, -1, grid.columnCount() - 1))
            __builtin_trap();
    }
    return 0;
}
