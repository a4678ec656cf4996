/*
 * Fits the shared MC-UVE dialog to PCR; the key passed to the base has to name the same method as
 * the command type in the header.
 */
#include "varsel/dialogs/VarSelectDlg_MCUVE_PCR.h"

VarSelectDlg_MCUVE_PCR::VarSelectDlg_MCUVE_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                               QWidget* parent)
    : VarSelMcuveDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_MCUVE_PCR.png"),
                         QStringLiteral("CommandVarSel_PCR_MCUVE"))
{
    setWindowTitle(tr("MC-UVE(PCR) Method for Variable Selection"));
}
