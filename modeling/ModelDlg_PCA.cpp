/*
 * Adds only the PCA row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_PCA.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_PCA::ModelDlg_PCA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PCA);
}
