/*
 * Fits the shared S-plot dialog to O-PLS-DA with its icon, method key and title.
 */
#include "varsel/dialogs/VarSelectDlg_Splot_OPLSDA.h"

VarSelectDlg_Splot_OPLSDA::VarSelectDlg_Splot_OPLSDA(QAbstractItemModel* treeModel,
                                                     KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
    : VarSelSplotDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_Splot_OPLSDA.png"),
                         QStringLiteral("CommandVarSel_Splot_OPLSDA"))
{
    setWindowTitle(tr("S-plot(O-PLS-DA) for Variable Selection"));
    // Translated here, so the three state titles use this class's tr() context.
    setStateTitles(tr("Selected"), tr("Included by Force"), tr("Excluded by Force"));
}
