/*
 * Fits the shared MC-UVE dialog to PLS-DA with an icon, a method key and a title; it creates no
 * panel or command in its own body.
 */
#include "varsel/dialogs/VarSelectDlg_MCUVE_PLSDA.h"

VarSelectDlg_MCUVE_PLSDA::VarSelectDlg_MCUVE_PLSDA(QAbstractItemModel* treeModel,
                                                   KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
    : VarSelMcuveDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_MCUVE_PLSDA.png"),
                         QStringLiteral("CommandVarSel_PLSDA_MCUVE"))
{
    setWindowTitle(tr("MC-UVE(PLS-DA) for Variable Selection"));
}
