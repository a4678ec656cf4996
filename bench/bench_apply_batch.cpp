// Apply Batch as the user runs it: the dialog shown, a click on Apply, its
// checks and copies on the GUI thread, then the runner, on a calibration set
// of 1,600 x 401 with the batch [Savitzky-Golay first derivative (window
// 15, order 2), PLS (kernel, 10 components, leave-one-out, autoscaled)],
// on X11 (xcb, under Xvfb where no display is set) and offscreen
// (BenchPlatforms.h). A 5 ms timer on the GUI thread measures how long the
// window cannot answer (StallWatch.h):
//
//   stall      the longest gap between two ticks from the click on Apply to
//              the result in the project (goal: under 50 ms), split into
//              before the runner opens, while it is open, and after it
//              closed; each with the GUI thread's own processor time in it,
//              its wait for a processor and the time it slept (on the
//              display server, mostly)
//   no run     the same timer over as long with the dialog shown and no run:
//              what the machine alone does to the window at that moment
//   Escape     a fourth run, Escape pressed 0.1 s after the runner shows:
//              the time from the key to the runner's closing (goal: under
//              500 ms). The key comes from a thread of its own, as from a
//              keyboard: on X11 through the display server (its XTest
//              extension, libXtst loaded at run time), offscreen into the
//              GUI thread's event queue.
//
// The peer is the same batch run directly on the GUI thread, which blocks
// the window for its whole length. The times are the best of three runs,
// the stalls the worst of the four.
//
// Usage: bench_apply_batch [rows] [columns]
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
#include <QTreeView>
#include <QWindow>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <random>
#include <thread>

#include <dlfcn.h>

#include "BenchPlatforms.h"
#include "BenchSummary.h"
#include "StallWatch.h"
#include "RunnerBenchData.h"
#include "algorithms/FreedMemory.h"
#include "algorithms/ThreadTurns.h"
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



struct Run
{
    bench::Stall before, during, after;   // the runner not yet open, open, closed
    double seconds = 0;
};

// Presses Escape as a keyboard does, from the calling thread (not the GUI
// thread): on X11 through the display server, to the window that has the
// keyboard; offscreen as an event queued for `target`.
class EscapeKey
{
public:
    EscapeKey()
    {
        if (bench::platform() != "xcb")
            return;
        void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
        void* xtst = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        if (!x11 || !xtst)
            return;
        m_open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
        m_code = reinterpret_cast<Code>(dlsym(x11, "XKeysymToKeycode"));
        m_flush = reinterpret_cast<Flush>(dlsym(x11, "XFlush"));
        m_close = reinterpret_cast<Flush>(dlsym(x11, "XCloseDisplay"));
        m_fake = reinterpret_cast<Fake>(dlsym(xtst, "XTestFakeKeyEvent"));
    }
    bool ready() const { return bench::platform() != "xcb" || (m_open && m_code && m_flush && m_close && m_fake); }

    void press(QWidget* target)
    {
        if (bench::platform() != "xcb") {
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier));
            QCoreApplication::postEvent(target, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier));
            return;
        }
        void* display = m_open(nullptr);
        if (!display)
            return;
        const unsigned code = m_code(display, 0xff1b);   // XK_Escape
        m_fake(display, code, 1, 0);
        m_fake(display, code, 0, 0);
        m_flush(display);
        m_close(display);
    }

private:
    using Open = void* (*)(const char*);
    using Code = unsigned char (*)(void*, unsigned long);
    using Flush = int (*)(void*);
    using Fake = int (*)(void*, unsigned, int, unsigned long);
    Open m_open = nullptr;
    Code m_code = nullptr;
    Flush m_flush = nullptr;
    Flush m_close = nullptr;
    Fake m_fake = nullptr;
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
    if (!bench::onPlatform())
        return bench::eachPlatform(argc, argv);
    KVB::ThreadTurns::preferShort();   // as the program does
    KVB::keepFreedMemory();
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

    Run best, worst;
    bench::Stall alone;   // the dialog shown, no run
    EscapeKey escapeKey;
    double escapeMs = NAN;   // from Escape to the runner's closing
    bool escapeCancelled = false;
    for (int rep = 0; rep < 4; ++rep) {
        // The fourth run: Escape 0.1 s after the runner shows.
        const bool escape = rep == 3;
        if (escape && !escapeKey.ready()) {
            std::printf("  (no XTest on this display: Escape not measured)\n");
            break;
        }
        batchDlg dlg(&model, &project);
        dlg.projectView()->setCurrentIndex(model.indexOfNode(data));
        dlg.slotTrainListAddItem();
        dlg.yCombo()->setCurrentIndex(0);
        // The user sees the dialog before a click on Apply: its window is
        // made and painted.
        dlg.show();
        bench::runEventLoopUntil([&] { return dlg.windowHandle() && dlg.windowHandle()->isExposed(); }, 10000);
        const int childrenBefore = project.GetChildren().size();

        bench::StallWatch watch;
        // The window with nothing running, as long as the run took before.
        if (best.seconds > 0 && !escape) {
            watch.start();
            bench::runEventLoopFor(int(best.seconds * 1000));
            watch.stop();
            alone.keepWorse(watch.longest());
        }

        Run r;
        QTimer phases;
        phases.setInterval(1);
        std::thread keyboard;
        std::atomic<qint64> pressedAt{-1};
        QElapsedTimer clock;
        bool runnerSeen = false, runnerGone = false;
        QObject::connect(&phases, &QTimer::timeout, [&] {
            QWidget* runner = runnerWindow();
            if (!runnerSeen && runner) {
                runnerSeen = true;
                watch.setPhase(bench::StallWatch::During);
                // The run lasts far longer than the 0.1 s (a second and
                // more): the runner is there when the key comes.
                if (escape)
                    keyboard = std::thread([&, runner] {
                        std::this_thread::sleep_for(std::chrono::milliseconds(100));
                        pressedAt = clock.nsecsElapsed();
                        escapeKey.press(runner);
                    });
            } else if (runnerSeen && !runnerGone && !runner) {
                runnerGone = true;
                watch.setPhase(bench::StallWatch::After);
            }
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
        phases.start();
        clock.start();
        watch.start();
        const bool made = dlg.apply();
        const qint64 closedAt = clock.nsecsElapsed();
        watch.setPhase(bench::StallWatch::After);
        if (keyboard.joinable())
            keyboard.join();
        // The paints and tree updates the result asked for, and the repaint
        // of what the runner covered, which the display server asks for.
        bench::runEventLoopFor(250);
        watch.stop();
        r.seconds = double(clock.nsecsElapsed()) / 1e9;
        if (escape) {
            // Cancelled: nothing made. A run that ended before the key
            // arrived made its result: no figure then.
            escapeCancelled = !made && project.GetChildren().size() == childrenBefore;
            if (pressedAt >= 0 && escapeCancelled)
                escapeMs = double(closedAt - pressedAt) / 1e6;
            worst.before.keepWorse(watch.longest(bench::StallWatch::Before));
            worst.during.keepWorse(watch.longest(bench::StallWatch::During));
            worst.after.keepWorse(watch.longest(bench::StallWatch::After));
            continue;
        }
        if (!made || project.GetChildren().size() <= childrenBefore) {
            std::fprintf(stderr, "Apply Batch made nothing\n");
            return 1;
        }
        worst.before.keepWorse(watch.longest(bench::StallWatch::Before));
        worst.during.keepWorse(watch.longest(bench::StallWatch::During));
        worst.after.keepWorse(watch.longest(bench::StallWatch::After));
        best.seconds = rep == 0 ? r.seconds : std::min(best.seconds, r.seconds);
    }
    const double stall = std::max({worst.before.ms, worst.during.ms, worst.after.ms});

    std::printf("Apply Batch [SG 1st derivative, PLS kernel leave-one-out] on %llu x %llu, %s, stalls worst of 4;"
                " load average %s\n",
                static_cast<unsigned long long>(n), static_cast<unsigned long long>(p), bench::platformName(),
                qPrintable(bench::loadAverage()));
    std::printf("  click to result in the project: %8.3f s (the batch straight on the GUI thread %.3f s)\n",
                best.seconds, direct);
    std::printf("  longest GUI stall:              %8.1f ms (goal under 50 ms: %s)\n", stall,
                stall < 50 ? "met" : "not met");
    const std::pair<const char*, const bench::Stall*> parts[] = {
        {"before the runner opens", &worst.before}, {"while it is open", &worst.during},
        {"after it closed", &worst.after}, {"the dialog alone, no run", &alone}};
    for (const auto& part : parts) {
        std::printf("    %-26s", part.first);
        part.second->print(stdout);
        std::printf("\n");
    }
    std::printf("  Escape 0.1 s after the runner shows, to its closing: %.1f ms (goal under 500 ms: %s)%s\n",
                escapeMs, escapeMs < 500 ? "met" : "not met",
                escapeCancelled ? "" : " (the run was not cancelled: it ended before the key)");
    const std::string on = bench::platformSuffix();
    bench::summary("Apply Batch: Escape to closing" + on + " (peer: goal 500 ms)", escapeMs, 500.0, "ms",
                   bench::Bound::Below, 1.0);
    bench::summary("Apply Batch: longest GUI stall" + on + " (peer: the batch on the GUI thread)", stall,
                   direct * 1000, "ms");
    bench::summary("Apply Batch: longest GUI stall" + on + " (peer: goal 50 ms)", stall, 50.0, "ms",
                   bench::Bound::Below, 1.0);
    return 0;
}
