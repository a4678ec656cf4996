#pragma once

#include <QVector>

class QwtPlot;
class QwtPlotCurve;

// One curve of the manual alignment: a sample (or the sample mean, index
// -1), the variable indices picked on it and the dot curve showing them.
// Owns both curves.
class Aliment_SampleCurve
{
public:
    Aliment_SampleCurve(int mode, int sampleIndex, QwtPlotCurve* dataCurve, QwtPlot* plot);
    ~Aliment_SampleCurve();
    Aliment_SampleCurve(const Aliment_SampleCurve&) = delete;
    Aliment_SampleCurve& operator=(const Aliment_SampleCurve&) = delete;

    bool isAttached() const;
    // Attaches or detaches the data and the mark curve together.
    void show(bool on);
    // Adds a picked index once; indices outside the curve are refused.
    bool addPoint(int index);

    int sampleIndex = 0;
    QVector<int> selectedPoints;
    int mode = 0;
    QwtPlotCurve* dataCurve = nullptr;
    QwtPlotCurve* markCurve = nullptr;
    QwtPlot* plot = nullptr;
};
