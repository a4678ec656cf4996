#pragma once

#include "params/ParmTablePanel.h"

class QComboBox;
class QLabel;

// Column centring and scaling: none or the mean; none or the standard
// deviation. A command holding another of the codes the computation knows
// shows it as an extra item, so that it is kept. Hosts embed mGroupBox; the
// panel itself is never shown.
class pretreatCenterScalePropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatCenterScalePropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelCenter = nullptr;
    QComboBox* mComboCenter = nullptr;
    QLabel* mLabelScale = nullptr;
    QComboBox* mComboScale = nullptr;
};
