#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatDerivativeGap.h"
#include "params/preDerivativeGapPropertyDlg.h"

class GapDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatDerivativeGap, preDerivativeGapPropertyDlg>
{
public:
    explicit GapDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode, QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
