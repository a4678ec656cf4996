/*
 * Makes the UVE selection methods known to the program: five dialogs go into the dialog registry
 * under string keys, and four panes go into the pane registry under command node types. Two
 * templates turn a class into a factory, so no dialog or pane is built until a factory is called.
 * registerVarSelUveMethods() has to run before these entries can be looked up.
 */
#include "varsel/dialogs/VarSelUveMethods.h"

#include "nodes/varsel/NodeCommandVarSelOPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelOPLSUVE.h"
#include "nodes/varsel/NodeCommandVarSelPCRUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSDAUVE.h"
#include "nodes/varsel/NodeCommandVarSelPLSUVE.h"
#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/VarSelectPaneRegistry.h"
#include "varsel/dialogs/VarSelectDlg_UVE_OPLS.h"
#include "varsel/dialogs/VarSelectDlg_UVE_OPLSDA.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PCR.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PLS.h"
#include "varsel/dialogs/VarSelectDlg_UVE_PLSDA.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS2.h"
#include "varsel/panes/VarSelectWidget_UVE_PLS2DA.h"
#include "varsel/panes/VarSelectWidget_UVE_PLSDA.h"

using namespace KVB::Interfaces;

namespace {

// Command serves only to supply the menu text: a temporary is default-constructed, asked for its
// name and destroyed in the same statement. It must therefore work without a parent node, and the
// name is read once, at registration.
template <class Dialog, class Command>
void addDialog(const QString& key, const QString& icon)
{
    VarSelectDialogRegistry::Entry entry;
    entry.key = key;
    entry.group = QStringLiteral("UVE");
    // The menu names a method as the method catalogue does.
    entry.text = Command().GetName();
    entry.icon = icon;
    // The lambda captures nothing, so the factory does not depend on the arguments of this call.
    // Dialog must derive from VarSelectBaseDialog and accept these three arguments.
    entry.create = [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
        return new Dialog(model, project, parent);
    };
    VarSelectDialogRegistry::instance().add(entry);
}

template <class Pane>
void addPane(int commandType)
{
    VarSelectPaneRegistry::instance().add(commandType,
                                          [](NodeBase* holder, NodeMatrix* data, QWidget* parent) -> VarSelectBaseWidget* {
                                              return new Pane(holder, data, parent);
                                          });
}

} // namespace

void registerVarSelUveMethods()
{
    addDialog<VarSelectDlg_UVE_PLS, NodeCommandVarSelPLSUVE>(QStringLiteral("UVE_PLS"),
                                                             QStringLiteral(":/res/VarSel_UVE_PLS.png"));
    addDialog<VarSelectDlg_UVE_PLSDA, NodeCommandVarSelPLSDAUVE>(QStringLiteral("UVE_PLSDA"), QString());
    addDialog<VarSelectDlg_UVE_OPLS, NodeCommandVarSelOPLSUVE>(QStringLiteral("UVE_OPLS"),
                                                               QStringLiteral(":/res/VarSel_UVE_OPLS.png"));
    addDialog<VarSelectDlg_UVE_OPLSDA, NodeCommandVarSelOPLSDAUVE>(QStringLiteral("UVE_OPLSDA"),
                                                                   QStringLiteral(":/res/VarSel_UVE_OPLSDA.png"));
    addDialog<VarSelectDlg_UVE_PCR, NodeCommandVarSelPCRUVE>(QStringLiteral("UVE_PCR"),
                                                             QStringLiteral(":/res/VarSel_UVE_PCR.png"));
    // PLS2 and PLS2-DA get a pane but no dialog here, while O-PLS, O-PLS-DA and PCR get a dialog
    // but no pane.
    addPane<VarSelectWidget_UVE_PLS>(NodeType::CommandVarSelPLSUVE);
    addPane<VarSelectWidget_UVE_PLSDA>(NodeType::CommandVarSelPLSDAUVE);
    addPane<VarSelectWidget_UVE_PLS2>(NodeType::CommandVarSelPLS2UVE);
    addPane<VarSelectWidget_UVE_PLS2DA>(NodeType::CommandVarSelPLS2DAUVE);
}
