/*
 * Sets up the shared latent-variable dialog for a PCA command, handing setUpKind the node once the
 * base exists.
 */
#include "modeling/ModelParameterDlg_PCA.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PCA::ModelParameterDlg_PCA(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                             QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PCA);
}
