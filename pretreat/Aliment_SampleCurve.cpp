/*
 * Ties one sample's data curve to a mark curve made at construction, attaches and detaches the two
 * as a pair, and takes both off the plot before deleting them.
 */
#include "pretreat/Aliment_SampleCurve.h"

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "pretreat/ManualToolData.h"

Aliment_SampleCurve::Aliment_SampleCurve(int m, int index, QwtPlotCurve* data, QwtPlot* p)
    : sampleIndex(index), mode(m), dataCurve(data), plot(p)
{
    markCurve = ManualToolData::makeMarkCurve();
    // A data curve that is already on a plot takes the marks onto that same plot; otherwise the
    // marks wait for show.
    if (dataCurve && dataCurve->plot())
        markCurve->attach(dataCurve->plot());
}

Aliment_SampleCurve::~Aliment_SampleCurve()
{
    markCurve->detach();
    delete markCurve;
    if (dataCurve) {
        dataCurve->detach();
        delete dataCurve;
    }
}

bool Aliment_SampleCurve::isAttached() const
{
    return dataCurve && dataCurve->plot();
}

void Aliment_SampleCurve::show(bool on)
{
    if (on) {
        dataCurve->attach(plot);
        markCurve->attach(plot);
    } else {
        dataCurve->detach();
        markCurve->detach();
    }
}

bool Aliment_SampleCurve::addPoint(int index)
{
    // With 100 values the indices 0 to 99 are accepted once each; -1, 100 or an index already held
    // returns false.
    if (!dataCurve || index < 0 || index >= int(dataCurve->dataSize()) || selectedPoints.contains(index))
        return false;
    selectedPoints << index;
    return true;
}
