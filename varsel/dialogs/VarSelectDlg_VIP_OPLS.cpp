/*
 * Configures the shared SR/VIP dialog template for O-PLS by passing it an icon and a command name,
 * then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_VIP_OPLS.h"

VarSelectDlg_VIP_OPLS::VarSelectDlg_VIP_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                             QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_VIP_OPLS.png"),
                         QStringLiteral("CommandVarSel_VIP_OPLS"))
{
    setWindowTitle(tr("VIP(O-PLS) Method for Variable Selection"));
}
