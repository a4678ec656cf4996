/*
 * Fits the shared MC-UVE dialog to O-PLS by passing its icon and method key to the base; the
 * command and panel types come from the header.
 */
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLS.h"

VarSelectDlg_MCUVE_OPLS::VarSelectDlg_MCUVE_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                                 QWidget* parent)
    : VarSelMcuveDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_MCUVE_OPLS.png"),
                         QStringLiteral("CommandVarSel_OPLS_MCUVE"))
{
    setWindowTitle(tr("MC-UVE(O-PLS) Method for Variable Selection"));
}
