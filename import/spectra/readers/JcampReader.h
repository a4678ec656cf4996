#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "import/spectra/readers/ReadJcamp_Result.h"

// Reads a JCAMP-DX file for the import: decodes its bytes to text, parses it
// with the source its type names and gathers its spectra as rows on one
// axis. Data sets without points add no row, nor do peak tables in a file
// that also holds a full spectrum; a data set on another axis than the
// file's first spectrum is resampled onto that axis, so that the rows of a
// file always line up.
class JcampReader
{
public:
    // How the bytes become text: Ansi is UTF-8 when the bytes are valid
    // UTF-8 and GBK otherwise; the other two are UTF-8.
    enum Encoding { Ansi = 0, Utf8 = 1, Utf8WithoutBom = 2 };

    static QString decodeText(const QByteArray& bytes, int encoding);

    // False, with a message in error, for a file that cannot be read, is of
    // no known JCAMP-DX type, holds a table whose point count is not the
    // declared one, or holds no spectrum; the message says why. The parser's
    // warnings are added to warnings in every case.
    static bool readJcampFile(const QString& path, int encoding, ReadJcamp_Result& result, QStringList& warnings,
                              QString& error);
    static bool readJcampBytes(const QByteArray& bytes, int encoding, ReadJcamp_Result& result,
                               QStringList& warnings, QString& error);
};
