#pragma once

#include <QByteArray>
#include <QString>

// Reads a spectrum file whole, refusing files too large to be one.
class SpectrumFile
{
public:
    static constexpr qint64 MaxSize = qint64(512) * 1024 * 1024;
    // Most values the spectra of one import may hold (1 GiB of doubles):
    // rows resampled onto a long first axis can outgrow the file by far.
    static constexpr quint64 MaxValues = quint64(1) << 27;
    // What one file may make against its own size: repeat codes, declared
    // counts and resampling onto a long first axis can promise far more
    // values than the bytes hold. Instrument files hold less than one value
    // per byte; a file yields at most MaxValuesPerByte values for each of
    // its bytes (never less than MinValueLimit, never more than MaxValues).
    static constexpr quint64 MaxValuesPerByte = 16;
    static constexpr quint64 MinValueLimit = quint64(1) << 16;

    // The most values a file of fileBytes bytes may yield.
    static quint64 valueLimit(qint64 fileBytes);
    // "The file declares <declared> <what>; at most <limit> can be read."
    static QString tooManyValues(quint64 declared, const QString& what, quint64 limit);

    // False with a message in error when the file cannot be opened, is
    // larger than MaxSize or cannot be read whole.
    static bool readAll(const QString& path, QByteArray& bytes, QString& error);
};
