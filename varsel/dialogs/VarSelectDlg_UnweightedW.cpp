/*
 * Configures the loading dialog template for the unweighted method: the constructor hands icon,
 * command name, start value and handler name to the base, then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_UnweightedW.h"

VarSelectDlg_UnweightedW::VarSelectDlg_UnweightedW(QAbstractItemModel* treeModel,
                                                   KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
    : VarSelLoadingDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_UnweightedW.png"),
                           QStringLiteral("CommandVarSel_UnweightedW"), 0.1,
                           QStringLiteral("VarSelectDlg_UnweightedW::on_computeBtn_clicked"))
{
    setWindowTitle(tr("Unweighted Method for Variable Selection"));
}
