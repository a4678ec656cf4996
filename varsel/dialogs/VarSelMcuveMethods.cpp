/*
 * Registers the MC-UVE family: five model flavours as dialogs that share one sub-menu name, and
 * two of them also as workflow panes. Dialogs are entered under text keys and panes under node
 * types, so a flavour offered in both places needs two entries. Each entry carries a factory that
 * builds its window only when called. Titles are translated while this function runs, so the
 * translator has to be installed before it.
 */
#include "nodes/varsel/NodeCommandVarSelMCUVE.h"
#include "varsel/dialogs/VarSelMcuveMethods.h"

#include "nodes/varsel/VarSelCommandTypes.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PCR.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLS.h"
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLSDA.h"
#include "varsel/panes/VarSelectWidget_MCUVE_PLS.h"
#include "varsel/panes/VarSelectWidget_MCUVE_PLSDA.h"

using namespace KVB::Interfaces;

void registerVarSelMcuveMethods()
{
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    // The sub-menu is named as the method catalogue names the family.
    const QString family = KVB::Interfaces::NodeCommandVarSelMCUVE().GetName();
    // The same family string goes into all five entries; an entry with a different text would no
    // longer share the sub-menu name.
    dialogs.add({QStringLiteral("MCUVE_PLS"), family, NodeCommandVarSelPLSMCUVE::tr("MC-UVE-PLS"),
                 QStringLiteral(":/res/VarSel_MCUVE_PLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MCUVE_PLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("MCUVE_PLSDA"), family,
                 NodeCommandVarSelPLSDAMCUVE::tr("MC-UVE-PLS-DA"), QStringLiteral(":/res/VarSel_MCUVE_PLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MCUVE_PLSDA(model, project, parent);
                 }});
    // OPLS, like OPLS-DA and PCR below, gets a dialog only; no pane is added for these three here.
    dialogs.add({QStringLiteral("MCUVE_OPLS"), family, NodeCommandVarSelOPLSMCUVE::tr("MC-UVE-OPLS"),
                 QStringLiteral(":/res/VarSel_MCUVE_OPLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MCUVE_OPLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("MCUVE_OPLSDA"), family,
                 NodeCommandVarSelOPLSDAMCUVE::tr("MC-UVE-OPLS-DA"), QStringLiteral(":/res/VarSel_MCUVE_OPLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MCUVE_OPLSDA(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("MCUVE_PCR"), family, NodeCommandVarSelPCRMCUVE::tr("MC-UVE-PCR"),
                 QStringLiteral(":/res/VarSel_MCUVE_PCR.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_MCUVE_PCR(model, project, parent);
                 }});
    VarSelectPaneRegistry& panes = VarSelectPaneRegistry::instance();
    // A pane is built from the holder node and its data matrix, whereas a dialog takes the tree
    // model and the project node. The node type is the lookup key, so it must belong to the same
    // flavour as the pane created.
    panes.add(NodeType::CommandVarSelPLSMCUVE, [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
        return static_cast<VarSelectBaseWidget*>(new VarSelectWidget_MCUVE_PLS(holder, data, parent));
    });
    panes.add(NodeType::CommandVarSelPLSDAMCUVE, [](NodeBase* holder, NodeMatrix* data, QWidget* parent) {
        // The cast gives this lambda the base pointer as its return type, the same as for the PLS
        // pane.
        return static_cast<VarSelectBaseWidget*>(new VarSelectWidget_MCUVE_PLSDA(holder, data, parent));
    });
}
