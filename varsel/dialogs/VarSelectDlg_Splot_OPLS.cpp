/*
 * Fits the shared S-plot dialog to O-PLS with its icon, method key and title.
 */
#include "varsel/dialogs/VarSelectDlg_Splot_OPLS.h"

VarSelectDlg_Splot_OPLS::VarSelectDlg_Splot_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                                 QWidget* parent)
    : VarSelSplotDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_Splot_OPLS.png"),
                         QStringLiteral("CommandVarSel_Splot_OPLS"))
{
    setWindowTitle(tr("S-plot(O-PLS) Method for Variable Selection"));
    // The titles go in by position: selected, forced in, forced out.
    setStateTitles(tr("Selected"), tr("Included by Force"), tr("Excluded by Force"));
}
