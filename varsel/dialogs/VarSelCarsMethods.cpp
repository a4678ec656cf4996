/*
 * Registers CARS-PLS twice: as a dialog under a text key with title and icon, and as a workflow
 * pane under its node type. Both registries receive a factory, so no window is built until one is
 * called.
 */
#include "varsel/dialogs/VarSelCarsMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelectDlg_CarsPLS.h"
#include "varsel/panes/VarSelectWidget_CarsPLS.h"

using namespace KVB::Interfaces;

void registerVarSelCarsMethods()
{
    VarSelectDialogRegistry::instance().add(
        {QStringLiteral("CarsPLS"), QString(), NodeCommandVarSelCarsPLS::tr("CARS-PLS"),
         QStringLiteral(":/res/VarSel_CarsPLS.png"),
         [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
             return new VarSelectDlg_CarsPLS(model, project, parent);
         }});
    VarSelectPaneRegistry::instance().add(NodeType::CommandVarSelCarsPLS,
                                          [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
                                              // The cast makes the lambda's deduced return type
                                              // the base pointer instead of the concrete pane's.
                                              return static_cast<VarSelectBaseWidget*>(
                                                  new VarSelectWidget_CarsPLS(holder, data, parent));
                                          });
}
