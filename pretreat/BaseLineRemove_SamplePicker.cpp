#include "pretreat/BaseLineRemove_SamplePicker.h"

#include <QKeyEvent>
#include <QMouseEvent>

BaseLineRemove_SamplePicker::BaseLineRemove_SamplePicker(QWidget* canvas)
    : QwtPlotPicker(QwtPlot::xBottom, QwtPlot::yLeft, QwtPicker::CrossRubberBand, QwtPicker::AlwaysOff, canvas)
{
    setEnabled(true);
}

void BaseLineRemove_SamplePicker::widgetMousePressEvent(QMouseEvent* event)
{
    // The held key, or the modifier the press itself carries (the canvas
    // sees no key press when the focus was elsewhere).
    const bool ctrl = m_ctrlHeld || event->modifiers().testFlag(Qt::ControlModifier);
    emit signal_mousePress(event->pos(), event->button() == Qt::LeftButton, ctrl);
    QwtPlotPicker::widgetMousePressEvent(event);
}

void BaseLineRemove_SamplePicker::widgetKeyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = true;
    QwtPlotPicker::widgetKeyPressEvent(event);
}

void BaseLineRemove_SamplePicker::widgetKeyReleaseEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = false;
    QwtPlotPicker::widgetKeyReleaseEvent(event);
}
