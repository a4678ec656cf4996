#pragma once

#include <memory>

#include <qwt_plot_curve.h>

class PreviewSpectra;

// The curve of one spectrum of a pretreatment preview. On a raster painter
// the preview's first curve draws every spectrum of the preview at once
// (PreviewSpectra::paint) and the others draw nothing of their own; on any
// other painter (printing, PDF) each curve draws itself as a plain curve.
class PreviewCurve : public QwtPlotCurve
{
public:
    PreviewCurve(std::shared_ptr<const PreviewSpectra> spectra, int spectrum);

protected:
    void drawCurve(QPainter* painter, int style, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                   const QRectF& canvasRect, int from, int to) const override;

private:
    std::shared_ptr<const PreviewSpectra> m_spectra;
    int m_spectrum;
};
