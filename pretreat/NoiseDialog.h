#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatNoise.h"
#include "params/pretreatNoisePropertyDlg.h"

class NoiseDialog : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatNoise, pretreatNoisePropertyDlg>
{
public:
    explicit NoiseDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                         QWidget* parent = nullptr);
};
