/*
 * Decides whether a drag counts as a zoom and adjusts its rectangle, so that a slip of the mouse
 * does not zoom.
 */
#include "qwtext/QwtPlotZoomerEx2.h"

#include <QPolygon>


QwtPlotZoomerEx2::QwtPlotZoomerEx2(QWidget* canvas, bool doReplot) : QwtPlotZoomerEx(canvas, doReplot) {}

QwtPlotZoomerEx2::~QwtPlotZoomerEx2() = default;

bool QwtPlotZoomerEx2::accept(QPolygon& points) const
{
    if (points.size() < 2)
        return false;
    QRect rect = QRect(points.first(), points.last()).normalized();
    // Both sides must be short to refuse: 15 by 15 fails, while 30 by 5 passes and becomes 30 by
    // 11.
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
