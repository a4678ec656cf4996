/*
 * Configures the shared SR/VIP dialog template for PCR by passing it an icon and a command name,
 * then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_VIP_PCR.h"

VarSelectDlg_VIP_PCR::VarSelectDlg_VIP_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                           QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_VIP_PCR.png"),
                         QStringLiteral("CommandVarSel_VIP_PCR"))
{
    setWindowTitle(tr("VIP(PCR) for Variable Selection"));
}
