#pragma once

#include "params/ParmTablePanel.h"

class QDoubleSpinBox;
class QLabel;

// Added noise: its level as a percentage of the signal (the command keeps
// the fraction) and its standard deviation. Hosts embed mGroupBox; the
// panel itself is never shown.
class pretreatNoisePropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatNoisePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelNoiseLevel = nullptr;
    QDoubleSpinBox* mDSpinNoiseLevel = nullptr;
    QLabel* mLabelStd = nullptr;
    QDoubleSpinBox* mDSpinStd = nullptr;
};
