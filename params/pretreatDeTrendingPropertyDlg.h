#pragma once

#include "params/ParmTablePanel.h"

class QLabel;
class QSpinBox;

// The order of the polynomial that detrending removes from every row. Hosts
// embed mGroupBox; the panel itself is never shown.
class pretreatDeTrendingPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatDeTrendingPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelPolyOrder = nullptr;
    QSpinBox* mSpinPolyOrder = nullptr;
};
