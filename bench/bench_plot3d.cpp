// 3-D surface speed: a plot node of 500 x 2,000 values drawn by the plot
// widget's QwtPlot3D surface mode under Mesa's software OpenGL: time to the
// first frame (widget, mesh and first picture read back) and per frame of a
// rotation (new angles, redraw, picture read back), beside matplotlib's
// plot_surface of the same values (every mesh point, Agg) timed the same
// way in the same run (bench/peer_surface3d.py): its first frame is the
// figure built, drawn and read back, its rotation frame a redraw of that
// figure at new angles; neither side writes a PNG in its timings. Needs a
// display: without one it runs itself again under xvfb-run.
#include "algorithms/FreedMemory.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot.h"
#include "plot2d/view/QwtPlotEx.h"
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <qwt3d_surfaceplot.h>

#include "BenchSummary.h"

using namespace KVB::Interfaces;

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("LUMETRIX_BENCH_NO_XVFB")) {
        QStringList args{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1600x1000x24"),
                         QString::fromLocal8Bit(argv[0])};
        qputenv("LUMETRIX_BENCH_NO_XVFB", "1");
        return QProcess::execute(QStringLiteral("xvfb-run"), args);
    }
    QApplication app(argc, argv);
    const int rows = 500, cols = 2000, width = 1200, height = 800;
    arma::mat data(rows, cols);
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < cols; ++j)
            data(i, j) = std::sin(j * 0.01 + i * 0.02) + 0.001 * i;
    NodeProject project;
    auto* matrix = new NodeMatrix(QStringLiteral("m"), data, true, true, &project);
    auto* node = new NodeMatrixSubSetPlot(QStringLiteral("surface"), PlotRowFirst, Plot3DSurface, matrix,
                                          matrix->getRowGUIDs(), matrix->getColGUIDs(), matrix);
    node->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 0, true, true,
                           QString());

    double first = 1e300, frame = 1e300;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        QwtPlotEx widget(node, nullptr);
        widget.resize(width, height);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) {
            std::printf("no window could be shown\n");
            return 1;
        }
        Qwt3D::SurfacePlot* view = widget.surfaceView();
        QImage picture = view->grabFrameBuffer();     // the first frame, read back
        const auto t1 = std::chrono::steady_clock::now();
        picture.save(QStringLiteral("/tmp/bench_plot3d.png"));
        // A rotation: ten frames, each drawn and read back.
        const int frames = 10;
        const auto r0 = std::chrono::steady_clock::now();
        for (int f = 1; f <= frames; ++f) {
            view->setRotation(30, 0, 15 + 3 * f);
            view->updateGL();
            picture = view->grabFrameBuffer();
        }
        const auto r1 = std::chrono::steady_clock::now();
        first = std::min(first, std::chrono::duration<double>(t1 - t0).count());
        frame = std::min(frame, std::chrono::duration<double>(r1 - r0).count() / frames);
    }
    std::printf("QwtPlot3D surface: %d x %d values, %dx%d: first frame %.3f s, rotation %.3f s per frame "
                "(best of 3)\n",
                rows, cols, width, height, first, frame);

    // One peer run: matplotlib takes tens of seconds a frame here.
    const int peerFrames = 3;
    QProcess py;
    const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                               : QStringLiteral("python3");
    py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_surface3d.py"), QString::number(rows),
                      QString::number(cols), QString::number(width), QString::number(height),
                      QString::number(peerFrames)});
    double peerFirst = std::nan(""), peerFrame = std::nan("");
    if (!py.waitForFinished(1800000) || py.exitCode() != 0) {
        std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
    } else {
        const QStringList lines =
            QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const double s = line.section(QLatin1Char(' '), 1, 1).toDouble();
            if (s > 0 && line.startsWith(QLatin1String("first ")))
                peerFirst = s;
            else if (s > 0 && line.startsWith(QLatin1String("frame ")))
                peerFrame = s;
        }
        std::printf("matplotlib plot_surface (Agg, every mesh point): first frame %.3f s, rotation %.3f s per frame "
                    "(mean of %d)\n",
                    peerFirst, peerFrame, peerFrames);
    }
    bench::summary("plot3d: surface, first frame (peer: matplotlib first frame)", first, peerFirst, "s",
                   bench::Bound::AtMost, 1.0);
    bench::summary("plot3d: surface, rotation frame (peer: matplotlib redraw of its figure)", frame, peerFrame, "s",
                   bench::Bound::AtMost, 1.0);
    return 0;
}
