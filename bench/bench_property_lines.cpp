// The property dialog of a 2,000-curve line plot: the time its "Property"
// command takes to show it, then restyling through the line group panel:
// the time to build the panel, then to give every line a new colour (its style
// record, as the line panel stores it) and a new width through the panel's
// "Line Width" box, which applies both to all live curves, and to redraw
// the plot into a PNG. Beside it, in the same run, matplotlib (Agg) setting
// the colour and width of the same 2,000 lines and redrawing into a PNG of
// the same size (bench/peer_lines_restyle.py). Best of 3 each.
#include "algorithms/FreedMemory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/props/LineProperty.h"
#include "plot2d/properties/LineRootPropertyWidget.h"
#include "plot2d/view/PlotState.h"
#include "plot2d/properties/Property.h"
#include "plot2d/view/QwtPlotEx.h"
#include "qwtext/GuidTag.h"
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QSpinBox>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include "BenchSummary.h"

using namespace KVB::Interfaces;

namespace {
double seconds(std::chrono::steady_clock::time_point from)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}
} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = 2000, cols = 1000, width = 1200, height = 800;
    arma::mat data(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            data(i, j) = std::sin(j * 0.01 + i * 0.001) + 0.0005 * i;
    NodeProject project;
    auto* matrix = new NodeMatrix(QStringLiteral("m"), data, true, true, &project);
    auto* node = new NodeMatrixSubSetPlot(QStringLiteral("line"), PlotRowFirst, PlotLine, matrix,
                                          matrix->getRowGUIDs(), matrix->getColGUIDs(), matrix);
    node->setAxisXKey(PlotInterface::numberFromOneKey());
    node->getLegendProperty()->visible = false;     // 2,000 legend entries are no plot

    QWidget host;
    host.resize(width, height);
    const auto d0 = std::chrono::steady_clock::now();
    QwtPlotEx widget(node, &host);
    const double drawn = seconds(d0);
    Property* dialog = widget.getProperty();
    // The plot's "Property" command: the dialog with its 2,000 line rows
    // shown and painted.
    const auto o0 = std::chrono::steady_clock::now();
    QMetaObject::invokeMethod(&widget, "propertyDialog");
    QApplication::processEvents();
    dialog->repaint();
    const double opened = seconds(o0);
    std::printf("plot of %d lines drawn with its property tree in %.3f s; the Property command showed the "
                "dialog in %.0f ms (goal under 300 ms): %s\n",
                rows, drawn, opened * 1000, opened < 0.3 ? "met" : "not met");
    if (!dialog->isVisible())
        std::printf("warning: the dialog is not shown\n");
    QList<QwtPlotCurve*> curves;
    const QMap<QString, QwtPlotItem*> lines = dialog->m_series.value(PlotState::KindLine);
    for (const QString& guid : node->getGUIDs())
        if (auto* c = dynamic_cast<QwtPlotCurve*>(lines.value(guid)))
            curves << c;
    const QVector<QString> titles = matrix->getRowNamesTitles() + matrix->getY_Title();

    QwtPlotRenderer renderer;
    double bestBuild = 1e300, best = 1e300, bestApply = 1e300, bestRender = 1e300;
    for (int k = 0; k < 3; ++k) {
        auto c0 = std::chrono::steady_clock::now();
        LineRootPropertyWidget panel(node, widget.getPlot(), curves, titles, dialog->widgetContainer());
        panel.setPropertyDialog(dialog);
        bestBuild = std::min(bestBuild, seconds(c0));

        const QColor colour = QColor::fromHsv((k * 97) % 360, 200, 180);
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const auto t0 = std::chrono::steady_clock::now();
        for (QwtPlotCurve* c : qAsConst(curves))
            if (auto* style = node->findProperty<LineProperty>(QwtExt::getGUID(c)))
                style->lineColor = colour;
        panel.widthBox()->setValue(k % 2 == 0 ? 2 : 3);
        bestApply = std::min(bestApply, seconds(t0));
        renderer.renderTo(widget.getPlot(), image);
        bestRender = std::min(bestRender, seconds(t0));
        image.save(QStringLiteral("/tmp/bench_property_lines.png"));
        best = std::min(best, seconds(t0));
        if (curves.first()->pen().color() != colour)
            std::printf("warning: the colour did not reach the curves\n");
    }
    std::printf("line group panel on %d curves x %d points: built in %.4f s; colour and width of every line "
                "applied in %.3f s, with the redraw %.3f s, with the redraw into a %dx%d PNG %.3f s (best of 3; goal "
                "under 1 s)\n",
                rows, cols, bestBuild, bestApply, bestRender, width, height, best);

    double peer = std::nan("");
    for (int k = 0; k < 3; ++k) {
        QProcess py;
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                   : QStringLiteral("python3");
        py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_lines_restyle.py"), QString::number(rows),
                          QString::number(cols), QString::number(width), QString::number(height),
                          QStringLiteral("/tmp/bench_property_lines_mpl.png")});
        if (!py.waitForFinished(600000) || py.exitCode() != 0) {
            std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
            break;
        }
        const double t = QString::fromUtf8(py.readAllStandardOutput()).trimmed().toDouble();
        peer = std::isnan(peer) ? t : std::min(peer, t);
    }
    if (!std::isnan(peer)) {
        std::printf("matplotlib (Agg, 2,000 Line2D: set_color, set_linewidth, savefig) best of 3: %.3f s\n", peer);
        std::printf("ratio ours / matplotlib: %.2f\n", best / peer);
    }
    std::printf("goal: restyle and redraw under 1 s: %s\n", best < 1.0 ? "met" : "not met");
    bench::summary("line group panel: restyle 2,000 lines and redraw (peer: matplotlib)", best, peer, "s");
    // The two goals stated above, each against its bound as the peer.
    bench::summary("line group panel: restyle 2,000 lines and redraw (peer: goal 1 s)", best, 1.0, "s",
                   bench::Bound::Below, 1.0);
    bench::summary("property dialog of 2,000 lines: open (peer: goal 300 ms)", opened * 1000, 300.0, "ms",
                   bench::Bound::Below, 1.0);
    return 0;
}
