/*
 * Hands out factories for the two MIA methods, not finished windows. Each method is entered twice:
 * as a dialog filed under a text key and built from the tree model and project node, and as a pane
 * filed under its command's node type and built from a holder node and a data matrix. A dialog or
 * pane is constructed when its lambda is called, not during registration.
 */
#include "varsel/dialogs/VarSelMiaMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelectDlg_MIA_SVC.h"
#include "varsel/dialogs/VarSelectDlg_MIA_SVR.h"
#include "varsel/panes/VarSelectWidget_MIA_SVC.h"
#include "varsel/panes/VarSelectWidget_MIA_SVR.h"

using namespace KVB::Interfaces;

void registerVarSelMiaMethods()
{
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    // tr() is evaluated here, so the title keeps the language that is loaded when this function
    // runs.
    dialogs.add({QStringLiteral("MIA_SVC"), QString(), NodeCommandVarSelMIA4SVC::tr("MIA-SVC"),
                 QStringLiteral(":/res/VarSel_MIASVM_SVC.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MIA_SVC(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("MIA_SVR"), QString(), NodeCommandVarSelMIA4SVR::tr("MIA-SVR"),
                 QStringLiteral(":/res/VarSel_MIASVM_SVR.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MIA_SVR(model, project, parent);
                 }});
    VarSelectPaneRegistry& panes = VarSelectPaneRegistry::instance();
    // With no return type declared on the lambda, the cast is what makes it return the base
    // pointer.
    panes.add(NodeType::CommandVarSelMIA4SVC, [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
        return static_cast<VarSelectBaseWidget*>(new VarSelectWidget_MIA_SVC(holder, data, parent));
    });
    panes.add(NodeType::CommandVarSelMIA4SVR, [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
        return static_cast<VarSelectBaseWidget*>(new VarSelectWidget_MIA_SVR(holder, data, parent));
    });
}
