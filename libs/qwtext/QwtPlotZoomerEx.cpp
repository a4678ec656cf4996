/*
 * Sets the zoomer's look and reset gestures once in the constructor, and adds the double click
 * that Qwt's patterns do not cover.
 */
#include "qwtext/QwtPlotZoomerEx.h"

#include <QMouseEvent>
#include <QPen>

QwtPlotZoomerEx::QwtPlotZoomerEx(QWidget* canvas, bool doReplot) : QwtPlotZoomer(canvas, doReplot)
{
    setRubberBand(QwtPicker::RectRubberBand);
    setRubberBandPen(QPen(QColor(Qt::black)));
    setTrackerMode(QwtPicker::AlwaysOff);
    setTrackerPen(QPen(QColor(Qt::black)));
    // The zoomer answers MouseSelect2 by going back to the zoom base.
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    setKeyPattern(QwtEventPattern::KeyHome, Qt::Key_Home, Qt::NoModifier);
}

QwtPlotZoomerEx::~QwtPlotZoomerEx() = default;

void QwtPlotZoomerEx::widgetMouseDoubleClickEvent(QMouseEvent* event)
{
    // An argument of 0 means the base of the zoom stack, not a step of zero.
    if (event->button() == Qt::LeftButton)
        zoom(0);
    QwtPicker::widgetMouseDoubleClickEvent(event);
}
