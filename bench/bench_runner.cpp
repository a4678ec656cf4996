// A PLS cross-validation batch (kernel algorithm, 10 components, 10
// contiguous folds, autoscaled) on a 20,000 x 2,000 matrix, run through the
// background runner (BatchTreatmentDlg, offscreen) and, as the peer, by the
// direct call of the batch on the GUI thread, in the same run:
//
//   overhead     the runner's wall time over the direct call's
//                (goal: under 2 % more)
//   GUI stall    the longest gap between two ticks of a 5 ms timer on the
//                GUI thread while the runner runs (goal: under 50 ms); the
//                direct call blocks the GUI thread for its whole length
//   cancel       from a click on Cancel, a third into a run, to the dialog's
//                closing (goal: under 0.5 s)
//
// Where the time goes, printed without goals: each way's time split at the
// batch's first and last progress reports into the computation between them
// and what lies outside (the copy of the data, and for the runner its
// window, its thread and handing the result over); and the GUI thread's
// processor time within the longest stall (the rest of a stall is the time
// the woken thread waited for a processor), the system's share of it, when
// the stall began, and the GUI thread's processor time over the whole run.
//
// Usage: bench_runner [rows] [columns]
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTimer>
#include <QListView>
#include <QStringListModel>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <random>

#include <sys/resource.h>

#include "algorithms/FreedMemory.h"
#include "batch/BatchTreatmentDlg.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"

#include "BenchSummary.h"
#include "RunnerBenchData.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {


qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}


// Of the thread's processor time, what the system spent on its behalf
// (page faults, locks of the address space, system calls).
double threadSystemMs()
{
    rusage u{};
    getrusage(RUSAGE_THREAD, &u);
    return double(u.ru_stime.tv_sec) * 1e3 + double(u.ru_stime.tv_usec) / 1e3;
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
    double stallMs = 0;
    double busyMs = 0;       // the GUI thread's processor time in the longest stall
    double systemMs = 0;     // of which the system's on its behalf
    double stallAtMs = 0;    // when the longest stall began, from the start
    double stallBeforeEndMs = 0;     // and how long before the dialog closed
    double guiCpuMs = 0;     // the GUI thread's processor time in the run
    double cancelMs = NAN;   // not taken: the run ended before the click
    int code = -1;
};

// cancelAfterMs < 0: run to the end.
RunnerRun throughRunner(NodeBatchTreatment& batch, NodeMatrix* data, int cancelAfterMs, ReportMarks& marks)
{
    RunnerRun r;
    marks.reset();
    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longest = 0;
    double lastCpu = 0;
    double lastSystem = 0;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const double cpu = bench::threadCpuMs();
        if (now - lastTick > longest) {
            longest = now - lastTick;
            // What of the longest gap the GUI thread spent working.
            r.busyMs = cpu - lastCpu;
            r.stallAtMs = double(lastTick) / 1e6;
        }
        lastTick = now;
        lastCpu = cpu;
    });
    NodeBase* out = nullptr;
    qint64 cancelledAt = -1;
    clock.start();
    {
        BatchTreatmentDlg dlg(&batch, &out, data, true, nullptr, nullptr, nullptr, nullptr, {QStringLiteral("y")});
        lastTick = clock.nsecsElapsed();
        const double cpu0 = bench::threadCpuMs();
        lastCpu = cpu0;
        lastSystem = threadSystemMs();
        ticker.start();
        if (cancelAfterMs >= 0) {
            QTimer::singleShot(cancelAfterMs, &dlg, [&] {
                cancelledAt = clock.nsecsElapsed();
                dlg.findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
            });
        }
        dlg.exec();
        const qint64 closed = clock.nsecsElapsed();
        ticker.stop();
        r.stallBeforeEndMs = double(closed) / 1e6 - r.stallAtMs;
        r.guiCpuMs = bench::threadCpuMs() - cpu0;
        r.code = dlg.result;
        if (cancelledAt >= 0)
            r.cancelMs = double(closed - cancelledAt) / 1e6;
    }
    r.seconds = double(clock.nsecsElapsed()) / 1e9;
    r.stallMs = double(longest) / 1e6;
    r.inside = marks.inside();
    delete out;
    return r;
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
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
    // runner opens: so has the benchmark, so that loading the fonts is not
    // counted in the runner's first stall.
    {
        QListView warm;
        QStringListModel lines({QStringLiteral("PLS: 1 / 10 (Cross-validation)")});
        warm.setModel(&lines);
        warm.show();
        QCoreApplication::processEvents();
    }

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
        if (r.stallMs > runner.stallMs) {
            runner.stallMs = r.stallMs;
            runner.busyMs = r.busyMs;
            runner.systemMs = r.systemMs;
            runner.stallAtMs = r.stallAtMs;
            runner.stallBeforeEndMs = r.stallBeforeEndMs;
        }
        runner.guiCpuMs = std::max(runner.guiCpuMs, r.guiCpuMs);
    }
    const RunnerRun cancelled = throughRunner(batch, data.get(), int(direct * 1000 / 3), marks);

    const double overheadPct = (runner.seconds / direct - 1) * 100;
    std::printf("PLS cross-validation batch, %llu x %llu, kernel, 10 components, 10 folds\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(p));
    std::printf("  direct call:          %8.3f s\n", direct);
    std::printf("  through the runner:   %8.3f s  (%+.2f %%; goal under 2 %%: %s)\n", runner.seconds, overheadPct,
                overheadPct < 2 ? "met" : "not met");
    std::printf("    between the batch's first and last reports: direct %.3f s, runner %.3f s; outside them:"
                " direct %.3f s, runner %.3f s\n",
                directInside, runner.inside, direct - directInside, runner.seconds - runner.inside);
    std::printf("  longest GUI stall:    %8.1f ms (goal under 50 ms: %s; the direct call blocks %.0f ms)\n",
                runner.stallMs, runner.stallMs < 50 ? "met" : "not met", direct * 1000);
    std::printf("    of the longest stall the GUI thread worked %.1f ms (the rest it waited for a processor),"
                " %.1f ms of it in the system on its behalf; its processor time in a whole run %.0f ms\n",
                runner.busyMs, runner.systemMs, runner.guiCpuMs);
    std::printf("    the longest stall began %.0f ms after the dialog was made and %.0f ms before it closed\n",
                runner.stallAtMs, runner.stallBeforeEndMs);
    std::printf("  Cancel to closing:    %8.1f ms (goal under 500 ms: %s; result %d)\n", cancelled.cancelMs,
                std::isfinite(cancelled.cancelMs) && cancelled.cancelMs < 500 ? "met" : "not met", cancelled.code);
    bench::summary("runner: PLS CV batch wall time (peer: direct call)", runner.seconds, direct, "s",
                   bench::Bound::Below, 1.02);
    bench::summary("runner: longest GUI stall (peer: direct call's block)", runner.stallMs, direct * 1000, "ms");
    bench::summary("runner: longest GUI stall (peer: goal 50 ms)", runner.stallMs, 50.0, "ms", bench::Bound::Below,
                   1.0);
    bench::summary("runner: Cancel to closing (peer: direct call, not cancellable)", cancelled.cancelMs,
                   direct * 1000, "ms");
    bench::summary("runner: Cancel to closing (peer: goal 500 ms)", cancelled.cancelMs, 500.0, "ms",
                   bench::Bound::Below, 1.0);
    return 0;
}
