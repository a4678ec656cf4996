#pragma once

#include <qwt_plot_spectrogram.h>

#include "qwtext/GuidTag.h"

// A QwtPlotSpectrogram that carries a GUID (QwtExt::setGUID / getGUID).
class TaggedSpectrogram : public QwtPlotSpectrogram, public GuidTag
{
public:
    explicit TaggedSpectrogram(const QString& title = QString());
    ~TaggedSpectrogram() override;
};
