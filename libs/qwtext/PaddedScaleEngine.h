#pragma once

#include <qwt_scale_engine.h>

// A linear scale engine that widens the data interval by a fraction of its
// width on both sides before rounding it to ticks. Scatter plots use it: with
// the canvas aligned to the scales, a point lying exactly on a rounded end
// (class 1 and class 3 of a classifier, a score at -2.2) would otherwise be
// drawn half outside the canvas.
class PaddedScaleEngine : public QwtLinearScaleEngine
{
public:
    explicit PaddedScaleEngine(double fraction = 0.02);

    double fraction() const { return m_fraction; }

    void autoScale(int maxNumSteps, double& x1, double& x2, double& stepSize) const override;

private:
    double m_fraction;
};
