// 3-D scatter speed: an inner plot of 20,000 rows grouped by a dependent
// variable into 5 series, drawn by the 3-D plot window's scatter widget on
// Qt Data Visualization under Mesa's software OpenGL: time to the first frame
// (widget, series, first picture read back) and per frame of a rotation (new
// camera angle, picture rendered and read back), beside matplotlib's 3-D
// scatter of the same points timed the same way in the same run
// (bench/peer_scatter3d.py): its first frame is the figure built, drawn and
// read back, its rotation frame a redraw of that figure at a new angle;
// neither side writes a PNG in its timings. Needs a display: without one it
// runs itself again under xvfb-run.
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTest>
#include <QtDataVisualization/Q3DCamera>
#include <QtDataVisualization/Q3DScene>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/plot/NodeMatrixSubSetPlot_3D.h"
#include "plot3d/About3DGraph_Scatter.h"
#include "plot3dview/plot3D.h"

using namespace KVB::Interfaces;
using namespace QtDataVisualization;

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
    const int rows = 20000, groups = 5, width = 1200, height = 800;
    arma::mat data(rows, 4);
    for (int i = 0; i < rows; ++i) {
        data(i, 3) = double(i % groups + 1);
        data(i, 0) = std::sin(i * 0.001) + 0.1 * (i % groups);
        data(i, 1) = std::cos(i * 0.0013);
        data(i, 2) = std::sin(i * 0.0007) * std::cos(i * 0.0003);
    }
    NodeProject project;
    auto* matrix = new NodeMatrix(QStringLiteral("m"), data, true, true, &project);
    // The last column holds the class: it becomes the dependent variable.
    if (!matrix->cTableConvertY({3})) {
        std::printf("the class column could not become a Y column\n");
        return 1;
    }
    auto* node = new NodeMatrixSubSetPlot_3D(QStringLiteral("scatter"), PlotColFirst, Plot3DScatter, matrix,
                                             matrix->getRowGUIDs(), matrix->getColGUIDs());
    node->setPlotInterface(PlotInterface::numberFromOneKey(), PlotInterface::numberFromOneKey(), 1, true, true,
                           matrix->getYcolGUIDs().value(0));
    node->setIndexX(0);
    node->setIndexY(1);
    node->setIndexZ(2);

    double first = 1e300, frame = 1e300;
    int series = 0;
    for (int k = 0; k < 3; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        plot3D widget(node);
        widget.resize(width, height);
        widget.show();
        if (!QTest::qWaitForWindowExposed(&widget)) {
            std::printf("no window could be shown\n");
            return 1;
        }
        Scatter3D* graph = widget.graphHolder()->m_graph;
        QImage picture = graph->renderToImage(0, QSize(width, height));     // the first frame, read back
        const auto t1 = std::chrono::steady_clock::now();
        picture.save(QStringLiteral("/tmp/bench_scatter3d.png"));
        series = graph->seriesList().size() - About3DGraph_Scatter::FirstDataSeries;
        const int frames = 10;
        const auto r0 = std::chrono::steady_clock::now();
        for (int f = 1; f <= frames; ++f) {
            graph->scene()->activeCamera()->setCameraPosition(36.0f * f, 20.0f);
            picture = graph->renderToImage(0, QSize(width, height));
        }
        const auto r1 = std::chrono::steady_clock::now();
        first = std::min(first, std::chrono::duration<double>(t1 - t0).count());
        frame = std::min(frame, std::chrono::duration<double>(r1 - r0).count() / frames);
    }
    std::printf("3-D scatter: %d points in %d series, %dx%d: first frame %.3f s, rotation %.3f s per frame "
                "(best of 3)\n",
                rows, series, width, height, first, frame);

    // The better of two peer runs, for each figure.
    double peerFirst = std::nan(""), peerFrame = std::nan("");
    for (int k = 0; k < 2; ++k) {
        QProcess py;
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                   : QStringLiteral("python3");
        py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_scatter3d.py"), QString::number(rows),
                          QString::number(groups), QString::number(width), QString::number(height),
                          QStringLiteral("10")});
        if (!py.waitForFinished(1800000) || py.exitCode() != 0) {
            std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
            break;
        }
        const QStringList lines =
            QString::fromUtf8(py.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            const double s = line.section(QLatin1Char(' '), 1, 1).toDouble();
            double* figure = line.startsWith(QLatin1String("first ")) ? &peerFirst
                             : line.startsWith(QLatin1String("frame ")) ? &peerFrame
                                                                        : nullptr;
            if (figure && s > 0 && !(s >= *figure))
                *figure = s;
        }
    }
    std::printf("matplotlib 3-D scatter (Agg, %d series), best of 2: first frame %.3f s, rotation %.3f s per frame "
                "(mean of 10)\n",
                groups, peerFirst, peerFrame);
    bench::summary("scatter3d: first frame (peer: matplotlib first frame)", first, peerFirst, "s",
                   bench::Bound::AtMost, 1.0);
    bench::summary("scatter3d: rotation frame (peer: matplotlib redraw of its figure)", frame, peerFrame, "s",
                   bench::Bound::AtMost, 1.0);
    return 0;
}
