/*
 * Enters the Random Frog methods for PLS and PLS-DA as dialogs only; no pane is added here. Each
 * entry joins a fixed key, a translated title, an icon path and a factory that creates the dialog
 * on demand.
 */
#include "varsel/dialogs/VarSelRandomFrogMethods.h"

#include "varsel/VarSelectDialogRegistry.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLS.h"
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLSDA.h"

using namespace KVB::Interfaces;

void registerVarSelRandomFrogMethods()
{
    VarSelectDialogRegistry& dialogs = VarSelectDialogRegistry::instance();
    // The key is a plain literal and stays the same in every language; only the title goes through
    // tr(), in the command class's translation context.
    dialogs.add({QStringLiteral("RandomFrogPLS"), QString(), NodeCommandVarSelRandomfrogPLS::tr("Random Frog PLS"),
                 QStringLiteral(":/res/VarSel_RandomFrog_PLS.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_RandomFrogPLS(model, project, parent);
                 }});
    dialogs.add({QStringLiteral("RandomFrogPLSDA"), QString(),
                 NodeCommandVarSelRandomfrogPLSDA::tr("Random Frog PLS-DA"),
                 QStringLiteral(":/res/VarSel_RandomFrog_PLSDA.png"),
                 [](QAbstractItemModel* model, NodeBase* project, QWidget* parent) -> VarSelectBaseDialog* {
                     return new VarSelectDlg_RandomFrogPLSDA(model, project, parent);
                 }});
}
