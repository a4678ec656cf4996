// libFuzzer target: the FOSS reader (full and header read) on arbitrary bytes.
#include <QByteArray>
#include <QString>

#include "import/spectra/readers/FossReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    ReadFoss_Result full;
    if (FossReader::parseFoss(bytes, QStringLiteral("f"), full)) {
        // What the import relies on: whole samples only.
        const size_t n = size_t(full.sampleNames.size());
        if (full.xValues.size() != n * size_t(full.xCount) || full.yValues.size() != n * size_t(full.yCount))
            __builtin_trap();
    }
    ReadFoss_Result header;
    FossReader::parseFossHeader(bytes, header);
    return 0;
}
