/*
 * Finds the sample or curve under a mouse position by comparing distances in canvas pixels.
 * Samples go through the bottom and left scale maps of the plot, then compete for the smallest
 * distance within HitTolerance. One running best distance is carried through all the curves of a
 * search, so a later curve replaces an earlier hit only when it is at least as near. Output
 * pointers may be null and are written only on a hit, so callers must check the returned bool
 * first.
 */
#include "plot2d/view/NearestPoint.h"

#include <cmath>
#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_map.h>

namespace PlotSearch {

QPointF transformToCanvas(const QwtPlot* plot, const QPointF& p)
{
    if (!plot)
        return QPointF(0.0, 0.0);
    return QPointF(plot->canvasMap(QwtPlot::xBottom).transform(p.x()),
                   plot->canvasMap(QwtPlot::yLeft).transform(p.y()));
}

namespace {
// Accepts a candidate when it is within the tolerance and not farther than
// the best so far ("<=": the last of equally near points wins).
inline bool closer(double px, double py, const QPointF& c, double& best)
{
    const double d = std::hypot(px - c.x(), py - c.y());
    // A NaN distance fails both comparisons, so a sample with undefined coordinates is not picked.
    if (d <= HitTolerance && d <= best) {
        best = d;
        return true;
    }
    return false;
}

// best comes in with the distance reached on earlier curves; hit changes only when a sample of
// this curve matches or beats it.
bool searchCurve(const QwtPlotCurve* c, int px, int py, double& best, int& hit)
{
    bool found = false;
    const QwtPlot* plot = c->plot();
    const size_t n = c->dataSize();
    for (size_t i = 0; i < n; ++i) {
        if (closer(px, py, transformToCanvas(plot, c->sample(i)), best)) {
            hit = static_cast<int>(i);
            found = true;
        }
    }
    return found;
}

// searchCurve, writing the curve and the index of a nearer hit to the
// caller's out-parameters.
bool searchCurveInto(QwtPlotCurve* c, int px, int py, double& best, QwtPlotCurve** curve, int* index)
{
    int hit = -1;
    if (!searchCurve(c, px, py, best, hit))
        return false;
    if (curve)
        *curve = c;
    if (index)
        *index = hit;
    return true;
}
} // namespace

bool findNearestSampleIndex(const QwtPlot* plot, const arma::vec& x, const arma::vec& y, double px, double py,
                            int* index)
{
    if (!plot)
        return false;
    // Only a start value: closer still demands HitTolerance.
    double best = 10000.0;
    bool found = false;
    // Vectors of unequal length are searched up to the shorter one; an empty one gives false.
    const arma::uword n = std::min(x.n_elem, y.n_elem);
    for (arma::uword i = 0; i < n; ++i) {
        if (closer(px, py, transformToCanvas(plot, QPointF(x[i], y[i])), best)) {
            if (index)
                *index = static_cast<int>(i);
            found = true;
        }
    }
    return found;
}

bool findNearestSampleIndex(const QwtPlot* plot, const arma::vec& x, const arma::vec& y, const QPointF& pixel,
                            int& index)
{
    return findNearestSampleIndex(plot, x, y, pixel.x(), pixel.y(), &index);
}

bool findNearestCurvePoint(const QwtPlot* plot, int px, int py, int styleFilter, QwtPlotCurve** curve, int* index,
                           const std::function<bool(const QwtPlotCurve*)>& accept)
{
    if (!plot)
        return false;
    double best = 10000.0;
    bool found = false;
    // Qwt lists items by increasing z, so among equally near points the curve drawn on top wins.
    const QwtPlotItemList items = plot->itemList(QwtPlotItem::Rtti_PlotCurve);
    for (QwtPlotItem* item : items) {
        auto* c = dynamic_cast<QwtPlotCurve*>(item);
        if (!c || (accept && !accept(c)))
            continue;
        // Filter 0 skips dot curves and 1 skips line curves; other values let every style through.
        if (styleFilter == 0 && c->style() == QwtPlotCurve::Dots)
            continue;
        if (styleFilter == 1 && c->style() == QwtPlotCurve::Lines)
            continue;
        if (searchCurveInto(c, px, py, best, curve, index))
            found = true;
    }
    return found;
}

bool findNearestPointOnCurves(const QList<QwtPlotCurve*>& curves, int px, int py, QwtPlotCurve** curve, int* index)
{
    double best = 10000.0;
    bool found = false;
    for (QwtPlotCurve* c : curves) {
        if (!c || c->dataSize() == 0)
            continue;
        if (searchCurveInto(c, px, py, best, curve, index))
            found = true;
    }
    return found;
}

// Measures to the segments between samples, so a click between two distant samples still hits. A
// curve with one sample has no segment and is not found.
bool findCurveNearSegment(const QList<QwtPlotCurve*>& curves, double px, double py, QwtPlotCurve** curve)
{
    double best = 10000.0;
    bool found = false;
    auto take = [&](QwtPlotCurve* c, double d) {
        best = d;
        if (curve)
            *curve = c;
        found = true;
    };
    for (QwtPlotCurve* c : curves) {
        if (!c || c->dataSize() == 0)
            continue;
        const QwtPlot* plot = c->plot();
        QPointF a = transformToCanvas(plot, c->sample(0));
        for (size_t i = 1; i < c->dataSize(); ++i) {
            const QPointF b = transformToCanvas(plot, c->sample(i));
            const double ax = a.x(), ay = a.y(), bx = b.x(), by = b.y();
            const bool inY = std::min(ay, by) < py && py < std::max(ay, by);
            const bool inX = std::min(ax, bx) < px && px < std::max(ax, bx);
            // Nearly vertical segments would make the slope huge or divide by zero, so the
            // distance is taken to their mean x.
            if (std::abs(bx - ax) < HitTolerance) {
                const double d = std::abs(px - (ax + bx) / 2.0);
                if (d <= HitTolerance && inY && d <= best)
                    take(c, d);
            } else {
                const double k = (by - ay) / (bx - ax);
                // Perpendicular distance to the line: for (0,0)-(300,400) and a click at
                // (150,205), k is 4/3 and |200 - 205| / (5/3) gives 3 pixels.
                const double d = std::abs(px * k + (ay - ax * k) - py) / std::sqrt(k * k + 1.0);
                if (d <= HitTolerance && inX && inY && d <= best)
                    take(c, d);
                // A flat segment has an empty y range, so inY fails above. For (0,50)-(200,50) and
                // a click at (90,52), only this test yields the distance 2.
                if (std::abs(ay - by) <= HitTolerance) {
                    const double d2 = std::abs(py - (ay + by) / 2.0);
                    if (inX && d2 <= HitTolerance && d2 <= best)
                        take(c, d2);
                }
            }
            a = b;
        }
    }
    return found;
}

} // namespace PlotSearch
