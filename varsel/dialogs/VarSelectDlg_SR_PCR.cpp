/*
 * Fits the shared SR dialog to PCR; the method key given here has to agree with the header's
 * command type.
 */
#include "varsel/dialogs/VarSelectDlg_SR_PCR.h"

VarSelectDlg_SR_PCR::VarSelectDlg_SR_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                         QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_SR_PCR.png"),
                         QStringLiteral("CommandVarSel_SR_PCR"))
{
    setWindowTitle(tr("SR(PCR) for Variable Selection"));
}
