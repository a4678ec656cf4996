#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatReduceAverage.h"
#include "params/pretreatReduceAveragePropertyDlg.h"

class ReduceAverageDialog
    : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatReduceAverage, pretreatReduceAveragePropertyDlg>
{
public:
    explicit ReduceAverageDialog(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                                 QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
