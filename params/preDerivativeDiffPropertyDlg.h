#pragma once

#include "params/ParmTablePanel.h"

class QLabel;
class QSpinBox;

// The parameter of the difference derivative: its order. Hosts embed
// mGroupBox; the panel itself is never shown.
class preDerivativeDiffPropertyDlg : public ParmTablePanel
{
    Q_OBJECT
public:
    preDerivativeDiffPropertyDlg(KVB::Interfaces::NodeBase* node, QWidget* parent = nullptr);

    QLabel* mLabelOrder = nullptr;
    QSpinBox* mSpinOrder = nullptr;
};
