/*
 * Fits the shared SR dialog to O-PLS-DA; the command type is fixed in the header, the icon and
 * method key here.
 */
#include "varsel/dialogs/VarSelectDlg_SR_OPLSDA.h"

VarSelectDlg_SR_OPLSDA::VarSelectDlg_SR_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                               QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_SR_OPLSDA.png"),
                         QStringLiteral("CommandVarSel_SR_OPLSDA"))
{
    setWindowTitle(tr("SR(O-PLS-DA) for Variable Selection"));
}
