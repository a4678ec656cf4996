/*
 * Turns a plot's stored style records into calls on Qwt objects. The helpers clamp the records'
 * integer codes into the range of the Qt or Qwt enum before casting, so an out-of-range number
 * gives the nearest valid style. The curve methods build on a shared template or set the symbol
 * themselves, and new symbols pass to the curve that receives them. Nothing is kept between calls
 * and nothing here replots, so the caller has to replot to show a change. Records, plots and
 * curves must not be null, except in the SymbolCurve overload.
 */
#include "plot2d/view/PlotStyler.h"

#include <QFont>
#include <QPalette>
#include <QPen>
#include <qwt_column_symbol.h>
#include <qwt_plot.h>
#include <qwt_plot_canvas.h>
#include <qwt_plot_curve.h>
#include <qwt_plot_grid.h>
#include <qwt_plot_layout.h>
#include <qwt_symbol.h>
#include <qwt_text.h>

#include "nodes/core/NodeText.h"
#include "nodes/props/AreaProperty.h"
#include "nodes/props/BarProperty.h"
#include "nodes/props/CanvasProperty.h"
#include "nodes/props/DotProperty.h"
#include "nodes/props/InternalScatterColProperty.h"
#include "nodes/props/LineProperty.h"
#include "nodes/props/PlotTittleProperty.h"
#include "nodes/props/StickProperty.h"
#include "nodes/props/axisXProperty.h"
#include "nodes/props/axisYProperty.h"
#include "plot2d/view/SymbolCurve.h"

using namespace KVB::Interfaces;

namespace {

QPen symbolOutline(const QColor& c)
{
    return QPen(QBrush(c, Qt::SolidPattern), 2.0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
}

// Codes follow QwtSymbol::Style, where -1 is NoSymbol. The upper limit is Hexagon because the
// styles after it, such as Path and Pixmap, draw nothing useful without extra data. A code of -7
// becomes -1, and one past Hexagon becomes Hexagon.
QwtSymbol::Style symbolStyle(int code)
{
    return static_cast<QwtSymbol::Style>(qBound(-1, code, static_cast<int>(QwtSymbol::Hexagon)));
}

// The records count pen styles from 0 without Qt's NoPen, hence the shift by one: 0 gives 1
// (SolidLine) and 4 gives 5 (DashDotDotLine). An index of -3 ends at SolidLine and 9 at
// DashDotDotLine, so a line cannot vanish through its style code.
Qt::PenStyle penStyle(int index)
{
    return static_cast<Qt::PenStyle>(qBound(1, index + 1, 5));
}

QFont makeFont(const QString& family, int size, int style, bool bold, bool underline, bool strike)
{
    QFont f(family);
    // QFont accepts only point sizes above zero; otherwise the font keeps its default size.
    if (size > 0)
        f.setPointSize(size);
    f.setStyle(static_cast<QFont::Style>(qBound(0, style, 2)));
    // 75 and 50 are QFont's Bold and Normal on the Qt 5 weight scale.
    f.setWeight(bold ? 75 : 50);
    f.setUnderline(underline);
    f.setStrikeOut(strike);
    return f;
}

} // namespace

void PlotStyler::setupCanvasAndGrid(QwtPlot* plot, const CanvasProperty* p, QwtPlotCanvas** canvasOut,
                                    QwtPlotGrid** gridOut)
{
    auto* canvas = new QwtPlotCanvas();
    canvas->setFrameStyle(QFrame::Box | QFrame::Plain);
    canvas->setLineWidth(1);
    // The plot takes ownership here and deletes the canvas it had, so older canvas pointers must
    // not be used afterwards. The background call below works on the current canvas and therefore
    // has to follow this one.
    plot->setCanvas(canvas);
    plot->setCanvasBackground(QBrush(p->backgroundColor, Qt::SolidPattern));
    plot->setPalette(QPalette(p->borderColor));
    // Without this the plot widget would not paint its own background from the palette just set,
    // and the area around the canvas would keep the parent's look.
    plot->setAutoFillBackground(true);
    auto* grid = new QwtPlotGrid();
    grid->enableX(p->majorGridXEnabled);
    grid->enableY(p->majorGridYEnabled);
    grid->setMajorPen(QPen(QBrush(p->majorGridColor, Qt::SolidPattern), p->majorGridWidth,
                           penStyle(p->majorGridStyle), Qt::SquareCap, Qt::BevelJoin));
    grid->enableXMin(p->minorGridXEnabled);
    grid->enableYMin(p->minorGridYEnabled);
    grid->setMinorPen(QPen(QBrush(p->minorGridColor, Qt::SolidPattern), p->minorGridWidth,
                           penStyle(p->minorGridStyle), Qt::SquareCap, Qt::BevelJoin));
    // Attaching hands the grid to the plot, which by default deletes its attached items when it is
    // destroyed.
    grid->attach(plot);
    plot->plotLayout()->setAlignCanvasToScales(true);
    // From here on, changes to attached items are not drawn until someone calls replot(), which
    // saves a redraw for each single change.
    plot->setAutoReplot(false);
    *canvasOut = canvas;
    *gridOut = grid;
}

void PlotStyler::applyTitle(QwtPlot* plot, const PlotTittleProperty* p)
{
    // Titles the program gave show in the interface's language.
    QwtText text(KVB::Interfaces::NodeText::shown(p->tittle));
    text.setFont(makeFont(p->fontFamily, p->fontPointSize, p->fontStyle, p->fontBold, p->fontUnderline,
                          p->fontStrikeOut));
    plot->setTitle(text);
}

namespace {
// A template because the X and Y records are separate types with the same field names. The axis
// comes from the record itself, not from which applyAxis overload was called.
template <class A>
void axisLook(QwtPlot* plot, const A* p)
{
    const int axis = p->axisId;
    // Qwt's axis ids run from 0 to axisCnt - 1. A record with another id changes nothing on the
    // plot.
    if (axis < 0 || axis >= QwtPlot::axisCnt)
        return;
    QwtText text(KVB::Interfaces::NodeText::shown(p->tittle));
    text.setFont(makeFont(p->tittleFontFamily, p->tittleFontPointSize, p->tittleFontStyle, p->tittleFontBold,
                          p->tittleFontUnderline, p->tittleFontStrikeOut));
    plot->setAxisTitle(axis, text);
    plot->setAxisFont(axis, makeFont(p->axisFontFamily, p->axisFontPointSize, p->axisFontStyle, p->axisFontBold,
                                     p->axisFontUnderline, p->axisFontStrikeOut));
    plot->enableAxis(axis, p->enabled);
}
} // namespace

void PlotStyler::applyAxis(QwtPlot* plot, const axisXProperty* p)
{
    axisLook(plot, p);
}

void PlotStyler::applyAxis(QwtPlot* plot, const axisYProperty* p)
{
    axisLook(plot, p);
}

namespace {
// The look shared by line, stick and area curves: pen, curve style, legend
// icon and, when switched on, the symbol (a symbol set earlier stays when it
// is off).
template <class P>
void applyLineLook(const P* p, QwtPlotCurve* curve, QwtPlotCurve::CurveStyle style)
{
    // The line is drawn solid for every series that comes through here; only colour and width come
    // from the record.
    curve->setPen(p->lineColor, p->lineWidth, Qt::SolidLine);
    curve->setStyle(style);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, true);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    curve->setLegendIconSize(QSize(22, 4));
    if (p->symbolEnabled)
        curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                       symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
}
} // namespace

void PlotStyler::applyLineProperty(const LineProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Lines);
}

void PlotStyler::applyStickProperty(const StickProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Sticks);
}

void PlotStyler::applyAreaProperty(const AreaProperty* p, QwtPlotCurve* curve)
{
    applyLineLook(p, curve, QwtPlotCurve::Lines);
    // An area is a Lines curve with a brush: Qwt fills between the curve and its baseline once the
    // brush has a style.
    curve->setBrush(QBrush(p->brushColor, Qt::SolidPattern));
}

// Unlike the line look, the symbol is set unconditionally, since it is what makes the points
// visible beyond the pen's dots.
void PlotStyler::applyDotProperty(const DotProperty* p, QwtPlotCurve* curve)
{
    curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                   symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
    curve->setLegendAttribute(QwtPlotCurve::LegendShowLine, false);
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    // Set after the symbol and legend attributes, because Qwt can recompute the icon size from the
    // symbol when those change.
    curve->setLegendIconSize(QSize(8, 8));
    curve->setPen(p->symbolBrushColor, 1.0, Qt::SolidLine);
    curve->setStyle(QwtPlotCurve::Dots);
}

// Close to the dot look, but it leaves the curve's LegendShowLine attribute and legend icon size
// to Qwt and to earlier calls.
void PlotStyler::applyScatterColProperty(const InternalScatterColProperty* p, QwtPlotCurve* curve)
{
    curve->setSymbol(new QwtSymbol(symbolStyle(p->symbolStyle), QBrush(p->symbolBrushColor),
                                   symbolOutline(p->symbolPenColor), QSize(p->symbolSize, p->symbolSize)));
    curve->setLegendAttribute(QwtPlotCurve::LegendShowSymbol, true);
    curve->setPen(p->symbolBrushColor, 1.0, Qt::SolidLine);
    curve->setStyle(QwtPlotCurve::Dots);
}

void PlotStyler::applyScatterColProperty(const InternalScatterColProperty* p, SymbolCurve* curve)
{
    // A SymbolCurve may have no wrapped curve; then, as with a null argument, the call does
    // nothing.
    if (p && curve && curve->curve())
        applyScatterColProperty(p, curve->curve());
}

QwtColumnSymbol* PlotStyler::barSymbol(const BarProperty* p)
{
    auto* symbol = new QwtColumnSymbol(QwtColumnSymbol::Box);
    symbol->setLineWidth(p->lineWidth);
    symbol->setFrameStyle(QwtColumnSymbol::Raised);
    QPalette palette(p->barColor);
    // The column's box is filled with the palette's Window brush, so the pattern goes into that
    // role while the palette keeps the light and dark shades derived from barColor for the raised
    // frame.
    QBrush brush = palette.brush(QPalette::Window);
    // Stops at DiagCrossPattern because the later brush styles are gradients and textures, which
    // need more than a colour. A value of 0 is Qt's NoBrush and leaves the box unfilled.
    brush.setStyle(static_cast<Qt::BrushStyle>(qBound(0, p->brushStyle, static_cast<int>(Qt::DiagCrossPattern))));
    palette.setBrush(QPalette::Window, brush);
    symbol->setPalette(palette);
    return symbol;
}
