/*
 * Gives the Random Frog base its PLS title and icon, then lets it build the rest.
 */
#include "varsel/dialogs/VarSelectDlg_RandomFrogPLS.h"

#include <QIcon>

#include "nodes/commands/NodeBatchTreatment.h"

using namespace KVB::Interfaces;

VarSelectDlg_RandomFrogPLS::VarSelectDlg_RandomFrogPLS(QAbstractItemModel* treeModel, NodeBase* projectNode,
                                                             QWidget* parent)
    : RandomFrogMethod(treeModel, projectNode, parent)
{
    setWindowTitle(tr("Random Frog(PLS) Method for Variable Selection"));
    setWindowIcon(QIcon(QStringLiteral(":/res/VarSel_RandomFrog_PLS.png")));
    // Panel and command are not created in this class; their types are template arguments in the
    // header.
    build(QStringLiteral("CommandVarSel_Randomfrog_PLS"));
}
