#pragma once

#include <QColor>
#include <QVector>

// The colours of the 3-D views' data and colour legend: 253 colours in six
// gradient segments from blue over green, grey and brown to pink.
namespace ColorTable3D {
QVector<QColor> colors();
}
