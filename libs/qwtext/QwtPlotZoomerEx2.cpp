#include "QwtPlotZoomerEx2.h"

#include <QMouseEvent>
#include <QPen>

QwtPlotZoomerEx2::QwtPlotZoomerEx2(QWidget* canvas, bool doReplot) : QwtPlotZoomer(canvas, doReplot)
{
    setRubberBand(QwtPicker::RectRubberBand);
    setRubberBandPen(QPen(QColor(Qt::black)));
    setTrackerMode(QwtPicker::AlwaysOff);
    setTrackerPen(QPen(QColor(Qt::black)));
    setMousePattern(QwtEventPattern::MouseSelect2, Qt::RightButton, Qt::ControlModifier);
    setKeyPattern(QwtEventPattern::KeyHome, Qt::Key_Home, Qt::NoModifier);
}

QwtPlotZoomerEx2::~QwtPlotZoomerEx2() = default;

void QwtPlotZoomerEx2::widgetMouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        zoom(0);
    QwtPicker::widgetMouseDoubleClickEvent(event);
}

bool QwtPlotZoomerEx2::accept(QPolygon& points) const
{
    if (points.size() < 2)
        return false;
    QRect rect = QRect(points.first(), points.last()).normalized();
    if (rect.width() < 20 && rect.height() < 20)
        return false;
    const QPoint centre((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2);
    rect.setSize(rect.size().expandedTo(QSize(11, 11)));
    rect.moveCenter(centre);
    points.resize(2);
    points[0] = rect.topLeft();
    points[1] = rect.bottomRight();
    return true;
}
