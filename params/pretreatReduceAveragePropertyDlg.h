#pragma once

#include "params/ParmTablePanel.h"

class QComboBox;
class QLabel;
class QSpinBox;

// Reduction by averaging: whether groups of samples or of variables are
// averaged, and how many make a group. Hosts embed mGroupBox; the panel
// itself is never shown.
class pretreatReduceAveragePropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatReduceAveragePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelRowCol = nullptr;
    QComboBox* mComboRowCol = nullptr;
    QLabel* mLabelFactor = nullptr;
    QSpinBox* mSpinFactor = nullptr;
};
