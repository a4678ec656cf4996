/*
 * Adds only the OPLS row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_OPLS.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_OPLS::ModelDlg_OPLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::OPLS);
}
