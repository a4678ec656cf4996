#pragma once

// Colours read back from a grabbed widget, compared with the ones expected:
// anti-aliasing and gradients move a pixel a few steps off its colour.

#include <QColor>

namespace TestSupport {

// |red difference| + |green difference| + |blue difference|.
int colourDistance(const QColor& a, const QColor& b);

// colourDistance(a, b) <= tolerance.
bool coloursNear(const QColor& a, const QColor& b, int tolerance);

// colourDistance(a, b) < limit.
bool coloursCloserThan(const QColor& a, const QColor& b, int limit);

} // namespace TestSupport
