// libFuzzer target: the SPC reader on arbitrary bytes, every getter of every
// subfile, and the folder import's reading of the file into matrix rows
// (built by scripts/fuzz.sh, not by the normal build).
#include <QByteArray>

#include <vector>

#include "import/spectra/readers/SpcFolderReader.h"
#include "import/spectra/readers/gramsspc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size));
    SpcFolderReader::FileSpectra spectra;
    QString error;
    SpcFolderReader::readBytes(bytes, QStringLiteral("fuzz.spc"), spectra, error);
    gramsspc r;
    if (!r.openBytes(bytes))
        return 0;
    std::vector<float> x, y;
    for (int n = 0; n <= r.subfileCount() + 1 && n < 64; ++n) {
        r.readSubheader(n);
        r.getXData(n, x);
        r.getYData(n, y);
        r.getSubfileYData(n, y);
        r.getFexp(n);
    }
    return 0;
}
