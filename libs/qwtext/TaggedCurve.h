#pragma once

#include "qwtext/GuidTag.h"
#include <qwt_plot_curve.h>

// A plot curve that carries the GUID tag its series is known by.
//
// Lines with a wide, opaque, solid pen are handed to the raster engine as
// separate segments rather than one polyline: the engine rasterises such
// segments directly instead of building a stroked outline with joins, which
// makes redrawing thousands of spectra two to three times faster. On dense
// spectra the square segment ends close the joints as the bevel join did.
// Every other curve (thin, dashed, translucent, filled, fitted, round caps,
// a non-raster device such as PDF or SVG) is drawn by Qwt unchanged.
class TaggedCurve : public QwtPlotCurve, public GuidTag
{
public:
    explicit TaggedCurve(const QString& title = QString());
    explicit TaggedCurve(const QwtText& title);
    ~TaggedCurve() override;

    // Whether the lines of this curve would be drawn as segments on `painter`.
    bool drawsSegments(const QPainter* painter) const;

protected:
    void drawLines(QPainter* painter, const QwtScaleMap& xMap, const QwtScaleMap& yMap, const QRectF& canvasRect,
                   int from, int to) const override;
};
