/*
 * Configures the shared loading dialog for the Fisher ratio through constructor arguments; the
 * window title is set in the body, where tr() looks it up in this class's translation context.
 */
#include "varsel/dialogs/VarSelectDlg_FisherCoefficient.h"

VarSelectDlg_FisherCoefficient::VarSelectDlg_FisherCoefficient(QAbstractItemModel* treeModel,
                                                               KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
    : VarSelLoadingDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_FisherCoefficient.png"),
                           QStringLiteral("CommandVarSel_FisherCoefficient"), 1,
                           QStringLiteral("VarSelectDlg_FisherCoefficient::on_computeBtn_clicked"))
{
    setWindowTitle(tr("Fisher Ratio Method for Variable Selection"));
}
