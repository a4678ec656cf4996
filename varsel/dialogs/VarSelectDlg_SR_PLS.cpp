/*
 * Fits the shared SR dialog to PLS, supplying icon, method key and title while the base provides
 * the rest of the dialog.
 */
#include "varsel/dialogs/VarSelectDlg_SR_PLS.h"

VarSelectDlg_SR_PLS::VarSelectDlg_SR_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                         QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_SR_PLS.png"),
                         QStringLiteral("CommandVarSel_SR_PLS"))
{
    setWindowTitle(tr("SR(PLS) for Variable Selection"));
}
