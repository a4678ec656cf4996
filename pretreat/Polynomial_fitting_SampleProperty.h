#pragma once

#include <armadillo>

#include "pretreat/BaseLineRemove_SampleProperty.h"

class QSpinBox;

// A sample whose baseline is a polynomial of its own order (1 to 5) fitted
// to its points.
class Polynomial_fitting_SampleProperty : public BaseLineRemove_SampleProperty
{
public:
    Polynomial_fitting_SampleProperty(int mode, int sampleIndex, QwtPlotCurve* dataCurve, QwtPlot* plot,
                                      QObject* dialog);

    void showParas() override;
    void takeParas() override;
    void refreshCurves() override;
    // Fits the baseline to values; false (outputs emptied) when the fit fails.
    bool fit(const arma::rowvec& values, arma::rowvec& baseline, arma::rowvec& corrected) const;

    int order = 3;
    QSpinBox* orderBox = nullptr;
};
