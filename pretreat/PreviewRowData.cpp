/*
 * Hands each query on to the shared spectra at call time, keeping only the pointer and a spectrum
 * index.
 */
#include "pretreat/PreviewRowData.h"

#include "pretreat/PreviewSpectra.h"

PreviewRowData::PreviewRowData(std::shared_ptr<const PreviewSpectra> spectra, int spectrum)
    : m_spectra(std::move(spectra)), m_spectrum(spectrum)
{
}

size_t PreviewRowData::size() const
{
    return size_t(m_spectra->points());
}

QPointF PreviewRowData::sample(size_t i) const
{
    return QPointF(double(i + 1), m_spectra->value(m_spectrum, int(i)));
}

QRectF PreviewRowData::boundingRect() const
{
    double low = 0, high = 0;
    if (size() == 0 || !m_spectra->bounds(m_spectrum, low, high))
        return QRectF(1.0, 1.0, -1.0, -1.0);     // no finite point: nothing to fit
    // x runs from 1 to size, so 5 points give a width of 4 and a single point 0.
    return QRectF(1.0, low, double(size()) - 1.0, high - low);
}
