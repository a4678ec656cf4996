/*
 * Joins a GUID tag to Qwt's spectrogram; the constructor only forwards the title.
 */
#include "qwtext/TaggedSpectrogram.h"

TaggedSpectrogram::TaggedSpectrogram(const QString& title) : QwtPlotSpectrogram(title) {}

TaggedSpectrogram::~TaggedSpectrogram() = default;
