// libFuzzer target: the delimited text import on arbitrary bytes, in its
// three ways of splitting lines: the separator found by the reader, one the
// user typed (here of two characters) and each line's own.
#include "FuzzInput.h"
#include "import/core/TextTableReader.h"

namespace {

void check(const TextTableReader::Result& r)
{
    if (r.ok && qint64(r.grid.rowCount()) * r.grid.columnCount() > TextTableReader::maxCells)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString path = FuzzInput::write(data, size, ".csv");
    const TextTableReader::Result found = TextTableReader::readAuto(path);
    check(found);
    // A file refused as no table is refused whatever the separator.
    if (!found.ok && !found.message.isEmpty())
        return 0;
    check(TextTableReader::readWith(path, QStringLiteral(";;")));
    check(TextTableReader::readEachLineOwnSeparator(path));
    return 0;
}
