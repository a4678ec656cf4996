/*
 * Chooses at each paint between Qwt's own line drawing and a list of separate segments. drawLines
 * asks drawsSegments first and falls back to the base class unless every condition holds.
 * Otherwise it maps, thins and clips the points itself, because the base call that would do so is
 * skipped.
 */
#include "qwtext/TaggedCurve.h"

#include <QPaintEngine>
#include <QPainter>
#include <QVector>
#include <qwt_clipper.h>
#include <qwt_painter.h>
#include <qwt_point_mapper.h>

TaggedCurve::TaggedCurve(const QString& title) : QwtPlotCurve(title) {}

TaggedCurve::TaggedCurve(const QwtText& title) : QwtPlotCurve(title) {}

TaggedCurve::~TaggedCurve() = default;

bool TaggedCurve::drawsSegments(const QPainter* painter) const
{
    if (!painter || !painter->paintEngine() || painter->paintEngine()->type() != QPaintEngine::Raster)
        return false;
    // A fitted curve is drawn through the fitter's points, which the segment path does not
    // compute.
    if (style() != Lines || (testCurveAttribute(Fitted) && curveFitter()))
        return false;
    if (brush().style() != Qt::NoBrush && brush().color().alpha() > 0)
        return false;     // an area: filled and outlined by Qwt
    // Separate segments overlap at their joints, which would show as darker spots with a
    // translucent pen, and a dash pattern would start afresh in each one.
    const QPen p = pen();
    if (p.style() != Qt::SolidLine || p.capStyle() == Qt::RoundCap || p.color().alpha() != 255
        || p.brush().style() != Qt::SolidPattern)
        return false;
    // A pen of one pixel or less already takes the engine's fast path.
    const QTransform& t = painter->worldTransform();
    if (t.isRotating())
        return false;
    // The width that counts is in device pixels: a pen of 0.6 under a scale of 2 is 1.2 wide and
    // qualifies, while a cosmetic pen ignores the scale.
    const double scale = p.isCosmetic() ? 1.0 : std::max(std::abs(t.m11()), std::abs(t.m22()));
    return p.widthF() * scale > 1.0;
}

void TaggedCurve::drawLines(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap,
                            const QRectF& canvasRect, int from, int to) const
{
    if (from > to)
        return;
    if (!drawsSegments(painter)) {
        QwtPlotCurve::drawLines(painter, xMap, yMap, canvasRect, from, to);
        return;
    }
    // The points as Qwt maps them for a polyline: rounded on pixel devices,
    // repeated pixels weeded out when asked, clipped to the canvas.
    QwtPointMapper mapper;
    mapper.setFlag(QwtPointMapper::RoundPoints, QwtPainter::roundingAlignment(painter));
    mapper.setFlag(QwtPointMapper::WeedOutPoints, testPaintAttribute(FilterPoints));
    mapper.setBoundingRect(canvasRect);
    QPolygonF polyline = mapper.toPolygonF(xMap, yMap, data(), from, to);
    if (testPaintAttribute(ClipPolygons)) {
        // The margin of one pen width keeps the cut ends of clipped lines outside the visible
        // canvas.
        const qreal pw = std::max(qreal(1.0), painter->pen().widthF());
        polyline = QwtClipper::clipPolygonF(canvasRect.adjusted(-pw, -pw, pw, pw), polyline, false);
    }
    // Fewer than two points make no segment, so what is left goes to Qwt as a polyline.
    if (polyline.size() < 2) {
        QwtPainter::drawPolyline(painter, polyline);
        return;
    }
    QVector<QLineF> segments;
    segments.reserve(polyline.size() - 1);
    // Neighbouring segments share a point: 4 points give 3 segments.
    for (int i = 0; i + 1 < polyline.size(); ++i)
        segments.append(QLineF(polyline.at(i), polyline.at(i + 1)));
    painter->drawLines(segments);
}
