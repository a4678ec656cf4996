#pragma once

#include <memory>

#include <qwt_series_data.h>

class PreviewSpectra;

// One spectrum of a preview as a curve's series, read from the shared
// spectra without a copy: point k is (k + 1, value k), its bounds those of
// the finite values.
class PreviewRowData : public QwtSeriesData<QPointF>
{
public:
    PreviewRowData(std::shared_ptr<const PreviewSpectra> spectra, int spectrum);

    size_t size() const override;
    QPointF sample(size_t i) const override;
    QRectF boundingRect() const override;

private:
    std::shared_ptr<const PreviewSpectra> m_spectra;
    int m_spectrum;
};
