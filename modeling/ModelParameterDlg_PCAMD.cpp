/*
 * Sets up the shared latent-variable dialog for a PCAMD command, handing setUpKind the node once
 * the base exists.
 */
#include "modeling/ModelParameterDlg_PCAMD.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PCAMD::ModelParameterDlg_PCAMD(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                                 QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PCAMD);
}
