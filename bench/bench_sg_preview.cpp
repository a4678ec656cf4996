// The Savitzky-Golay first derivative dialog (window 15, order 2) on a
// 2,000 x 2,000 matrix, previews on: the time from a parameter change (the
// right window 7 -> 8 with the windows tied) to both previews painted (the
// change and the paints it queued; the original preview is not drawn again
// for new parameters on the same data),
// beside the command's own run on a copy of the same matrix, so the dialog's
// share is visible. Best of the runs each; offscreen.
//
// Usage: bench_sg_preview [rows] [columns]
#include <QApplication>
#include <QCheckBox>
#include <QSpinBox>

#include <qwt_plot.h>
#include <qwt_plot_canvas.h>

#include <armadillo>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>

#include "algorithms/FreedMemory.h"
#include "BenchSummary.h"
#include "algorithms/KVB_OrvaneDLL_Control_Data.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/core/NodeProject.h"
#include "nodes/matrix/NodeMatrix.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "pretreat/DeriSGDlg.h"
#include "projectmodel/ProjectTreeModel.h"

using namespace KVB::Interfaces;

namespace {

double seconds(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const arma::uword n = argc > 1 ? arma::uword(std::atol(argv[1])) : 2000;
    const arma::uword p = argc > 2 ? arma::uword(std::atol(argv[2])) : 2000;
    const int runs = 5;

    arma::arma_rng::set_seed(7);
    arma::mat X(n, p);
    const arma::rowvec axis = arma::linspace<arma::rowvec>(0, 20, p);
    for (arma::uword i = 0; i < n; ++i)
        X.row(i) = arma::sin(axis + 0.001 * double(i)) + 0.01 * arma::randn<arma::rowvec>(p);

    NodeProject project(QStringLiteral("bench"));
    auto* matrix = new NodeMatrix(QStringLiteral("spectra"), X, true, true, &project);
    ProjectTreeModel model(&project);
    DeriSGDlg dialog(&model, &project);
    dialog.resize(1000, 800);
    dialog.show();
    dialog.setTreeViewCurrentIndex(model.indexOfNode(matrix));
    dialog.addMatrix(true);
    pretreatDerivativeSGPropertyDlg* panel = dialog.panel();
    panel->mSpinLeftWnd->setValue(7);
    panel->mSpinRightWnd->setValue(7);
    panel->mSpinPolyOrder->setValue(2);
    dialog.previewCheck()->setChecked(true);
    app.processEvents();

    // A change, then both previews painted; alternate between two windows so
    // every run is a real change.
    double dialogBest = INFINITY;
    double changeBest = INFINITY, paintBest = INFINITY;
    for (int r = 0; r < runs; ++r) {
        const int right = r % 2 == 0 ? 8 : 7;
        const auto t0 = std::chrono::steady_clock::now();
        panel->mSpinRightWnd->setValue(right);
        const double changed = seconds(t0);
        // The paints the change asked for.
        app.processEvents();
        app.processEvents();
        const double all = seconds(t0);
        dialogBest = std::min(dialogBest, all);
        changeBest = std::min(changeBest, changed);
        paintBest = std::min(paintBest, all - changed);
    }
    if (!dialog.heldResult()) {
        std::printf("the dialog computed no preview\n");
        return 1;
    }

    // The command alone on a copy, with the same parameters.
    NodeCommandPretreatDerivativeSG command;
    if (!command.setParm(8, 8, 2, 1)) {
        std::printf("the command refused its parameters\n");
        return 1;
    }
    const KVB_OrvaneDLL_Control_Data control(false, false);
    double commandBest = INFINITY;
    for (int r = 0; r < runs; ++r) {
        std::unique_ptr<NodeMatrix> copy(new NodeMatrix(QStringLiteral("copy"), X, true, true, nullptr));
        const auto t0 = std::chrono::steady_clock::now();
        if (command.Apply2Matrix(copy.get(), {}, false, control) != 0) {
            std::printf("the command failed\n");
            return 1;
        }
        commandBest = std::min(commandBest, seconds(t0));
    }

    std::printf("SG first derivative preview, %llu x %llu, best of %d\n", (unsigned long long)n,
                (unsigned long long)p, runs);
    std::printf("  change to both previews painted: %8.1f ms (goal under 150 ms: %s)\n", dialogBest * 1e3,
                dialogBest < 0.150 ? "met" : "not met");
    std::printf("    of which the change itself (run, curves, replot): %6.1f ms, the paints it queued: %6.1f ms\n",
                changeBest * 1e3, paintBest * 1e3);
    std::printf("  the command alone:               %8.1f ms (the dialog's share %.1f ms)\n", commandBest * 1e3,
                (dialogBest - commandBest) * 1e3);
    // The goal is 150 ms for the whole change; the command alone takes about
    // 50 ms on a quiet machine, so the preview may cost at most three times
    // the computation it shows.
    bench::summary("pretreatment preview: SG derivative 2,000 x 2,000 (peer: the command alone)", dialogBest * 1e3,
                   commandBest * 1e3, "ms", bench::Bound::AtMost, 3);
    bench::summary("pretreatment preview: SG derivative 2,000 x 2,000 (peer: goal 150 ms)", dialogBest * 1e3, 150.0,
                   "ms", bench::Bound::Below, 1.0);
    return 0;
}
