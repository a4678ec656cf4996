// One parameter panel in a window of its own, for looking at it (not a test):
//   panel_demo PANEL_CLASS [--grab FILE.png]
// The panel is built on a new command of its method, as its hosts build it,
// and its group box shown; --grab saves a picture of the
// window and quits. Without a class name it lists the classes it knows.
#include <QApplication>
#include <QGroupBox>
#include <QMap>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>
#include <memory>

#include "nodes/commands/NodeCommandPretreatAlimentCOW.h"
#include "nodes/commands/NodeCommandPretreatBaseLineRemoveAirPLS.h"
#include "nodes/commands/NodeCommandPretreatCenterScale.h"
#include "nodes/commands/NodeCommandPretreatDeTrending.h"
#include "nodes/commands/NodeCommandPretreatDerivativeDiff.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "nodes/commands/NodeCommandPretreatDerivativeGapSeg.h"
#include "nodes/commands/NodeCommandPretreatDerivativeSG.h"
#include "nodes/commands/NodeCommandPretreatInterpolate.h"
#include "nodes/commands/NodeCommandPretreatMSC.h"
#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "nodes/commands/NodeCommandPretreatNormalize.h"
#include "nodes/commands/NodeCommandPretreatOSC.h"
#include "nodes/commands/NodeCommandPretreatQuantileNorm.h"
#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingGaussiaFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMedianFilter.h"
#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "nodes/commands/NodeCommandPretreatSmoothingPLS.h"
#include "nodes/commands/NodeCommandPretreatSmoothingSG.h"
#include "params/PreCalculatePropertyDlg.h"
#include "params/PreDerivativeGapSegPropertyDlg.h"
#include "params/PreSmoothingGaussiaFilterPropertyDlg.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"
#include "params/PreSmoothingSGPropertyDlg.h"
#include "params/preDerivativeDiffPropertyDlg.h"
#include "params/preDerivativeGapPropertyDlg.h"
#include "params/preNormalizePropertyDlg.h"
#include "params/preSmoothingMedianFilterPropertyDlg.h"
#include "params/preSmoothingPLSPropertyDlg.h"
#include "params/pretreatAlimentCOWPropertyDlg.h"
#include "params/pretreatBaseLineRemoveAirPLSPropertyDlg.h"
#include "params/pretreatCenterScalePropertyDlg.h"
#include "params/pretreatDeTrendingPropertyDlg.h"
#include "params/pretreatDerivativeSGPropertyDlg.h"
#include "params/pretreatInterpolatePropertyDlg.h"
#include "params/pretreatMSCPropertyDlg.h"
#include "params/pretreatNoisePropertyDlg.h"
#include "params/pretreatOSCPropertyDlg.h"
#include "params/pretreatQuantileNormPropertyDlg.h"
#include "params/pretreatReduceAveragePropertyDlg.h"
#include "nodes/models/NodeCommandModelHCA.h"
#include "nodes/models/NodeCommandModelKMeans.h"
#include "nodes/models/NodeCommandModelKNN.h"
#include "nodes/models/NodeCommandModelMLR.h"
#include "nodes/models/NodeCommandModelOPLS.h"
#include "nodes/models/NodeCommandModelOPLSDA.h"
#include "nodes/models/NodeCommandModelPCA.h"
#include "nodes/models/NodeCommandModelPCAMD.h"
#include "nodes/models/NodeCommandModelPCR.h"
#include "nodes/models/NodeCommandModelPLS.h"
#include "nodes/models/NodeCommandModelPLS2.h"
#include "nodes/models/NodeCommandModelPLS2DA.h"
#include "nodes/models/NodeCommandModelPLSDA.h"
#include "nodes/models/NodeCommandModelSVC.h"
#include "nodes/models/NodeCommandModelSVR.h"
#include "params/ModelHCAPropertyDlg.h"
#include "params/ModelKMeansPropertyDlg.h"
#include "params/ModelKNNPropertyDlg.h"
#include "params/ModelMLRPropertyDlg.h"
#include "params/ModelOPLSDAPropertyDlg.h"
#include "params/ModelOPLSPropertyDlg.h"
#include "params/ModelPCAPropertyDlg.h"
#include "params/ModelPCA_MDPropertyDlg.h"
#include "params/ModelPCRPropertyDlg.h"
#include "params/ModelPLS2DAPropertyDlg.h"
#include "params/ModelPLS2PropertyDlg.h"
#include "params/ModelPLSDAPropertyDlg.h"
#include "params/ModelPLSPropertyDlg.h"
#include "params/ModelSVCPropertyDlg.h"
#include "params/ModelSVRPropertyDlg.h"

using namespace KVB::Interfaces;

namespace {

// What a panel leaves to its host: the panel (deleted last), the command it
// edits and the widget to show.
struct Built
{
    // Members are destroyed in reverse order of declaration, so the command goes first and the
    // panel last; swapping these two lines would swap that order.
    std::unique_ptr<QObject> panel;
    // Held through the base class so that the commands of all methods fit one struct. It stays
    // null for a panel without a command, and destroying a null pointer does nothing.
    std::unique_ptr<NodeBase> command;
    // Not owned through this pointer: it is either the panel itself or a group box reached through
    // the panel, so it must not be used once the panel is gone.
    QWidget* shown = nullptr;
};

// Returns a factory, not a panel, so nothing is built until main calls it with the window as host.
// Panel and Cmd are named by the caller, while Extra is deduced: groupBoxPanel<P, C>(true) makes
// Extra one bool and later runs new P(cmd, host, true); without an argument it runs new P(cmd,
// host).
template <class Panel, class Cmd, class... Extra>
std::function<Built(QWidget*)> groupBoxPanel(Extra... extra)
{
    // The copy capture matters: the factory sits in the map and runs after this function has
    // returned, when its parameters no longer exist.
    return [=](QWidget* host) {
        Built b;
        // The raw pointer keeps the concrete type for the panel's constructor, while b takes
        // ownership before the panel is built; if that constructor threw, the command would still
        // be deleted.
        auto* cmd = new Cmd;
        b.command.reset(cmd);
        auto* panel = new Panel(cmd, host, extra...);
        b.panel.reset(panel);
        // The constructor must have filled mGroupBox by now, since main puts this pointer straight
        // into the layout.
        b.shown = panel->mGroupBox;
        return b;
    };
}

// A model panel that is itself the group box (HCA, K-means, KNN, MLR, SVC, SVR).
template <class Panel, class Cmd>
std::function<Built(QWidget*)> modelGroupBox()
{
    // The host is ignored: the panel starts without a parent and becomes a child of the window
    // when main adds it to the layout. The parameter is there so that the signature fits the map.
    return [](QWidget*) {
        Built b;
        auto* cmd = new Cmd;
        b.command.reset(cmd);
        auto* panel = new Panel(cmd);
        b.panel.reset(panel);
        // One object is both owned by b.panel and shown, so Built has to be destroyed before the
        // window that adopts it as a child.
        b.shown = panel;
        return b;
    };
}

// A dialog-based model panel (PLS family, PCA, PCA-MD, PCR): its parameter
// group box is shown.
template <class Panel, class Cmd>
std::function<Built(QWidget*)> modelDialog()
{
    // The dialog itself is not shown. Only its group box moves into the window, while the panel
    // object lives on in b.panel beside it.
    return [](QWidget*) {
        Built b;
        auto* cmd = new Cmd;
        b.command.reset(cmd);
        auto* panel = new Panel(cmd);
        b.panel.reset(panel);
        b.shown = panel->paraGroupBox;
        return b;
    };
}

// Keys are matched exactly as typed on the command line, case included. Filling the map creates
// factories only, no panel or command. QMap sorts its keys, so the usage list shows the names in
// Model first, then those in Pre, then those in pre.
QMap<QString, std::function<Built(QWidget*)>> panels()
{
    QMap<QString, std::function<Built(QWidget*)>> m;
    // The true is handed on as the constructor's third argument; entries without it pass the
    // command and the host alone.
    m["PreSmoothingGaussiaFilterPropertyDlg"] = groupBoxPanel<PreSmoothingGaussiaFilterPropertyDlg, NodeCommandPretreatSmoothingGaussiaFilter>(true);
    m["PreSmoothingMoveAveragePropertyDlg"] = groupBoxPanel<PreSmoothingMoveAveragePropertyDlg, NodeCommandPretreatSmoothingMoveAverage>(true);
    m["preSmoothingMedianFilterPropertyDlg"] = groupBoxPanel<preSmoothingMedianFilterPropertyDlg, NodeCommandPretreatSmoothingMedianFilter>(true);
    m["PreSmoothingSGPropertyDlg"] = groupBoxPanel<PreSmoothingSGPropertyDlg, NodeCommandPretreatSmoothingSG>(true);
    m["preSmoothingPLSPropertyDlg"] = groupBoxPanel<preSmoothingPLSPropertyDlg, NodeCommandPretreatSmoothingPLS>();
    m["preNormalizePropertyDlg"] = groupBoxPanel<preNormalizePropertyDlg, NodeCommandPretreatNormalize>();
    m["preDerivativeGapPropertyDlg"] = groupBoxPanel<preDerivativeGapPropertyDlg, NodeCommandPretreatDerivativeGap>();
    m["PreDerivativeGapSegPropertyDlg"] = groupBoxPanel<PreDerivativeGapSegPropertyDlg, NodeCommandPretreatDerivativeGapSeg>();
    m["pretreatDerivativeSGPropertyDlg"] = groupBoxPanel<pretreatDerivativeSGPropertyDlg, NodeCommandPretreatDerivativeSG>(true);
    m["preDerivativeDiffPropertyDlg"] = groupBoxPanel<preDerivativeDiffPropertyDlg, NodeCommandPretreatDerivativeDiff>();
    m["pretreatBaseLineRemoveAirPLSPropertyDlg"] = groupBoxPanel<pretreatBaseLineRemoveAirPLSPropertyDlg, NodeCommandPretreatBaseLineRemoveAirPLS>();
    m["pretreatDeTrendingPropertyDlg"] = groupBoxPanel<pretreatDeTrendingPropertyDlg, NodeCommandPretreatDeTrending>();
    m["pretreatMSCPropertyDlg"] = groupBoxPanel<pretreatMSCPropertyDlg, NodeCommandPretreatMSC>();
    m["pretreatOSCPropertyDlg"] = groupBoxPanel<pretreatOSCPropertyDlg, NodeCommandPretreatOSC>();
    m["pretreatReduceAveragePropertyDlg"] = groupBoxPanel<pretreatReduceAveragePropertyDlg, NodeCommandPretreatReduceAverage>();
    m["pretreatNoisePropertyDlg"] = groupBoxPanel<pretreatNoisePropertyDlg, NodeCommandPretreatNoise>();
    m["pretreatInterpolatePropertyDlg"] = groupBoxPanel<pretreatInterpolatePropertyDlg, NodeCommandPretreatInterpolate>();
    m["pretreatCenterScalePropertyDlg"] = groupBoxPanel<pretreatCenterScalePropertyDlg, NodeCommandPretreatCenterScale>();
    m["pretreatAlimentCOWPropertyDlg"] = groupBoxPanel<pretreatAlimentCOWPropertyDlg, NodeCommandPretreatAlimentCOW>();
    m["pretreatQuantileNormPropertyDlg"] = groupBoxPanel<pretreatQuantileNormPropertyDlg, NodeCommandPretreatQuantileNorm>();
    // The model panels accept a plain QObject pointer, so a panel paired with the wrong command
    // class would still compile; keep the key and both class names of a line in step.
    m["ModelHCAPropertyDlg"] = modelGroupBox<ModelHCAPropertyDlg, NodeCommandModelHCA>();
    m["ModelKMeansPropertyDlg"] = modelGroupBox<ModelKMeansPropertyDlg, NodeCommandModelKMeans>();
    m["ModelKNNPropertyDlg"] = modelGroupBox<ModelKNNPropertyDlg, NodeCommandModelKNN>();
    m["ModelMLRPropertyDlg"] = modelGroupBox<ModelMLRPropertyDlg, NodeCommandModelMLR>();
    m["ModelSVCPropertyDlg"] = modelGroupBox<ModelSVCPropertyDlg, NodeCommandModelSVC>();
    m["ModelSVRPropertyDlg"] = modelGroupBox<ModelSVRPropertyDlg, NodeCommandModelSVR>();
    m["ModelPLSPropertyDlg"] = modelDialog<ModelPLSPropertyDlg, NodeCommandModelPLS>();
    m["ModelPLS2PropertyDlg"] = modelDialog<ModelPLS2PropertyDlg, NodeCommandModelPLS2>();
    m["ModelPLSDAPropertyDlg"] = modelDialog<ModelPLSDAPropertyDlg, NodeCommandModelPLSDA>();
    m["ModelPLS2DAPropertyDlg"] = modelDialog<ModelPLS2DAPropertyDlg, NodeCommandModelPLS2DA>();
    m["ModelOPLSPropertyDlg"] = modelDialog<ModelOPLSPropertyDlg, NodeCommandModelOPLS>();
    m["ModelOPLSDAPropertyDlg"] = modelDialog<ModelOPLSDAPropertyDlg, NodeCommandModelOPLSDA>();
    m["ModelPCAPropertyDlg"] = modelDialog<ModelPCAPropertyDlg, NodeCommandModelPCA>();
    m["ModelPCA_MDPropertyDlg"] = modelDialog<ModelPCA_MDPropertyDlg, NodeCommandModelPCAMD>();
    m["ModelPCRPropertyDlg"] = modelDialog<ModelPCRPropertyDlg, NodeCommandModelPCR>();
    // The calculation panel has no command: it is shown whole.
    m["PreCalculatePropertyDlg"] = [](QWidget*) {
        // The command member is left null here.
        Built b;
        auto* panel = new PreCalculatePropertyDlg;
        b.panel.reset(panel);
        b.shown = panel;
        return b;
    };
    return m;
}

} // namespace

// Returns 2 after printing the usage, 0 or 1 for a saved or failed picture, and otherwise the
// result of the event loop.
int main(int argc, char** argv)
{
    // Must exist before the first widget is created.
    QApplication app(argc, argv);
    // Drops the program name, so the class name is args[0].
    const QStringList args = app.arguments().mid(1);
    const auto known = panels();
    // The class name has to come first: with "--grab out.png" alone, args.first() is "--grab",
    // which is no key, and the usage is printed. Past this check the lookup below cannot yield an
    // empty function.
    if (args.isEmpty() || !known.contains(args.first())) {
        std::fprintf(stderr, "usage: panel_demo PANEL_CLASS [--grab FILE.png]\npanel classes:\n");
        for (const QString& name : known.keys())
            std::fprintf(stderr, "  %s\n", qPrintable(name));
        return 2;
    }
    const int grabAt = args.indexOf(QStringLiteral("--grab"));
    // For the arguments PANEL --grab out.png, grabAt is 1 and 2 < 3 holds, so the file is out.png.
    // With --grab last, 2 < 2 fails, the name stays empty and the window simply stays open.
    const QString grabFile = grabAt >= 0 && grabAt + 1 < args.size() ? args.at(grabAt + 1) : QString();

    // Declared before built, so it is destroyed after it. In the other order the window would
    // delete the shown widget as its child and the panel's owner would then delete it again.
    QWidget window;
    window.setWindowTitle(args.first());
    auto* layout = new QVBoxLayout(&window);
    Built built = known.value(args.first())(&window);
    // Makes the shown widget a child of the window, whatever parent it had before.
    layout->addWidget(built.shown);
    window.show();

    if (!grabFile.isEmpty()) {
        // The timer can fire only inside exec, which gives the window 300 ms to be laid out and
        // painted first. The reference captures hold because main's locals live until exec
        // returns.
        QTimer::singleShot(300, &window, [&] {
            // The image format follows from the suffix of the file name, so an unknown suffix ends
            // in the failure branch.
            const bool saved = window.grab().save(grabFile);
            std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qPrintable(grabFile));
            // Ends the loop below, and exec returns this code; exit has an effect only while the
            // loop runs, which is another reason for the timer.
            app.exit(saved ? 0 : 1);
        });
    }
    return app.exec();
}
