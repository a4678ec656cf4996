/*
 * Configures the shared SR/VIP dialog template for PLS by passing it an icon and a command name,
 * then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_VIP_PLS.h"

VarSelectDlg_VIP_PLS::VarSelectDlg_VIP_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                           QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_VIP_PLS.png"),
                         QStringLiteral("CommandVarSel_VIP_PLS"))
{
    setWindowTitle(tr("VIP(PLS) for Variable Selection"));
}
