// libFuzzer target: the SPA reader on arbitrary bytes.
#include <QByteArray>

#include "import/spectra/readers/SpaReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ReadSpa_Result r;
    SpaReader::readSpaBytes(QByteArray::fromRawData(reinterpret_cast<const char*>(data), int(size)), r);
    return 0;
}
