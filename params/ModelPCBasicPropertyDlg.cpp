/*
 * Gives its panels the two algorithm items, codes 0 and 1, and forwards eight values unchanged to
 * showValues, which emits nothing.
 */
#include "params/ModelPCBasicPropertyDlg.h"

ModelPCBasicPropertyDlg::ModelPCBasicPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SVD Method"), 0}, {tr("NIPALS Method"), 1}})
{
}

void ModelPCBasicPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                             int center, int scale)
{
    showValues(fold, maxPC, start, algorithm, cvType, yOrder, center, scale);
}
