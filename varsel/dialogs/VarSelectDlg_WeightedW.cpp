/*
 * Configures the loading dialog template for the weighted method: the constructor hands icon,
 * command name, start value and handler name to the base, then sets the title.
 */
#include "varsel/dialogs/VarSelectDlg_WeightedW.h"

VarSelectDlg_WeightedW::VarSelectDlg_WeightedW(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                               QWidget* parent)
    : VarSelLoadingDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_WeightedW.png"),
                           QStringLiteral("CommandVarSel_WeightedW"), 0.1,
                           QStringLiteral("VarSelectDlg_WeightedW::on_computeBtn_clicked"))
{
    setWindowTitle(tr("Weighted Method for Variable Selection"));
}
