/*
 * Builds an RGB gradient from black at 0 to red at 1, with its other stops between 0.01 and 0.07;
 * above that, gray fades to red.
 */
#include "plot2d/colours/ColorMap.h"

ColorMap::ColorMap() : QwtLinearColorMap(Qt::black, Qt::red, QwtColorMap::RGB)
{
    addColorStop(0.01, Qt::cyan);
    addColorStop(0.05, Qt::darkBlue);
    addColorStop(0.06, Qt::green);
    addColorStop(0.07, Qt::gray);
    addColorStop(0.044, Qt::yellow);
    addColorStop(0.01, Qt::cyan);
    addColorStop(0.045, Qt::darkRed);
    addColorStop(0.06, Qt::green);
    addColorStop(0.047, Qt::darkCyan);
    addColorStop(0.049, Qt::yellow);
}

ColorMap::~ColorMap() = default;
