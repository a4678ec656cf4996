/*
 * Fits the shared SR dialog to PLS-DA; icon and method key go to the base before the title is set
 * in the body.
 */
#include "varsel/dialogs/VarSelectDlg_SR_PLSDA.h"

VarSelectDlg_SR_PLSDA::VarSelectDlg_SR_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                             QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_SR_PLSDA.png"),
                         QStringLiteral("CommandVarSel_SR_PLSDA"))
{
    setWindowTitle(tr("SR(PLS-DA) for Variable Selection"));
}
