/*
 * Builds the arrow path with its tip at the origin, then tilts it by 30 degrees.
 */
#include "import/spectra/ArrowSymbol.h"

#include <QPainterPath>
#include <QPen>
#include <QTransform>

ArrowSymbol::ArrowSymbol()
{
    QPen pen(Qt::black, 0);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setCapStyle(Qt::SquareCap);
    setPen(pen);
    setBrush(Qt::red);
    QPainterPath path;
    path.moveTo(0, 8);
    path.lineTo(0, 5);
    path.lineTo(-3, 5);
    path.lineTo(0, 0);
    path.lineTo(3, 5);
    path.lineTo(0, 5);
    QTransform transform;
    transform.rotate(-30.0);
    setPath(transform.map(path));
    // Rotation leaves the origin where it is, so the tip remains the pin.
    setPinPoint(QPointF(0.0, 0.0));
    setSize(10, 14);
}
