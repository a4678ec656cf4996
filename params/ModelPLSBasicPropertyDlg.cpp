/*
 * Gives the PLS-family panels four algorithm items, codes 0 to 3, and forwards eight values
 * unchanged to showValues, which finds items by code.
 */
#include "params/ModelPLSBasicPropertyDlg.h"

ModelPLSBasicPropertyDlg::ModelPLSBasicPropertyDlg(QObject* node, QWidget*)
    : ModelLatentPanelBase(node, {{tr("SIMPLS Method"), 0}, {tr("NIPALS Method"), 1}, {tr("KPLS"), 2}, {tr("O-PLS"), 3}})
{
}

void ModelPLSBasicPropertyDlg::showParameters(int fold, int maxPC, int start, int algorithm, int cvType, int yOrder,
                                              int center, int scale)
{
    showValues(fold, maxPC, start, algorithm, cvType, yOrder, center, scale);
}
