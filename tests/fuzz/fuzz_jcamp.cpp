// libFuzzer target: the JCAMP-DX reader (all three sources and the import's
// gathering of rows) on arbitrary bytes.
#include <QByteArray>
#include <QStringList>

#include "import/spectra/readers/JcampReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    ReadJcamp_Result r;
    QStringList warnings;
    QString error;
    if (JcampReader::readJcampBytes(bytes, JcampReader::Ansi, r, warnings, error)) {
        // What the import relies on: one whole row per sample, and an X for
        // every point of the rows.
        if (r.xCount < 1 || r.xValues.size() != size_t(r.sampleNames.size()) * size_t(r.xCount)
            || r.xAxis.size() != size_t(r.xCount))
            __builtin_trap();
    }
    return 0;
}
