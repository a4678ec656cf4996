/*
 * Ties marking to the visibility of the X series: clicks reach the base class only while the X
 * action is checked.
 */
#include "results/MdiModelXYSeriesBase.h"

#include <QAction>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "plot2d/view/QwtPlotEx.h"

// Until the toolbar has made the action, X counts as hidden.
bool MdiModelXYSeriesBase::xShown() const
{
    return m_xAction && m_xAction->isChecked();
}

void MdiModelXYSeriesBase::markOneByOne(QPointF pos)
{
    if (xShown())
        MdiModelResultBase::markOneByOne(pos);
}

void MdiModelXYSeriesBase::markThisSlot(QStringList& guids, bool bIsRowOrCol)
{
    // Calls with bIsRowOrCol set go to the base even while X is hidden.
    if (bIsRowOrCol || !typedNode() || xShown()) {
        MdiModelResultBase::markThisSlot(guids, bIsRowOrCol);
        return;
    }
    // The marks belong to the hidden X series: not drawn (the node keeps
    // them).
    if (m_markCurve) {
        m_markCurve->setSamples(QVector<QPointF>());
        m_markCurve->detach();
    }
    if (m_plotWidget)
        m_plotWidget->getPlot()->replot();
}
