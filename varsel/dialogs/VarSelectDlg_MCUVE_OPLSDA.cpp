/*
 * Fits the shared MC-UVE dialog to O-PLS-DA: the base receives the icon and method key, and the
 * title is set once the base is built.
 */
#include "varsel/dialogs/VarSelectDlg_MCUVE_OPLSDA.h"

VarSelectDlg_MCUVE_OPLSDA::VarSelectDlg_MCUVE_OPLSDA(QAbstractItemModel* treeModel,
                                                     KVB::Interfaces::NodeBase* projectNode, QWidget* parent)
    : VarSelMcuveDialogT(treeModel, projectNode, parent, QStringLiteral("VarSel_MCUVE_OPLSDA.png"),
                         QStringLiteral("CommandVarSel_OPLSDA_MCUVE"))
{
    setWindowTitle(tr("MC-UVE(O-PLS-DA) Method for Variable Selection"));
}
