#pragma once

#include "qwtext/QwtPlotZoomerEx.h"

// The zoomer of the hand-correction plots: like QwtPlotZoomerEx, but a
// rubber rectangle must be at least 20 pixels wide or high, and a narrow one
// is widened to 11 pixels around its centre.
class QwtPlotZoomerEx2 : public QwtPlotZoomerEx
{
    Q_OBJECT
public:
    explicit QwtPlotZoomerEx2(QWidget* canvas, bool doReplot = true);
    ~QwtPlotZoomerEx2() override;

protected:
    bool accept(QPolygon& points) const override;
};
