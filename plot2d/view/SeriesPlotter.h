#pragma once

#include <QPointer>
#include <QString>
#include <QVector>

#include "nodes/plot/NodeMatrixSubSetPlot.h"

class PlotState;
class QwtPlot;
class QwtPlotCurve;
class QwtPlotEx;
class QwtPlotMultiBarChart;

namespace KVB {
namespace Interfaces {
class BarProperty;
} // namespace Interfaces
} // namespace KVB

// The drawing routines of the plot widget's 2-D curve types: line, external
// and internal scatter, area, stick, bar and image. Each turns the node's
// plotted subset into Qwt items on the widget's plot, titles, tags and
// styles them from the node's records and announces each series through the
// widget's add signals. It keeps the bar chart and the internal scatter's
// curves it drew. The plot widget owns it in the 2-D modes and forwards its
// drawing members here.
class SeriesPlotter
{
public:
    enum SeriesKind { KindLine = 0, KindDot = 1, KindArea = 3, KindStick = 4 };

    SeriesPlotter(KVB::Interfaces::NodeMatrixSubSetPlot* node, QwtPlot* plot, PlotState* state, QwtPlotEx* host);

    QwtPlotMultiBarChart* barChart() const { return m_barChart; }
    const QVector<QwtPlotCurve*>& internalScatterCurves() const { return m_scatterCurves; }
    // Before a redraw: the bar chart (the widget's own) goes, the scatter
    // curves are forgotten (the plot's state deletes them).
    void forgetDrawnItems();

    void plotLine();
    void plotScatter();
    void plotArea();
    void plotStick();
    void plotBar();
    void plotSeries(SeriesKind kind, int rowColType);
    void plotBarSeries(int rowColType);
    void applyBarProperty(const KVB::Interfaces::BarProperty* p, int series);
    void plotInternalScatter();
    void plotInternalScatterByClass();
    void plotInternalScatterRows();
    void setupSpectrogram();
    // Scatter plots: their axes leave a margin around the points (see
    // PaddedScaleEngine).
    void usePaddedScales();
    void autoScaleAxes();
    // The internal scatter shows the columns (rows) xIndex and yIndex now.
    void showColumnPair(int xIndex, int yIndex);

private:
    void registerPoints(const QVector<QwtPlotCurve*>& curveOfPoint, const QVector<int>& positions);
    QwtPlotCurve* addScatterCurve(const QString& title, const QString& guid, const QVector<double>& x,
                                  const QVector<double>& y);

    // Null once the node is gone (a window can outlive its node briefly).
    QPointer<KVB::Interfaces::NodeMatrixSubSetPlot> m_node;
    QwtPlot* m_plot;
    PlotState* m_plotState;
    QwtPlotEx* m_host;
    QwtPlotMultiBarChart* m_barChart = nullptr;
    QVector<QwtPlotCurve*> m_scatterCurves;
};
