/*
 * Sets up the shared latent-variable dialog for a PLS2 command and puts a check of the division
 * before OK.
 */
#include "modeling/ModelParameterDlg_PLS2.h"

#include "modeling/LatentDialogKind.h"

ModelParameterDlg_PLS2::ModelParameterDlg_PLS2(KVB::Interfaces::NodeBase* node, KVB::Interfaces::NodeMatrix* matrix,
                                               QWidget* parent)
    : LatentModelParameterDlg(matrix, parent)
{
    setUpKind(node, LatentDialogKind::PLS2);
}

void ModelParameterDlg_PLS2::on_pushButton_OK_clicked()
{
    // Must come first: the base handler writes the command and accepts.
    if (!checkParaAndPromptTheUser())
        return;
    ModelParameterBaseDlg::on_pushButton_OK_clicked();
}
