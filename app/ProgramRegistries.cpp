#include "app/ProgramRegistries.h"

#include "app/MdiChild4.h"
#include "base/MdiChild.h"
#include "base/WindowFactory.h"
#include "import/ImportFormatRegistry.h"
#include "modeling/ModelMethods.h"
#include "modeling/mdichildHCAPlot.h"
#include "nodes/models/ModelNodeTypes.h"
#include "nodes/core/NodeTypes.h"
#include "plot2d/view/PlotWindows.h"
#include "plot3dview/Plot3DWindows.h"
#include "predict/PredictWindows.h"
#include "pretreat/PretreatMethods.h"
#include "results/ResultWindows.h"
#include "tables/TableWindows.h"
#include "varsel/VarSelResultWindows.h"
#include "varsel/VarSelMethods.h"
#include "varsel/dialogs/VarSelCarsMethods.h"
#include "varsel/dialogs/VarSelLoadingMethods.h"
#include "varsel/dialogs/VarSelMcuveMethods.h"
#include "varsel/dialogs/VarSelMiaMethods.h"
#include "varsel/dialogs/VarSelMwplsMethods.h"
#include "varsel/dialogs/VarSelRandomFrogMethods.h"
#include "varsel/dialogs/VarSelSplotMethods.h"
#include "varsel/dialogs/VarSelSrVipMethods.h"
#include "varsel/dialogs/VarSelUveMethods.h"
#include "workflow/StepNodeFactory.h"
#include "workflow/StepPageFactory.h"

using namespace KVB::Interfaces;

void registerProgramParts()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    WindowFactory& windows = WindowFactory::instance();
    windows.add(NodeType::Unknown, &MdiChild4::makePlainWindow);
    windows.add(NodeType::Layout4, &MdiChild4::makeLayoutWindow);
    registerTableWindows(windows);
    registerPlotWindows(windows);
    registerPlot3DWindows(windows);
    registerPredictWindows(windows);
    registerResultWindows(windows);
    registerVarSelResultWindows(windows);
    registerResultBaseWindows(windows);
    // The methods: their launchers (in the order of the tree's menus), panels,
    // default parameters, range checks and batch rules.
    registerPartitionMethods();
    registerPretreatMethods();
    registerModelMethods();
    registerVarSelMethods();
    // The variable-selection dialogs the tree's menu offers and the panes of
    // the workflow's variable-selection step.
    // In the order of the method catalogue.
    registerVarSelLoadingMethods();
    registerVarSelSrVipMethods();
    registerVarSelUveMethods();
    registerVarSelMcuveMethods();
    registerVarSelMwplsMethods();
    registerVarSelSplotMethods();
    registerVarSelCarsMethods();
    registerVarSelRandomFrogMethods();
    registerVarSelMiaMethods();

    // The HCA dendrogram of a clustering model's tree node.
    windows.add(NodeType::HCATreePlot, [](NodeBase* node) -> MdiChild* { return new mdichildHCAPlot(node); });

    registerStepNodes(StepNodeFactory::instance());
    registerStepPages(StepPageFactory::instance());
    registerImportFormats(ImportFormatRegistry::instance());
}
