/*
 * Adds only the PLS2DA row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_PLS2DA.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_PLS2DA::ModelDlg_PLS2DA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PLS2DA);
}
