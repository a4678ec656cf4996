/*
 * Adds only the OPLSDA row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_OPLSDA.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_OPLSDA::ModelDlg_OPLSDA(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::OPLSDA);
}
