// Apply Batch as the user runs it: the dialog's checks and copies on the GUI
// thread, then the runner, on a calibration set of 1,600 x 401 with the
// batch [Savitzky-Golay first derivative (window 15, order 2), PLS (kernel,
// 10 components, leave-one-out, autoscaled)], offscreen. A 5 ms timer
// on the GUI thread measures how long the window cannot answer:
//
//   stall      the longest gap between two ticks from the click on Apply to
//              the result in the project (goal: under 50 ms), split into
//              before the runner opens, while it is open, and after it
//              closed; with the GUI thread's own processor time in it
//              (the rest it waited for a processor)
//
// The peer is the same batch run directly on the GUI thread, which blocks
// the window for its whole length. Best of three runs each.
//
// Usage: bench_apply_batch [rows] [columns]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>

#include "BenchSummary.h"
#include "RunnerBenchData.h"
#include "algorithms/FreedMemory.h"
#include "batch/batchDlg.h"
#include "modeling/ModelMethods.h"
#include "nodes/commands/NodeBatchTreatment.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/core/NodeProject.h"
#include "nodes/core/NodeTypes.h"
#include "nodes/core/ReportMsg.h"
#include "nodes/matrix/NodeMatrix.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "pretreat/PretreatMethods.h"
#include "projectmodel/ProjectTreeModel.h"
#include "varsel/VarSelMethods.h"

using namespace KVB;
using namespace KVB::Interfaces;

namespace {



struct Gap
{
    double ms = 0;
    double busyMs = 0;
};

struct Run
{
    Gap before, during, after;     // the runner not yet open, open, closed
    double seconds = 0;
    bool made = false;
};

QWidget* runnerWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("BatchTreatmentDlg") && w->isVisible())
            return w;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    KVB::keepFreedMemory();   // as the program does
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReportMsg::registerMetaTypes();
    // The method entries the dialog's rules read, as the program registers them.
    registerPartitionMethods();
    registerPretreatMethods();
    registerModelMethods();
    registerVarSelMethods();
    const arma::uword n = argc > 1 ? arma::uword(std::atol(argv[1])) : 1600;
    const arma::uword p = argc > 2 ? arma::uword(std::atol(argv[2])) : 401;

    NodeProject project(QStringLiteral("bench"));
    NodeMatrix* data = bench::latentSpectra(QStringLiteral("calibration"), n, p, 20261218, 1000, 2600);
    if (!data) {
        std::fprintf(stderr, "could not build the data\n");
        return 1;
    }
    project.PushBackChildNode(data);
    NodeBase* folder = project.GetSubNode(NodeType::FolderBatches, true);
    auto* batch = new NodeBatchTreatment(QStringLiteral("SG and PLS"));
    auto* sg = new NodeCommandPretreatDerivativeSG;
    auto* pls = new NodeCommandModelPLS;
    if (!sg->setParm(7, 7, 2, 1)
        || !pls->setParm(PLS1::PLS_Kernel, CV_LeaveOneOut, CV_Y_Original, 10, 10, 1, {}, {}, {},
                         CDataPretreat::CenterMean, CDataPretreat::ScaleStandardDeviation)) {
        std::fprintf(stderr, "a command refused its parameters\n");
        return 1;
    }
    batch->PushBackChildNode(sg);
    batch->PushBackChildNode(pls);
    folder->PushBackChildNode(batch);
    ProjectTreeModel model(&project);

    // The peer: the same batch straight on the GUI thread.
    double direct = INFINITY;
    for (int rep = 0; rep < 3; ++rep) {
        std::unique_ptr<NodeBase> copy(batch->CloneForComputation());
        auto* b = qobject_cast<NodeBatchTreatment*>(copy.get());
        std::unique_ptr<NodeBase> train(data->CloneForComputation());
        QElapsedTimer t;
        t.start();
        NodeBase* out = nullptr;
        const int code = b->Apply2Matrix(out, static_cast<NodeMatrix*>(train.get()), true, nullptr, nullptr,
                                         nullptr, nullptr, {QStringLiteral("y")}, KVB_OrvaneDLL_Control_Data());
        direct = std::min(direct, double(t.nsecsElapsed()) / 1e9);
        delete out;
        if (code != 0) {
            std::fprintf(stderr, "the direct run failed (%d)\n", code);
            return 1;
        }
    }

    Run best;
    best.before.ms = best.during.ms = best.after.ms = INFINITY;
    Run worst;
    for (int rep = 0; rep < 3; ++rep) {
        batchDlg dlg(&model, &project);
        dlg.projectView()->setCurrentIndex(model.indexOfNode(data));
        dlg.slotTrainListAddItem();
        dlg.yCombo()->setCurrentIndex(0);
        const int childrenBefore = project.GetChildren().size();

        Run r;
        int phase = 0;     // 0 before the runner, 1 while open, 2 after
        QElapsedTimer clock;
        qint64 lastTick = 0;
        double lastCpu = 0;
        QTimer ticker;
        ticker.setInterval(5);
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.nsecsElapsed();
            const double cpu = bench::threadCpuMs();
            Gap& g = phase == 0 ? r.before : (phase == 1 ? r.during : r.after);
            const double gap = double(now - lastTick) / 1e6;
            if (gap > g.ms) {
                g.ms = gap;
                g.busyMs = cpu - lastCpu;
            }
            lastTick = now;
            lastCpu = cpu;
            const bool open = runnerWindow() != nullptr;
            if (phase == 0 && open)
                phase = 1;
            else if (phase == 1 && !open)
                phase = 2;
        });
        // A box the run raises is answered, and its text told, so that the
        // benchmark never waits for a hand.
        QTimer boxes;
        boxes.setInterval(200);
        QObject::connect(&boxes, &QTimer::timeout, [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    std::fprintf(stderr, "box: %s %s\n", qPrintable(box->text()), qPrintable(box->informativeText()));
                    box->done(QMessageBox::Ok);
                }
            }
        });
        boxes.start();
        clock.start();
        lastCpu = bench::threadCpuMs();
        ticker.start();
        r.made = dlg.apply();
        phase = 2;
        // The paints and tree updates the result asked for.
        for (int i = 0; i < 5; ++i)
            app.processEvents();
        ticker.stop();
        r.seconds = double(clock.nsecsElapsed()) / 1e9;
        if (!r.made || project.GetChildren().size() <= childrenBefore) {
            std::fprintf(stderr, "Apply Batch made nothing\n");
            return 1;
        }
        auto worse = [](Gap& a, const Gap& b) {
            if (b.ms > a.ms)
                a = b;
        };
        worse(worst.before, r.before);
        worse(worst.during, r.during);
        worse(worst.after, r.after);
        best.seconds = rep == 0 ? r.seconds : std::min(best.seconds, r.seconds);
    }
    const double stall = std::max({worst.before.ms, worst.during.ms, worst.after.ms});

    std::printf("Apply Batch [SG 1st derivative, PLS kernel leave-one-out] on %llu x %llu, worst of 3\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(p));
    std::printf("  click to result in the project: %8.3f s (the batch straight on the GUI thread %.3f s)\n",
                best.seconds, direct);
    std::printf("  longest GUI stall:              %8.1f ms (goal under 50 ms: %s)\n", stall,
                stall < 50 ? "met" : "not met");
    std::printf("    before the runner opens %.1f ms (GUI thread working %.1f ms), while open %.1f ms (%.1f ms),"
                " after it closed %.1f ms (%.1f ms)\n",
                worst.before.ms, worst.before.busyMs, worst.during.ms, worst.during.busyMs, worst.after.ms,
                worst.after.busyMs);
    bench::summary("Apply Batch: longest GUI stall (peer: the batch on the GUI thread)", stall, direct * 1000,
                   "ms");
    bench::summary("Apply Batch: longest GUI stall (peer: goal 50 ms)", stall, 50.0, "ms", bench::Bound::Below,
                   1.0);
    return 0;
}
