#pragma once

#include <QByteArray>
#include <QString>

#include "import/spectra/readers/ReadSpa_Result.h"

// Reader of SPA spectrum files (one spectrum per file).
//
// The binary header gives the point count (offset 564), the axis limits
// (floats at 576 and 580, first and last X in the order of the data), the
// offset of the text block (354) and, through the directory scanned from
// offset 288, the offset of the data block. The text block adds the final
// format, the instrument serial number and, for files whose header holds no
// usable axis limits, the limits from its first line with three numbers.
// Every offset and count is checked against the file; a file that cannot
// hold its spectrum is refused and the result is left as it was.
class SpaReader
{
public:
    static bool readspaFile(const QString& path, ReadSpa_Result& ret, QString* error = nullptr);
    static bool readSpaBytes(const QByteArray& bytes, ReadSpa_Result& ret, QString* error = nullptr);
};
