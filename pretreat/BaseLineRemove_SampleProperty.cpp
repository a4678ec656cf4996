/*
 * Builds and shows the curves of one sample in the manual baseline correction. The constructor
 * takes over the data curve and derives the mark, result and baseline curves. Picks collect in
 * selectedPoints through addPoint, and refreshCurves then turns them into marks and matches the
 * curves on the plot to the dialog's check boxes.
 */
#include "pretreat/BaseLineRemove_SampleProperty.h"

#include <QAbstractButton>
#include <QObject>
#include <QPen>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>

#include "pretreat/ManualToolData.h"
#include "qwtext/GuidTag.h"
#include "qwtext/TaggedCurve.h"

namespace {

QwtPlotCurve* baselineToolDerivedCurve(const QPen& pen)
{
    auto* curve = new TaggedCurve(QString());
    // Gives the derived curve a fixed tag in place of a sample's GUID, so code that reads tags can
    // tell it from original data.
    QwtExt::setGUID(curve, QStringLiteral("Not Origin Data"));
    curve->setItemAttribute(QwtPlotItem::Legend, false);
    curve->setPen(pen);
    return curve;
}

void baselineToolAttach(QwtPlotCurve* curve, QwtPlot* plot, bool on)
{
    if (on)
        curve->attach(plot);
    else
        curve->detach();
}

} // namespace

// The plot the data curve is already attached to wins over the one passed in; p only serves a
// curve that is not attached.
BaseLineRemove_SampleProperty::BaseLineRemove_SampleProperty(int m, int index, QwtPlotCurve* data, QwtPlot* p,
                                                             QObject* d)
    : sampleIndex(index), mode(m), dataCurve(data), plot(data && data->plot() ? data->plot() : p), dialog(d)
{
    markCurve = ManualToolData::makeMarkCurve();
    resultCurve = baselineToolDerivedCurve(data->pen());
    QPen dashed = data->pen();
    dashed.setStyle(Qt::DashLine);
    baselineCurve = baselineToolDerivedCurve(dashed);
    // The boxes are looked up once by object name, so they must exist before this runs. A box that
    // is not found stays null and counts as unticked in refreshCurves.
    if (dialog) {
        originalCheck = dialog->findChild<QAbstractButton*>(QStringLiteral("Original_Data_Checkbox"));
        baselineCheck = dialog->findChild<QAbstractButton*>(QStringLiteral("Base_Line_Checkbox"));
        resultCheck = dialog->findChild<QAbstractButton*>(QStringLiteral("Result_Data_Checkbox"));
    }
}

BaseLineRemove_SampleProperty::~BaseLineRemove_SampleProperty()
{
    for (QwtPlotCurve* c : {baselineCurve, resultCurve, markCurve, dataCurve}) {
        c->detach();
        delete c;
    }
}

bool BaseLineRemove_SampleProperty::anyAttached() const
{
    return dataCurve->plot() || resultCurve->plot() || baselineCurve->plot();
}

bool BaseLineRemove_SampleProperty::isAttached() const
{
    return dataCurve->plot() != nullptr;
}

bool BaseLineRemove_SampleProperty::addPoint(int index)
{
    // With 100 samples, 0 to 99 are accepted, each once.
    if (index < 0 || index >= int(dataCurve->dataSize()) || selectedPoints.contains(index))
        return false;
    selectedPoints << index;
    return true;
}

void BaseLineRemove_SampleProperty::refreshCurves()
{
    const bool original = originalCheck && originalCheck->isChecked();
    const bool baseline = baselineCheck && baselineCheck->isChecked();
    const bool result = resultCheck && resultCheck->isChecked();
    // With no box ticked the curves stay as they are, and a sample with nothing on the plot stays
    // hidden. Going on only with a ticked box keeps one curve attached, so anyAttached() still
    // holds at the next refresh.
    if (!(original || baseline || result) || !anyAttached())
        return;
    baselineToolAttach(dataCurve, plot, original);
    baselineToolAttach(markCurve, plot, original);
    baselineToolAttach(baselineCurve, plot, baseline);
    baselineToolAttach(resultCurve, plot, result);
    if (dataCurve->plot()) {
        QVector<QPointF> marks;
        const int size = int(dataCurve->dataSize());
        // Picks are stored as indices and read from the curve each time, so the marks follow its
        // current samples. The range is checked again because selectedPoints is public and the
        // samples can be replaced after a pick.
        for (int p : selectedPoints)
            if (p >= 0 && p < size)
                marks << dataCurve->sample(p);
        markCurve->setSamples(marks);
        markCurve->attach(plot);
    }
}
