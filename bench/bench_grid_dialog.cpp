// The SVC grid search (10 x 10 grid of log10 C from -2 to 2 and log10 gamma
// from -5 to -1, 5 contiguous folds, on the 500 x 1,000 two-class problem of
// bench_svm_grid) started from the grid-search dialog, which runs it through
// the background runner, beside the library's own call of the same search
// on the same data, in the same run; on X11 (xcb, under Xvfb where no
// display is set) and offscreen (BenchPlatforms.h):
//
//   overhead   the dialog's Start-to-filled-table time over the library
//              call's (goal: under 5 % more)
//   cancel     from a click on the runner's Cancel, a third into a search,
//              to the dialog taking clicks again (goal: under 0.5 s)
//   stall      the longest gap between two ticks of a 5 ms timer on the GUI
//              thread from the click on Start to a moment after the table
//              is filled, worst of the runs (goal: under 50 ms), with the
//              GUI thread's processor time in it, its wait for a processor
//              and the time it slept (StallWatch.h); beside it the same
//              timer with the dialog shown and no run
//
// Each figure is the best of five runs, the two ways taking turns (the
// search is short, and a busy machine shifts single runs by more than the
// goal).
//
// Printed without a goal: the dialog's own time, the same two ways on a
// search of next to no work (2 x 2 grid, 2 folds, 20 x 10 data, best of 20):
// what the runner adds to any search (its window, thread and table), beside
// which the rest of the overhead is the search itself running slower or
// faster on the runner's thread.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <random>

#include "algorithms/FreedMemory.h"
#include "algorithms/ThreadTurns.h"
#include "algorithms/OrvaneDLLSwitches.h"
#include "algorithms/models/Gfun.h"
#include "algorithms/svm/Svm.h"
#include "modeling/GridSearchDialog_SVC.h"
#include "modeling/GridSearchRunner.h"
#include "nodes/matrix/NodeMatrix.h"

#include "BenchPlatforms.h"
#include "BenchSummary.h"
#include "StallWatch.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {

struct DialogRun
{
    double seconds = -1;
    double cancelMs = -1;
    bool filled = false;
    bench::Stall stall;   // from the click on Start to after the table is filled
};

void waitUntilExposed(QWidget& w)
{
    bench::runEventLoopUntil([&] { return w.windowHandle() && w.windowHandle()->isExposed(); }, 10000);
}

void settle(int ms)
{
    bench::runEventLoopFor(ms);
}

// cancelAfterMs < 0: run to the end.
DialogRun throughDialog(const SvmGridSetup& setup, int cancelAfterMs, int levels = 10)
{
    GridSearchDialog_SVC dialog(setup);
    dialog.cStartEdit()->setText(QStringLiteral("-2"));
    dialog.cEndEdit()->setText(QStringLiteral("2"));
    dialog.cLevelsSpin()->setValue(levels);
    dialog.gammaStartEdit()->setText(QStringLiteral("-5"));
    dialog.gammaEndEdit()->setText(QStringLiteral("-1"));
    dialog.gammaLevelsSpin()->setValue(levels);
    dialog.show();
    waitUntilExposed(dialog);

    DialogRun r;
    bench::StallWatch watch;
    QElapsedTimer clock;
    qint64 cancelledAt = -1;
    QTimer poll;
    if (cancelAfterMs >= 0) {
        QObject::connect(&poll, &QTimer::timeout, &dialog, [&] {
            auto* runner = qobject_cast<GridSearchRunner*>(QApplication::activeModalWidget());
            if (!runner || cancelledAt >= 0 || clock.elapsed() < cancelAfterMs)
                return;
            cancelledAt = clock.nsecsElapsed();
            runner->findChild<QPushButton*>(QStringLiteral("pushButtonCancel"))->click();
        });
        poll.start(5);
    }
    clock.start();
    watch.start();
    // Returns once the search has returned and the table is filled (or the
    // run was cancelled): the dialog takes clicks again.
    dialog.startButton()->click();
    const qint64 done = clock.nsecsElapsed();
    r.seconds = double(done) / 1e9;
    r.filled = dialog.resultModel()->rowCount() == levels + 2 && dialog.bestButton()->isEnabled();
    if (cancelledAt >= 0)
        r.cancelMs = double(done - cancelledAt) / 1e6;
    // The repaint of what the runner covered, which the display server asks for.
    settle(250);
    watch.stop();
    r.stall = watch.longest();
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
    const arma::uword n = 500, p = 1000;
    std::mt19937 rng(7);
    std::normal_distribution<double> noise(0.0, 1.0);
    arma::mat X(n, p);
    arma::mat y(n, 1);
    for (arma::uword i = 0; i < n; ++i) {
        y(i, 0) = double(i % 2);
        for (arma::uword j = 0; j < p; ++j)
            X(i, j) = noise(rng) + (j < 20 ? 0.6 * y(i, 0) : 0.0);
    }
    auto matrix = std::make_unique<NodeMatrix>(QStringLiteral("svm"), X, true, true, nullptr);
    matrix->resetData(QString(), X, {}, {}, {}, {}, {}, y, {QStringLiteral("y")}, arma::mat(), {}, nullptr, false);

    SvmGridSetup setup;
    setup.training = matrix.get();
    setup.yName = QStringLiteral("y");
    setup.parameter = SVM::defaultParameter();
    setup.cvType = CV_Blocks;
    setup.segments = 5;
    Gfun::makeCVindex(CV_Blocks, 5, 1, int(n), setup.cvIndex);
    setup.center = CDataPretreat::CenterMean;
    setup.scale = CDataPretreat::ScaleNone;

    const double step = 4.0 / 9;
    auto library = [&] {
        SVM::SVC_GridSearch r;
        const arma::rowvec w(p, arma::fill::ones);
        QElapsedTimer t;
        t.start();
        const Result code = SVM::svcGridSearch(X, y, w, setup.parameter, r, 10, -2, 2, -5, -1, step, step, CV_Blocks,
                                               CV_Y_Original, 5, 1, setup.cvIndex, setup.center, setup.scale,
                                               KVB_OrvaneDLL_Control_Data(), nullptr, nullptr);
        const double s = double(t.nsecsElapsed()) / 1e9;
        return code == ResultOk && r.scores.n_rows == 10 && r.scores.n_cols == 10 ? s : arma::datum::nan;
    };

    double direct = 1e300, dialog = 1e300;
    bool filled = true;
    bench::Stall stall;
    for (int rep = 0; rep < 5; ++rep) {
        direct = std::min(direct, library());
        const DialogRun run = throughDialog(setup, -1);
        filled = filled && run.filled;
        dialog = std::min(dialog, run.seconds);
        stall.keepWorse(run.stall);
    }
    // The dialog shown with no run, as long as a search from it.
    bench::Stall alone;
    {
        GridSearchDialog_SVC idle(setup);
        idle.show();
        waitUntilExposed(idle);
        bench::StallWatch watch;
        watch.start();
        settle(int(dialog * 1000));
        watch.stop();
        alone = watch.longest();
    }
    const DialogRun cancelled = throughDialog(setup, int(direct * 1000 / 3));

    // The dialog's own time: a search of next to no work, both ways.
    const arma::uword tn = 20, tp = 10;
    arma::mat tX = X.submat(0, 0, tn - 1, tp - 1);
    arma::mat ty = y.rows(0, tn - 1);
    auto tiny = std::make_unique<NodeMatrix>(QStringLiteral("tiny"), tX, true, true, nullptr);
    tiny->resetData(QString(), tX, {}, {}, {}, {}, {}, ty, {QStringLiteral("y")}, arma::mat(), {}, nullptr, false);
    SvmGridSetup tinySetup = setup;
    tinySetup.training = tiny.get();
    tinySetup.segments = 2;
    Gfun::makeCVindex(CV_Blocks, 2, 1, int(tn), tinySetup.cvIndex);
    double tinyDirect = 1e300, tinyDialog = 1e300;
    for (int rep = 0; rep < 20; ++rep) {
        SVM::SVC_GridSearch r;
        const arma::rowvec w(tp, arma::fill::ones);
        QElapsedTimer t;
        t.start();
        const Result code = SVM::svcGridSearch(tX, ty, w, tinySetup.parameter, r, 10, -2, 2, -5, -1, 4.0, 4.0,
                                               CV_Blocks, CV_Y_Original, 2, 1, tinySetup.cvIndex, tinySetup.center,
                                               tinySetup.scale, KVB_OrvaneDLL_Control_Data(), nullptr, nullptr);
        if (code == ResultOk)
            tinyDirect = std::min(tinyDirect, double(t.nsecsElapsed()) / 1e9);
        const DialogRun run = throughDialog(tinySetup, -1, 2);
        if (run.filled)
            tinyDialog = std::min(tinyDialog, run.seconds);
    }

    std::printf("SVC grid search from its dialog, %s; load average %s\n", bench::platformName(),
                qPrintable(bench::loadAverage()));
    std::printf("  threads: %d\n", allowedThreadCount());
    std::printf("  library call:         %8.3f s\n", direct);
    std::printf("  from the dialog:      %8.3f s (%+.1f %%; goal under 5 %%)%s\n", dialog,
                (dialog / direct - 1) * 100, filled ? "" : " TABLE NOT FILLED");
    std::printf("  Cancel to responsive: %8.1f ms (goal under 500 ms)\n", cancelled.cancelMs);
    std::printf("  the dialog's own time (2 x 2 grid, 20 x 10): %.1f ms from the dialog, %.1f ms the library call,"
                " %.1f ms the dialog's own (%.1f %% of the 10 x 10 search)\n",
                tinyDialog * 1e3, tinyDirect * 1e3, (tinyDialog - tinyDirect) * 1e3,
                (tinyDialog - tinyDirect) / direct * 100);
    std::printf("  longest GUI stall:    %8.1f ms (goal under 50 ms): ", stall.ms);
    stall.print(stdout);
    std::printf("\n    the dialog alone, no run, as long: ");
    alone.print(stdout);
    std::printf("\n");
    const std::string on = bench::platformSuffix();
    bench::summary("grid dialog 10x10 SVC via runner vs library call" + on, dialog, direct, "s", bench::Bound::Below,
                   1.05);
    bench::summary("grid dialog: Cancel to responsive" + on + " (peer: 500 ms goal)", cancelled.cancelMs, 500.0, "ms",
                   bench::Bound::Below, 1.0);
    bench::summary("grid dialog: longest GUI stall" + on + " (peer: goal 50 ms)", stall.ms, 50.0, "ms",
                   bench::Bound::Below, 1.0);
    return filled ? 0 : 1;
}
