/*
 * Configures the shared SR/VIP dialog template for O-PLS-DA by passing it an icon and a command
 * name, then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_VIP_OPLSDA.h"

VarSelectDlg_VIP_OPLSDA::VarSelectDlg_VIP_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                                 QWidget* parent)
    : VarSelSrVipDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_VIP_OPLSDA.png"),
                         QStringLiteral("CommandVarSel_VIP_OPLSDA"))
{
    setWindowTitle(tr("VIP (O-PLS-DA) for Variable Selection"));
}
