#pragma once

#include <QList>
#include <QPointF>
#include <armadillo>
#include <functional>

class QwtPlot;
class QwtPlotCurve;

// Which data point or curve lies under the mouse. Everything works in canvas
// pixels (points mapped through the bottom x and left y axes); a point is
// hit within 10 pixels, and of equally near points the last one wins. The
// out-parameters are written only when something is found.
namespace PlotSearch {

constexpr double HitTolerance = 10.0;

// Canvas pixel position of a point in plot coordinates; (0, 0) for no plot.
QPointF transformToCanvas(const QwtPlot* plot, const QPointF& p);

// Nearest of the points (x[i], y[i]); only as many points as both hold.
bool findNearestSampleIndex(const QwtPlot* plot, const arma::vec& x, const arma::vec& y, double px, double py,
                            int* index);
// The same with the mouse position as one point; index is left alone when
// no point is near enough.
bool findNearestSampleIndex(const QwtPlot* plot, const arma::vec& x, const arma::vec& y, const QPointF& pixel,
                            int& index);

// Nearest sample of the curves attached to the plot. styleFilter 0 skips
// Dots curves, 1 skips Lines curves, anything else skips nothing; accept may
// turn curves down.
bool findNearestCurvePoint(const QwtPlot* plot, int px, int py, int styleFilter, QwtPlotCurve** curve, int* index,
                           const std::function<bool(const QwtPlotCurve*)>& accept = {});

// Nearest sample over the given curves (null and empty ones skipped).
bool findNearestPointOnCurves(const QList<QwtPlotCurve*>& curves, int px, int py, QwtPlotCurve** curve,
                              int* index);

// The curve whose polyline passes within 10 pixels of the mouse.
bool findCurveNearSegment(const QList<QwtPlotCurve*>& curves, double px, double py, QwtPlotCurve** curve);

} // namespace PlotSearch
