/*
 * Gives the Random Frog base its PLS-DA title and icon, then lets it build the rest.
 */
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLSDA.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_RandomFrogPLSDA::VarSelectDlg_RandomFrogPLSDA(QAbstractItemModel* treeModel, NodeBase* projectNode,
                                                             QWidget* parent)
    : RandomFrogMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("Random Frog(PLS-DA) for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_RandomFrog_PLSDA.png")));
    // The key has to belong to the same method as the command type that the header gives to the
    // base.
    build(QStringLiteral("CommandVarSel_Randomfrog_PLSDA"));
}
