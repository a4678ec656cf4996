#pragma once

class QwtColumnSymbol;
class QwtPlot;
class QwtPlotCanvas;
class QwtPlotCurve;
class QwtPlotGrid;
class SymbolCurve;

namespace KVB {
namespace Interfaces {
class AreaProperty;
class BarProperty;
class CanvasProperty;
class DotProperty;
class InternalScatterColProperty;
class LineProperty;
class PlotTittleProperty;
class StickProperty;
class axisXProperty;
class axisYProperty;
} // namespace Interfaces
} // namespace KVB

// How a plot node's style records look on Qwt items: the canvas and grid,
// the title and axes of a plot, the look of line, stick, area, scatter and
// bar series. It keeps nothing; the plot widget forwards its styling
// members here.
class PlotStyler
{
public:
    // A framed canvas in the record's colours and a grid in its style on
    // the plot (which owns both); both are handed back.
    static void setupCanvasAndGrid(QwtPlot* plot, const KVB::Interfaces::CanvasProperty* p, QwtPlotCanvas** canvas,
                                   QwtPlotGrid** grid);
    static void applyTitle(QwtPlot* plot, const KVB::Interfaces::PlotTittleProperty* p);
    // Title, font and visibility of the axis the record names.
    static void applyAxis(QwtPlot* plot, const KVB::Interfaces::axisXProperty* p);
    static void applyAxis(QwtPlot* plot, const KVB::Interfaces::axisYProperty* p);

    static void applyLineProperty(const KVB::Interfaces::LineProperty* p, QwtPlotCurve* curve);
    static void applyStickProperty(const KVB::Interfaces::StickProperty* p, QwtPlotCurve* curve);
    static void applyAreaProperty(const KVB::Interfaces::AreaProperty* p, QwtPlotCurve* curve);
    static void applyDotProperty(const KVB::Interfaces::DotProperty* p, QwtPlotCurve* curve);
    static void applyScatterColProperty(const KVB::Interfaces::InternalScatterColProperty* p, QwtPlotCurve* curve);
    // The same on the curve a symbol curve wraps.
    static void applyScatterColProperty(const KVB::Interfaces::InternalScatterColProperty* p, SymbolCurve* curve);
    // The column symbol of a bar series in the given style (caller owns it).
    static QwtColumnSymbol* barSymbol(const KVB::Interfaces::BarProperty* p);
};
