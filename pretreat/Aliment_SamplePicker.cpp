/*
 * Turns presses on the plot canvas into a signal carrying widget coordinates, then passes the
 * event on so that Qwt's own picking continues.
 */
#include "pretreat/Aliment_SamplePicker.h"

#include <QMouseEvent>

Aliment_SamplePicker::Aliment_SamplePicker(QWidget* canvas)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOff, canvas)
{
    setEnabled(true);
}

void Aliment_SamplePicker::widgetMousePressEvent(QMouseEvent* event)
{
    emit signal_mousePress(event->pos(), event->button() == Qt::LeftButton);
    QwtPlotPicker::widgetMousePressEvent(event);
}
