#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <armadillo>

#include "import/spectra/readers/SpectrumFile.h"

class gramsspc;

// Turns SPC files into matrix rows the way the SPC folder import stacks
// them: every subfile is one spectrum; an evenly spaced or shared-X file
// whose X falls is turned to rise (values reversed with it); the further
// subfiles of a file with X values per subfile are resampled onto its first
// subfile's axis (zero where they do not reach).
class SpcFolderReader
{
public:
    // Most values one import holds (1 GiB of doubles): a folder of large
    // files is refused rather than allowed to exhaust memory. One file
    // yields at most SpectrumFile::valueLimit(its size) values, so that a
    // small file whose many subfiles are each resampled onto a long first
    // axis is refused before its rows are made.
    static constexpr quint64 MaxValues = SpectrumFile::MaxValues;

    struct FileSpectra
    {
        arma::rowvec axis;   // the file's axis (first subfile's for X per subfile)
        arma::mat rows;      // one row per subfile, on axis
        QStringList names;   // "file" for one subfile, "file(1)", "file(2)", ... for several
    };

    // One file; false with the reason in error when it cannot be read whole.
    static bool readFile(const QString& path, FileSpectra& spectra, QString& error);
    // The same on the bytes of a file named fileName (names of the rows).
    static bool readBytes(const QByteArray& bytes, const QString& fileName, FileSpectra& spectra, QString& error);

    // The files in order as one matrix: row 0 the axis of the first file
    // read, then the rows of every file, names one per row after the axis.
    // A file that cannot be read, or whose point count differs from the
    // first file's, is left out and named in failed ("file: reason").
    // matrix is empty when no file could be read.
    static void gather(const QStringList& paths, arma::mat& matrix, QStringList& names, QStringList& failed);

    // count values from first to last, the last exactly last; one value
    // (last) when count < 2.
    static arma::rowvec evenAxis(double first, double last, int count);

private:
    static bool readOpened(gramsspc& reader, const QString& fileName, FileSpectra& spectra, QString& error);
};
