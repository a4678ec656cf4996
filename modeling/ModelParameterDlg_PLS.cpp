/*
 * Sets up the shared latent-variable dialog for a PLS command, handing setUpKind the node once the
 * base exists.
 */
#include "modeling/ModelParameterDlg_PLS.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PLS::ModelParameterDlg_PLS(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                             QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PLS);
}
