/*
 * Fits the shared SR dialog to O-PLS by passing its icon and method key to the base, then sets the
 * translated title.
 */
#include "varsel/dialogs/VarSelectDlg_SR_OPLS.h"

VarSelectDlg_SR_OPLS::VarSelectDlg_SR_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                           QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_SR_OPLS.png"),
                         QStringLiteral("CommandVarSel_SR_OPLS"))
{
    setWindowTitle(tr("SR(O-PLS) Method for Variable Selection"));
}
