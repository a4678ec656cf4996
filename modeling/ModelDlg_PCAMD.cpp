/*
 * Adds only the PCAMD row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_PCAMD.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_PCAMD::ModelDlg_PCAMD(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PCAMD);
}
