/*
 * Adds only the PCR row to LatentModelDlg, applied once the base is constructed.
 */
#include "modeling/ModelDlg_PCR.h"

#include "modeling/LatentDialogKind.h"

ModelDlg_PCR::ModelDlg_PCR(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* rootNode, QWidget* parent)
    : LatentModelDlg(treeModel, rootNode, parent)
{
    setUpKind(LatentDialogKind::PCR);
}
