// The result windows of a PLS model of a 20,000 x 2,000 synthetic matrix
// with 20 components (kernel algorithm, 5 contiguous cross-validation
// segments), on X11 (xcb, under Xvfb where no display is set) and offscreen
// (BenchPlatforms.h):
//   - time from constructing each of the scores, Hotelling T² and loadings
//     windows to the first paint of its plot canvas (goal under 300 ms);
//   - how much memory each window adds: the growth of the peak resident
//     size while it opens and the heap in use it leaves behind (goal under
//     5 % of the matrix: the windows read the result nodes in place);
//   - marking 1,000 samples with a rectangle in one scores window until the
//     table of that window selects them and a second scores window on the
//     node has drawn them (goal under 100 ms).
// The peer: matplotlib (Agg) drawing the same score scatter and saving it
// as PNG to a memory buffer, in the same run (bench/peer_scatter.py).
#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QItemSelectionModel>
#include <QProcess>
#include <QTableView>
#include <QTemporaryDir>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include <algorithm>
#include <malloc.h>
#include <cstdio>
#include <random>

#include "algorithms/FreedMemory.h"
#include "BenchPlatforms.h"
#include "BenchSummary.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeModel.h"
#include "nodes/models/results/NodeModelLeverageHotellingT2Base.h"
#include "nodes/models/results/NodeModelLoadingBase.h"
#include "nodes/models/results/NodeModelScoresBase.h"
#include "plot2d/view/QwtPlotEx.h"
#include "results/LeverageHotellingT2Windows.h"
#include "results/LoadingWindows.h"
#include "results/ScoresWindows.h"
#include "ribbon/RibbonPage.h"
#include "tables/FreezeSubTabeView.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

long statusKB(const char* field)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Bytes the heap hands out now (glibc).
double heapMB()
{
    const struct mallinfo2 m = mallinfo2();
    return double(m.uordblks + m.hblkhd) / (1024.0 * 1024.0);
}

void resetPeak()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

bool waitPainted(PaintWatch& watch, int ms = 60000)
{
    QElapsedTimer t;
    t.start();
    while (!watch.painted && t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return watch.painted;
}

class ScoresProbe : public MdiPLSScores
{
public:
    using MdiPLSScores::MdiPLSScores;
    QAction* markRect() const { return m_markRectAction; }
    const arma::vec& calX() const { return m_calX; }
    const arma::vec& calY() const { return m_calY; }
    QPointF pixel(const QPointF& p) { return transformToPixel(p); }
};

// k latent factors with smooth profiles plus noise; y from 12 of them.
void synthetic(arma::uword n, arma::uword p, arma::mat& X, arma::vec& y)
{
    const arma::uword k = 30;
    std::mt19937_64 rng(20240607);
    std::normal_distribution<double> N(0.0, 1.0);
    arma::mat A(n, k);
    A.imbue([&] { return N(rng); });
    arma::mat B(k, p);
    const double step = double(p) / double(k);
    for (arma::uword f = 0; f < k; ++f)
        for (arma::uword j = 0; j < p; ++j)
            B(f, j) = std::exp(-std::pow((double(j) - step * double(f)) / (1.2 * step), 2)) +
                      0.1 * std::sin(0.01 * double(f + 1) * double(j));
    X = A * B;
    X.for_each([&](double& v) { v += 0.05 * N(rng); });
    arma::vec w(k, arma::fill::zeros);
    for (arma::uword f = 0; f < 12; ++f)
        w(f) = 1.0 / double(f + 1);
    y = A * w;
}

struct Opened
{
    double ms = 0;
    double growthMB = 0;   // peak resident growth while opening
    double heapMB = 0;     // heap in use after opening, less before
};

// Constructs a window with `make`, shows it and waits for its plot canvas's
// first paint; the peak memory growth over that time.
template <class Make>
Opened openWindow(Make make, std::unique_ptr<MdiChildMatrixPlot>& keep)
{
    resetPeak();
    const long before = statusKB("VmRSS:");
    const double heapBefore = heapMB();
    QElapsedTimer t;
    t.start();
    keep.reset(make());
    PaintWatch watch;
    keep->plotWidget()->getPlot()->canvas()->installEventFilter(&watch);
    keep->resize(1000, 700);
    keep->show();
    waitPainted(watch);
    Opened o;
    o.ms = double(t.nsecsElapsed()) / 1e6;
    o.growthMB = double(statusKB("VmHWM:") - before) / 1024.0;
    o.heapMB = heapMB() - heapBefore;
    keep->plotWidget()->getPlot()->canvas()->removeEventFilter(&watch);
    return o;
}

} // namespace

int main(int argc, char** argv)
{
    if (!bench::onPlatform())
        return bench::eachPlatform(argc, argv);
    KVB::keepFreedMemory();   // as the program does
    QApplication app(argc, argv);
    ReportMsg::registerMetaTypes();
    const arma::uword n = 20000, p = 2000;
    const int components = 20, marked = 1000;

    std::unique_ptr<NodeMatrix> data;
    {
        arma::mat X;
        arma::vec y;
        synthetic(n, p, X, y);
        data = std::make_unique<NodeMatrix>(QStringLiteral("synthetic"), X, true, true);
        QStringList rows, cols;
        for (arma::uword i = 0; i < n; ++i)
            rows << QStringLiteral("s%1").arg(i + 1);
        for (arma::uword j = 0; j < p; ++j)
            cols << QStringLiteral("v%1").arg(j + 1);
        arma::mat xRow = arma::regspace(1.0, double(p)).t();
        data->resetData(QString(), X, {rows}, {cols}, {QStringLiteral("Names")}, {QStringLiteral("Labels")}, {}, y,
                        {QStringLiteral("y")}, xRow, {QStringLiteral("index")}, nullptr, false);
    }
    const double matrixMB = double(n) * double(p) * sizeof(double) / (1024.0 * 1024.0);

    QElapsedTimer fit;
    fit.start();
    NodeBatchTreatment batch(QStringLiteral("Batch"));
    auto* pls = new NodeCommandModelPLS(&batch);
    pls->setParm(PLS1::PLS_Kernel, CV_Blocks, CV_Y_Original, 5, components, 1, {}, {}, {}, CDataPretreat::CenterMean,
                 CDataPretreat::ScaleNone);
    NodeBase* out = nullptr;
    if (pls->Apply2Matrix(out, data.get(), {}, false, KVB_OrvaneDLL_Control_Data()) != 0 || !out) {
        std::printf("the PLS model could not be built\n");
        return 1;
    }
    std::unique_ptr<NodeModel> model(qobject_cast<NodeModel*>(out));
    std::printf("PLS model of %llu x %llu (%.0f MB of values), %d components, built in %.1f s; windows on %s\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(p), matrixMB, components,
                double(fit.elapsed()) / 1000.0, bench::platformName());
    NodeBase* plots = model->GetSubNode(0x109, false);
    auto* scoresNode = plots ? qobject_cast<NodeModelScoresBase*>(plots->GetSubNode(0x20a11f, false)) : nullptr;
    auto* t2Node = plots ? qobject_cast<NodeModelLeverageHotellingT2Base*>(plots->GetSubNode(0x20a10a, false)) : nullptr;
    auto* loadingNode = plots ? qobject_cast<NodeModelLoadingBase*>(plots->GetSubNode(0x20a106, false)) : nullptr;
    if (!scoresNode || !t2Node || !loadingNode) {
        std::printf("the model has no scores, T2 or loadings node\n");
        return 1;
    }
    scoresNode->setValShown(false);
    scoresNode->setEllipseShown(true);

    Qtitan::RibbonPage page(QStringLiteral("Plot"));
    // Warm up fonts and style on a window that is thrown away.
    {
        std::unique_ptr<MdiChildMatrixPlot> w;
        openWindow([&] { return new MdiPLSLoading(&page, loadingNode); }, w);
    }

    std::unique_ptr<MdiChildMatrixPlot> scores, t2, loading, second;
    const Opened s = openWindow([&] { return new ScoresProbe(&page, scoresNode); }, scores);
    const Opened h = openWindow([&] { return new MdiPLSLeverageHotellingT2(&page, t2Node); }, t2);
    const Opened l = openWindow([&] { return new MdiPLSLoading(&page, loadingNode); }, loading);
    openWindow([&] { return new ScoresProbe(&page, scoresNode); }, second);

    // A rectangle around the 1,000 samples of smallest first score (over
    // the whole height of the data).
    auto* a = static_cast<ScoresProbe*>(scores.get());
    const arma::vec x = a->calX(), y = a->calY();
    const arma::uvec order = arma::sort_index(x);
    const double x0 = x(order(0)), x1 = x(order(arma::uword(marked - 1)));
    const double x2 = x(order(arma::uword(marked)));
    const double cut = 0.5 * (x1 + x2);
    QPointF from = a->pixel(QPointF(x0, y.max())), to = a->pixel(QPointF(cut, y.min()));
    from -= QPointF(2.0, 2.0);
    to += QPointF(0.0, 2.0);
    a->markRect()->trigger();
    QCoreApplication::processEvents();
    auto* b = static_cast<ScoresProbe*>(second.get());
    // Best of 5: each round starts from no marks and the plots shown.
    double markMs = 1e300, rectMs = 0, tableMs = 0, paintMs = 0, firstMs = 0;
    int selectedRows = 0;
    for (int round = 0; round < 5; ++round) {
        a->unmarkAll();
        a->showGraphicsSlot();
        a->tableView()->centreTable()->clearSelection();
        QCoreApplication::processEvents();
        PaintWatch bPaint;
        b->plotWidget()->getPlot()->canvas()->installEventFilter(&bPaint);
        QElapsedTimer markTimer;
        markTimer.start();
        a->markWithRect(from, to);
        const double r = double(markTimer.nsecsElapsed()) / 1e6;
        a->showSelectedMatrixSlot();
        const double tb = double(markTimer.nsecsElapsed()) / 1e6;
        waitPainted(bPaint);
        const double total = double(markTimer.nsecsElapsed()) / 1e6;
        b->plotWidget()->getPlot()->canvas()->removeEventFilter(&bPaint);
        if (round == 0)
            firstMs = total;   // includes the table's first showing
        if (total < markMs) {
            markMs = total;
            rectMs = r;
            tableMs = tb - r;
            paintMs = total - tb;
            selectedRows = a->tableView()->centreTable()->selectionModel()->selectedRows().size();
        }
    }
    const int markCount = scoresNode->getMarkedGUIDs().size();

    // The peer: matplotlib draws the same scatter and writes the PNG to
    // memory.
    double peerMs = std::nan("");
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("scores.bin"));
        QFile f(file);
        arma::mat xy = arma::join_rows(x, y);
        if (dir.isValid() && xy.save(file.toStdString(), arma::raw_binary)) {
            QProcess py;
            const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                       : QStringLiteral("python3");
            py.start(python, {QStringLiteral(LUMETRIX_BENCH_DIR "/peer_scatter.py"), file, QString::number(n),
                              QStringLiteral("1000"), QStringLiteral("700")});
            if (py.waitForFinished(600000) && py.exitCode() == 0)
                peerMs = 1000.0 * py.readAllStandardOutput().trimmed().toDouble();
            else
                std::printf("matplotlib: not available (%s)\n", py.readAllStandardError().constData());
        }
    }

    std::printf("first paint (goal < 300 ms) and peak memory growth (goal < 5 %% of the matrix, %.1f MB):\n",
                0.05 * matrixMB);
    std::printf("                    first paint   peak RSS growth   heap in use added\n");
    for (const auto& [name, o] : {std::pair<const char*, Opened>{"scores window:  ", s}, {"T2 window:      ", h},
                                  {"loadings window:", l}})
        std::printf("  %s  %8.1f ms  %7.1f MB (%.2f %%)  %7.2f MB (%.2f %%)\n", name, o.ms, o.growthMB,
                    100.0 * o.growthMB / matrixMB, o.heapMB, 100.0 * o.heapMB / matrixMB);
    std::printf("  peer, matplotlib scatter of the %llu scores to PNG in memory: %.1f ms\n",
                static_cast<unsigned long long>(n), peerMs);
    std::printf("marking %d samples with a rectangle (%d marked, %d table rows selected) until a second window "
                "has drawn them: first %.1f ms, best of 5 %.1f ms (goal < 100 ms)\n"
                "  marking and passing the list to both windows %.1f ms, selecting the table rows %.1f ms, "
                "second window painted %.1f ms\n",
                marked, markCount, selectedRows, firstMs, markMs, rectMs, tableMs, paintMs);

    const std::string on = bench::platformSuffix();
    bench::summary("result windows: scores first paint" + on + " (peer: matplotlib scatter)", s.ms, peerMs, "ms");
    bench::summary("result windows: scores first paint" + on + " (peer: goal 300 ms)", s.ms, 300.0, "ms", bench::Bound::Below,
                   1.0);
    bench::summary("result windows: T2 first paint" + on + " (peer: goal 300 ms)", h.ms, 300.0, "ms", bench::Bound::Below, 1.0);
    bench::summary("result windows: loadings first paint" + on + " (peer: goal 300 ms)", l.ms, 300.0, "ms", bench::Bound::Below,
                   1.0);
    const double worstMB = std::max({s.growthMB, h.growthMB, l.growthMB, s.heapMB, h.heapMB, l.heapMB});
    bench::summary("result windows: largest memory growth" + on + " (peer: matrix size)", worstMB, matrixMB, "MB",
                   bench::Bound::Below, 0.05);
    bench::summary("result windows: mark 1,000 samples, first time" + on + " (peer: goal 100 ms)", firstMs, 100.0, "ms",
                   bench::Bound::Below, 1.0);
    bench::summary("result windows: mark 1,000 samples, best of 5" + on + " (peer: goal 100 ms)", markMs, 100.0, "ms", bench::Bound::Below,
                   1.0);
    second.reset();
    loading.reset();
    t2.reset();
    scores.reset();
    return 0;
}
