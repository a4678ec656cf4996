#pragma once

#include "pretreat/PanelPretreatDialog.h"

#include "nodes/commands/NodeCommandPretreatSmoothingMoveAverage.h"
#include "params/PreSmoothingMoveAveragePropertyDlg.h"

class MoveAverageDlg : public PanelPretreatDialog<KVB::Interfaces::NodeCommandPretreatSmoothingMoveAverage,
                                                  PreSmoothingMoveAveragePropertyDlg>
{
public:
    explicit MoveAverageDlg(QAbstractItemModel* treeModel, KVB::Interfaces::NodeBase* projectNode,
                            QWidget* parent = nullptr);

protected:
    void selfDoWhenMatChanged() override;
};
