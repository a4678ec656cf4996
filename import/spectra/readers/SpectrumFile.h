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

    // False with a message in error when the file cannot be opened, is
    // larger than MaxSize or cannot be read whole.
    static bool readAll(const QString& path, QByteArray& bytes, QString& error);
};
