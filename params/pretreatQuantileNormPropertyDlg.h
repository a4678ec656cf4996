#pragma once

#include "params/ParmTablePanel.h"

class QComboBox;
class QLabel;

// The reference distribution of quantile normalisation: the mean or the
// median of the sorted rows. Hosts embed mGroupBox; the panel itself is
// never shown.
class pretreatQuantileNormPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatQuantileNormPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelMethod = nullptr;
    QComboBox* mComboMethod = nullptr;
};
