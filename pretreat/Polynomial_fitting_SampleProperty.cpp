/*
 * Keeps one sample's polynomial order in step with a spin box found by name, and fits the baseline
 * from the selected points. takeParas() stores the box value, fit() uses the stored order, and
 * refreshCurves() redraws whichever of the two curves are on a plot.
 */
#include "pretreat/Polynomial_fitting_SampleProperty.h"

#include <QSpinBox>
#include <QWidget>

#include <qwt_plot_curve.h>

#include "algorithms/pretreat/Baseline.h"
#include "pretreat/ManualToolData.h"

Polynomial_fitting_SampleProperty::Polynomial_fitting_SampleProperty(int m, int index, QwtPlotCurve* data,
                                                                     QwtPlot* p, QObject* d)
    : BaseLineRemove_SampleProperty(m, index, data, p, d)
{
    // If either widget is not found by its object name, orderBox stays null and showParas() and
    // takeParas() do nothing.
    if (dialog)
        if (auto* method = dialog->findChild<QWidget*>(QStringLiteral("Method_Polynomial_fitting.")))
            orderBox = method->findChild<QSpinBox*>(QStringLiteral("Method_Polynomial_fitting_Spinbox"));
    if (orderBox)
        orderBox->setValue(3);
}

void Polynomial_fitting_SampleProperty::showParas()
{
    // Only a sample whose curve has pen width 4 writes its order to the box; the others leave it
    // alone.
    if (orderBox && isAttached() && dataCurve->pen().widthF() == 4)
        orderBox->setValue(order);
}

void Polynomial_fitting_SampleProperty::takeParas()
{
    if (orderBox && isAttached())
        order = orderBox->value();
}

bool Polynomial_fitting_SampleProperty::fit(const arma::rowvec& values, arma::rowvec& baseline,
                                            arma::rowvec& corrected) const
{
    // Points outside the row are skipped: with 5 values, {-1, 2, 7} leaves only 2. If none
    // remains, the routine is not called.
    std::vector<unsigned int> kept;
    for (int p : selectedPoints)
        if (p >= 0 && p < int(values.n_elem))
            kept.push_back(unsigned(p));
    const arma::Col<unsigned int> points(kept);
    // Success also needs finite output of full length; a zero return code alone is not enough.
    const bool ok = !kept.empty() &&
                    KVB::CDataPretreat::BaseLine_polynomialFitting(values, points, baseline, corrected, order) == 0 &&
                    baseline.n_elem == values.n_elem && corrected.n_elem == values.n_elem && baseline.is_finite() &&
                    corrected.is_finite();
    if (!ok) {
        baseline.reset();
        corrected.reset();
    }
    return ok;
}

void Polynomial_fitting_SampleProperty::refreshCurves()
{
    const arma::rowvec values = ManualToolData::curveValues(dataCurve);
    BaseLineRemove_SampleProperty::refreshCurves();
    if (selectedPoints.isEmpty()) {
        fitted = false;
        baselineCurve->detach();
        resultCurve->detach();
        return;
    }
    QVector<double> x(int(values.n_elem));
    // Curve positions count from 1, so element 0 is drawn at x = 1.
    for (int i = 0; i < x.size(); ++i)
        x[i] = i + 1;
    bool ran = false, ok = false;
    arma::rowvec baseline, corrected;
    if (baselineCurve->plot()) {
        ran = true;
        ok = fit(values, baseline, corrected);
        // A failed fit draws nothing rather than what the routine left behind.
        baselineCurve->setSamples(ok ? x : QVector<double>(), QVector<double>(baseline.begin(), baseline.end()));
    }
    if (resultCurve->plot()) {
        ran = true;
        ok = fit(values, baseline, corrected);
        resultCurve->setSamples(ok ? x : QVector<double>(), QVector<double>(corrected.begin(), corrected.end()));
    }
    // With neither curve on a plot no fit ran, and the former state is kept.
    if (ran)
        fitted = ok;
}
