#pragma once

#include "params/ParmTablePanel.h"

class QLabel;
class QSpinBox;

// The parameters of correlation optimised warping: the reference sample
// (shown 1-based, kept 0-based), the segment length and the slack. Hosts
// embed mGroupBox; the panel itself is never shown.
class pretreatAlimentCOWPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    pretreatAlimentCOWPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelRefSample = nullptr;
    QSpinBox* mSpinRefSample = nullptr;
    QLabel* mLabelSegment = nullptr;
    QSpinBox* mSpinSegment = nullptr;
    QLabel* mLabelSlack = nullptr;
    QSpinBox* mSpinSlack = nullptr;
};
