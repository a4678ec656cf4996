#pragma once

#include "params/ParmTablePanel.h"

class QDoubleSpinBox;
class QLabel;
class QSpinBox;

// The parameters of airPLS baseline removal: lambda, WEP, DP, the order of
// the differences, the noise level and the most iterations. Hosts embed
// mGroupBox; the panel itself is never shown.
class pretreatBaseLineRemoveAirPLSPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatBaseLineRemoveAirPLSPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelLambda = nullptr;
    QDoubleSpinBox* mDSpinLambda = nullptr;
    QLabel* mLabelWEP = nullptr;
    QDoubleSpinBox* mDSpinWEP = nullptr;
    QLabel* mLabelDP = nullptr;
    QDoubleSpinBox* mDSpinDP = nullptr;
    QLabel* mLabelOrderDiff = nullptr;
    QSpinBox* mSpinOrderDiff = nullptr;
    QLabel* mLabelNoise = nullptr;
    QDoubleSpinBox* mDSpinNoise = nullptr;
    QLabel* mLabelMaxIter = nullptr;
    QSpinBox* mSpinMaxIter = nullptr;
};
