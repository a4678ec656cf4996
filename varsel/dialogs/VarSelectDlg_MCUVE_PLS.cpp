/*
 * Fits the shared MC-UVE dialog to PLS; what differs from the sibling dialogs here is the icon,
 * the method key and the title.
 */
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLS.h"

VarSelectDlg_MCUVE_PLS::VarSelectDlg_MCUVE_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                               QWidget* parent)
    : VarSelMcuveDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_MCUVE_PLS.png"),
                         QStringLiteral("CommandVarSel_PLS_MCUVE"))
{
    setWindowTitle(tr("MC-UVE(PLS) for Variable Selection"));
}
