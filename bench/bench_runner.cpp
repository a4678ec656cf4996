// A PLS cross-validation batch (kernel algorithm, 10 components, 10
// contiguous folds, autoscaled) on a 20,000 x 2,000 matrix, run through the
// background runner (BatchTreatmentDlg) and, as the peer, by the direct call
// of the batch on the GUI thread, in the same run; on X11 (xcb, under Xvfb
// where no display is set) and offscreen (BenchPlatforms.h):
//
//   overhead     the runner's wall time over the direct call's
//                (goal: under 2 % more)
//   GUI stall    the longest gap between two ticks of a 5 ms timer on the
//                GUI thread from the runner's construction to a moment after
//                it closed (goal: under 50 ms); the direct call blocks the
//                GUI thread for its whole length
//   cancel       from a click on Cancel, a third into a run, to the dialog's
//                closing (goal: under 0.5 s)
//
// Where the time goes, printed without goals: each way's time split at the
// batch's first and last progress reports into the computation between them
// and what lies outside (the copy of the data, and for the runner its
// window, its thread and handing the result over); the GUI thread's
// processor time within the longest stall, its wait for a processor and the
// time it slept (StallWatch.h), when the stall began, and the GUI thread's
// processor time over the whole run; and the same timer with no run, as
// long as a run: what the machine alone does to the window then.
//
// Usage: bench_runner [rows] [columns]
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QListView>
#include <QStringListModel>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "algorithms/FreedMemory.h"
#include "algorithms/ThreadTurns.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"

#include "BenchPlatforms.h"
#include "BenchSummary.h"
#include "StallWatch.h"
#include "RunnerBenchData.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {


qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}


// The times of the first and the last progress report of the batch, taken
// on the thread that reports (ns of the steady clock; -1: none yet).
struct ReportMarks
{
    std::atomic<qint64> first{-1};
    std::atomic<qint64> last{-1};

    void reset()
    {
        first = -1;
        last = -1;
    }
    void mark()
    {
        const qint64 t = nowNs();
        qint64 none = -1;
        first.compare_exchange_strong(none, t);
        last = t;
    }
    // The seconds between the two reports.
    double inside() const { return first < 0 ? NAN : double(last - first) / 1e9; }
};

struct RunnerRun
{
    double seconds = 0;
    double inside = NAN;     // between the batch's first and last reports
    bench::Stall stall;      // the longest, from the dialog's construction to after its closing
    double stallBeforeEndMs = 0;     // how long before the dialog closed it began
    double guiCpuMs = 0;     // the GUI thread's processor time in the run
    double cancelMs = NAN;   // not taken: the run ended before the click
    int code = -1;
};

// The window with no run for that long: the longest stall the machine alone
// makes then.
bench::Stall withoutRun(double seconds)
{
    bench::StallWatch watch;
    watch.start();
    bench::runEventLoopFor(int(seconds * 1000));
    watch.stop();
    return watch.longest();
}

// cancelAfterMs < 0: run to the end.
RunnerRun throughRunner(NodeBatchTreatment& batch, NodeMatrix* data, int cancelAfterMs, ReportMarks& marks)
{
    RunnerRun r;
    marks.reset();
    bench::StallWatch watch;
    NodeBase* out = nullptr;
    qint64 cancelledAt = -1;
    QElapsedTimer clock;
    clock.start();
    double closedMs = 0;
    {
        watch.start();
        const double cpu0 = bench::threadCpuMs();
        BatchTreatmentDlg dlg(&batch, &out, data, true, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("y")});
        if (cancelAfterMs >= 0) {
            QTimer::singleShot(cancelAfterMs, &dlg, [&] {
                cancelledAt = clock.nsecsElapsed();
                dlg.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
            });
        }
        dlg.exec();
        const qint64 closed = clock.nsecsElapsed();
        closedMs = watch.elapsedMs();
        r.guiCpuMs = bench::threadCpuMs() - cpu0;
        r.code = dlg.result;
        if (cancelledAt >= 0)
            r.cancelMs = double(closed - cancelledAt) / 1e6;
    }
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    // The repaint of what the runner covered, which the display server asks for.
    bench::runEventLoopFor(250);
    watch.stop();
    r.stall = watch.longest();
    r.stallBeforeEndMs = closedMs - r.stall.atMs;
    r.inside = marks.inside();
    delete out;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    if (!bench::onPlatform())
        return bench::eachPlatform(argc, argv);
    KVB::ThreadTurns::preferShort();   // as the program does
    KVB::keepFreedMemory();
    QApplication app(argc, argv);
    ReportMsg::registerMetaTypes();
    const arma::uword n = argc > 1 ? arma::uword(std::atol(argv[1])) : 20000;
    const arma::uword p = argc > 2 ? arma::uword(std::atol(argv[2])) : 2000;

    std::unique_ptr<NodeMatrix> data(bench::latentSpectra(QStringLiteral("bench"), n, p, 20240611));
    if (!data) {
        std::fprintf(stderr, "could not build the data\n");
        return 1;
    }
    NodeBatchTreatment batch;
    auto* pls = new NodeCommandModelPLS(&batch);
    if (!pls->setParm(PLS1::PLS_Kernel, CV_Blocks, CV_Y_Original, 10, 10, 1, {}, {}, {}, CDataPretreat::CenterMean,
                      CDataPretreat::ScaleStandardDeviation)) {
        std::fprintf(stderr, "the PLS command refused its parameters\n");
        return 1;
    }

    ReportMarks marks;
    QObject::connect(&batch, &NodeBase::reportMsg2, &batch,
                     [&marks](const KVB_OrvaneDLL_CallBackFun_Data*) { marks.mark(); }, Qt::DirectConnection);

    // The program has shown its main window, and laid out text, before any
    // runner opens, and the window stays: so does the benchmark's, so that
    // making the display connection's first window and loading the fonts
    // are not counted in the runner's first stall.
    QListView window;
    QStringListModel lines({QStringLiteral("PLS: 1 / 10 (Cross-validation)")});
    window.setModel(&lines);
    window.resize(800, 600);
    window.show();
    bench::runEventLoopUntil([&] { return window.windowHandle() && window.windowHandle()->isExposed(); }, 10000);

    // Direct call on the GUI thread; each figure is the better of two runs,
    // the two ways taking turns.
    double direct = 1e300, directInside = NAN;
    RunnerRun runner;
    runner.seconds = 1e300;
    for (int rep = 0; rep < 2; ++rep) {
        marks.reset();
        QElapsedTimer t;
        t.start();
        NodeBase* out = nullptr;
        const int code = batch.Apply2Matrix(out, data.get(), true, nullptr, nullptr, nullptr, nullptr,
                                            {QStringLiteral("y")}, KVB_OrvaneDLL_Control_Data());
        const double seconds = double(t.nsecsElapsed()) / 1e9;
        delete out;
        if (seconds < direct) {
            direct = seconds;
            directInside = marks.inside();
        }
        if (code != 0) {
            std::fprintf(stderr, "the direct run failed (%d)\n", code);
            return 1;
        }
        const RunnerRun r = throughRunner(batch, data.get(), -1, marks);
        if (r.code != 0) {
            std::fprintf(stderr, "the run through the runner failed (%d)\n", r.code);
            return 1;
        }
        if (r.seconds < runner.seconds) {
            runner.seconds = r.seconds;
            runner.inside = r.inside;
        }
        if (r.stall.ms > runner.stall.ms) {
            runner.stall = r.stall;
            runner.stallBeforeEndMs = r.stallBeforeEndMs;
        }
        runner.guiCpuMs = std::max(runner.guiCpuMs, r.guiCpuMs);
    }
    const RunnerRun cancelled = throughRunner(batch, data.get(), int(direct * 1000 / 3), marks);
    const bench::Stall alone = withoutRun(runner.seconds);

    const double overheadPct = (runner.seconds / direct - 1) * 100;
    std::printf("PLS cross-validation batch, %llu x %llu, kernel, 10 components, 10 folds, %s; load average %s\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(p), bench::platformName(),
                qPrintable(bench::loadAverage()));
    std::printf("  direct call:          %8.3f s\n", direct);
    std::printf("  through the runner:   %8.3f s  (%+.2f %%; goal under 2 %%: %s)\n", runner.seconds, overheadPct,
                overheadPct < 2 ? "met" : "not met");
    std::printf("    between the batch's first and last reports: direct %.3f s, runner %.3f s; outside them:"
                " direct %.3f s, runner %.3f s\n",
                directInside, runner.inside, direct - directInside, runner.seconds - runner.inside);
    std::printf("  longest GUI stall:    %8.1f ms (goal under 50 ms: %s; the direct call blocks %.0f ms)\n",
                runner.stall.ms, runner.stall.ms < 50 ? "met" : "not met", direct * 1000);
    std::printf("    ");
    runner.stall.print(stdout);
    std::printf("; began %.0f ms after the dialog was made and %.0f ms before it closed; the GUI thread's"
                " processor time in a whole run %.0f ms\n",
                runner.stall.atMs, runner.stallBeforeEndMs, runner.guiCpuMs);
    std::printf("    the window alone, no run, as long: ");
    alone.print(stdout);
    std::printf("\n");
    std::printf("  Cancel to closing:    %8.1f ms (goal under 500 ms: %s; result %d)\n", cancelled.cancelMs,
                std::isfinite(cancelled.cancelMs) && cancelled.cancelMs < 500 ? "met" : "not met", cancelled.code);
    const std::string on = bench::platformSuffix();
    bench::summary("runner: PLS CV batch wall time" + on + " (peer: direct call)", runner.seconds, direct, "s",
                   bench::Bound::Below, 1.02);
    bench::summary("runner: longest GUI stall" + on + " (peer: direct call's block)", runner.stall.ms, direct * 1000,
                   "ms");
    bench::summary("runner: longest GUI stall" + on + " (peer: goal 50 ms)", runner.stall.ms, 50.0, "ms",
                   bench::Bound::Below, 1.0);
    bench::summary("runner: Cancel to closing" + on + " (peer: direct call, not cancellable)", cancelled.cancelMs,
                   direct * 1000, "ms");
    bench::summary("runner: Cancel to closing" + on + " (peer: goal 500 ms)", cancelled.cancelMs, 500.0, "ms",
                   bench::Bound::Below, 1.0);
    return 0;
}
