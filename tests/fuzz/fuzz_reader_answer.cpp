// libFuzzer target: the parsers of the reader process's answers (MATLAB
// listing and variables, .xls sheets and one sheet's cells), which this
// program reads as hostile, on arbitrary bytes. The first byte picks the
// answer (0 listing, 1 variables, 2 sheets, 3 cells), the second how many
// variables were asked for; the rest is what the process wrote. Seeds are
// real answers (make_answer_seeds).
#include "import/core/CellGrid.h"
#include "import/core/MatFileReader.h"
#include "import/core/MatReaderProtocol.h"
#include "import/core/TextTableReader.h"
#include "import/core/XlsReaderProtocol.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    const int kind = data[0] % 4;
    const int asked = data[1] % 9;
    size_t at = 2;
    const ReaderProtocol::Source source = [&](char* to, qint64 bytes) {
        if (bytes < 0 || size - at < size_t(bytes))
            return false;
        std::memcpy(to, data + at, size_t(bytes));
        at += size_t(bytes);
        return true;
    };
    using Parse = ReaderProtocol::Parse;
    switch (kind) {
    case 0: {
        QVector<MatVariableInfo> infos;
        const Parse p = MatReaderProtocol::readListAnswer(source, infos);
        if (p != Parse::Read && !infos.isEmpty())
            __builtin_trap();
        break;
    }
    case 1: {
        QVector<MatVariableRead> reads;
        const Parse p = MatReaderProtocol::readReadAnswer(source, asked, reads);
        if (p == Parse::Read && reads.size() != asked)
            __builtin_trap();
        if (p != Parse::Read && !reads.isEmpty())
            __builtin_trap();
        for (const MatVariableRead& r : reads)
            if (r.values.n_elem > MatFileReader::MaxValues)
                __builtin_trap();
        break;
    }
    case 2: {
        XlsReaderProtocol::Status status;
        QVector<XlsReaderProtocol::Sheet> sheets;
        const Parse p = XlsReaderProtocol::readSheets(source, status, sheets);
        if ((p != Parse::Read || status != XlsReaderProtocol::Status::Read) && !sheets.isEmpty())
            __builtin_trap();
        break;
    }
    default: {
        XlsReaderProtocol::Status status;
        CellGrid grid;
        const Parse p = XlsReaderProtocol::readSheet(source, status, grid);
        if ((p != Parse::Read || status != XlsReaderProtocol::Status::Read) && grid.rowCount() != 0)
            __builtin_trap();
        if (qint64(grid.rowCount()) * grid.columnCount() > TextTableReader::maxCells)
            __builtin_trap();
        break;
    }
    }
    return 0;
}
