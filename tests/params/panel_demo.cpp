// Shows one parameter panel, built on a command with its default values as
// the batch editors build it, and grabs it to a PNG (not a test).
//   panel_demo NAME FILE.png
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPixmap>
#include <QTextStream>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>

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

// What a panel needs to live: its command, the panel object and the widget to show.
struct Shown
{
    std::unique_ptr<NodeBase> command;
    std::unique_ptr<QObject> panel;
    QWidget* widget = nullptr;
};

template <class Panel, class Command>
Shown groupBoxPanel()
{
    Shown s;
    s.command.reset(new Command());
    auto* panel = new Panel(s.command.get());
    s.widget = panel;
    return s;
}

template <class Panel, class Command>
Shown dialogPanel()
{
    Shown s;
    s.command.reset(new Command());
    auto* panel = new Panel(s.command.get());
    s.panel.reset(panel);
    s.widget = panel->paraGroupBox;
    return s;
}

const std::map<QString, std::function<Shown()>>& panels()
{
    static const std::map<QString, std::function<Shown()>> all{
        {"ModelHCAPropertyDlg", groupBoxPanel<ModelHCAPropertyDlg, NodeCommandModelHCA>},
        {"ModelKMeansPropertyDlg", groupBoxPanel<ModelKMeansPropertyDlg, NodeCommandModelKMeans>},
        {"ModelKNNPropertyDlg", groupBoxPanel<ModelKNNPropertyDlg, NodeCommandModelKNN>},
        {"ModelMLRPropertyDlg", groupBoxPanel<ModelMLRPropertyDlg, NodeCommandModelMLR>},
        {"ModelSVCPropertyDlg", groupBoxPanel<ModelSVCPropertyDlg, NodeCommandModelSVC>},
        {"ModelSVRPropertyDlg", groupBoxPanel<ModelSVRPropertyDlg, NodeCommandModelSVR>},
        {"ModelPLSPropertyDlg", dialogPanel<ModelPLSPropertyDlg, NodeCommandModelPLS>},
        {"ModelPLS2PropertyDlg", dialogPanel<ModelPLS2PropertyDlg, NodeCommandModelPLS2>},
        {"ModelPLSDAPropertyDlg", dialogPanel<ModelPLSDAPropertyDlg, NodeCommandModelPLSDA>},
        {"ModelPLS2DAPropertyDlg", dialogPanel<ModelPLS2DAPropertyDlg, NodeCommandModelPLS2DA>},
        {"ModelOPLSPropertyDlg", dialogPanel<ModelOPLSPropertyDlg, NodeCommandModelOPLS>},
        {"ModelOPLSDAPropertyDlg", dialogPanel<ModelOPLSDAPropertyDlg, NodeCommandModelOPLSDA>},
        {"ModelPCAPropertyDlg", dialogPanel<ModelPCAPropertyDlg, NodeCommandModelPCA>},
        {"ModelPCA_MDPropertyDlg", dialogPanel<ModelPCA_MDPropertyDlg, NodeCommandModelPCAMD>},
        {"ModelPCRPropertyDlg", dialogPanel<ModelPCRPropertyDlg, NodeCommandModelPCR>},
    };
    return all;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3 || panels().find(args.at(1)) == panels().end()) {
        err << "usage: panel_demo NAME FILE.png\nNAME:";
        for (const auto& p : panels())
            err << ' ' << p.first;
        err << '\n';
        return 2;
    }
    Shown shown = panels().at(args.at(1))();
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(shown.widget);
    window.setWindowTitle(args.at(1));
    window.show();
    app.processEvents();
    window.adjustSize();
    app.processEvents();
    if (!window.grab().save(args.at(2))) {
        err << "cannot write " << args.at(2) << '\n';
        return 1;
    }
    // A dialog-based panel takes its group box with it, out of the window.
    shown.panel.reset();
    return 0;
}
