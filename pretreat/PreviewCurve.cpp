#include "pretreat/PreviewCurve.h"

#include "pretreat/PreviewRowData.h"
#include "pretreat/PreviewSpectra.h"

PreviewCurve::PreviewCurve(std::shared_ptr<const PreviewSpectra> spectra, int spectrum)
    : QwtPlotCurve(QString()), m_spectra(spectra), m_spectrum(spectrum)
{
    setPen(m_spectra->colour(spectrum), 0, Qt::SolidLine);
    setPaintAttribute(QwtPlotCurve::FilterPoints, true);
    // The preview plots have no legend: without this a curve draws its
    // legend icon and the plot walks every item each time a curve comes or
    // goes, work that grows with the square of the number of spectra.
    setItemAttribute(QwtPlotItem::Legend, false);
    setData(new PreviewRowData(std::move(spectra), spectrum));
}

void PreviewCurve::drawCurve(QPainter* painter, int style, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                             const QRectF& canvasRect, int from, int to) const
{
    if (style == Lines && !testRenderHint(RenderAntialiased) && PreviewSpectra::canPaint(painter)) {
        if (m_spectrum == 0)
            m_spectra->paint(painter, xMap, yMap, canvasRect);
        return;
    }
    QwtPlotCurve::drawCurve(painter, style, xMap, yMap, canvasRect, from, to);
}
