/*
 * Configures the shared SR/VIP dialog template for PLS-DA by passing it an icon and a command
 * name, then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_VIP_PLSDA.h"

VarSelectDlg_VIP_PLSDA::VarSelectDlg_VIP_PLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                               QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_VIP_PLSDA.png"),
                         QStringLiteral("CommandVarSel_VIP_PLSDA"))
{
    setWindowTitle(tr("VIP(PLS-DA) for Variable Selection"));
}
