/*
 * Sets up the shared latent-variable dialog for a PCR command, handing setUpKind the node once the
 * base exists.
 */
#include "modeling/ModelParameterDlg_PCR.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PCR::ModelParameterDlg_PCR(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                             QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PCR);
}
