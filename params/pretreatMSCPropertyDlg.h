#pragma once

#include "params/ParmTablePanel.h"

class QComboBox;
class QLabel;

// The variant of multiplicative scatter correction: full, common offset or
// common amplification. Hosts embed mGroupBox; the panel itself is never
// shown.
class pretreatMSCPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatMSCPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelMethod = nullptr;
    QComboBox* mComboMethod = nullptr;
};
