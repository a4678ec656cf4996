#pragma once

#include <QByteArray>
#include <QString>

#include "import/spectra/readers/ReadFoss_Result.h"

// Reader of FOSS text spectrum files.
//
// Lines holding "#" are header lines: NX_VARIABLES, NY_VARIABLES,
// FIRST_WAVELENGTH, LAST_WAVELENGTH, WAVELENGTH_INCREMENT (the value after
// the last "=") and one YNAME line per Y column. Every other line is data:
// a sample is its identifier followed by NX_VARIABLES spectral values, then
// NY_VARIABLES Y values, on as many lines as the writer chose; with no Y
// values, the line after a sample's spectral values closes it.
//
// The full read refuses a file whose samples do not add up (a sample with
// more or fewer values than the header announces), so that a matrix built
// from the result never shifts values between samples. Numbers are read in
// the C locale, text as UTF-8.
class FossReader
{
public:
    // Full read: header, names, spectral and Y values.
    static bool readFossFile(const QString& path, ReadFoss_Result& result, QString* error = nullptr);
    // Header read: the five numbers only, up to the first line without "#".
    static bool readFossFileDescriptionsInfo(const QString& path, ReadFoss_Result& result);

    // The same on bytes in memory; path names the samples.
    static bool parseFoss(const QByteArray& bytes, const QString& path, ReadFoss_Result& result,
                          QString* error = nullptr);
    static void parseFossHeader(const QByteArray& bytes, ReadFoss_Result& result);
};
