/*
 * Adds only the PLS row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_PLS.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_PLS::ModelDlg_PLS(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PLS);
}
