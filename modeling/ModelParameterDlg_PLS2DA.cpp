/*
 * Sets up the shared latent-variable dialog for a PLS2DA command, handing setUpKind the node once
 * the base exists.
 */
#include "modeling/ModelParameterDlg_PLS2DA.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PLS2DA::ModelParameterDlg_PLS2DA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                                   QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PLS2DA);
}
