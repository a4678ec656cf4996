#pragma once

#include <QVector>

class QAbstractButton;
class QObject;
class QwtPlot;
class QwtPlotCurve;

// One sample of the manual baseline correction: its curve, the points the
// baseline is fitted to, the fitted baseline and the corrected curve. Owns
// the four curves. A method subclass holds the fit's parameters.
class BaseLineRemove_SampleProperty
{
public:
    BaseLineRemove_SampleProperty(int mode, int sampleIndex, QwtPlotCurve* dataCurve, QwtPlot* plot, QObject* dialog);
    virtual ~BaseLineRemove_SampleProperty();
    BaseLineRemove_SampleProperty(const BaseLineRemove_SampleProperty&) = delete;
    BaseLineRemove_SampleProperty& operator=(const BaseLineRemove_SampleProperty&) = delete;

    // Shows the sample's parameters in the dialog while it is the one current sample.
    virtual void showParas() = 0;
    // Takes the dialog's parameters.
    virtual void takeParas() = 0;
    // Applies the display check boxes and draws the picked points.
    virtual void refreshCurves();

    bool anyAttached() const;
    bool isAttached() const;
    // Adds a picked index once; indices outside the curve are refused.
    bool addPoint(int index);

    int sampleIndex = 0;
    QVector<int> selectedPoints;
    int mode = 0;
    bool fitted = false;
    QwtPlotCurve* dataCurve = nullptr;
    QwtPlotCurve* markCurve = nullptr;
    QwtPlotCurve* resultCurve = nullptr;
    QwtPlotCurve* baselineCurve = nullptr;
    QwtPlot* plot = nullptr;
    QObject* dialog = nullptr;
    QAbstractButton* originalCheck = nullptr;
    QAbstractButton* baselineCheck = nullptr;
    QAbstractButton* resultCheck = nullptr;
};
