/*
 * Widens the data interval before Qwt rounds it to ticks, with a fraction that is held at zero or
 * more and finite.
 */
#include "qwtext/PaddedScaleEngine.h"

#include <cmath>

PaddedScaleEngine::PaddedScaleEngine(double fraction)
    : m_fraction(fraction > 0.0 && std::isfinite(fraction) ? fraction : 0.0)
{
}

void PaddedScaleEngine::autoScale(int maxNumSteps, double& x1, double& x2, double& stepSize) const
{
    const double lo = std::fmin(x1, x2), hi = std::fmax(x1, x2);
    const double pad = (hi - lo) * m_fraction;
    // With 0.02, 0 to 10 becomes -0.2 to 10.2; an interval of no width goes on unpadded.
    if (std::isfinite(pad) && pad > 0.0) {
        x1 = lo - pad;
        x2 = hi + pad;
    }
    QwtLinearScaleEngine::autoScale(maxNumSteps, x1, x2, stepSize);
}
