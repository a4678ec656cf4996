/*
 * Labels evenly spaced axis tics with values from a separate real range.
 */
#include "plot2d/view/LabelLinearScale.h"

#include <QString>

QString LabelLinearScale::ticLabel(unsigned int idx) const
{
    const size_t n = majors_p.size();
    if (idx >= n)
        return QStringLiteral("?");
    // With five major tics and labels from 10 to 20, tic 1 gives t = 0.25 and the label 12.5. A
    // single tic gets the minimum.
    const double t = n > 1 ? static_cast<double>(idx) / static_cast<double>(n - 1) : 0.0;
    return QString::number(m_labelMin + (m_labelMax - m_labelMin) * t, 'g', 6);
}

void LabelLinearScale::layOut(double start, double stop, int majors, int minors)
{
    setLimits(start, stop);
    setMajors(majors);
    setMinors(minors);
    // Computes the tics from the values set above, so it comes last.
    calculate();
}
