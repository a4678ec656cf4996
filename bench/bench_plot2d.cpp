// Line plot speed: a plot node of 5,000 spectra x 2,000 points drawn by the
// plot widget (curves read the matrix live) into an offscreen image and
// written as PNG, timed beside matplotlib (Agg, one LineCollection) drawing
// the same lines into a PNG of the same size in the same run
// (bench/peer_plot_lines.py). Each side's build (widget; figure and
// collection) is timed apart from the drawing and saving: one line compares
// drawing and saving, the other build, drawing and saving. Best of 3 runs
// each.
#include "algorithms/FreedMemory.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/props/LegendProperty.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "nodes/core/NodeProject.h"
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include "plot2d/view/QwtPlotEx.h"
#include <chrono>
#include <cmath>
#include <cstdio>
#include <qwt_plot.h>
#include <qwt_plot_renderer.h>

#include "BenchSummary.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    const int rows = 5000, cols = 2000, width = 1200, height = 800;
    arma::mat data(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            data(i, j) = std::sin(j * 0.01 + i * 0.001) + 0.0005 * i;
    NodeProject project;
    auto* matrix = new NodeMatrix(QStringLiteral("m"), data, true, true, &project);
    auto* node = new NodeMatrixSubSetPlot(QStringLiteral("line"), PlotRowFirst, PlotLine, matrix,
                                          matrix->getRowGUIDs(), matrix->getColGUIDs(), matrix);
    node->setAxisXKey(PlotInterface::numberFromOneKey());
    node->getLegendProperty()->visible = false;     // 5,000 legend entries are no plot

    QWidget host;
    host.resize(width, height);
    const auto c0 = std::chrono::steady_clock::now();
    QwtPlotEx widget(node, &host);
    const double build = std::chrono::duration<double>(std::chrono::steady_clock::now() - c0).count();
    // Timed as matplotlib is: drawing the plot and writing the PNG. The image
    // is premultiplied ARGB, the format Qt's own backing store and grab()
    // paint into (plain ARGB32 would add a conversion on every pixel drawn).
    QwtPlotRenderer renderer;
    double best = 1e300, bestRender = 1e300;
    for (int k = 0; k < 3; ++k) {
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::white);
        const auto t0 = std::chrono::steady_clock::now();
        renderer.renderTo(widget.getPlot(), image);
        const auto t1 = std::chrono::steady_clock::now();
        image.save(QStringLiteral("/tmp/bench_plot2d.png"));
        const auto t2 = std::chrono::steady_clock::now();
        bestRender = std::min(bestRender, std::chrono::duration<double>(t1 - t0).count());
        best = std::min(best, std::chrono::duration<double>(t2 - t0).count());
    }
    std::printf("plot widget: %d curves x %d points, build %.3f s; %dx%d drawn %.3f s, drawn and saved as PNG %.3f s "
                "(best of 3)\n",
                rows, cols, build, width, height, bestRender, best);

    double peerBuild = 1e300, peerDraw = 1e300;
    for (int k = 0; k < 3; ++k) {
        QProcess py;
        // Debian's interpreter, which has Debian's matplotlib.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                   : QStringLiteral("python3");
        py.start(python,
                 {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_plot_lines.py"), QString::number(rows), QString::number(cols),
                  QString::number(width), QString::number(height), QStringLiteral("/tmp/bench_plot2d_mpl.png")});
        if (!py.waitForFinished(600000) || py.exitCode() != 0) {
            std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
            bench::summary("plot2d: draw and save (peer: matplotlib draw and save)", best, std::nan(""), "s",
                           bench::Bound::AtMost, 0.5);
            return 0;
        }
        const QStringList lines =
            QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const double s = line.section(QLatin1Char(' '), 1, 1).toDouble();
            if (line.startsWith(QLatin1String("build ")))
                peerBuild = std::min(peerBuild, s);
            else if (line.startsWith(QLatin1String("draw ")))
                peerDraw = std::min(peerDraw, s);
        }
    }
    if (peerBuild == 1e300 || peerDraw == 1e300)
        peerBuild = peerDraw = std::nan("");
    std::printf("matplotlib (Agg, LineCollection) best of 3: build %.3f s, drawn and saved as PNG %.3f s\n", peerBuild,
                peerDraw);
    std::printf("ratio ours / matplotlib (drawn and saved): %.2f (goal at most 0.5)\n", best / peerDraw);
    std::printf("ratio with the builds included: %.2f\n", (build + best) / (peerBuild + peerDraw));
    bench::summary("plot2d: draw and save (peer: matplotlib draw and save)", best, peerDraw, "s", bench::Bound::AtMost,
                   0.5);
    bench::summary("plot2d: build, draw and save (peer: matplotlib build, draw and save)", build + best,
                   peerBuild + peerDraw, "s");
    return 0;
}
