/*
 * Adds up the channel differences, leaving alpha out, and holds the sum against a bound: at
 * distance 10, coloursNear accepts a bound of 10 and coloursCloserThan refuses it.
 */
#include "support/ColourTolerance.h"

#include <QtGlobal>

namespace TestSupport {

int colourDistance(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

bool coloursNear(const QColor& a, const QColor& b, int tolerance)
{
    return colourDistance(a, b) <= tolerance;
}

bool coloursCloserThan(const QColor& a, const QColor& b, int limit)
{
    return colourDistance(a, b) < limit;
}

} // namespace TestSupport
