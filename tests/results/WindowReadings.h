#pragma once
// What the result window tests read off a window: its titles and axis
// labels, the points of its curves, its table and the series it draws.

#include <QAbstractItemModel>
#include <QStringList>
#include <QUuid>

#include <qwt_plot.h>
#include <qwt_plot_curve.h>
#include <qwt_scale_draw.h>

#include <armadillo>

#include "plot2d/view/MdiChildMatrixPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include "tables/FreezeSubTabeView.h"
#include "support/Tolerance.h"

inline QString plotTitle(MdiChildMatrixPlot* w) { return w->plotWidget()->getPlot()->title().text(); }
inline QString xTitle(MdiChildMatrixPlot* w) { return w->plotWidget()->getPlot()->axisTitle(QwtPlot::xBottom).text(); }
inline QString yTitle(MdiChildMatrixPlot* w) { return w->plotWidget()->getPlot()->axisTitle(QwtPlot::yLeft).text(); }
inline QString plotTitle(MdiChildMatrixPlot& w) { return plotTitle(&w); }
inline QString xTitle(MdiChildMatrixPlot& w) { return xTitle(&w); }
inline QString yTitle(MdiChildMatrixPlot& w) { return yTitle(&w); }
// The label the bottom axis shows at a position.
inline QString axisLabel(MdiChildMatrixPlot* w, double position)
{
    return w->plotWidget()->getPlot()->axisScaleDraw(QwtPlot::xBottom)->label(position).text();
}

// The x (y) values of a curve, in order.
inline arma::vec curveX(const QwtPlotCurve* c)
{
    arma::vec x(c->dataSize());
    for (size_t i = 0; i < c->dataSize(); ++i)
        x(arma::uword(i)) = c->sample(i).x();
    return x;
}
inline arma::vec curveY(const QwtPlotCurve* c)
{
    arma::vec y(c->dataSize());
    for (size_t i = 0; i < c->dataSize(); ++i)
        y(arma::uword(i)) = c->sample(i).y();
    return y;
}
// The centre part of the window's table.
inline QAbstractItemModel* centre(MdiChildMatrixPlot* w) { return w->tableView()->centreTable()->model(); }

// The titled curves on the plot that hold points.
inline int drawnSeries(MdiChildMatrixPlot* w)
{
    int n = 0;
    for (QwtPlotItem* item : w->plotWidget()->getPlot()->itemList(QwtPlotItem::Rtti_PlotCurve)) {
        auto* c = static_cast<QwtPlotCurve*>(item);
        if (!c->title().text().isEmpty() && c->dataSize() > 0)
            ++n;
    }
    return n;
}

inline QStringList newGuids(int n)
{
    QStringList out;
    for (int i = 0; i < n; ++i)
        out << QUuid::createUuid().toString();
    return out;
}
